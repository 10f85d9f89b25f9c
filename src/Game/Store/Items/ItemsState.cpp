#include "Game/Store/Items/ItemsState.h"

#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Menu/MenuActions.h"

namespace VEXO::Game {

namespace {

void ChooseTab(ItemsState& state) {
    const bool isInboxEmpty = state.InboxItemsCount->value_or(0) == 0;
    state.ItemsScreenTab = isInboxEmpty ? ItemsScreenTab::Inventory : ItemsScreenTab::Inbox;
}

} // namespace

void ItemsState::Store::OnActivated() {
    Register([](const ServerItemsUpdatedAction& action, ItemsState& state) { state.ServerItems = action.Items; });
    Register([](const ExpandedItemsUpdatedAction& action, ItemsState& state) { state.ExpandedItems = action.Items; });
    Register([](const InboxItemsCountUpdatedAction& action, ItemsState& state) {
        state.InboxItemsCount = action.Count;
        ChooseTab(state);
    });
    Register<MainScreenNavigatedToItemsScreenAction>(&ChooseTab);
}

} // namespace VEXO::Game
