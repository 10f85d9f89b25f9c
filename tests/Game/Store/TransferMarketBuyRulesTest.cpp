/*
 * Checks the arithmetic and the rules of buying on the transfer market, on plain values without
 * store or server. GetBuyPriceStatus judges a whole purchase, while other helpers bound the
 * amount, pick the warning and sort the order book. The last test splits the money of placed
 * orders into the part spent and the part still held. Money is a BigInteger, as balances and
 * prices may exceed 64 bits.
 */
#include "Game/ConstantData/TransferMarketConstants.h"
#include "Game/Handlers/TransferMarket/TransferMarketBuyHandler.h"

#include <gtest/gtest.h>

namespace VEXO::Game {
namespace {

using Status = TransferOrderPriceStatus;

TEST(TransferMarketBuyRules, TheFirstBrokenRuleDecidesTheBuy) {
    // The base passes each rule, 3 * 300 = 900 out of 1000, so a case fails only through what it
    // changes.
    const BuyCheck base{.Balance = 1000,
                        .Price = 300,
                        .Amount = 3,
                        .MinPrice = 100,
                        .MaxPrice = 500,
                        .MaxTradeOffers = 10,
                        .OpenOrders = 0};
    struct Case {
        const char* Name;
        BuyCheck Check;
        Status Expected;
    };
    // Edits a copy, so the cases do not affect one another.
    const auto with = [&base](auto edit) {
        BuyCheck check = base;
        edit(check);
        return check;
    };
    // Money is checked first, then the price limits, then the number of orders. Two cards at 600
    // break both money and limit and report money; at 501 the amount is cut to 1 so that the limit
    // is what fails. Exact fits pass: 1200 against 1000 plus a deposit of 200, and 9 + 1 orders of
    // 10.
    const Case cases[] = {
        {"affordable within the limits", base, Status::TransferSuccess},
        {"one card too many", with([](BuyCheck& c) { c.Amount = 4; }), Status::TransferErrorBp},
        {"a deposit pays for it", with([](BuyCheck& c) { c.Amount = 4, c.Deposit = 200; }), Status::TransferSuccess},
        {"below the lower limit", with([](BuyCheck& c) { c.Price = 99; }), Status::TransferErrorPrice},
        {"above the upper limit", with([](BuyCheck& c) { c.Price = 501, c.Amount = 1; }), Status::TransferErrorPrice},
        {"money before limits", with([](BuyCheck& c) { c.Price = 600, c.Amount = 2; }), Status::TransferErrorBp},
        {"nine open of ten, two more", with([](BuyCheck& c) { c.OpenOrders = 9, c.Amount = 2; }),
         Status::TransferErrorExceedMaxTradeCount},
        {"nine open of ten, one more", with([](BuyCheck& c) { c.OpenOrders = 9, c.Amount = 1; }),
         Status::TransferSuccess},
        {"no list of the most orders", with([](BuyCheck& c) { c.MaxTradeOffers = 0; }),
         Status::TransferErrorExceedMaxTradeCount},
        {"prices past 64 bits", with([](BuyCheck& c) {
             c.Balance = BigInteger::Parse("100000000000000000000000"),
             c.Price = BigInteger::Parse("30000000000000000000"),
             c.MaxPrice = BigInteger::Parse("90000000000000000000");
         }),
         Status::TransferSuccess},
    };
    for (const auto& [name, check, expected] : cases)
        EXPECT_EQ(TransferMarketBuyHandler::GetBuyPriceStatus(check), expected) << name;

    // What is left may go below zero: 1000 - 4 * 300 = -200. It is not cut off at 0.
    EXPECT_EQ(TransferMarketBuyHandler::RemainingBp(with([](BuyCheck& c) { c.Amount = 4; })), BigInteger(-200));
    // A price outside the limits has no warning key, just like a success; only the other two
    // errors have one.
    EXPECT_EQ(TransferMarketBuyHandler::GetWarningKey(Status::TransferErrorPrice), std::nullopt);
    EXPECT_EQ(TransferMarketBuyHandler::GetWarningKey(Status::TransferSuccess), std::nullopt);
    EXPECT_TRUE(TransferMarketBuyHandler::GetWarningKey(Status::TransferErrorBp));
    EXPECT_TRUE(TransferMarketBuyHandler::GetWarningKey(Status::TransferErrorExceedMaxTradeCount));
}

TEST(TransferMarketBuyRules, TheBalanceBoundsTheAmountAndTheBookIsSortedFromTheBestPrice) {
    struct Case {
        BigInteger Balance;
        BigInteger Deposit;
        BigInteger Price;
        int Expected;
    };
    // The amount is balance plus deposit divided by the price, kept between 1 and the limit of 10.
    // A price of 0 gives 1 without a division, and so does a balance too small for one card. The
    // last quotient does not fit an int, so it must be bounded before it is narrowed.
    const Case cases[] = {
        {1000, 0, 300, 3},
        {1000, 200, 300, 4},
        {1000, 0, 0, 1},
        {100, 0, 300, 1},
        {BigInteger::Parse("100000000000000000000000"), 0, 1, 10},
    };
    for (const auto& [balance, deposit, price, expected] : cases)
        EXPECT_EQ(TransferMarketBuyHandler::GetMaxAffordableAmount(balance, deposit, price, 10), expected)
            << balance.ToString() << " / " << price.ToString();

    const auto level = [](std::int64_t price, std::int64_t count) {
        return MakeRef<Server::OrderSummaryElement>(Server::OrderSummaryElement{.Price = price, .Count = count});
    };
    // The counts serve as labels. The two levels at 500 must keep their order, 1 before 3, in both
    // directions, so the sort has to be stable.
    const TransferMarketBuyHandler::PriceLevels levels{level(500, 1), level(700, 2), level(500, 3), level(600, 4)};
    std::vector<std::int64_t> counts;
    for (const auto& entry : TransferMarketBuyHandler::SortedBuyLevels(levels))
        counts.push_back(entry->Count);
    EXPECT_EQ(counts, (std::vector<std::int64_t>{2, 4, 1, 3}));
    counts.clear();
    for (const auto& entry : TransferMarketBuyHandler::SortedSellLevels(levels))
        counts.push_back(entry->Count);
    EXPECT_EQ(counts, (std::vector<std::int64_t>{1, 3, 4, 2}));
}

// A met order has spent the price of its deal; an open one, or one that the answer left out or gave no deal price,
// holds the price asked and is counted as waiting, so that its money is not called spent.
TEST(TransferMarketBuyRules, PlacedOrdersSplitIntoWhatIsSpentAndWhatIsHeld) {
    const auto order = [](std::int64_t state, std::optional<std::int64_t> contract) {
        return MakeRef<Server::TradeBuyOrder>(Server::TradeBuyOrder{.ContractPrice = contract, .State = state});
    };
    const auto met = order(TransferMarketConstants::OrderStateCompleted, 900);
    const auto open = order(TransferMarketConstants::OrderStateRegistered, std::nullopt);
    const auto metWithoutPrice = order(TransferMarketConstants::OrderStateCompleted, std::nullopt);
    const BigInteger asked(1000);
    // Met orders add their own 900 and the others the 1000 asked, so one of each makes 1900. A
    // null entry stands for an order that the answer left out, and adds 1000 too.
    const struct {
        const char* name;
        std::vector<Ref<Server::TradeBuyOrder>> orders;
        std::int64_t taken;
        int waiting;
    } cases[] = {
        {"all met", {met, met}, 1800, 0},
        {"all open", {open, open}, 2000, 2},
        {"one of each", {met, open}, 1900, 1},
        {"met without a deal price, and left out", {metWithoutPrice, nullptr}, 2000, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TransferMarketBuyHandler::BpTakenBy(c.orders, asked), BigInteger(c.taken));
        EXPECT_EQ(TransferMarketBuyHandler::WaitingAmong(c.orders), c.waiting);
    }
}

} // namespace
} // namespace VEXO::Game
