/*
 * Decides when a scouter can take a trade, which condition applies to him and whether the offered
 * cards meet it. The functions keep no state: records, cards and the current time come in as
 * arguments, so the caller must supply one consistent clock. Limits and conditions arrive as
 * names, which are matched against two tables whose order follows the enums. Availability is a
 * chain of checks ending in one hold, while conditions are judged part by part, for one card or
 * for all the materials together. Prices of cards go through one helper, so a card without a base
 * price weighs zero everywhere.
 */
#include "Game/Handlers/Trade/TradeHandler.h"

#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayersHandler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace VEXO::Game {
namespace TradeEnums {
namespace {

// The position of a name is the value of its `LimitType`, since both conversions go by index:
// "cooltime" stands at 3 because `CoolTime` is 3. Reordering either side alone would silently swap
// the meanings.
constexpr std::array LimitNames = {"period", "daily_count", "total_count", "cooltime", "maximum_limit"};
constexpr std::array ConditionNames = {"class", "min_player_value", "grade", "total_value"};

} // namespace

std::string LimitTypeToString(LimitType limitType) {
    const auto index = static_cast<std::size_t>(limitType);
    // A negative enum value turns into a huge unsigned index, so this one comparison rejects
    // values on both sides of the table.
    if (index >= LimitNames.size())
        throw std::out_of_range("limitType: Unrecognized limit type");
    return LimitNames.at(index);
}

LimitType StringToLimitType(std::string_view limitName) {
    const auto found = std::ranges::find(LimitNames, limitName);
    if (found == LimitNames.end())
        throw std::out_of_range("limitName: Unrecognized limit type");
    return static_cast<LimitType>(found - LimitNames.begin());
}

ConditionType StringToConditionType(std::string_view conditionName) {
    const auto found = std::ranges::find(ConditionNames, conditionName);
    if (found == ConditionNames.end())
        throw std::out_of_range("conditionName: Unrecognized condition type");
    return static_cast<ConditionType>(found - ConditionNames.begin());
}

} // namespace TradeEnums

namespace {

using TradeEnums::ConditionType;
using TradeEnums::LimitType;

/// A limit of a kind that this client does not know binds nothing.
const Server::ScouterLimit* FirstLimit(const Server::Scouter& scouter, LimitType type) {
    // The wanted type is turned into its name, rather than each limit's name into a type, because
    // `StringToLimitType` would throw on a name outside the table.
    const std::string name = TradeEnums::LimitTypeToString(type);
    for (const auto& limit : scouter.Limits) {
        if (limit->Type == name)
            return limit.Get();
    }
    return nullptr;
}

std::int64_t FirstValue(const Server::ScouterConditionPart& part) {
    // A part without values asks for 0, which a price or grade of 0 already meets.
    return part.Value.empty() ? 0 : part.Value.front();
}

} // namespace

// A members' scouter is held back by his window and his rest alone: his counts bind only the scouters open to all.
ScouterHold TradeHandler::GetScouterHold(const Server::Scouter& scouter, DateTime currentDate, std::int64_t vipLevel) {
    // The first check that applies decides the hold, so the order sets what is reported: a blocked
    // scouter who is also resting is `Gone`, not `Resting`.
    if (scouter.IsBlocked.value_or(false) || IsExpired(scouter, currentDate))
        return ScouterHold::Gone;
    if (scouter.IgrOnly.value_or(false))
        return ScouterHold::GameRoomOnly;
    if (IsBeforeStartDate(scouter, currentDate))
        return ScouterHold::NotOpenYet;
    const bool isMembersOnly = scouter.VipOnly.value_or(false);
    if (isMembersOnly && vipLevel <= 0)
        return ScouterHold::MembersOnly;
    if (IsInCooldown(scouter, currentDate))
        return ScouterHold::Resting;
    if (isMembersOnly)
        return ScouterHold::Ready;
    // Only the first limit of each kind counts, and a kind that is not listed does not restrict.
    const auto* daily = FirstLimit(scouter, LimitType::DailyCount);
    const auto* total = FirstLimit(scouter, LimitType::TotalCount);
    // Reaching the limit is enough: with a daily limit of 3, the third use closes the scouter.
    if ((daily && scouter.DailyUsedCount >= daily->Value) || (total && scouter.TotalUsedCount >= total->Value))
        return ScouterHold::NoTradesLeft;
    return ScouterHold::Ready;
}

