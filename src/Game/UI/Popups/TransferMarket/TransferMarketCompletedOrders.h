#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Navigation/TransferMarketSalePopups.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/UI/CommonComponents/Sorters.h"

namespace VEXO::Game::UI {

/// One sold order of the receive-all popup. A value: each change gives a copy with that one field replaced.
struct TransferMarketCompletedOrderItemContent {
    Ref<Server::TradePreviewOrder> Order;
    Ref<PlayerExpanded> Player;
    int Ovr = 0;
    std::int64_t AvailableCouponsCount = 0;
    bool IsToggled = true;
    bool IsSelected = false;
    Ref<TransferMarketSelectCouponItemData> AppliedCoupon;

    BigInteger CouponDiscount() const { return AppliedCoupon ? AppliedCoupon->Discount : BigInteger(); }
    /// Whether a coupon is applied, or one could be.
    bool HasCoupons() const { return AppliedCoupon || AvailableCouponsCount > 0; }

    TransferMarketCompletedOrderItemContent SetToggle(bool isToggled) const {
        auto copy = *this;
        copy.IsToggled = isToggled;
        return copy;
    }
    TransferMarketCompletedOrderItemContent SetSelection(bool isSelected) const {
        auto copy = *this;
        copy.IsSelected = isSelected;
        return copy;
    }
    TransferMarketCompletedOrderItemContent SetAppliedCoupon(Ref<TransferMarketSelectCouponItemData> coupon) const {
        auto copy = *this;
        copy.AppliedCoupon = std::move(coupon);
        return copy;
    }
    TransferMarketCompletedOrderItemContent SetAvailableCouponsCount(std::int64_t count) const {
        auto copy = *this;
        copy.AvailableCouponsCount = count;
        return copy;
    }
};

/// The orders of the sold orders' list. Each ascending order puts the greater value first and breaks its ties by
/// the lower spid; each descending one is its exact negation.
namespace TransferMarketCompletedOrdersOrder {

using Row = TransferMarketCompletedOrderItemContent;

int CompletedOrderBaseComparer(const Row& x, const Row& y);
int CompletedOrderOvrComparer(const Row& x, const Row& y);
int CompletedOrderOvrReverseComparer(const Row& x, const Row& y);
int CompletedOrderPriceComparer(const Row& x, const Row& y);
int CompletedOrderPriceReverseComparer(const Row& x, const Row& y);
/// Orders without coupons first; of two with coupons, the one with a coupon applied first.
int CompletedOrderCouponsComparer(const Row& x, const Row& y);
int CompletedOrderCouponsReverseComparer(const Row& x, const Row& y);

} // namespace TransferMarketCompletedOrdersOrder

/// The sorters of the sold orders: rating, coupons and price, starting on price.
class TransferMarketCompletedOrdersSorters final : public Core::UI::ComponentEx,
                                                   public SortersGroup<TransferMarketCompletedOrderItemContent> {
public:
    void Setup(std::function<void()> toggleChangedCallback = {}) override;
    void SetDefaultSort() override;

private:
    Bound<Sorter> _ovrSorter{this, "ovrSorter"};
    Bound<Sorter> _couponsSorter{this, "couponsSorter"};
    Bound<Sorter> _priceSorter{this, "priceSorter"};
};

} // namespace VEXO::Game::UI
