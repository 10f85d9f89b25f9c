/*
 * Decides what a card may be used for at a given moment: whether it is lent or expired, bound,
 * craftable, locked, sellable or in need of confirmation before release, and which traits it has.
 * The checks build on each other: the time limit test feeds the bound, crafting, lock and release
 * rules, and the lock state feeds the sale rule. The methods keep no state between calls; cards,
 * static rows and the current time come from the caller, while the lock feature switch is read
 * through the service locator. Trait words are decoded to ids, filtered by the static table and
 * then joined with the ids in the server's slots.
 */
#include "Game/Handlers/Players/PlayerRules.h"

#include "Engine/Scene/Widgets.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Teams/TeamModel.h"
#include "Server/Static/StaticData.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace VEXO::Game {

std::string TimeLimitedPlayerRemainCondition::ToString() const {
    std::string time;
    if (RemainingTime) {
        const auto seconds = static_cast<std::int64_t>(RemainingTime->TotalSeconds());
        // The hours wrap at 24 because whole days are printed separately: 93600 seconds are 26
        // hours, which gives "02:00:00" here and "1.02:00:00" with the day in front. Below 86400
        // seconds no day is printed.
        const auto clock = fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
        time = seconds >= 86400 ? fmt::format("{}.{}", seconds / 86400, clock) : clock;
    }
    return fmt::format("TimeLimitedPlayerRemainCondition {{ MatchCount = {}, RemainingTime = {} }}",
                       MatchCount ? std::to_string(*MatchCount) : std::string(), time);
}

// Callers dereference `TimeLimitedInfo()` once this returns true, so the second test also guards
// them against a missing record.
bool TimeLimitedPlayerHandler::IsPlayerTimeLimited(const PlayerExpanded& player) {
    return player.IsTimeLimited() && player.TimeLimitedInfo();
}

// For a card that is not lent the base price is passed on as it is, so the result can still be
// empty.
std::optional<std::string> TimeLimitedPlayerHandler::ValueOf(const PlayerExpanded& player) {
    return IsPlayerTimeLimited(player) ? std::optional<std::string>("0") : player.BasePrice();
}

std::optional<TimeLimitedPlayerRemainCondition>
TimeLimitedPlayerHandler::GetTimeLimitedPlayerRemainCondition(const PlayerExpanded& player, DateTime now) {
    if (!IsPlayerTimeLimited(player))
        return std::nullopt;
    const auto& limits = *player.TimeLimitedInfo();
    // The remaining time turns negative once the end date has passed, and stays empty for a card
    // limited by matches alone.
    return TimeLimitedPlayerRemainCondition{limits.MatchCount,
                                            limits.EndDate ? std::optional(*limits.EndDate - now) : std::nullopt};
}

// Whichever limit runs out first ends the loan, and an end date equal to `now` already counts. An
// absent limit never expires a card, since an empty `MatchCount` does not equal 0.
bool TimeLimitedPlayerHandler::IsPlayerExpired(const PlayerExpanded& player, DateTime now) {
    const auto left = GetTimeLimitedPlayerRemainCondition(player, now);
    return left && (left->MatchCount == 0 || (left->RemainingTime && *left->RemainingTime <= TimeSpan()));
}

bool TimeLimitedPlayerHandler::IsSquadContainsExpiredPlayer(const PlayerList& registeredPlayers,
                                                            const TeamSquadData& squad, DateTime now) {
    // The search stops at the first expired card, so an unregistered id listed after it does not
    // throw. An expired card that `IsBest11OrSub7` turns down does not count.
    return std::ranges::any_of(squad.PlayerIds(), [&](const std::string& playerId) {
        const auto player = FindPlayer(registeredPlayers, playerId);
        if (!player)
            throw ArgumentError("The squad's card " + playerId + " is not registered.");
        const auto position = PlayerPositionHandler::GetPlayerPosition(*player, squad);
        return PlayerPositionHandler::IsBest11OrSub7(*player, position, squad) && IsPlayerExpired(*player, now);
    });
}

std::string BoundPlayerHandler::SettingToString(BoundPlayerSettings setting) {
    // Indexed by the enum's value, so the keys must keep the order of `BoundPlayerSettings`:
    // `EnableCraftTarget` is 2 and gives "enable_craft_target". An enumerator added without a key
    // here would make `at` throw.
    static constexpr std::array Keys = {"enable_trade", "enable_normal_agent", "enable_craft_target",
                                        "enable_craft_material"};
    return IsEnumDefined(setting) ? Keys.at(static_cast<std::size_t>(setting)) : EnumName(setting);
}

// A card that is both bound and lent counts as lent only. `AllowBoundPlayerForCrafting` therefore
// lets it through, and it is the time limit test in `IsPlayerAvailableForCrafting` that keeps it
// out of a craft.
bool BoundPlayerHandler::IsBoundPlayer(const PlayerExpanded& player) {
    return player.Bound() && !TimeLimitedPlayerHandler::IsPlayerTimeLimited(player);
}

