#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Handlers/Items/ItemExpanded.h"

namespace VEXO::Game {

enum class ItemsScreenTab { Inbox, Inventory };

/// The user's inventory, and how much waits in the inbox.
struct ItemsState : Core::Store::BaseState {
    class Store;

    static constexpr auto ItemsScreenInventoryGroup = "ItemsScreenInventory";
    static constexpr auto ItemsScreenTabGroup = "ItemsScreenTab";
    static constexpr auto InboxItemsCountGroup = "InboxItemsCountGroup";

    std::vector<Ref<Server::Item>> ServerItems;
    /// Those of `ServerItems` that have a static row.
    DataGroup<std::vector<Ref<ItemExpanded>>> ExpandedItems{this, ItemsScreenInventoryGroup};
    DataGroup<std::optional<int>> InboxItemsCount{this, InboxItemsCountGroup};
    /// The tab that the items screen opens on: the inbox, unless it is empty.
    DataGroup<Game::ItemsScreenTab> ItemsScreenTab{this, ItemsScreenTabGroup};
};

class ItemsState::Store final : public Core::Store::BaseStore<ItemsState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
