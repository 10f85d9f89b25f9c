#include "Game/Store/Coupon/CouponState.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/Coupon/CouponHandler.h"
#include "Game/Navigation/CouponPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Shop/ShopApi.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {

using Core::ServiceLocator;

void CouponState::Store::OnActivated() {
    Register([](const CouponUseFailAction& action, CouponState& state) { state.ErrorMessage = action.ErrorMessage; });
    Register([](const CouponInputSelectedAction&, CouponState& state) { state.ErrorMessage.clear(); });
    Register([](const CouponResultUpdatedAction& action, CouponState& state) { state.UseCouponResult = action.Data; });
}

void CouponFlow::OnActivated() {
    ConnectToResource<CouponResultUpdatedAction>(Server::ResourceEnums::UseCouponResult, &CouponState::UseCouponResult);
    Register(&CouponFlow::OnUseCouponRequest);
    Register<CouponResultUpdatedAction>(&CouponFlow::OnCouponResultUpdated);
    Register(&CouponFlow::OnCouponResultItemInfoRequest);
    Register<CouponResultPopupInboxButtonClickedAction>(&CouponFlow::OnCouponResultPopupInboxButtonClicked);
}

Task<> CouponFlow::OnUseCouponRequest(CouponUseRequestAction action) {
    const auto result = co_await ServiceLocator::Get<CouponApi>().UseCoupon(action.Pin).Send();
    // The server's refusal has an envelope; a request that never got an answer has no reason at all.
    std::optional<std::string> reason;
    if (result.Data && !result.Data->Reason.empty())
        reason = result.Data->Reason;
    else if (result.Error && result.Error->Type == ApiErrorType::Server)
        reason = result.Error->Reason;
    if (result.IsSuccess && !reason)
        co_return;
    ServiceLocator::Get<Core::Store::StoreRegistry>().Dispatch(
        CouponUseFailAction{CouponHandler::ErrorMessageOf(reason)});
}

/// What a coupon gave waits in the inbox, which the hub and the bottom menu count afresh.
InboxItemsCountRequestedAction CouponFlow::OnCouponResultUpdated() {
    OpenPopup(CouponResultPopupConfig{}, PopupStrategy::HideAndRemoveFromHistory).Forget();
    return {};
}

Task<> CouponFlow::OnCouponResultItemInfoRequest(CouponResultItemInfoRequestAction action) {
    co_await Core::UI::WithLoadingOverlay(ServiceLocator::Get<ShopApi>().FetchProductInfo(action.ProductIds));
}

Task<CouponResultPopupNavigatedToItemsScreenAction> CouponFlow::OnCouponResultPopupInboxButtonClicked() {
    // The result popup is still closing, and a navigation asked for meanwhile would be disregarded.
    co_await WaitWhile(IsNavigating);
    // The bottom menu's tab and the inbox tab are chosen as the screen is on its way, so that it opens on them.
    Screens().Navigate(ScreenNames::ItemScreen, true);
    co_return CouponResultPopupNavigatedToItemsScreenAction{};
}

} // namespace VEXO::Game