bool BoundPlayerHandler::CheckContentsEnable(BoundPlayerSettings setting,
                                             const Ref<Server::StaticBOUND_PLAYER_INFO>& boundInfo) {
    // Without the static row nothing is enabled for a bound card.
    return boundInfo && boundInfo->Setting.ValueOr(SettingToString(setting));
}

bool BoundPlayerHandler::AllowBoundPlayerForCrafting(const PlayerExpanded& player, CraftingType craftingType,
                                                     const Ref<Server::StaticBOUND_PLAYER_INFO>& boundInfo) {
    if (!IsBoundPlayer(player))
        return true;
    switch (craftingType) {
    case CraftingType::Target:
        return CheckContentsEnable(BoundPlayerSettings::EnableCraftTarget, boundInfo);
    case CraftingType::Material:
        return CheckContentsEnable(BoundPlayerSettings::EnableCraftMaterial, boundInfo);
    }
    return false;
}

bool PlayerCraftingHandler::IsPlayerAvailableForCrafting(const PlayerExpanded& player, CraftingType craftingType,
                                                         const Ref<Server::StaticBOUND_PLAYER_INFO>& boundInfo) {
    return !TimeLimitedPlayerHandler::IsPlayerTimeLimited(player) && player.Grade() >= 1 &&
           !player.IsJoinedMultisquadLeague() &&
           BoundPlayerHandler::AllowBoundPlayerForCrafting(player, craftingType, boundInfo);
}

PlayerList
PlayerCraftingHandler::GetPlayersAvailableForCrafting(PlayerList players, CraftingType craftingType,
                                                      const Ref<Server::StaticBOUND_PLAYER_INFO>& boundInfo) {
    // The list is taken by value, so the caller's own stays as it was. Null entries are dropped
    // before the check dereferences them.
    std::erase_if(players, [&](const auto& player) {
        return !player || !IsPlayerAvailableForCrafting(*player, craftingType, boundInfo);
    });
    return players;
}

int PlayerCraftingHandler::CalcCraftPlayerOvr(const PlayerExpanded& player, CraftingType craftingType,
                                              const Ref<Server::StaticBOUND_PLAYER_INFO>& boundInfo,
                                              const PlayerOvrCalculator& calculator) {
    if (!IsPlayerAvailableForCrafting(player, craftingType, boundInfo))
        return 0;
    // Rated at the first preferred position, wherever the card stands in a squad.
    return calculator.GetFinalOvrForPosition(player, PlayerBoostType::GradeBoost, player.PreferredPosition1(),
                                             {.Level = DefaultLevel});
}

// A lock whose start lies in the future is not yet in force, and one without an unlock time holds
// until that is set.
PlayerLockState PlayerLockHandler::GetLockState(const Ref<Server::Lock>& lock, DateTime now) {
    if (!lock || !lock->LockedAt || *lock->LockedAt > now)
        return PlayerLockState::Unlocked;
    if (!lock->UnlockAt)
        return PlayerLockState::Locked;
    // The seconds are whole and rounded down: 1.9 seconds left count as 1 and give `Unlocked`,
    // while 2.0 give `UnlockWaiting`. An overdue unlock has 0 left.
    return GetRemainingPlayerLockTotalSeconds(lock, now) > 1 ? PlayerLockState::UnlockWaiting
                                                             : PlayerLockState::Unlocked;
}

// A card waiting for its unlock is still locked. The feature switch is looked up only when a lock
// is in force.
bool PlayerLockHandler::IsLockedPlayer(const Ref<Server::Lock>& lock, DateTime now) {
    return GetLockState(lock, now) != PlayerLockState::Unlocked &&
           Core::ServiceLocator::Get<FeatureSetHandler>().CheckFeatureById(FeatureSetConstants::FeatureSetIdPlayerLock);
}

bool PlayerLockHandler::IsLockablePlayer(const PlayerExpanded& player, DateTime now) {
    if (TimeLimitedPlayerHandler::IsPlayerTimeLimited(player))
        return false;
    // A card of grade 0 qualifies only while a lock is still in force on it. This asks
    // `GetLockState`, so the feature switch has no influence here.
    return player.Grade() != 0 || GetLockState(player.LockInfo(), now) != PlayerLockState::Unlocked;
}

// Rounded down: 119 seconds give 1, and a lock in its last minute gives 0.
int PlayerLockHandler::GetRemainingPlayerLockTotalMinutes(const Ref<Server::Lock>& lock, DateTime now) {
    return static_cast<int>(GetRemainingPlayerLockTotalSeconds(lock, now) / 60);
}

// A result of 0 can mean no lock, no unlock time or an unlock already due, which is why
// `GetLockState` tests the first two itself before asking.
std::int64_t PlayerLockHandler::GetRemainingPlayerLockTotalSeconds(const Ref<Server::Lock>& lock, DateTime now) {
    if (!lock || !lock->UnlockAt)
        return 0;
    return std::max<std::int64_t>((*lock->UnlockAt - now).Ticks() / TimeSpan::TicksPerSecond, 0);
}

