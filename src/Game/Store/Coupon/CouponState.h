#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Server/ItemRecords.h"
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
/// A coupon whose answer was lost was found redeemed by the goods that it left in the inbox.
struct CouponGiftsFoundAction {
    /// Item codes and counts.
    std::vector<std::pair<std::string, std::int64_t>> Items;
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
    /// In its place, of a coupon whose answer was lost: the goods that its redeeming left in the inbox, item codes and
    /// counts. Only the answer names the products.
    std::optional<std::vector<std::pair<std::string, std::int64_t>>> FoundGifts;
    /// Localized; empty while there is nothing to explain.
    std::string ErrorMessage;
};

class CouponState::Store final : public Core::Store::BaseStore<CouponState> {
    void OnActivated() override;
};

/// Redeems codes; a redeemed one opens the list of what it gave, a refused one explains itself under the code. A code
/// whose answer was lost is looked for in the inbox, where a redeemed one leaves its goods.
class CouponFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;
    Task<> OnUseCouponRequest(CouponUseRequestAction action);
    /// Whether gifts came to the inbox since the code was sent; then lists them, else tells the code refused.
    Task<> FindOutWhetherRedeemed(DateTime sentAt);
    /// The first page of gifts, from those that came since `since` into `_gifts`.
    Task<> ReadGiftsSince(DateTime since);
    InboxItemsCountRequestedAction OnCouponResultUpdated();
    static Task<> OnCouponResultItemInfoRequest(CouponResultItemInfoRequestAction action);
    Task<CouponResultPopupNavigatedToItemsScreenAction> OnCouponResultPopupInboxButtonClicked();

    std::vector<Ref<Server::InboxItem>> _gifts;
    /// Set while a code whose answer was lost is looked for: another tap then sends nothing.
    bool _isFindingOut = false;
};

} // namespace VEXO::Game
