/*
 * Ranks sold orders by rating, coupons or price and gives the comparer pairs to the sorter group.
 * Each forward comparer settles its main value first and turns to the spid through Then on a tie.
 * SetDefaultSort walks Comparers, so Setup has to fill it first.
 */
#include "Game/UI/Popups/TransferMarket/TransferMarketCompletedOrders.h"

namespace VEXO::Game::UI {

namespace TransferMarketCompletedOrdersOrder {
namespace {

int Then(int primary, const Row& x, const Row& y) {
    return primary ? primary : CompletedOrderBaseComparer(x, y);
}

} // namespace

int CompletedOrderBaseComparer(const Row& x, const Row& y) {
    return -GreaterFirst(x.Player->SpId(), y.Player->SpId());
}

int CompletedOrderOvrComparer(const Row& x, const Row& y) {
    return Then(GreaterFirst(x.Ovr, y.Ovr), x, y);
}

int CompletedOrderOvrReverseComparer(const Row& x, const Row& y) {
    return -CompletedOrderOvrComparer(x, y);
}

int CompletedOrderPriceComparer(const Row& x, const Row& y) {
    return Then(GreaterFirst(x.Order->ContractPrice, y.Order->ContractPrice), x, y);
}

int CompletedOrderPriceReverseComparer(const Row& x, const Row& y) {
    return -CompletedOrderPriceComparer(x, y);
}

int CompletedOrderCouponsComparer(const Row& x, const Row& y) {
    // The applied coupon counts only between rows that agree on HasCoupons. A row without coupons,
    // one with a coupon applied and one with two unused coupons come in that order.
    if (x.HasCoupons() != y.HasCoupons())
        return x.HasCoupons() ? 1 : -1;
    return Then(GreaterFirst(static_cast<bool>(x.AppliedCoupon), static_cast<bool>(y.AppliedCoupon)), x, y);
}

int CompletedOrderCouponsReverseComparer(const Row& x, const Row& y) {
    return -CompletedOrderCouponsComparer(x, y);
}

} // namespace TransferMarketCompletedOrdersOrder

void TransferMarketCompletedOrdersSorters::Setup(std::function<void()> toggleChangedCallback) {
    using namespace TransferMarketCompletedOrdersOrder;
    Comparers = {{*_ovrSorter, {&CompletedOrderOvrComparer, &CompletedOrderOvrReverseComparer, true}},
                 {*_couponsSorter, {&CompletedOrderCouponsComparer, &CompletedOrderCouponsReverseComparer, true}},
                 {*_priceSorter, {&CompletedOrderPriceComparer, &CompletedOrderPriceReverseComparer, true}}};
    SortersGroup::Setup(std::move(toggleChangedCallback));
}

void TransferMarketCompletedOrdersSorters::SetDefaultSort() {
    // Only the price toggle is switched on, without notifying, before the group is told to use
    // that sorter.
    for (const auto& [each, comparers] : Comparers)
        each->GetToggle().SetIsOnWithoutNotify(each == *_priceSorter);
    SetUsedSorter(*_priceSorter, true);
}
VEXO_COMPONENT(TransferMarketCompletedOrdersSorters)

} // namespace VEXO::Game::UI
