/*
 * Sorts small hand-made tables of sale rows with the comparers of three market lists and checks
 * the order that comes out. Each test builds its rows, passes them with one comparer to Sorted,
 * and compares the spids it returns with a list written by hand. Ties are planted in the tables on
 * purpose, because the tie-breaks are as much under test as the main keys. The bulk sale test also
 * runs its rows through the in-place sorters, which must agree with the comparers.
 */
#include "Game/UI/Popups/TransferMarket/TransferMarketBulkSale.h"
#include "Game/UI/Popups/TransferMarket/TransferMarketCompletedOrders.h"
#include "Game/UI/TransferMarket/TransferMarketOrdersTab.h"

#include <gtest/gtest.h>

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

// The tables fill this by position, so moving a field changes what their numbers mean.
struct Made {
    std::int64_t Spid;
    int Ovr;
    std::int64_t Price;
    std::int64_t Available;
    bool Applied;
};

// A row reads its facts from two objects: the spid goes on the card, the contract price on the
// order. Grade is 1 throughout and so cannot decide an order. An applied coupon is a default-made
// object and a missing one is null, so its presence is the fact that counts.
std::vector<TransferMarketCompletedOrderItemContent> Rows(std::initializer_list<Made> rows) {
    std::vector<TransferMarketCompletedOrderItemContent> made;
    for (const auto& row : rows) {
        auto card = MakeRef<PlayerExpanded>();
        card->ServerPlayer = RefOf(Server::Player{.Spid = row.Spid, .Grade = 1});
        auto order = MakeRef<Server::TradePreviewOrder>();
        order->ContractPrice = BigInteger(row.Price);
        made.push_back(TransferMarketCompletedOrderItemContent{.Order = order, .Player = card, .Ovr = row.Ovr}
                           .SetAvailableCouponsCount(row.Available)
                           .SetAppliedCoupon(row.Applied ? MakeRef<TransferMarketSelectCouponItemData>() : nullptr));
    }
    return made;
}

// One line of a test table: a plain comparer function, the spids it should give from first to
// last, and a name that is printed when the two differ.
template <class Row>
struct OrderCase {
    const char* Name;
    int (*Compare)(const Row&, const Row&);
    std::vector<std::int64_t> Expected;
};

/// The spids of the rows in the order of one comparer.
template <class Row, class Compare>
std::vector<std::int64_t> Sorted(std::vector<Row> rows, const Compare& compare) {
    // A negative result means that left goes first. The sort is stable, so rows that a comparer
    // calls equal keep the order they were handed in; a missing tie-break therefore shows wherever
    // the table lists the tied rows the other way round. The rows are taken by value, which leaves
    // the caller's table untouched for the next case.
    std::ranges::stable_sort(rows, [&](const auto& left, const auto& right) { return compare(left, right) < 0; });
    std::vector<std::int64_t> spids;
    for (const auto& row : rows) {
        // Chosen at compile time by the row type. A completed order has both a Player and an
        // Order, and Rows puts the spid on the card, so Player has to be asked for first. The rows
        // of OrderRows take the other branch.
        if constexpr (requires { row.Player; })
            spids.push_back(row.Player->SpId());
        else
            spids.push_back(row.Order->SpId());
    }
    return spids;
}

TEST(CompletedOrdersOrder, EachColumnPutsTheGreaterFirstAndTiesFallToTheLowerSpid) {
    // Cards 103 and 104 share the rating 80, and orders 101 and 104 the price 500. In both pairs
    // 104 is handed in first, so a forward comparer that called them equal would leave 104 in
    // front and fail.
    const auto rows = Rows({
        {104, 80, 500, 0, false},
        {101, 86, 500, 2, false},
        {103, 80, 1200, 0, true},
        {102, 75, 900, 0, false},
    });
    using namespace TransferMarketCompletedOrdersOrder;
    // In the coupon order 102 and 104 have nothing offered or applied and go by spid, 103 has one
    // applied, and 101 has two offered: 102, 104, 103, 101. Each reversed list is the exact
    // mirror, ties included.
    const OrderCase<TransferMarketCompletedOrderItemContent> cases[] = {
        {"ovr", &CompletedOrderOvrComparer, {101, 103, 104, 102}},
        {"ovr reversed", &CompletedOrderOvrReverseComparer, {102, 104, 103, 101}},
        {"price", &CompletedOrderPriceComparer, {103, 102, 101, 104}},
        {"price reversed", &CompletedOrderPriceReverseComparer, {104, 101, 102, 103}},
        // Orders with nothing to apply first, then an applied coupon before one only offered.
        {"coupons", &CompletedOrderCouponsComparer, {102, 104, 103, 101}},
        {"coupons reversed", &CompletedOrderCouponsReverseComparer, {101, 103, 104, 102}},
    };
    for (const auto& [name, compare, expected] : cases)
        EXPECT_EQ(Sorted(rows, compare), expected) << name;
}

