/*
 * Drives the crafting preparation: handlers registered on activation read the stores, ask the
 * server or the factor tables, and return the action that carries the result into the state.
 * Choosing a target leads to its price and required points, and setting it starts a count of what
 * the candidate materials are worth. Target and material points share one cache, keyed by what the
 * formula uses. Since handlers suspend, two counters number the target choices and the material
 * counts, and work whose number is no longer the newest gives up its result. Choosing materials
 * relies on the points and the target already being in the state.
 */
#include "Game/Store/Crafting/Preparation/CraftingPreparationFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Tasks/WorkerPool.h"
#include "Game/Handlers/Events/EventsHandler.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Club/ClubApi.h"
#include "Game/Rest/Transfer/TransferApi.h"
#include "Game/SQL/Crafting/CraftingSqlApi.h"
#include "Game/Store/Events/EventsActions.h"
#include "Game/Store/LivePerformance/LivePerformanceActions.h"
#include "Game/Store/Players/IntensiveTrainingReset.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Server/ResourceEnums.h"

#include <algorithm>

namespace VEXO::Game {
namespace {

using Handler = PlayerCraftingHandler;

// The rate is a percentage on top of the points, so 0 means no boost. A missing event, an event
// without meta data and one without a craft boost all give 0.
double BoostRateOf(const Ref<Server::EventInstance>& event) {
    return event && event->Meta && event->Meta->CraftBoost ? static_cast<double>(event->Meta->CraftBoost->BoostRate)
                                                           : 0.0;
}

} // namespace

void CraftingPreparationFlow::OnActivated() {
    using Server::ResourceEnums;
    // Both protection configurations reach the state through these connections. The handlers that
    // request them only wait for the request to end and do not look at what it returns.
    ConnectToResource<CraftProtectionConfigUpdatedAction>(ResourceEnums::CraftProtectionConfig,
                                                          &CraftingPreparationState::ProtectionConfig);
    ConnectToResource<CraftProtectionSpidConfigUpdatedAction>(ResourceEnums::CraftProtectionSpidConfig,
                                                              &CraftingPreparationState::ProtectionSpidConfig);
    Register<CraftingTargetPlayerSetAction>(&CraftingPreparationFlow::CreateCraftingMaterialPointsSetAction);
    Register(&CraftingPreparationFlow::OnCraftingTargetPlayerSelectedUpdateRequirementPoints);
    Register<CraftingTargetPlayerSelectedAction>([] { return RequestEventDataAction{}; });
    // A reset uses up a choice number just as a new target does, so a target whose requests are
    // still running finds its number outdated and is not set.
    Register<CraftingDataResetAction>([this] { ++_targetChoices; });
    Register(&CraftingPreparationFlow::OnPlayerManagementPlayerCraftButtonClicked);
    Register(&CraftingPreparationFlow::OnCraftingMaterialPlayerSelected);
    // A finished craft starts a count here, and the target that the next handler sets starts
    // another through CraftingTargetPlayerSetAction. The two may overlap; the later one then wins
    // by its number.
    Register<CraftingFinishedAction>(&CraftingPreparationFlow::CreateCraftingMaterialPointsSetAction);
    Register<CraftingFinishedAction>(&CraftingPreparationFlow::OnCraftingFinishedUpdateTargetPlayer);
    Register<CraftingMaterialPointUpdateAction>(&CraftingPreparationFlow::CreateCraftingMaterialPointsSetAction);
    Register<LivePerformanceUpdatePostponedAction>(&CraftingPreparationFlow::OnLivePerformanceUpdatePostponed);
    Register<LivePerformanceTableReadyAction>(&CraftingPreparationFlow::OnLivePerformanceUpdated);
    Register<CraftingPreparationScreenEnteredAction>(&CraftingPreparationFlow::OnEnterCraftingPreparationScreen);
}

CraftingPreparationFlow::PointsKey CraftingPreparationFlow::KeyOf(const PlayerExpanded& player, CraftingType type,
                                                                  const Ref<Server::StaticBOUND_PLAYER_INFO>& boundInfo,
                                                                  const CraftingSeasonWeights& seasonWeights,
                                                                  const PlayerOvrCalculator& calculator) {
    // The type takes part in the key twice: it is a field, and it also decides which OVR is
    // calculated. The same card therefore has separate entries as a target and as a material.
    return {.Type = type,
            .Ovr = Handler::CalcCraftPlayerOvr(player, type, boundInfo, calculator),
            .Grade = player.Grade(),
            .SeasonWeight = seasonWeights.Of(player)};
}

// No value means that the key was not read yet or that its read found no factor row, because
// ReadPoints does not store the −1.
std::optional<double> CraftingPreparationFlow::CachedPoints(const PointsKey& key) const {
    const auto cached = _cachedCraftingPoints.find(key);
    return cached == _cachedCraftingPoints.end() ? std::nullopt : std::optional(cached->second);
}

Task<double> CraftingPreparationFlow::GetPoints(Ref<PlayerExpanded> player, CraftingType type) {
    const auto& statics = GetState<StaticDataState>();
    // The key copies all that is needed out of the static data before the first wait, so the
    // reference to the state is not used after a suspension.
    const PointsKey key =
        KeyOf(*player, type, statics.BoundPlayerInfo, CraftingSeasonWeights(statics.PlayerCraftStaticValues),
              Core::ServiceLocator::Get<PlayerOvrCalculator>());
    if (const auto cached = CachedPoints(key))
        co_return *cached;
    co_return co_await ReadPoints(key);
}

// Reads one factor row and applies the formula for the key's type. The query takes only OVR, grade
// and region; the season weight enters in the calculation, which is why it has to be part of the
// key.
Task<double> CraftingPreparationFlow::ReadPoints(PointsKey key) {
    const Core::Inject<CraftingSqlApi> sql;
    const std::string region = Core::ServiceLocator::Get<Localization>().GetRegion();
    double points = -1;
    if (key.Type == CraftingType::Target) {
        const auto rows = co_await sql->ReadCraftingRequiredPointsFactors(key.Ovr, key.Grade, region);
        // Returning before the insertion keeps −1 out of the cache, so a later request for the
        // same key asks the table again.
        if (rows.empty())
            co_return -1;
        points = Handler::CalculateRequirementPoints(key.Ovr, key.Grade, key.SeasonWeight, *rows.front());
    } else {
        const auto rows = co_await sql->ReadCraftingMaterialPointsFactors(key.Ovr, key.Grade, region);
        if (rows.empty())
            co_return -1;
        points = Handler::CalculateMaterialPoints(key.Ovr, key.Grade, key.SeasonWeight, *rows.front());
    }
    // Another task may have read the same key meanwhile: the first value stays.
    co_return _cachedCraftingPoints.try_emplace(key, points).first->second;
}

// The type passed here selects the OVR, the factor table and the formula together, so this method
// and the next must not share a result.
Task<double> CraftingPreparationFlow::GetRequirementPointsForPlayer(Ref<PlayerExpanded> player) {
    return GetPoints(std::move(player), CraftingType::Target);
}

Task<double> CraftingPreparationFlow::GetMaterialPointsForPlayer(Ref<PlayerExpanded> player) {
    return GetPoints(std::move(player), CraftingType::Material);
}

Task<std::optional<std::string>> CraftingPreparationFlow::GetPreviewPrice(std::int64_t spid, std::int64_t grade) {
    // An answer without a summary and a summary without a price both end as no price. The caller
    // passes that on and the target is set all the same.
    const auto summary = co_await Core::Inject<TransferApi>()->GetPlayerBasePriceSummary(spid, grade, true);
    co_return summary ? summary->Price : std::nullopt;
}

Task<std::optional<CraftingMaterialPointsSetAction>> CraftingPreparationFlow::CreateCraftingMaterialPointsSetAction() {
    // The number is taken before the first wait. If count 3 is still reading when count 4 begins,
    // 3 no longer equals the member and count 3 returns nothing, whichever of them ends first.
    const int count = ++_materialCounts;
    const auto& statics = GetState<StaticDataState>();
    // Rating a season's cards takes a frame's time, so a worker rates them, over the list of cards (which is never
    // changed) and copies of the tables and of the points already read, and leaves out only the points of keys that
    // the copy lacks.
    struct Rated {
        CraftingMaterialPointsSetAction Action;
        /// The places in the action of the cards whose keys wait for the table.
        std::vector<std::pair<std::size_t, PointsKey>> Unread;
    };
    // The captures are evaluated here, before the worker runs. The lambda does not capture the
    // flow itself, so it cannot touch the member cache, which other tasks may extend meanwhile;
    // KeyOf is usable inside because it is static.
    Rated rated = co_await RunOnWorker([cards = GetState<PlayersState>().ExpandedPlayers.Get(),
                                        target = GetState<CraftingPreparationState>().TargetPlayerServerPlayerId,
                                        boundInfo = statics.BoundPlayerInfo,
                                        seasonWeights = CraftingSeasonWeights(statics.PlayerCraftStaticValues),
                                        calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>(),
                                        cached = _cachedCraftingPoints] {
        Rated rated;
        for (const auto& card : Handler::GetPlayersAvailableForCrafting(*cards, CraftingType::Material, boundInfo)) {
            if (!Handler::IsMaterialablePlayer(*card, target))
                continue;
            const PointsKey key = KeyOf(*card, CraftingType::Material, boundInfo, seasonWeights, calculator);
            const auto points = cached.find(key);
            // The size before the insertion is the place the card is about to get: with two cards
            // listed, the third is noted as place 2. It goes in with 0 points, which the loop
            // after the worker replaces. An index stays valid when the vector grows or the struct
            // is moved, where a pointer might not.
            if (points == cached.end())
                rated.Unread.emplace_back(rated.Action.MaterialPoints.size(), key);
            rated.Action.MaterialPoints.emplace_back(card, points == cached.end() ? 0 : points->second);
        }
        return rated;
    });
    // One key after the other, as they come; a key read meanwhile waits for nothing.
    for (const auto& [place, key] : rated.Unread) {
        // Checked before each key, so that an overtaken count stops asking the database instead of
        // finishing its list.
        if (count != _materialCounts)
            co_return std::nullopt;
        // Several cards can share one key. The first of them reads the table and the others find
        // the value here, unless there was no factor row, in which case each of them reads again
        // and gets −1.
        const auto cached = CachedPoints(key);
        rated.Action.MaterialPoints.at(place).second = cached ? *cached : co_await ReadPoints(key);
    }
    // The check in the loop does not cover the wait for the last key, nor the wait for the worker
    // when no key was unread.
    if (count != _materialCounts)
        co_return std::nullopt;
    co_return std::move(rated.Action);
}

Task<Core::Store::AnyAction> CraftingPreparationFlow::OnCraftingTargetPlayerSelectedUpdateRequirementPoints(
    CraftingTargetPlayerSelectedAction action) {
    // Taken before any request, so that each later choice or reset makes this one outdated.
    const int choice = ++_targetChoices;
    const Ref<PlayerExpanded> target = action.TargetPlayer;
    const std::int64_t spid = target->SpId();
    // The preview shows the result of the craft: for a target of grade 4 the price of grade 5 is
    // asked for.
    auto previewPrice = co_await GetPreviewPrice(spid, target->Grade() + 1);
    const double points = co_await GetRequirementPointsForPlayer(target);
    // Asked for only when the store has no configuration for this SPID yet. The wait puts the
    // request's end before the setting of the target.
    if (!GetStore<CraftingPreparationState::Store>().GetCraftProtectionSpidConfig(spid))
        co_await Core::Inject<CraftingApi>()->GetCraftProtectionSpidConfig(spid).Send();
    // A back from the preparation resets it at once: a late answer must not bring the target into the next one.
    if (choice != _targetChoices)
        co_return {};
    co_return CraftingTargetPlayerSetAction{spid, target->ServerPlayerId(), std::move(previewPrice), points,
                                            target->BasePrice()};
}

Task<Core::Store::AnyAction> CraftingPreparationFlow::OnPlayerManagementPlayerCraftButtonClicked(
    PlayerManagementPlayerCraftButtonClickedAction action) {
    // The target is selected only after the navigation has succeeded. If it fails, no target is
    // set and no price or points are requested.
    if (!co_await Screens().NavigateAwait(ScreenNames::CraftingPreparationScreen, false, PopupStrategy::Keep, false))
        co_return {};
    co_return CraftingTargetPlayerSelectedAction{action.TargetPlayer};
}

Task<Core::Store::AnyAction>
CraftingPreparationFlow::OnCraftingMaterialPlayerSelected(CraftingMaterialPlayerSelectedAction action) {
    const std::string id = action.ServerPlayerId;
    const auto card = FindPlayer(GetState<PlayersState>().Cards(), id);
    const auto isChosen = [&](const CraftingMaterialList& list) {
        return std::ranges::any_of(list, [&](const CraftingMaterialPair& pair) { return pair.ServerId == id; });
    };
    {
        // Choosing a card that is already in the list takes it out. This comes before the test for
        // the card itself, so an entry can be removed even when its card is no longer among the
        // players.
        auto list = GetState<CraftingPreparationState>().MaterialPlayersInformation;
        if (isChosen(list)) {
            list.erase(std::ranges::find(list, id, &CraftingMaterialPair::ServerId));
            co_return CraftingMaterialPlayersSetAction{std::move(list)};
        }
    }
    if (!card)
        co_return {};

    // Every refusal comes before the training is reset, so that no card loses its training and is then left out.
    const auto isRefused = [&] {
        // The state is read anew on each call, because the check runs a second time after the
        // popup and the training reset.
        const auto& state = GetState<CraftingPreparationState>();
        double boosted = 0;
        for (const auto& pair : state.MaterialPlayersInformation)
            boosted += state.MaterialPoints->PointsOr0(pair.ServerId);
        // The boost applies to the sum. Chosen materials worth 900 count as 990 at a rate of 10
        // and as 1008 at a rate of 12; against a requirement of 1000 the first still admits a card
        // and the second does not.
        if (const Ref<Server::EventInstance>& event =
                GetState<CraftingPreparationDerivativeState>().HighestBoostingEvent)
            boosted = boosted + boosted * BoostRateOf(event) / 100;
        const auto& clock = GetStore<SyncTimeState::Store>();
        // Points equal to the requirement refuse too, since nothing more is needed. A requirement
        // of −1 refuses even the first material, because −1 is not greater than 0. The lock is
        // compared only once the clock is ready, as it needs the synchronized date.
        return std::ssize(state.MaterialPlayersInformation) >= MaxMaterialPlayers ||
               !(state.RequirementPoints > boosted) || state.TargetPlayerServerPlayerId == id ||
               (clock.IsReady() && PlayerLockHandler::IsLockedPlayer(card->LockInfo(), clock.SynchronizedDate()));
    };
    // A refusal answers with the list as it stands, not with an empty action.
    if (isRefused())
        co_return CraftingMaterialPlayersSetAction{GetState<CraftingPreparationState>().MaterialPlayersInformation};

    // Only a card with the training boost needs the user's consent. Declining the popup or a
    // failed reset ends here, with the list unchanged.
    if (PlayersHandler::IsPlayerHasIntensiveTrainingBoost(*card)) {
        const ClubHouseSaleTrainedPlayerPopupConfig warning{card, IntensiveMarketResetReason::TeamManagement};
        if (!(co_await OpenPopup(warning)).Confirm)
            co_return {};
        if (!co_await ResetIntensiveTraining(card, IntensiveMarketResetReason::Craft, FlowCancellationToken()))
            co_return {};
        // The popup took time: the choice may have changed under it.
        if (isChosen(GetState<CraftingPreparationState>().MaterialPlayersInformation) || isRefused())
            co_return CraftingMaterialPlayersSetAction{GetState<CraftingPreparationState>().MaterialPlayersInformation};
    }
    // Copied only now, after the last wait, so that materials added or removed during the popup
    // are not overwritten by an older list.
    auto list = GetState<CraftingPreparationState>().MaterialPlayersInformation;
    list.push_back({id, card->SpId()});
    co_return CraftingMaterialPlayersSetAction{std::move(list)};
}

// Sets the same target again after a craft, so that its points and preview price match its present
// grade. Without a target, or when its card is gone, the whole preparation is reset.
Task<Core::Store::AnyAction> CraftingPreparationFlow::OnCraftingFinishedUpdateTargetPlayer() {
    const auto targetId = GetState<CraftingPreparationState>().TargetPlayerServerPlayerId;
    if (!targetId)
        co_return CraftingDataResetAction{};
    // Looked up by id in the current players, not kept from the earlier choice: a card that is now
    // grade 5 gets the requirement of grade 5 and the price of grade 6.
    const auto card = FindPlayer(GetState<PlayersState>().Cards(), *targetId);
    if (!card)
        co_return CraftingDataResetAction{};
    const double points = co_await GetRequirementPointsForPlayer(card);
    auto previewPrice = co_await GetPreviewPrice(card->SpId(), card->Grade() + 1);
    co_return CraftingTargetPlayerSetAction{card->SpId(), card->ServerPlayerId(), std::move(previewPrice), points,
                                            card->BasePrice()};
}

Task<CraftProtectionConfigReadyAction> CraftingPreparationFlow::OnEnterCraftingPreparationScreen() const {
    // The flag tells whether the configuration was already held on entry. False means that it had
    // to be requested first, not that the request failed.
    if (GetStore<CraftingPreparationState::Store>().ProtectionConfig())
        co_return CraftProtectionConfigReadyAction{true};
    co_await Core::Inject<CraftingApi>()->GetCraftProtectionConfig().Send();
    co_return CraftProtectionConfigReadyAction{false};
}

Task<> CraftingPreparationFlow::OnLivePerformanceUpdatePostponed() const {
    co_await LeaveForLivePerformance("$LIVEPERFORMANCE_DELAYED_UPDATE_TITLE",
                                     "$LIVEPERFORMANCE_DELAYED_UPDATE_MESSAGE");
}

// Whatever the table's readiness, the numbers under the screen have changed.
Task<> CraftingPreparationFlow::OnLivePerformanceUpdated() const {
    co_await LeaveForLivePerformance("$LIVEPERFORMANCE_UPDATE_COMPLETED_TITLE",
                                     "$LIVEPERFORMANCE_UPDATE_COMPLETED_MESSAGE");
}

// The preparation keeps its target and materials: nothing is reset on the way out.
Task<> CraftingPreparationFlow::LeaveForLivePerformance(std::string title, std::string description) const {
    // Tested before the popup, so a user who is not in the preparation sees no message and is not
    // moved.
    const auto slices = Screens().CurrentSlices();
    if (std::ranges::find(slices, ScreenNames::CraftingPreparationScreen) == slices.end())
        co_return;
    auto popup = GenericInfoPopupConfig::Message(std::move(description));
    popup.PopupTitle = std::move(title);
    // The wait keeps the screen in place until the popup has closed; only then does the navigation
    // go back.
    co_await OpenPopup(std::move(popup));
    Screens().NavigateBack();
}

} // namespace VEXO::Game
