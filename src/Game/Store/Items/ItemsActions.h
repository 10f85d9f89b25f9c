#pragma once

#include "Game/Handlers/Items/ItemExpanded.h"

namespace VEXO::Game {

/// As the server has them, the expired ones included.
struct ServerItemsReceivedAction {
    std::vector<Ref<Server::Item>> Items;
};

struct ServerItemsUpdatedAction {
    std::vector<Ref<Server::Item>> Items;
};

struct ExpandedItemsUpdatedAction {
    std::vector<Ref<ItemExpanded>> Items;
};

struct InboxItemsCountRequestedAction {};

/// No count when the request failed.
struct InboxItemsCountUpdatedAction {
    std::optional<int> Count;
};

} // namespace VEXO::Game
