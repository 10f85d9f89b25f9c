#include "Game/Store/WebMall/WebMallFlow.h"

#include "Game/Handlers/Shop/WebMallHandler.h"
#include "Game/Logger/Loggers.h"
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Rest/WebMall/WebMallApi.h"
#include "Game/Store/Derivative/ShopUpdatesNotificationsDerivativeState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Game/Store/WebMall/WebMallState.h"
#include "Server/ResourceEnums.h"

#include <algorithm>

namespace VEXO::Game {

using Core::ServiceLocator;
using Server::ResourceEnums;

void WebMallFlow::OnActivated() {
    ConnectToResource<WebMallEventTabsUpdatedAction>(ResourceEnums::WebmallEventTabs, &WebMallState::EventTabs);
    ConnectToResource<WebMallEventGachasUpdatedAction>(ResourceEnums::WebmallEventGachas, &WebMallState::Gachas);
    ConnectToResource<WebMallEventGachaBluemarblesUpdatedAction>(ResourceEnums::WebmallEventGachaBluemarbles,
                                                                 &WebMallState::GachaBluemarbles);
    ConnectToResource<WebMallEventVisitedTabsUpdatedAction>(ResourceEnums::WebmallVisitedEventTabs,
                                                            &WebMallState::VisitedTabs);
    ConnectToResource<WebMallEventUserUpdatedAction>(ResourceEnums::WebmallUser, &WebMallState::WebmallEventUser);
    ConnectToResource<WebMallEventGachaRewardsReceivedAction>(ResourceEnums::WebmallRewards,
                                                              &WebMallState::WebMallRewards);

    Register(&WebMallFlow::OnWebMallEventTabVisited);
    Register(&WebMallFlow::OnWebMallEventGachasUpdated);
    Register(&WebMallFlow::OnWebMallEventGachaBluemarblesUpdated);
}

void WebMallFlow::OnWebMallEventTabVisited(const ShopEventProductsTabOpenedAction& action) {
    const auto& tabs = GetState<WebMallState>().EventTabs->Tabs;
    const auto tab = std::ranges::find_if(tabs, [&](const auto& entry) { return entry->TabId == action.TabId; });
    if (tab == tabs.end()) {
        Loggers::DefaultLogger.LogWarning("Tab with id " + action.TabId + " is missing from the store");
        return;
    }
    if (!std::ranges::count(GetState<ShopUpdatesNotificationsDerivativeState>().UnvisitedEventTabs, *tab))
        return;
    const auto seen = WebMallHandler::ValidBannerIds(**tab, GetStore<SyncTimeState::Store>().SynchronizedDate(),
                                                     GetState<VipSystemState>().Current.MobileVipLevel);
    ServiceLocator::Get<WebMallApi>().PostVisitedEventTabs(action.TabId, seen).Forget();
}

void WebMallFlow::OnWebMallEventGachasUpdated(const WebMallEventGachasUpdatedAction& action) {
    std::vector<std::int64_t> codes;
    for (const auto& gacha : action.Data) {
        if (gacha->AccumulateReward) {
            for (const auto& reward : gacha->AccumulateReward->Rewards)
                codes.push_back(reward->Itemcode);
        }
        if (gacha->ContinuousReward)
            codes.push_back(gacha->ContinuousReward->Itemcode);
    }
    FetchAhead(codes);
}

void WebMallFlow::OnWebMallEventGachaBluemarblesUpdated(const WebMallEventGachaBluemarblesUpdatedAction& action) {
    std::vector<std::int64_t> codes;
    for (const auto& board : action.Data) {
        for (const auto& reward : board->Rewards)
            codes.push_back(reward->Itemcode);
        codes.push_back(board->SingleRollCost->Itemcode);
        codes.push_back(board->MultiRollCost->Itemcode);
        for (const auto& shortage : {board->SingleRollShortageProductId, board->MultiRollShortageProductId}) {
            if (shortage)
                codes.push_back(*shortage);
        }
    }
    FetchAhead(codes);
}

void WebMallFlow::FetchAhead(const std::vector<std::int64_t>& itemCodes) const {
    std::vector<std::string> codes;
    for (const std::int64_t code : itemCodes)
        codes.push_back(std::to_string(code));
    ServiceLocator::Get<StaticDataApiWrapper>()
        .FetchStaticItems(GetState<StaticDataState>().Items, codes, /*blockWhileWaiting=*/false,
                          FlowCancellationToken())
        .Forget();
}

} // namespace VEXO::Game
