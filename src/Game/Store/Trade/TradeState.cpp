/*
 * Turns the trade's actions into state: the scouters and status, the chosen materials, the offered
 * rewards and the outcome of a claim. A reward set arrives first, its crests and ratings follow in
 * a later action, and a claim then moves from pending to succeeded or failed. Each new set starts
 * that sequence over.
 */
#include "Game/Store/Trade/TradeState.h"

#include <algorithm>

namespace VEXO::Game {

void TradeState::Store::OnActivated() {
    Register([](const TradeOpenRequestedAction& action, TradeState& state) {
        state.NavigateBackOverride = action.NavigateBackScreenOverride;
    });
    Register([](const TradeScoutersUpdatedAction& action, TradeState& state) { state.Scouters = action.Scouters; });
    Register(
        [](const TradeStatusUpdatedAction& action, TradeState& state) { state.RecycleStatus = action.RecycleStatus; });
    Register([](const TradeScouterSelectedAction& action, TradeState& state) {
        state.SelectedScouter = action.SelectedScouter;
        state.SelectedMaterials.GetForChange().clear();
    });
    Register([](const TradeMaterialSingleAddedAction& action, TradeState& state) {
        // Added without a look for duplicates, so an id sent twice stands twice.
        state.SelectedMaterials.GetForChange().push_back(action.AddedMaterial);
    });
    Register([](const TradeMaterialMultipleAddedAction& action, TradeState& state) {
        auto& materials = state.SelectedMaterials.GetForChange();
        materials.insert(materials.end(), action.AddedMaterials.begin(), action.AddedMaterials.end());
    });
    Register([](const TradeMaterialRemovedAction& action, TradeState& state) {
        auto& materials = state.SelectedMaterials.GetForChange();
        // Takes out the first match only: removing "a" from "a", "b", "a" leaves "b", "a". An
        // unknown id removes nothing.
        if (const auto found = std::ranges::find(materials, action.RemovedMaterial); found != materials.end())
            materials.erase(found);
    });
    Register(
        [](const TradeMaterialClearedAction&, TradeState& state) { state.SelectedMaterials.GetForChange().clear(); });
    // The chosen cards have been traded away, so their ids must not stay selected.
    Register([](const TradeSuccessfulAction&, TradeState& state) { state.SelectedMaterials.GetForChange().clear(); });
    // The crests and ratings of the set before belong to other rewards: they must not be shown with these.
    Register([](const TradeRewardsUpdatedAction& action, TradeState& state) {
        state.RecycleRewards = action.RecycleRewards;
        state.RewardTeamIds = {};
        state.RewardOvrs = {};
        // A claim belongs to its set; otherwise new rewards would appear with the former card and
        // outcome.
        state.ClaimedRewardPlayer = nullptr;
        state.ClaimOutcome = TradeClaimOutcome::None;
    });
    Register([](const TradeRewardsAdditionalDataUpdatedAction& action, TradeState& state) {
        // Until this arrives both lists are empty, so readers must not index them by reward before
        // then.
        state.RewardTeamIds = action.TeamIds;
        state.RewardOvrs = action.Ovrs;
    });
    Register([](const TradeRewardClaimRequestedAction&, TradeState& state) {
        state.ClaimOutcome = TradeClaimOutcome::Pending;
    });
    Register([](const TradeRewardClaimSucceededAction& action, TradeState& state) {
        // May be null on success, so readers must go by the outcome, not by the card.
        state.ClaimedRewardPlayer = action.ClaimedPlayer;
        state.ClaimOutcome = TradeClaimOutcome::Succeeded;
    });
    Register(
        [](const TradeRewardClaimFailedAction&, TradeState& state) { state.ClaimOutcome = TradeClaimOutcome::Failed; });
}

} // namespace VEXO::Game