bool TradeHandler::IsUsable(const Ref<Server::Scouter>& scouter, DateTime currentDate, std::int64_t vipLevel) {
    return scouter && GetScouterHold(*scouter, currentDate, vipLevel) == ScouterHold::Ready;
}

bool TradeHandler::IsExpired(const Server::Scouter& scouter, DateTime currentDate) {
    // The end is exclusive and the start inclusive: at the exact `EndDate` he has expired, at the
    // exact `StartDate` he is open. Without a date, that side is unbounded.
    return scouter.EndDate && currentDate.ToUniversalTime() >= scouter.EndDate->ToUniversalTime();
}

bool TradeHandler::IsBeforeStartDate(const Server::Scouter& scouter, DateTime currentDate) {
    return scouter.StartDate && currentDate.ToUniversalTime() < scouter.StartDate->ToUniversalTime();
}

bool TradeHandler::IsInCooldown(const Server::Scouter& scouter, DateTime currentDate) {
    return GetRemainingCoolTimeMinutes(scouter, currentDate) > 0;
}

int TradeHandler::GetRemainingCoolTimeMinutes(const Server::Scouter& scouter, DateTime currentDate) {
    const auto* coolTime = FirstLimit(scouter, LimitType::CoolTime);
    if (!coolTime)
        return 0;
    const double elapsed = (currentDate.ToUniversalTime() - scouter.UsedAt.ToUniversalTime()).TotalMinutes();
    // Rounding up keeps him resting until the full time has passed: with 60 minutes to rest and
    // 59.5 elapsed, 0.5 becomes 1, and at 60 it is 0.
    const double remaining = std::ceil(static_cast<double>(coolTime->Value) - elapsed);
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Converting a double outside the range of int is undefined, so the value is clamped first.
    return static_cast<int>(std::clamp(remaining, lowest, highest));
}

Ref<Server::ScouterCondition> TradeHandler::GetCurrentConditions(const Server::Scouter& scouter,
                                                                 DateTime synchronizedDate) {
    const auto current = scouter.Conditions.find("current");
    // Without a "current" entry the result is null even if "next" has already begun.
    if (current == scouter.Conditions.end())
        return nullptr;
    const auto next = scouter.Conditions.find("next");
    if (next != scouter.Conditions.end() && next->second) {
        const auto& start = next->second->StartDate;
        // A "next" condition without a start date applies at once.
        if (!start || synchronizedDate.ToUniversalTime() >= start->ToUniversalTime())
            return next->second;
    }
    return current->second;
}

std::vector<Ref<Server::ScouterConditionPart>>
TradeHandler::GetRecommendationReasons(const PlayerExpanded& player, const BigInteger& price,
                                       const Server::ScouterCondition& conditions) {
    std::vector<Ref<Server::ScouterConditionPart>> reasons;
    for (const auto& part : conditions.ConditionParts) {
        if (IsConditionFulfilled(*part, player, price))
            reasons.push_back(part);
    }
    return reasons;
}

bool TradeHandler::IsConditionFulfilled(const Server::ScouterConditionPart& condition, const PlayerExpanded& player,
                                        const BigInteger& price) {
    // An unknown condition type throws here, whereas an unknown limit type is ignored.
    switch (TradeEnums::StringToConditionType(condition.Type)) {
    case ConditionType::Class:
        // The values are alternatives: the card's class has to equal just one of them.
        return std::ranges::find(condition.Value, PlayersHandler::SpidToClassId(player.SpId())) !=
               condition.Value.end();
    case ConditionType::MinimumValue:
        return price >= BigInteger(FirstValue(condition));
    case ConditionType::Grade:
        return player.Grade() >= FirstValue(condition);
    case ConditionType::TotalValue:
        // A total concerns the cards together, so the overload for a list handles it before it
        // gets to single cards.
        return false;
    }
    return false;
}