// State is the state the finished row should be in; OrderRows translates it into the fields of the
// server record. UpdatedMinutes counts forward, so the smaller number is the earlier update.
struct MadeOrder {
    std::int64_t Spid;
    int Stars;
    int Ovr;
    std::int64_t Salary;
    int Position;
    std::int64_t Grade;
    std::int64_t Price;
    OrderTransferState State;
    int UpdatedMinutes;
};

// A fixed instant, given to every order as the current time, so that expiry does not depend on
// when the test runs.
const DateTime Now = DateTime::FromUnixMilliseconds(1'800'000'000'000);

std::vector<TransferMarketOrderScrollItemContent> OrderRows(std::initializer_list<MadeOrder> rows) {
    std::vector<TransferMarketOrderScrollItemContent> made;
    for (const auto& row : rows) {
        auto card = MakeRef<PlayerExpanded>();
        card->ServerPlayer = RefOf(Server::Player{.Spid = row.Spid, .Grade = row.Grade});
        auto databaseRow = MakeRef<SQLite::PlayerLp>();
        databaseRow->SkillMoves = row.Stars;
        databaseRow->Salary = row.Salary;
        databaseRow->PreferredPosition1 = row.Position;
        card->DatabasePlayer = databaseRow;
        auto record = MakeRef<Server::TradeSellOrder>();
        record->Spid = row.Spid;
        record->Grade = row.Grade;
        record->Price = row.Price;
        // Completed is the one state written to the record here. Registered and Expired both store
        // 0 and are told apart by ExpireAt below.
        record->State = row.State == OrderTransferState::Completed ? TransferMarketConstants::OrderStateCompleted : 0;
        // Taking off 60 keeps the updates in the past: 0, 1 and 2 become 60, 59 and 58 minutes
        // before Now.
        record->UpdatedAt = Now.AddMinutes(row.UpdatedMinutes - 60);
        // An expired order ended a minute before Now; the others, completed ones included, run for
        // another day.
        record->ExpireAt = row.State == OrderTransferState::Expired ? Now.AddMinutes(-1) : Now.AddDays(1);
        made.push_back({MakeRef<SellOrderExpanded>(record, card, Now), row.Ovr});
    }
    return made;
}

/// Each column puts the greater value first; ties fall to the open orders before the completed and the expired, then
/// to the earlier update, then to the lower spid; the reverse of a column turns its ties as well.
TEST(MarketOrdersOrder, EachColumnPutsTheGreaterFirstAndTiesFallToStateUpdateAndSpid) {
    using enum OrderTransferState;
    // By skill moves 103 leads with 4, and the rest tie at 3: open 101, completed 102 and 104,
    // expired 100. Order 100 has the earliest update of all and still comes last, which shows that
    // the state is compared before the update.
    const auto rows = OrderRows({
        {100, 3, 75, 10, 0, 3, 700, Expired, 0},
        {101, 3, 80, 10, 25, 2, 500, Registered, 2},
        {102, 3, 80, 12, 5, 2, 500, Completed, 1},
        {103, 4, 85, 10, 25, 1, 900, Registered, 1},
        // Equal to 102 in every key but its spid.
        {104, 3, 80, 12, 5, 2, 500, Completed, 1},
    });
    using namespace TransferMarketOrdersOrder;
    const OrderCase<Row> cases[] = {
        {"skill moves", &OrderDefaultComparer, {103, 101, 102, 104, 100}},
        // Of equal ratings, the dearer salary first.
        {"ovr", &OrderOvrComparer, {103, 102, 104, 101, 100}},
        // Of two open orders at one position, the one updated first.
        {"position", &OrderPositionComparer, {103, 101, 102, 104, 100}},
        {"grade", &OrderCraftComparer, {100, 101, 102, 104, 103}},
        {"price", &OrderPriceComparer, {103, 100, 101, 102, 104}},
    };
    for (const auto& [name, compare, expected] : cases) {
        EXPECT_EQ(Sorted(rows, compare), expected) << name;
        // The expected list can simply be read backwards because no two rows compare equal. This
        // pass also proves the spid tie-break: 102 is handed in before 104, so the forward order
        // would hold even without it, while the reverse must put 104 first.
        const auto pair = ComparerPair<Row>::WithReverse(compare, true);
        EXPECT_EQ(Sorted(rows, pair.ComparerDescending), std::vector<std::int64_t>(expected.rbegin(), expected.rend()))
            << name << " reversed";
    }
}

