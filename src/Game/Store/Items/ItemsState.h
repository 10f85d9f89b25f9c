#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/Items/ItemsActions.h"

namespace VEXO::Game {

enum class ItemsScreenTab { Inbox, Inventory };
enum class ItemOpeningStatus { InProgress, NotOpening };

/// The user's inventory and inbox, and the opening of an item from the choice to the result.
struct ItemsState : Core::Store::BaseState {
    class Store;

    static constexpr auto NavigationScreenGroup = "NavigationScreen";
    static constexpr auto ItemsScreenInventoryGroup = "ItemsScreenInventory";
    static constexpr auto ItemsScreenInboxGroup = "ItemsScreenInbox";
    static constexpr auto ItemsScreenTabGroup = "ItemsScreenTab";
    static constexpr auto OpenedItemGroup = "OpenedItemGroup";
    static constexpr auto SelectedInventoryItemGroup = "SelectedInventoryItemGroup";
    static constexpr auto InboxItemsCountGroup = "InboxItemsCountGroup";

    /// Replaced whole on each change, as is the inventory's.
    Ref<Game::InboxFilterAndSortSettings> InboxFilterAndSortSettings = MakeRef<Game::InboxFilterAndSortSettings>();
    DataGroup<Ref<Game::InventoryFilterAndSortSetting>> InventoryFilterAndSortSetting{
        this, ItemsScreenInventoryGroup, MakeRef<Game::InventoryFilterAndSortSetting>()};
    std::vector<Ref<Server::Item>> ServerItems;
    /// Those of `ServerItems` that have a static row.
    DataGroup<ItemsExpandedList> ExpandedItems{this, ItemsScreenInventoryGroup};
    /// The trade coupons among them.
    ItemsExpandedList Coupons;
    std::vector<Ref<Server::InboxItem>> InboxItems;
    bool InboxHasStillItemsToLoad = false;
    /// Null until the first page has been expanded.
    DataGroup<Ref<Game::InboxItemsExpanded>> ExpandedInboxItems{this, ItemsScreenInboxGroup};
    /// What waits in the inbox, for the menu's badge and the tab to open on.
    DataGroup<std::optional<int>> InboxItemsCount{this, InboxItemsCountGroup};
    DataGroup<Ref<ItemExpanded>> SelectedInventoryItem{this, SelectedInventoryItemGroup};
    Ref<ItemExpanded> ItemRequestedToBeOpened;
    int NumberOfItemsOpened = 0;
    DataGroup<Ref<Game::OpenedItemResult>> OpenedItemResult{this, OpenedItemGroup};
    DataGroup<Game::ItemsScreenTab> ItemsScreenTab{this, ItemsScreenTabGroup};
    /// The result screen to show once the opening has played; empty when none.
    DataGroup<std::string> ScreenToNavigateToAfterItemOpening{this, NavigationScreenGroup};
    DataGroup<Game::ItemOpeningStatus> ItemOpeningStatus{this, ItemsScreenInventoryGroup,
                                                         Game::ItemOpeningStatus::NotOpening};
};

class ItemsState::Store final : public Core::Store::BaseStore<ItemsState> {
public:
    Observable<ItemsExpandedList> SelectExpandedItems(CancellationToken token = {}) const;
    /// By item code, despite the name.
    Observable<Ref<ItemExpanded>> SelectItemById(std::int64_t itemCode, CancellationToken token = {}) const;
    Observable<ItemsExpandedList> SelectItemsByType(ItemType itemType, CancellationToken token = {}) const;

private:
    void OnActivated() override;
};

} // namespace VEXO::Game
