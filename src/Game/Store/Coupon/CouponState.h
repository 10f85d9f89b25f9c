#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Server/ShopRecords.h"

namespace VEXO::Game {

struct CouponUseRequestAction {
    /// As typed.
    std::string Pin;
};
struct CouponUseFailAction {
    std::string ErrorMessage;
};
struct CouponInputSelectedAction {};
struct CouponResultUpdatedAction {
    Ref<Server::CouponResult> Data;
};
struct CouponResultPopupInboxButtonClickedAction {};
struct CouponResultPopupNavigatedToItemsScreenAction {};
struct CouponResultItemInfoRequestAction {
    std::vector<std::int64_t> ProductIds;
};

/// The last redeemed coupon, and why the last code was refused.
struct CouponState : Core::Store::BaseState {
    class Store;

    Ref<Server::CouponResult> UseCouponResult;
    /// Localized; empty while there is nothing to explain.
    std::string ErrorMessage;
};

class CouponState::Store final : public Core::Store::BaseStore<CouponState> {
    void OnActivated() override;
};

/// Redeems codes; a redeemed one opens the list of what it gave, a refused one explains itself under the code.
class CouponFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;
    static Task<> OnUseCouponRequest(CouponUseRequestAction action);
    InboxItemsCountRequestedAction OnCouponResultUpdated();
    static Task<> OnCouponResultItemInfoRequest(CouponResultItemInfoRequestAction action);
    Task<CouponResultPopupNavigatedToItemsScreenAction> OnCouponResultPopupInboxButtonClicked();
};

} // namespace VEXO::Game