TEST(BulkSaleOrder, RatingOrValueFirstAndAReverseOrderTurnsItsTiesToo) {
    // Hides the Made above within this test. Price is optional because a card may come without
    // one, which is a case of its own here.
    struct Made {
        std::int64_t Spid;
        int Ovr;
        std::optional<std::string> Price;
        bool IsTimeLimited;
    };
    std::vector<TransferMarketBulkSaleItemContent> rows;
    for (const auto& row : std::initializer_list<Made>{{104, 80, "700", false},
                                                       {101, 86, std::nullopt, false},
                                                       {103, 80, "9000", true},
                                                       {102, 75, "700", false}}) {
        auto card = MakeRef<PlayerExpanded>();
        card->ServerPlayer = RefOf(
            Server::Player{.Spid = row.Spid, .Grade = 1, .IsTimeLimited = row.IsTimeLimited, .BasePrice = row.Price});
        rows.push_back({.Player = card, .Ovr = row.Ovr});
    }
    using namespace TransferMarketBulkSaleOrder;
    // By value 102 and 104 are worth 700 each, while 101 has no price and 103 is time-limited, so
    // its 9000 does not count. Both pairs then go by spid: 102, 104, 101, 103.
    const OrderCase<TransferMarketBulkSaleItemContent> cases[] = {
        {"ovr", &PlayerOvrComparer, {101, 103, 104, 102}},
        {"ovr reversed", &PlayerOvrReverseComparer, {102, 104, 103, 101}},
        // A time-limited card and one without a price are worth nothing here.
        {"value", &PlayerValueComparer, {102, 104, 101, 103}},
        {"value reversed", &PlayerValueReverseComparer, {103, 101, 104, 102}},
    };
    for (const auto& [name, compare, expected] : cases)
        EXPECT_EQ(Sorted(rows, compare), expected) << name;

    // The sorters' orders, by keys read once for each row, are the same.
    using Comparer = int (*)(const TransferMarketBulkSaleItemContent&, const TransferMarketBulkSaleItemContent&);
    // Each sorter is set beside the two comparers it must agree with. Unreversed means the greater
    // first, so that comparer stands in the place named ascending below.
    const std::tuple<const char*, ComparerPair<TransferMarketBulkSaleItemContent>, Comparer, Comparer> sorters[] = {
        {"value", ValueOrder(), &PlayerValueComparer, &PlayerValueReverseComparer},
        {"ovr", OvrOrder(), &PlayerOvrComparer, &PlayerOvrReverseComparer},
    };
    for (const auto& [name, order, ascending, descending] : sorters) {
        for (const bool reversed : {false, true}) {
            // Sort works in place, so each pass takes a fresh copy and both ways of sorting start
            // from the same order.
            auto sorted = rows;
            order.Sort(sorted, reversed);
            std::vector<std::int64_t> spids;
            for (const auto& row : sorted)
                spids.push_back(row.Player->SpId());
            EXPECT_EQ(spids, Sorted(rows, reversed ? descending : ascending)) << name << reversed;
        }
    }
}

} // namespace
} // namespace VEXO::Tests
