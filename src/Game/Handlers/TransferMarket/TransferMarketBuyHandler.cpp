/*
 * Checks a buy against the balance, the price limits and the number of open orders, and adds up
 * what placed orders took. BpTakenBy and WaitingAmong share one test for a met order, so the
 * orders counted as waiting are exactly those charged at the price asked.
 */
#include "Game/Handlers/TransferMarket/TransferMarketBuyHandler.h"

#include "Game/ConstantData/TransferMarketConstants.h"

#include <algorithm>

namespace VEXO::Game {

// A balance of 100 and a deposit of 50 against 3 cards at 60 leave -30.
BigInteger TransferMarketBuyHandler::RemainingBp(const BuyCheck& check) {
    return check.Balance + check.Deposit - check.Price * BigInteger(check.Amount);
}

namespace {

// A null order, one in another state and a completed one without a contract price all count as not
// met.
bool IsMet(const Ref<Server::TradeBuyOrder>& order) {
    return order && order->State == TransferMarketConstants::OrderStateCompleted && order->ContractPrice;
}

} // namespace

// With 100 asked, an order met at 90, an open one and a null one take 290, and WaitingAmong gives
// 2.
BigInteger TransferMarketBuyHandler::BpTakenBy(const std::vector<Ref<Server::TradeBuyOrder>>& orders,
                                               const BigInteger& askedPrice) {
    BigInteger taken;
    for (const auto& order : orders)
        taken = taken + (IsMet(order) ? BigInteger(*order->ContractPrice) : askedPrice);
    return taken;
}

int TransferMarketBuyHandler::WaitingAmong(const std::vector<Ref<Server::TradeBuyOrder>>& orders) {
    return static_cast<int>(std::ranges::count_if(orders, [](const auto& order) { return !IsMet(order); }));
}

TransferOrderPriceStatus TransferMarketBuyHandler::GetBuyPriceStatus(const BuyCheck& check) {
    // Comes first, so a price that is both unaffordable and above the limit is reported as a lack
    // of balance.
    if (RemainingBp(check).Sign() < 0)
        return TransferOrderPriceStatus::TransferErrorBp;
    // Both limits are themselves allowed prices.
    if (check.Price < check.MinPrice || check.Price > check.MaxPrice)
        return TransferOrderPriceStatus::TransferErrorPrice;
    // With 10 allowed and 7 open, 3 more pass and 4 do not.
    if (check.MaxTradeOffers < check.Amount + check.OpenOrders)
        return TransferOrderPriceStatus::TransferErrorExceedMaxTradeCount;
    return TransferOrderPriceStatus::TransferSuccess;
}

int TransferMarketBuyHandler::GetMaxAffordableAmount(const BigInteger& balance, const BigInteger& deposit,
                                                     const BigInteger& price, int ceiling) {
    // Also keeps the division below from a divisor of 0.
    if (price.Sign() <= 0)
        return 1;
    const BigInteger affordable = (balance + deposit) / price;
    // Compared as big integers before narrowing, so a huge quotient never reaches the cast to int.
    // 150 at a price of 40 gives 3, or 2 under a ceiling of 2.
    if (affordable > BigInteger(ceiling))
        return std::max(ceiling, 1);
    return std::max(static_cast<int>(affordable.ToInt64()), 1);
}

std::optional<const char*> TransferMarketBuyHandler::GetWarningKey(TransferOrderPriceStatus status) {
    switch (status) {
    case TransferOrderPriceStatus::TransferErrorBp:
        return "$M_TRANSFER_MARKET_TRADEPOPUP_WARNING_BP";
    case TransferOrderPriceStatus::TransferErrorExceedMaxTradeCount:
        return "$M_TRANSFER_MARKET_TRADEPOPUP_WARNING_BUYCOUNT";
    case TransferOrderPriceStatus::TransferSuccess:
    case TransferOrderPriceStatus::TransferErrorPrice:
        return std::nullopt;
    }
    // Reached only by a value outside the enumeration.
    return std::nullopt;
}

// Sorts its own copy of the list, so the caller's order stays as it was.
TransferMarketBuyHandler::PriceLevels TransferMarketBuyHandler::SortedBuyLevels(PriceLevels levels) {
    std::ranges::stable_sort(levels, [](const auto& left, const auto& right) { return left->Price > right->Price; });
    return levels;
}

TransferMarketBuyHandler::PriceLevels TransferMarketBuyHandler::SortedSellLevels(PriceLevels levels) {
    std::ranges::stable_sort(levels, [](const auto& left, const auto& right) { return left->Price < right->Price; });
    return levels;
}

} // namespace VEXO::Game
