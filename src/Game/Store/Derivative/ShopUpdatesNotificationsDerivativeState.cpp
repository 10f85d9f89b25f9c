#include "Game/Store/Derivative/ShopUpdatesNotificationsDerivativeState.h"

#include "Game/ConstantData/ShopConstants.h"
#include "Game/Handlers/Shop/WebMallHandler.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Game/Store/WebMall/WebMallState.h"

#include <algorithm>

namespace VEXO::Game {

void ShopUpdatesNotificationsDerivativeState::Store::OnActivated() {
    AddDependency<ShopState, WebMallState, VipSystemState>();
}

void ShopUpdatesNotificationsDerivativeState::Store::OnRawDataUpdated() {
    const auto& webMall = GetState<WebMallState>();
    const auto& vip = GetState<VipSystemState>();
    const auto& clock = GetStore<SyncTimeState::Store>();
    const auto isVisited = [&](const Ref<Server::WebmallEventTab>& tab) {
        const auto* seen = webMall.VisitedTabs ? webMall.VisitedTabs->Tabs.TryGet(tab->TabId) : nullptr;
        const auto banners = WebMallHandler::ValidBannerIds(*tab, clock.SynchronizedDate(), vip.Current.MobileVipLevel);
        return seen &&
               std::ranges::all_of(banners, [&](const std::string& id) { return std::ranges::count(*seen, id); });
    };

    const auto& targeted = GetState<ShopState>().ShopTargetedInfo;
    _state.PurchaseNotificationsCount = targeted ? targeted->PurchasableCount : 0;
    // The clock is read only when there is a tab to judge: before its first timestamp it has no time to give.
    const bool hasTabs = webMall.EventTabs && !webMall.EventTabs->Tabs.empty();
    _state.UnvisitedEventTabs =
        hasTabs ? WebMallHandler::GetValidTabs(*webMall.EventTabs, clock.SynchronizedDate(), vip.Current.MobileVipLevel)
                : std::vector<Ref<Server::WebmallEventTab>>{};
    // Only the tabs that the shop has buttons for are judged: a valid tab beyond them can never be opened, so a
    // badge for it would never go.
    if (_state.UnvisitedEventTabs.size() > ShopConstants::EventTabButtons)
        _state.UnvisitedEventTabs.resize(ShopConstants::EventTabButtons);
    std::erase_if(_state.UnvisitedEventTabs, isVisited);
}

} // namespace VEXO::Game
