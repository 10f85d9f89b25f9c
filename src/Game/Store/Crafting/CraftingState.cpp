/*
 * Applies the crafting actions to two stores, one for the craft in preparation and one for its
 * result, and derives the best boost event for the target from several others. A new target starts
 * a fresh preparation, which materials, points and chosen items then fill;
 * CraftingProcessStartedAction marks it as under way, and error, reset or acceptance actions take
 * it back to differing degrees. CraftingDataResetAction and CraftingTargetPlayerSetAction reach
 * both stores, so an old result does not outlive its preparation.
 */
#include "Game/Store/Crafting/CraftingState.h"

#include "Game/Handlers/Events/EventsHandler.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Store/Events/EventsState.h"
#include "Game/Store/Players/PlayersActions.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/VipSystem/VipSystemState.h"

namespace VEXO::Game {

// Null for a spid whose configuration was never stored, which callers have to allow for.
Ref<Server::CraftProtectionSpidConfig> CraftingPreparationState::GetCraftProtectionSpidConfig(std::int64_t spid) const {
    const auto found = _spidConfigs.find(spid);
    return found == _spidConfigs.end() ? nullptr : found->second;
}

// The configuration must not be null, as its Spid is the key; the store's handler checks this
// first. A later one for the same spid replaces the earlier.
void CraftingPreparationState::SetCraftProtectionSpidConfig(const Ref<Server::CraftProtectionSpidConfig>& config) {
    _spidConfigs[config->Spid] = config;
}

void CraftingPreparationState::ResetPreparationData() {
    TargetPlayerServerPlayerId.reset();
    TargetPlayerPreviewPrice.reset();
    RequirementPoints = -1;
    MaterialPlayersInformation.clear();
    // A new empty table, not null: the handler of CraftingMaterialPointsSetAction dereferences it
    // without a check. Clearing the old table in place would also change it for a view that still
    // keeps it.
    MaterialPoints = MakeRef<CraftingMaterialPoints>();
    ProtectionItem = nullptr;
    RetryItem = nullptr;
    RetryTargetPlayerInfo.reset();
    BpProtectionInfo.reset();
    CraftingProcessStarted = false;
    TargetPlayerSpid.reset();
}

Observable<std::optional<std::string>>
CraftingPreparationState::Store::SelectTargetPlayer(CancellationToken token) const {
    return SelectReactiveDistinct(&CraftingPreparationState::TargetPlayerServerPlayerId, std::move(token));
}

void CraftingPreparationState::Store::OnActivated() {
    using State = CraftingPreparationState;
    // The reset has to come first, or it would wipe the target just set. Setting the same card
    // again therefore also drops its materials and items.
    Register([](const CraftingTargetPlayerSetAction& action, State& state) {
        state.ResetPreparationData();
        state.TargetPlayerServerPlayerId = action.TargetPlayerServerPlayerId;
        state.TargetPlayerPreviewPrice = action.TargetPlayerPreviewPrice;
        state.RequirementPoints = action.RequirementPoints;
        state.TargetPlayerSpid = action.TargetPlayerSpId;
        state.TargetPlayerBasePriceBeforeCrafting = action.TargetPlayerBasePrice;
    });
    // The list is replaced, not added to, so the action must carry every material that is still
    // chosen.
    Register([](const CraftingMaterialPlayersSetAction& action, State& state) {
        state.MaterialPlayersInformation = action.MaterialPlayersServerAndSeasonPlayerIds;
    });
    Register([](const CraftingMaterialPointsSetAction& action, State& state) {
        // The same points for the same cards leave the table as it is, and so what its readers made of it.
        if (state.MaterialPoints->ByCard() != action.MaterialPoints)
            state.MaterialPoints = MakeRef<CraftingMaterialPoints>(action.MaterialPoints);
    });
    Register([](const CraftingDataResetAction&, State& state) { state.ResetPreparationData(); });
    // An item of another type is ignored and the earlier choice stays. Null passes the check and
    // clears the item, and LastSelectedItemType still becomes Protection.
    Register([](const CraftLevelProtectionItemSelectedAction& action, State& state) {
        if (action.ProtectionItem && action.ProtectionItem->ItemType != ItemType::ItemTypePlayerCraftProtect)
            return;
        state.ProtectionItem = action.ProtectionItem;
        state.LastSelectedItemType = CraftType::Protection;
    });
    // The same rule as for the protection item: a wrong type changes nothing, null clears. The
    // item kept here is the one that a retry sends.
    Register([](const CraftRetryItemSelectedAction& action, State& state) {
        if (action.RetryItem && action.RetryItem->ItemType != ItemType::ItemTypePlayerCraftRetry)
            return;
        state.RetryItem = action.RetryItem;
        state.LastSelectedItemType = CraftType::Retry;
    });
    // Target and materials stay, so the craft need not be put together from the start after a
    // price change.
    Register([](const CraftingFailedDueToBasePriceChangedAction&, State& state) {
        state.ProtectionItem = nullptr;
        state.CraftingProcessStarted = false;
        state.RetryItem = nullptr;
        state.LastSelectedItemType = CraftType::Protection;
    });
    // An empty value takes the protection back; the craft is then sent with 0 percent.
    Register([](const CraftBpProtectionAppliedAction& action, State& state) {
        state.BpProtectionInfo = action.BpProtectionInfo;
        state.LastSelectedItemType = CraftType::BpCraftProtection;
    });
    Register([](const CraftingPreparationScreenShiftChangedAction& action, State& state) {
        state.ShouldBePreparationScreenShifted = action.ShouldBePreparationScreenShifted;
    });
    // Drops every chosen addition and the retry figures but leaves the target and its materials.
    Register([](const CraftLevelProtectionExpiredAction&, State& state) {
        state.ProtectionItem = nullptr;
        state.RetryItem = nullptr;
        state.BpProtectionInfo.reset();
        state.CraftingProcessStarted = false;
        state.RetryTargetPlayerInfo.reset();
    });
    // The id is copied before the reset clears it and then put back, so the same card stays the
    // target with no materials. RequirementPoints is -1 again, and the accepted base price becomes
    // the one before the next craft.
    Register([](const CraftingResultAcceptedAction& action, State& state) {
        const auto target = state.TargetPlayerServerPlayerId;
        state.ResetPreparationData();
        state.TargetPlayerServerPlayerId = target;
        state.TargetPlayerBasePriceBeforeCrafting = action.TargetPlayerBasePrice;
    });
    Register([](const CraftProtectionConfigUpdatedAction& action, State& state) {
        state.ProtectionConfig = action.ProtectionConfig;
    });
    // Kept twice: as the latest configuration and by spid, where those of earlier targets remain.
    // A null clears only the latest.
    Register([](const CraftProtectionSpidConfigUpdatedAction& action, State& state) {
        state.ProtectionSpidConfig = action.ProtectionSpidConfig;
        if (action.ProtectionSpidConfig)
            state.SetCraftProtectionSpidConfig(action.ProtectionSpidConfig);
    });
    // The flag stays set after a success, while the result is shown; the failure, reset and
    // acceptance actions clear it.
    Register([](const CraftingProcessStartedAction& action, State& state) {
        state.CraftingProcessStarted = true;
        state.RetryTargetPlayerInfo = action.RetryTargetPlayerInfo;
    });
    // Nothing else changes, so the same craft can be started again with all its choices.
    Register([](const CraftingProcessErrorOccuredAction&, State& state) { state.CraftingProcessStarted = false; });
    Register([](const UpdatePlayerBasePriceRequestAction&, State& state) {
        state.CraftingProcessStarted = false;
        state.BpProtectionInfo.reset();
        state.ProtectionItem = nullptr;
    });
}

void CraftingResultState::Store::OnActivated() {
    Register([](const CraftingProcessResultReceivedAction& action, CraftingResultState& state) {
        state.CraftResultData = action.CraftResultData;
    });
    // The retry's result takes the craft's place. With CraftResultData gone, another
    // CraftingRetryProcessStartedAction sends nothing and leads to a reset.
    Register([](const CraftingRetryProcessResultReceivedAction& action, CraftingResultState& state) {
        state.CraftRetryResult = action.CraftRetryResult;
        state.CraftResultData.reset();
    });
    Register<CraftingDataResetAction, CraftingTargetPlayerSetAction>([](CraftingResultState& state) {
        state.CraftResultData.reset();
        state.CraftRetryResult = nullptr;
    });
}

void CraftingPreparationDerivativeState::Store::OnActivated() {
    AddDependency<CraftingPreparationState, SyncTimeState, VipSystemState, EventsState, StaticDataState>();
}

void CraftingPreparationDerivativeState::Store::OnRawDataUpdated() {
    // An empty list of events recomputes too: once every event has ended, no boost applies.
    const auto& events = GetState<EventsState>().ServerEvents;
    // Whether an event is running is judged by the synchronized time, so nothing is worked out
    // until the clock has it.
    const auto& clock = GetStore<SyncTimeState::Store>();
    if (!clock.IsReady())
        return;
    const auto& boundInfo = GetState<StaticDataState>().BoundPlayerInfo;
    const auto& vip = GetState<VipSystemState>().Current;
    // First narrows the events by time and VIP levels; the target comes into it only in the last
    // step.
    const auto boostEvents =
        EventsHandler::GetCraftBoostEvents(events, clock.SynchronizedDate(), {vip.VipLevel, vip.MobileVipLevel});
    const auto& preparation = GetState<CraftingPreparationState>();
    if (!preparation.TargetPlayerServerPlayerId)
        return;
    const auto target = FindPlayer(GetState<PlayersState>().Cards(), *preparation.TargetPlayerServerPlayerId);
    if (!target)
        return;
    // The same two steps pick the BoostEvent of a craft order, so for the same moment and the same
    // data both arrive at the same event.
    _state.HighestBoostingEvent = EventsHandler::GetHighestApplyCraftBoostEvent(
        boostEvents, *target, clock.SynchronizedDate(), boundInfo, Core::ServiceLocator::Get<PlayerOvrCalculator>());
}

} // namespace VEXO::Game
