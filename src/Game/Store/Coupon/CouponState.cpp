#include "Game/Store/Coupon/CouponState.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Tasks/Waits.h"
#include "Game/ConstantData/ItemConstants.h"
#include "Game/Handlers/Coupon/CouponHandler.h"
#include "Game/Navigation/CouponPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Items/ItemsApi.h"
#include "Game/Rest/Shop/ShopApi.h"
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Server/ResourceEnums.h"

#include <algorithm>

namespace VEXO::Game {

using Core::ServiceLocator;

namespace {

/// Of the inbox's sort orders.
constexpr int NewestFirst = 0;
/// The client reckons the server's clock to the second. A gift that came before the code was sent, such as a new
/// account's welcome, is older than that.
constexpr TimeSpan ClockSlack = 1_s;

} // namespace

void CouponState::Store::OnActivated() {
    Register([](const CouponUseFailAction& action, CouponState& state) { state.ErrorMessage = action.ErrorMessage; });
    Register([](const CouponInputSelectedAction&, CouponState& state) { state.ErrorMessage.clear(); });
    Register([](const CouponResultUpdatedAction& action, CouponState& state) {
        state.UseCouponResult = action.Data;
        state.FoundGifts.reset();
    });
    Register([](const CouponGiftsFoundAction& action, CouponState& state) {
        state.UseCouponResult = nullptr;
        state.FoundGifts = action.Items;
    });
}

void CouponFlow::OnActivated() {
    ConnectToResource<CouponResultUpdatedAction>(Server::ResourceEnums::UseCouponResult, &CouponState::UseCouponResult);
    Register(&CouponFlow::OnUseCouponRequest);
    Register<CouponResultUpdatedAction, CouponGiftsFoundAction>(&CouponFlow::OnCouponResultUpdated);
    Register(&CouponFlow::OnCouponResultItemInfoRequest);
    Register<CouponResultPopupInboxButtonClickedAction>(&CouponFlow::OnCouponResultPopupInboxButtonClicked);
}

Task<> CouponFlow::OnUseCouponRequest(CouponUseRequestAction action) {
    if (_isFindingOut)
        co_return;
    const auto& clock = GetStore<SyncTimeState::Store>();
    const std::optional<DateTime> sentAt = clock.IsReady() ? std::optional(clock.SynchronizedDate()) : std::nullopt;
    const auto result = co_await ServiceLocator::Get<CouponApi>().UseCoupon(action.Pin).Send();
    // The server's refusal has an envelope; a request that never got an answer has no reason at all.
    std::optional<std::string> reason;
    if (result.Data && !result.Data->Reason.empty())
        reason = result.Data->Reason;
    else if (result.Error && result.Error->Type == ApiErrorType::Server)
        reason = result.Error->Reason;
    if (result.IsSuccess && !reason)
        co_return;
    if (!result.IsSuccess && result.Error && result.Error->MayHaveBeenCarriedOut() && sentAt) {
        // Its call keeps its failures from the central handler: the notice is told here, at once.
        DoubtOutcome("M_UNCERTAIN_ACTION_COUPON");
        co_await FindOutWhetherRedeemed(*sentAt);
        co_return;
    }
    Dispatch(CouponUseFailAction{CouponHandler::ErrorMessageOf(reason)});
}

Task<> CouponFlow::FindOutWhetherRedeemed(DateTime sentAt) {
    _isFindingOut = true;
    const ScopeExit done([this] { _isFindingOut = false; });
    _gifts.clear();
    const bool isRedeemed = co_await FindOutWhetherCarriedOut(
        [this] { return !_gifts.empty(); }, [this, sentAt] { return ReadGiftsSince(sentAt); }, FlowCancellationToken());
    // The notice tells a coupon not redeemed, and that it may be tried again.
    if (!isRedeemed)
        co_return;
    // One line for each item, however many entries brought it.
    std::vector<std::pair<std::string, std::int64_t>> items;
    std::vector<std::string> codes;
    for (const auto& gift : _gifts)
        for (const auto& [code, count] : gift->Items) {
            const auto held = std::ranges::find(items, code, &std::pair<std::string, std::int64_t>::first);
            if (held != items.end()) {
                held->second += count;
                continue;
            }
            items.emplace_back(code, count);
            codes.push_back(code);
        }
    // The list names the goods by their rows.
    co_await ServiceLocator::Get<StaticDataApiWrapper>().FetchStaticItems(GetState<StaticDataState>().Items, codes,
                                                                          false, FlowCancellationToken());
    Dispatch(CouponGiftsFoundAction{std::move(items)});
}

Task<> CouponFlow::ReadGiftsSince(DateTime since) {
    const auto page = co_await ServiceLocator::Get<ItemsApi>().GetInboxItems(
        {static_cast<std::int64_t>(AcquisitionPathFilter::Gift)}, NewestFirst);
    if (!page)
        co_return;
    _gifts.clear();
    for (const auto& entry : page->InboxItemsList)
        if (entry && entry->CreatedAt >= since - ClockSlack)
            _gifts.push_back(entry);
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
