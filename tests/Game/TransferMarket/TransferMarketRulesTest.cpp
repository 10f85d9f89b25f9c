/*
 * Checks the transfer market's rules with literal inputs, and how buy orders are aged and grouped.
 * The handler's rules are static calls that need no fixture, apart from the sale refusal, which
 * runs on the engine fixture because it first places a FeatureSetHandler in the service locator.
 * The order tests build BuyOrderExpanded objects from server records around a fixed point in time.
 * State, head and count live on those shared objects, so the list that was grouped once can be
 * refreshed and grouped again, and the second grouping has to undo the counts of the first.
 */
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/TransferMarket/ExpandedOrders.h"
#include "Server/TransferOrderRecords.h"
#include "tests/Support/EngineTest.h"

#include <gtest/gtest.h>

namespace VEXO::Game {

// GoogleTest finds this by argument-dependent lookup, which ignores using-directives, so it would
// be missed inside the unnamed namespace below. An empty reference is printed as such instead of
// being asked for its Id.
inline void PrintTo(const Ref<BuyOrderExpanded>& order, std::ostream* out) {
    *out << (order ? "order " + order->Id() : std::string("no order"));
}

namespace {

using Levels = TransferMarketHandler::PriceLevels;

// Levels keep the order in which the prices are given. The cases below put the best price last, so
// a rule that merely took the first level would fail.
Levels LevelsAt(std::initializer_list<std::int64_t> prices) {
    Levels levels;
    for (const auto price : prices)
        levels.push_back(RefOf(Server::OrderSummaryElement{price, 3}));
    return levels;
}

// The unit is the power of ten that leaves three digits in front of it, and never less than 1.
// 12,345,678 has eight digits, so five are cut and the unit is 100,000. The pairs 999 and 1,000,
// and 99,999 and 100,000, stand on either side of a change in the number of digits.
TEST(TransferMarketRules, APriceStepKeepsThreeLeadingDigits) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {{0, 1},        {999, 1},         {1'000, 10},
                                                           {99'999, 100}, {100'000, 1'000}, {12'345'678, 100'000}};
    for (const auto& [money, unit] : cases)
        EXPECT_EQ(TransferMarketHandler::GetPriceUnit(money), BigInteger(unit)) << money;
    // Twenty-four digits do not fit in std::int64_t, so this also requires the rule to count
    // digits on the BigInteger itself: 24 - 3 gives 10^21.
    EXPECT_EQ(TransferMarketHandler::GetPriceUnit(BigInteger::Parse("123456789012345678901234")),
              BigInteger::Pow(10, 21));
}

// The sources are tried in turn: sellers, buyers, the preferred price, and last the base price of
// 2,000 that every case passes. Only then is the result brought within the limits.
TEST(TransferMarketRules, TheFairPriceUndercutsTheSellersOrOutbidsTheBuyersWithinTheLimits) {
    struct Case {
        const char* Name;
        Levels Buys;
        Levels Sells;
        std::optional<BigInteger> Preferred;
        std::int64_t Min;
        std::int64_t Max;
        std::int64_t Fair;
    };
    // One price unit is taken from the lowest seller or added to the highest buyer: 1,250 - 10 =
    // 1,240 and 1,020 + 10 = 1,030. The unit is that of the price found, so 1,000 gives 990 and
    // not 999. The limits come afterwards: 150 becomes 149 and is raised to 500, while 9,500
    // becomes 9,510 and is lowered to 9,000. When the limits cross, as with 3,000 and 1,000, the
    // lower one wins.
    const Case cases[] = {
        {"under the cheapest seller", LevelsAt({900}), LevelsAt({1'300, 1'250}), {}, 100, 9'000, 1'240},
        {"the unit is the seller's", {}, LevelsAt({1'000}), {}, 100, 9'000, 990},
        {"over the dearest buyer", LevelsAt({980, 1'020}), {}, {}, 100, 9'000, 1'030},
        {"the preferred price", {}, {}, BigInteger(5'000), 100, 9'000, 5'000},
        {"the base price", {}, {}, {}, 100, 9'000, 2'000},
        {"up to the lower limit", {}, LevelsAt({150}), {}, 500, 9'000, 500},
        {"down to the upper limit", LevelsAt({9'500}), {}, {}, 100, 9'000, 9'000},
        {"the lower limit first", {}, {}, {}, 3'000, 1'000, 3'000},
    };
    for (const auto& test : cases)
        EXPECT_EQ(TransferMarketHandler::GetFairPrice(2'000, test.Buys, test.Sells, test.Min, test.Max, test.Preferred),
                  BigInteger(test.Fair))
            << test.Name;
}

using SaleRefusalTest = Tests::EngineTest;

// Several reasons can hold at once and only one is returned, so the order of the checks is part of
// the rule. The locked case has no orders left either, and still has to answer Locked.
TEST_F(SaleRefusalTest, ASaleThatCannotBePlacedNamesTheCardsStateBeforeTheTransferList) {
    using Refusal = TransferMarketHandler::SaleRefusal;
    Core::ServiceLocator::Emplace<FeatureSetHandler>().Initialize(Json::Parse(R"({"playerlock": true})"));
    const DateTime now = DateTime::FromUnixMilliseconds(1'800'000'000'000);
    struct Case {
        const char* Name;
        Server::Player Card;
        bool IsRelisted;
        int Amount;
        int OrdersLeft;
        std::optional<Refusal> Expected;
    };
    // The base card passes every check. Its grade must not be 0, since a card without a grade is
    // refused as Unsellable.
    const Server::Player reserve{.State = "reserve", .Grade = 1};
    // Changes a copy, so each case differs from the reserve card only in what it names and leaves
    // nothing behind for the next.
    const auto with = [&](auto change) {
        Server::Player card = reserve;
        change(card);
        return card;
    };
    // Limits are inclusive: three copies fit in three orders, and a lock whose UnlockAt equals now
    // no longer holds. The state "transferlist" blocks a first listing but not a relisting. With
    // orders running short, none left and fewer than the amount are two different answers.
    const Case cases[] = {
        {"a reserve card that fits", reserve, false, 3, 3, std::nullopt},
        {"locked", with([&](auto& card) { card.Lockinfo = RefOf(Server::Lock{.LockedAt = now}); }), false, 1, 0,
         Refusal::Locked},
        {"an unlock that has come", with([&](auto& card) {
             card.Lockinfo = RefOf(Server::Lock{.LockedAt = now - TimeSpan::FromDays(2), .UnlockAt = now});
         }),
         false, 1, 5, std::nullopt},
        {"in the squad", with([](auto& card) { card.State = "registered"; }), false, 1, 5, Refusal::InTheSquad},
        {"on the market", with([](auto& card) { card.State = "transferlist"; }), false, 1, 5, Refusal::OnTheMarket},
        {"listed again after it expired", with([](auto& card) { card.State = "transferlist"; }), true, 4, 4,
         std::nullopt},
        {"time-limited", with([](auto& card) {
             card.IsTimeLimited = true;
             card.TimeLimitedInfo = RefOf(Server::TimeLimitedInfo{});
         }),
         false, 1, 5, Refusal::TimeLimited},
        {"never graded", with([](auto& card) { card.Grade = 0; }), false, 1, 5, Refusal::Unsellable},
        {"no order left", reserve, false, 1, 0, Refusal::NoOrdersLeft},
        {"more copies than orders left", reserve, false, 3, 2, Refusal::TooFewOrdersLeft},
    };
    for (const auto& test : cases) {
        PlayerExpanded card;
        card.ServerPlayer = RefOf(test.Card);
        EXPECT_EQ(TransferMarketHandler::GetSaleRefusal(card, test.IsRelisted, test.Amount, test.OrdersLeft, now),
                  test.Expected)
            << test.Name;
    }

    // A card that cannot be sold itself lets the other copies that the amount takes go in its place, under the cap.
    PlayerExpanded locked;
    locked.ServerPlayer = RefOf(with([&](auto& card) { card.Lockinfo = RefOf(Server::Lock{.LockedAt = now}); }));
    // One of the two copies can be another card, so the lock does not refuse the sale.
    EXPECT_EQ(TransferMarketHandler::GetSaleRefusal(locked, false, 2, 5, now, 1), std::nullopt);
    EXPECT_EQ(TransferMarketHandler::GetSaleRefusal(locked, false, 1, 5, now, 0), Refusal::Locked);
    // Two other copies get past the lock, but three copies against two orders left still break the
    // cap.
    EXPECT_EQ(TransferMarketHandler::GetSaleRefusal(locked, false, 3, 2, now, 2), Refusal::TooFewOrdersLeft);
}

// Both counts are taken from the maximum and the result is held between 0 and that maximum: 10 - 3
// - 2 = 5, 10 - 8 - 4 = -2 becomes 0, and a count of -5 would give 15 but stays at 10.
TEST(TransferMarketRules, TheRemainingCapacityLiesBetweenNoneAndTheMaximum) {
    EXPECT_EQ(TransferMarketHandler::GetRemainingOrderCapacity(3, 2, 10), 5);
    EXPECT_EQ(TransferMarketHandler::GetRemainingOrderCapacity(8, 4, 10), 0);
    EXPECT_EQ(TransferMarketHandler::GetRemainingOrderCapacity(0, 0, 10), 10);
    EXPECT_EQ(TransferMarketHandler::GetRemainingOrderCapacity(-5, 0, 10), 10);
    EXPECT_EQ(TransferMarketHandler::GetRemainingOrderCapacity(0, 0, 0), 0) << "no table, no orders";
}

TEST(TransferMarketRules, ThePriceInputEditsTheLeadingDigitsAndNeverCutsANegativeLength) {
    const CurrencyFormatConfig format(CurrencyFormatConfig::UnitConversionType::ThreeDigit, 3, "1");
    // The unit text covers as many digits as the price unit has zeros. 12,345,678 has a unit of
    // 100,000, so its last five digits are split off as "45,678". A separator that falls on the
    // cut goes with the unit text, as in ",456".
    const std::tuple<std::int64_t, const char*, const char*> cases[] = {
        {999, "999", ""},
        {1'000, "1,00", "0"},
        {123'456, "123", ",456"},
        {1'000'000, "1,00", "0,000"},
        {12'345'678, "12,3", "45,678"},
    };
    for (const auto& [money, editable, unit] : cases) {
        const auto split = TransferMarketHandler::MoneyIntoBpInputData(money, format);
        EXPECT_EQ(split.Editable, editable) << money;
        EXPECT_EQ(split.Unit, unit) << money;
    }
    // Here the unit text is given and its length is cut from the end of the formatted money:
    // "123,456" less four characters leaves "123".
    EXPECT_EQ(TransferMarketHandler::MoneyIntoBpEditableInputData(123'456, ",456", format), "123");
    // The digits typed so far were deleted: "456" is shorter than its unit text.
    EXPECT_EQ(TransferMarketHandler::MoneyIntoBpEditableInputData(456, ",456", format), "");
}

// Sell and buy orders share the key for an expired order. A contract has no entry at all, so
// callers must sort contracts out before they ask, or handle the KeyNotFoundError.
TEST(TransferMarketRules, AnOrderStatusHasAKeyForEveryOwnOrderAndNoneForAContract) {
    EXPECT_STREQ(TransferMarketHandler::GetOrderStatusKey(OrderType::Sell, OrderTransferState::Completed),
                 "$M_TRANSFER_MARKET_SELLLIST_TIPS_SOLD");
    EXPECT_STREQ(TransferMarketHandler::GetOrderStatusKey(OrderType::Buy, OrderTransferState::Registered),
                 "$M_TRANSFER_MARKET_SELLLIST_TIPS_BUYING");
    EXPECT_STREQ(TransferMarketHandler::GetOrderStatusKey(OrderType::Buy, OrderTransferState::Expired),
                 TransferMarketHandler::GetOrderStatusKey(OrderType::Sell, OrderTransferState::Expired));
    EXPECT_THROW(TransferMarketHandler::GetOrderStatusKey(OrderType::Contract, OrderTransferState::Registered),
                 KeyNotFoundError);
}

// The plural key starts at two, and a count of 0 falls back to the singular one. An order type
// without a key throws std::out_of_range here, not the KeyNotFoundError of the status lookup.
TEST(TransferMarketRules, AListingAgainIsToldOfAsOneOrSeveralOfItsKindAndAContractIsNeverListed) {
    const struct {
        OrderType Type;
        std::int64_t Listed;
        const char* Key;
    } cases[] = {
        {OrderType::Sell, 0, "M_TRANSFER_MARKET_REGISTER_SELL_INFO_SUCCESS"},
        {OrderType::Sell, 1, "M_TRANSFER_MARKET_REGISTER_SELL_INFO_SUCCESS"},
        {OrderType::Sell, 2, "M_TRANSFER_MARKET_REGISTER_PL_SELL_INFO_SUCCESS"},
        {OrderType::Buy, 1, "M_TRANSFER_MARKET_REGISTER_BUY_INFO_SUCCESS"},
        {OrderType::Buy, 5, "M_TRANSFER_MARKET_REGISTER_PL_BUY_INFO_SUCCESS"},
    };
    for (const auto& each : cases)
        EXPECT_STREQ(TransferMarketHandler::GetRelistedNotificationKey(each.Type, each.Listed), each.Key)
            << static_cast<int>(each.Type) << " x" << each.Listed;
    EXPECT_THROW(TransferMarketHandler::GetRelistedNotificationKey(OrderType::Contract, 1), std::out_of_range);
    EXPECT_THROW(TransferMarketHandler::GetRelistedNotificationKey(static_cast<OrderType>(7), 1), std::out_of_range);
}

class ExpandedOrdersTest : public testing::Test {
protected:
    // Builds an order as the server would send it, with ids rising from 1 in each test. Without a
    // card argument all orders share the fixture's player object, which matters because grouping
    // goes by the identity of the card.
    Ref<BuyOrderExpanded> Order(std::int64_t price, DateTime expireAt, std::int64_t state = 0,
                                std::optional<std::int64_t> contract = {}, Ref<PlayerExpanded> card = {}) {
        auto record = RefOf(Server::TradeBuyOrder{.Id = std::to_string(++_ids),
                                                  .Spid = 7,
                                                  .Grade = 2,
                                                  .Price = price,
                                                  .ContractPrice = contract,
                                                  .State = state,
                                                  .ExpireAt = expireAt});
        return MakeRef<BuyOrderExpanded>(record, card ? card : player, now);
    }

    // Has to be declared before later, which is initialized from it.
    const DateTime now = DateTime(2026, 5, 1, 12, 0, 0);
    const DateTime later = now.AddHours(3);
    const Ref<PlayerExpanded> player = MakeRef<PlayerExpanded>();

private:
    int _ids = 0;
};

// A server state of 1 means completed and outranks an expiry that has passed. Any other state
// tested, 0 or 2, leaves the decision to the expiry time, and an order expires at the very moment
// of ExpireAt.
TEST_F(ExpandedOrdersTest, AnOrderStartsCompletedByTheServersWordElseByItsExpiry) {
    EXPECT_EQ(Order(100, later)->State(), OrderTransferState::Registered);
    EXPECT_EQ(Order(100, now)->State(), OrderTransferState::Expired) << "expiring now is expired";
    EXPECT_EQ(Order(100, now.AddHours(-1), 1)->State(), OrderTransferState::Completed);
    EXPECT_EQ(Order(100, later, 2)->State(), OrderTransferState::Registered) << "no other state is read";
}

// Orders belong together when card object, price paid and state agree; the expiry time itself does
// not count. Orders 0, 1 and 3 cost 100, and order 4 joins them because its contract price of 100
// replaces its price of 150. The count includes the head, hence 4.
TEST_F(ExpandedOrdersTest, EqualOrdersGroupUnderTheFirstAndAnExpiredOneSplitsOff) {
    const BuyOrderList orders = {Order(100, later),         Order(100, later.AddHours(1)),
                                 Order(200, later),         Order(100, later.AddHours(2)),
                                 Order(150, later, 0, 100), Order(100, later, 0, {}, MakeRef<PlayerExpanded>())};
    auto heads = GroupOrders(orders);
    ASSERT_EQ(heads.size(), 3U);
    EXPECT_EQ(heads[0], orders[0]);
    EXPECT_EQ(heads[0]->Count(), 4) << "a contract price groups by what was paid";
    EXPECT_EQ(heads[1], orders[2]);
    EXPECT_EQ(heads[2], orders[5]) << "another card object is another group";

    // The return value tells whether a state changed. At later, orders 0, 2, 4 and 5 expire while
    // 1 and 3 run on, so the group of four falls into two pairs.
    EXPECT_FALSE(RefreshOrderStates(orders, now));
    EXPECT_TRUE(RefreshOrderStates(orders, later));
    EXPECT_EQ(orders[1]->State(), OrderTransferState::Registered);
    heads = GroupOrders(orders);
    ASSERT_EQ(heads.size(), 4U);
    EXPECT_EQ(heads[0], orders[0]);
    EXPECT_EQ(heads[0]->State(), OrderTransferState::Expired);
    EXPECT_EQ(heads[0]->Count(), 2) << "with the contract order that expired with it";
    EXPECT_EQ(heads[1], orders[1]);
    EXPECT_EQ(heads[1]->Count(), 2);
    // An order in another state cannot be joined to a head by hand either; the mismatch throws.
    EXPECT_THROW(heads[0]->ConnectOrder(orders[1]), std::logic_error);
}

} // namespace
} // namespace VEXO::Game