bool TradeHandler::IsConditionFulfilled(const Server::ScouterConditionPart& condition, const PlayerList& players) {
    // Cards priced 300 and 500 meet a total of 700 together, though neither would alone.
    if (TradeEnums::StringToConditionType(condition.Type) == ConditionType::TotalValue)
        return TotalBasePrice(players) >= BigInteger(FirstValue(condition));
    const auto meeting = std::ranges::count_if(
        players, [&](const auto& player) { return IsConditionFulfilled(condition, *player, BasePriceOf(*player)); });
    // Without a `PlayerNum` the required count is 0, so such a part is met even by an empty list.
    return meeting >= condition.PlayerNum.value_or(0);
}

bool TradeHandler::IsConditionMatched(const Server::ScouterCondition& condition, const PlayerList& players) {
    // Parts are judged independently, so one card can count towards several of them. A condition
    // without parts is met by whatever is offered.
    return std::ranges::all_of(condition.ConditionParts,
                               [&](const auto& part) { return IsConditionFulfilled(*part, players); });
}

bool TradeHandler::IsVipEffectAvailableInTrade(const Ref<Server::RecycleStatus>& status,
                                               const Ref<Server::StaticRECYCLE_CONFIG>& configuration,
                                               const TradeFeatureOptions& options) {
    return configuration && configuration->VipResultBonusReward && options.IsEnabled() && IsTradeFeatureEnabled(status);
}

PlayerList TradeHandler::ExpandMaterials(const std::vector<std::string>& materials, const PlayerList& expandedPlayers) {
    PlayerList cards;
    for (const auto& id : materials) {
        // The result can be shorter than `materials`, so indexes of the two need not line up. An
        // id listed twice adds its card twice.
        const auto card = std::ranges::find(expandedPlayers, id, &PlayerExpanded::ServerPlayerId);
        if (card != expandedPlayers.end())
            cards.push_back(*card);
    }
    return cards;
}

BigInteger TradeHandler::BasePriceOf(const PlayerExpanded& player) {
    return player.BasePrice() ? player.BasePriceValue() : BigInteger(0);
}

BigInteger TradeHandler::TotalBasePrice(const PlayerList& players) {
    BigInteger total(0);
    for (const auto& player : players)
        total += BasePriceOf(*player);
    return total;
}

bool TradeHandler::IsBlockedPlayer(std::int64_t spId, std::int64_t grade, const Ref<Server::RecycleStatus>& status) {
    if (!status)
        return false;
    const auto entry = status->BlockedPlayers.find(std::to_string(spId));
    if (entry == status->BlockedPlayers.end() || !entry->second)
        return false;
    // A listed -1 blocks every grade of the player. With 3 and 5 listed, grade 5 is blocked and
    // grade 4 is not.
    return std::ranges::any_of(entry->second->Grades,
                               [grade](std::int64_t listed) { return listed == -1 || listed == grade; });
}

std::optional<TradeEnums::LimitReason> TradeHandler::GetTradeLimitReason(const PlayerExpanded& player,
                                                                         const BigInteger& scouterMaxValueLimit,
                                                                         const Ref<Server::RecycleStatus>& status,
                                                                         std::int64_t minimumValue) {
    // A time-limited card is valued at 0 whatever its base price, which makes it too cheap
    // whenever the minimum is above 0.
    const BigInteger value =
        TimeLimitedPlayerHandler::IsPlayerTimeLimited(player) ? BigInteger(0) : BasePriceOf(player);
    // Both bounds are inclusive: from 100 to 500, cards worth exactly 100 or 500 pass. Price is
    // tested before the block list, so a blocked card that is also too cheap reports `PriceCheap`.
    if (value < BigInteger(minimumValue))
        return TradeEnums::LimitReason::PriceCheap;
    if (value > scouterMaxValueLimit)
        return TradeEnums::LimitReason::PriceExpensive;
    if (IsBlockedPlayer(player.SpId(), player.Grade(), status))
        return TradeEnums::LimitReason::BannedPlayer;
    return std::nullopt;
}

int TradeHandler::OfferCount(const Server::StaticRECYCLE_CONFIG& configuration, std::int64_t materialCount,
                             bool vipBonus) {
    const int offers = configuration.ResultTier(materialCount);
    // The bonus adds to an existing offer but does not create one: a tier of 2 becomes 3, while 0
    // stays 0.
    return offers > 0 && vipBonus ? offers + 1 : offers;
}

} // namespace VEXO::Game
