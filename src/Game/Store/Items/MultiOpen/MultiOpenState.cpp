#include "Game/Store/Items/MultiOpen/MultiOpenState.h"

#include "Game/Store/Items/ItemsActions.h"

namespace VEXO::Game {

namespace {

void LeaveMode(MultiOpenState& state) {
    state.MultiOpenFirstItem = nullptr;
    state.IsMultiOpenEnabled = false;
}

void ForgetBatch(MultiOpenState& state) {
    state.ItemsToOpen.reset();
    state.ItemsToOpenQuantities.reset();
}

} // namespace

void MultiOpenState::Store::OnActivated() {
    using State = MultiOpenState;
    Register<ItemsScreenClosedAction, MultiOpenCancelButtonPressedAction>(&LeaveMode);
    Register<MultiOpenToggleButtonPressedAction>([](State& state) {
        state.MultiOpenFirstItem = nullptr;
        state.IsMultiOpenEnabled = true;
    });
    Register([](const MultiOpenItemsUpdatedAction& action, State& state) {
        state.MultiOpenItems = action.Items;
        state.MultiOpenFilters = action.Filters;
    });
    Register([](const MultiOpenFirstItemSelectedAction& action, State& state) {
        state.MultiOpenFirstItem = action.SelectedItem;
    });
    Register<InventoryFilterUpdatedAction>([](State& state) { state.MultiOpenFirstItem = nullptr; });
    Register([](const MultiOpenStartedAction& action, State& state) {
        state.ItemOpeningStatus = ItemOpeningStatus::InProgress;
        state.MultiOpenFailed = false;
        // A batch whose animation was closed early left the flag up; without this the next batch would play its
        // animation before its requests are answered.
        state.PlayFX = false;
        state.Progress = -1.f;
        state.ItemsToOpen = action.ItemsToOpen;
        state.ItemsToOpenQuantities = action.ItemQuantities;
        state.Opener = action.Opener;
    });
    Register([](const MultiOpenProgressAction& action, State& state) { state.Progress = action.Opener->Progress(); });
    Register<MultiOpenProcessedAction>([](State& state) {
        state.PlayFX = true;
        state.Progress = 1.f;
    });
    Register<MultiOpenFinishedAction>([](State& state) {
        state.ItemOpeningStatus = ItemOpeningStatus::NotOpening;
        state.PlayFX = false;
        LeaveMode(state);
    });
    Register<MultiOpenCancelledAction>(&ForgetBatch);
    Register<MultiOpenFailedAction>([](State& state) {
        state.ItemOpeningStatus = ItemOpeningStatus::NotOpening;
        ForgetBatch(state);
        state.Progress = 0.f;
        state.MultiOpenFailed = true;
    });
    // The animation closed before it played ends the batch, and its flag with it: left up, it would still be up for
    // the popups of the next batch until that one starts.
    Register<ItemOpenSequenceFinishedAction>([](State& state) {
        state.ItemOpeningStatus = ItemOpeningStatus::NotOpening;
        ForgetBatch(state);
        state.Progress = 0.f;
        state.PlayFX = false;
    });
}

} // namespace VEXO::Game
