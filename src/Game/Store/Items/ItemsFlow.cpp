#include "Game/Store/Items/ItemsFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Items/ItemsApi.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/StaticData/StaticDataApiWrapper.h"
#include "Game/Store/SyncTime/SyncTimeState.h"

namespace VEXO::Game {

using Core::ServiceLocator;

void ItemsFlow::OnActivated() {
    Register(&ItemsFlow::OnServerItemsReceived);
    Register(&ItemsFlow::OnServerItemsUpdated);
    Register<InboxItemsCountRequestedAction>(&ItemsFlow::OnInboxItemsCountRequested);
    Register<BottomMenuItemTabClickedAction>(&ItemsFlow::OnBottomMenuItemTabClicked);
    ConnectToResource<ServerItemsReceivedAction>(Server::ResourceEnums::Items, &ItemsState::ServerItems);
}

ServerItemsUpdatedAction ItemsFlow::OnServerItemsReceived(const ServerItemsReceivedAction& action) const {
    return {ItemsHandler::GetNonExpiredItems(action.ServerItems, GetStore<SyncTimeState::Store>().SynchronizedDate())};
}

Task<ExpandedItemsUpdatedAction> ItemsFlow::OnServerItemsUpdated(ServerItemsUpdatedAction action) {
    std::vector<std::string> itemCodes;
    for (const auto& item : action.ServerItems)
        itemCodes.push_back(std::to_string(item->Itemcode));
    co_await ServiceLocator::Get<StaticDataApiWrapper>().FetchStaticItems(GetState<StaticDataState>().Items, itemCodes,
                                                                          false, FlowCancellationToken());

    ExpandedItemsUpdatedAction expanded;
    for (const auto& item : GetState<ItemsState>().ServerItems) {
        if (const auto row = GetState<StaticDataState>().Items->ValueOr(std::to_string(item->Itemcode)))
            expanded.ExpandedItems.push_back(MakeRef<ItemExpanded>(item, row));
    }
    co_return expanded;
}

Task<InboxItemsCountUpdatedAction> ItemsFlow::OnInboxItemsCountRequested() {
    co_return InboxItemsCountUpdatedAction{co_await ServiceLocator::Get<ItemsApi>().GetInboxItemsCount()};
}

Task<InboxItemsCountUpdatedAction> ItemsFlow::OnBottomMenuItemTabClicked() {
    Navigate(ScreenNames::ItemScreen);
    return Core::UI::WithLoadingOverlay(OnInboxItemsCountRequested());
}

} // namespace VEXO::Game