bool PlayerSellHandler::IsPlayerSellable(const PlayerExpanded& player, DateTime now) {
    return IsPlayerSellableRegardlessLock(player) && !PlayerLockHandler::IsLockedPlayer(player.LockInfo(), now);
}

// Looks at the time limit flag alone, so a flagged card that lacks its limits cannot be sold
// either, though `IsPlayerTimeLimited` is false for it.
bool PlayerSellHandler::IsPlayerSellableRegardlessLock(const PlayerExpanded& player) {
    return player.Grade() != 0 && !player.IsTimeLimited() && !player.Bound();
}

std::int64_t PlayerSellHandler::CalculatePlayerQuickSellPrice(bool isTimeLimited, std::int64_t grade,
                                                              std::int64_t salary,
                                                              std::int64_t releaseRewardCoefficient) {
    // The grade only decides whether there is a price and does not scale it: salary 20 with
    // coefficient 1000 gives 20000 at any grade from 1 up.
    return grade < 1 || isTimeLimited ? 0 : salary * releaseRewardCoefficient;
}

// A price equal to the threshold needs no confirmation; only a higher one does.
bool PlayerReleaseHandler::IsReleaseConfirmationNeeded(const PlayerExpanded& player, const BigInteger& basePriceAlert) {
    return !TimeLimitedPlayerHandler::IsPlayerTimeLimited(player) && player.BasePriceValue() > basePriceAlert;
}

std::vector<int> TraitsHandler::DecodeTraitBitsIntoIds(int trait1, int trait2) {
    std::vector<int> ids;
    // `digits` is 31 for a 32-bit int, so the shift ends at bit 30. Both words are read in the
    // same pass, so the ids are not sorted: words 5 and 2 give 0, 31, 2.
    for (int bit = 0; bit < std::numeric_limits<int>::digits; ++bit) {
        if (trait1 & (1 << bit))
            ids.push_back(PlayerConstants::Trait1StartBIT + bit);
        if (trait2 & (1 << bit))
            ids.push_back(PlayerConstants::Trait2StartBIT + bit);
    }
    return ids;
}

PlayerTraits TraitsHandler::GetTraits(const Server::Player& player, const StaticTraits& staticTraits,
                                      std::int64_t slotCount, int trait1, int trait2) {
    PlayerTraits traits;
    for (const int id : DecodeTraitBitsIntoIds(trait1, trait2)) {
        // Ids that the static table does not know, or marks as `NotUsed` or `OnlyAi`, are left out
        // of both the own and the applied traits.
        const auto trait = GetStaticPlayerTraitById(staticTraits, id);
        if (trait && !trait->NotUsed && !trait->OnlyAi)
            traits.OwnTraits.push_back(id);
    }

    // Copied only after the filter has run, so that the gained traits follow the own ones in the
    // applied list.
    traits.AppliedTraits = traits.OwnTraits;
    for (std::int64_t slot = 0; slot < slotCount; ++slot) {
        // `GainedTraits` gets one entry for each slot: one server trait and a `slotCount` of 3
        // give that id and two `UnfilledSlot` marks. Server traits beyond `slotCount` are ignored.
        const bool isFilled = slot < std::ssize(player.Traits);
        const int id = isFilled ? static_cast<int>(player.Traits[slot]) : PlayerTraits::UnfilledSlot;
        traits.GainedTraits.push_back(id);
        // A negative id keeps its place among the slots but is not applied. Gained ids are neither
        // looked up in the static table nor checked for duplicates.
        if (id >= 0)
            traits.AppliedTraits.push_back(id);
    }
    return traits;
}

Ref<Server::StaticPLAYERTRAIT> TraitsHandler::GetStaticPlayerTraitById(const StaticTraits& staticTraits, int id) {
    // The projection reads `TraitId` through each reference, so the table must not hold null
    // entries. The first row with the id wins.
    const auto found = std::ranges::find(staticTraits, id, &Server::StaticPLAYERTRAIT::TraitId);
    return found == staticTraits.end() ? nullptr : *found;
}

// Tests the raw bit, without the static table's filters that `GetTraits` applies.
bool TraitsHandler::CheckPlayerIsLeader(std::optional<int> trait1) {
    return !trait1 || (*trait1 & (1 << PlayerConstants::TraitLeadershipID)) != 0;
}

void PlayerDisplayHandler::SetButton(const Button& button, std::function<void()> onClick, bool isActive,
                                     bool isInteractable) {
    button.SetActive(isActive);
    button.SetInteractable(isInteractable);
    // Otherwise `onClick` is dropped and a handler from an earlier call stays on the button.
    if (isActive && isInteractable)
        button.SetOnClick(std::move(onClick));
}

} // namespace VEXO::Game
