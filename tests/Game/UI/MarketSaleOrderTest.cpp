#include "Game/UI/Popups/TransferMarket/TransferMarketBulkSale.h"
#include "Game/UI/Popups/TransferMarket/TransferMarketCompletedOrders.h"

#include <gtest/gtest.h>

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

struct Made {
    std::int64_t Spid;
    int Ovr;
    std::int64_t Price;
    std::int64_t Available;
    bool Applied;
};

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

template <class Row>
struct OrderCase {
    const char* Name;
    int (*Compare)(const Row&, const Row&);
    std::vector<std::int64_t> Expected;
};

/// The spids of the rows in the order of one comparer.
template <class Row>
std::vector<std::int64_t> Sorted(std::vector<Row> rows, int (*compare)(const Row&, const Row&)) {
    std::ranges::stable_sort(rows, [&](const auto& left, const auto& right) { return compare(left, right) < 0; });
    std::vector<std::int64_t> spids;
    for (const auto& row : rows)
        spids.push_back(row.Player->SpId());
    return spids;
}

TEST(CompletedOrdersOrder, EachColumnPutsTheGreaterFirstAndTiesFallToTheLowerSpid) {
    const auto rows = Rows({
        {104, 80, 500, 0, false},
        {101, 86, 500, 2, false},
        {103, 80, 1200, 0, true},
        {102, 75, 900, 0, false},
    });
    using namespace TransferMarketCompletedOrdersOrder;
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

TEST(BulkSaleOrder, RatingOrValueFirstAndAReverseOrderTurnsItsTiesToo) {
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
    const OrderCase<TransferMarketBulkSaleItemContent> cases[] = {
        {"ovr", &PlayerOvrComparer, {101, 103, 104, 102}},
        {"ovr reversed", &PlayerOvrReverseComparer, {102, 104, 103, 101}},
        // A time-limited card and one without a price are worth nothing here.
        {"value", &PlayerValueComparer, {102, 104, 101, 103}},
        {"value reversed", &PlayerValueReverseComparer, {103, 101, 104, 102}},
    };
    for (const auto& [name, compare, expected] : cases)
        EXPECT_EQ(Sorted(rows, compare), expected) << name;

    // The sorter's order, by prices parsed once for each row, is the same.
    for (const bool reversed : {false, true}) {
        auto sorted = rows;
        ValueOrder().Sort(sorted, reversed);
        std::vector<std::int64_t> spids;
        for (const auto& row : sorted)
            spids.push_back(row.Player->SpId());
        EXPECT_EQ(spids, Sorted(rows, reversed ? &PlayerValueReverseComparer : &PlayerValueComparer));
    }
}

} // namespace
} // namespace VEXO::Tests
