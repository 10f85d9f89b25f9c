/*
 * Checks how a selection of items and quantities is cut into server requests, without any store,
 * flow or server. ShapeOf reduces the requests to plain pairs so that whole results can be
 * compared with a table. The tests cover cutting by a request size, items without a quantity, and
 * the variant for packs of a fixed currency.
 */
#include "Game/Store/Items/MultiOpen/MultiOpenRequests.h"

#include <gtest/gtest.h>

namespace VEXO::Game {
namespace {

// All items share one item code, so only the id tells them apart.
Ref<ItemExpanded> Item(const std::string& id) {
    return MakeRef<ItemExpanded>(RefOf(Server::Item{.Id = id, .Itemcode = 100200001}), RefOf(Server::StaticITEM{}));
}

/// Each request as its first unit, then its entries as (item id, count).
using Shape = std::vector<std::pair<std::int64_t, std::vector<std::pair<std::string, std::int64_t>>>>;

// Also checks, on the way, that every request carries the total of the whole batch and that each
// entry's item data belongs to its id.
Shape ShapeOf(const std::vector<Server::MultiOpenRequest>& requests, std::int64_t total) {
    Shape shape;
    for (const auto& request : requests) {
        EXPECT_EQ(request.Progress.Total, total);
        // The binding refers to the element just appended. The next append may move it, so its
        // entries are filled within the same pass.
        auto& [current, entries] =
            shape.emplace_back(request.Progress.Current, decltype(shape)::value_type::second_type());
        for (const auto& entry : request.Items) {
            EXPECT_EQ(entry.ItemData->Id, entry.ItemId);
            entries.emplace_back(entry.ItemId, entry.Count);
        }
    }
    return shape;
}

TEST(MultiOpenRequests, CutTheSelectionInOrderWithoutMergingAcrossRequests) {
    const std::vector items = {Item("A"), Item("B")};
    const ItemQuantities quantities = {{"A", 3}, {"B", 4}};
    struct Case {
        std::int64_t Total;
        std::int64_t Size;
        Shape Expected;
    };
    // With total 7 and size 5, the first request takes 3 of A and 2 of B, and the second starts at
    // unit 5 with B's other 2. A size of 0 means no cutting, and a total of 4 leaves B a single
    // unit.
    const Case cases[] = {
        {7, 5, {{0, {{"A", 3}, {"B", 2}}}, {5, {{"B", 2}}}}},
        {7, 0, {{0, {{"A", 3}, {"B", 4}}}}},
        {7, 9, {{0, {{"A", 3}, {"B", 4}}}}},
        {6, 3, {{0, {{"A", 3}}}, {3, {{"B", 3}}}}},
        {4, 5, {{0, {{"A", 3}, {"B", 1}}}}},
        {3, 1, {{0, {{"A", 1}}}, {1, {{"A", 1}}}, {2, {{"A", 1}}}}},
        {0, 5, {}},
    };
    for (const auto& [total, size, expected] : cases)
        EXPECT_EQ(ShapeOf(GetMultiOpenRequests(items, quantities, total, size), total), expected)
            << "total " << total << ", size " << size;
}

TEST(MultiOpenRequests, SizeOneSendsEveryUnitAlone) {
    const auto requests = GetMultiOpenRequests({Item("A"), Item("B")}, {{"A", 3}, {"B", 4}}, 7, 1);
    ASSERT_EQ(requests.size(), 7u);
    // Units 0 to 2 belong to A and units 3 to 6 to B, each in its own request even when the item
    // stays the same.
    for (std::size_t index = 0; index < requests.size(); ++index) {
        EXPECT_EQ(requests[index].Progress.Current, static_cast<std::int64_t>(index));
        EXPECT_EQ(requests[index].Items.at(0).ItemId, index < 3 ? "A" : "B");
    }
}

TEST(MultiOpenRequests, AnItemWithoutAQuantityGivesNoUnits) {
    // A is skipped without using up a position, so B starts at unit 0.
    EXPECT_EQ(ShapeOf(GetMultiOpenRequests({Item("A"), Item("B")}, {{"B", 2}}, 2, 5), 2), (Shape{{0, {{"B", 2}}}}));
}

TEST(MultiOpenRequests, FixedCurrencyPacksGoOneRequestEachCappedByTheTotal) {
    const std::vector items = {Item("A"), Item("B")};
    // Here Current stays 0 in both requests instead of counting on.
    EXPECT_EQ(ShapeOf(GetMultiOpenRequestsForStaticCurrency(items, {{"A", 2}, {"B", 3}}, 5), 5),
              (Shape{{0, {{"A", 2}}}, {0, {{"B", 3}}}}));
    // The total caps each item on its own, not their sum: A drops from 4 to 3, and B still sends
    // its full 3.
    EXPECT_EQ(ShapeOf(GetMultiOpenRequestsForStaticCurrency(items, {{"A", 4}, {"B", 3}}, 3), 3),
              (Shape{{0, {{"A", 3}}}, {0, {{"B", 3}}}}));
}

} // namespace
} // namespace VEXO::Game
