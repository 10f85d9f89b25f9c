#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/Items/ItemsActions.h"

namespace VEXO::Game {

/// Joins the inventory with its static rows, and counts the inbox for the menu.
class ItemsFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    ServerItemsUpdatedAction OnServerItemsReceived(const ServerItemsReceivedAction& action) const;
    Task<ExpandedItemsUpdatedAction> OnServerItemsUpdated(ServerItemsUpdatedAction action);
    Task<InboxItemsCountUpdatedAction> OnInboxItemsCountRequested();
    Task<InboxItemsCountUpdatedAction> OnBottomMenuItemTabClicked();
};

} // namespace VEXO::Game
