/*
 * Pins down the order of transfer search results for the rating, position, craft and value
 * columns. Rows builds result rows from short literals, and Sorted orders them by calling a
 * comparer for each pair, then reduces them to Spid and grade so that a failure is easy to read.
 * The first test compares that order with orders written by hand; the second uses it as the
 * reference for Comparers::Sort. The last test covers equality and the text form of a row.
 */
#include "Game/UI/Popups/TransferMarket/SearchResultOrder.h"

#include <array>

#include <gtest/gtest.h>

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

struct Row {
    std::int64_t Spid;
    std::int64_t Grade;
    int Ovr;
    PlayerPosition Position;
    // Stays a string, as on the server player; nullopt is a card without a price.
    std::optional<std::string> Price;
};

std::vector<SearchResultPlayer> Rows(std::initializer_list<Row> rows) {
    std::vector<SearchResultPlayer> made;
    for (const auto& row : rows) {
        auto card = MakeRef<PlayerExpanded>();
        card->ServerPlayer = RefOf(Server::Player{.Spid = row.Spid, .Grade = row.Grade, .BasePrice = row.Price});
        auto databaseRow = MakeRef<SQLite::PlayerLp>();
        // Every card has ST as its own position, whatever position its row shows. That is what a
        // row with a group position falls back to.
        databaseRow->PreferredPosition1 = static_cast<int>(PlayerPosition::ST);
        card->DatabasePlayer = databaseRow;
        // Cards of one Spid share this Id even at different grades: 100000001 gives 1 for both of
        // its rows.
        card->Id = row.Spid % 1000000;
        made.push_back({.Player = card, .Position = row.Position, .Ovr = row.Ovr});
    }
    return made;
}

std::vector<std::pair<std::int64_t, std::int64_t>>
Sorted(std::vector<SearchResultPlayer> rows, const SearchResultOrder::Comparers& comparers, bool ascending) {
    const auto& compare = ascending ? comparers.ComparerAscending : comparers.ComparerDescending;
    // The comparers return a negative, zero or positive number, so "less than zero" makes them a
    // sort predicate. The sort must be stable, since rows that compare equal have to keep their
    // input order for the comparison with Comparers::Sort.
    std::ranges::stable_sort(rows, [&](const auto& left, const auto& right) { return compare(left, right) < 0; });
    std::vector<std::pair<std::int64_t, std::int64_t>> keys;
    for (const auto& row : rows)
        keys.emplace_back(row.Player->SpId(), row.Player->Grade());
    return keys;
}

TEST(SearchResultOrder, KeysTurnButTheirTieBreaksDoNot) {
    using enum PlayerPosition;
    using Keys = std::vector<std::pair<std::int64_t, std::int64_t>>;
    // The two rows rated 80 stand in the input with 100000001 first, yet both rating orders expect
    // 100000002 first. A tie-break decides there, not the input order, and it does not turn with
    // the direction.
    const auto rows = Rows({
        {100000001, 1, 80, CB, "500"},
        {100000002, 1, 80, ST, std::nullopt},
        {100000001, 3, 86, CB, "1200"},
        {100000003, 2, 75, GROUP_FW, "500"},
    });
    struct Case {
        const char* Name;
        SearchResultOrder::Comparers Comparers;
        bool Ascending;
        Keys Expected;
    };
    const Case cases[] = {
        {"ovr up", SearchResultOrder::ByOvr(), true, {{100000003, 2}, {100000002, 1}, {100000001, 1}, {100000001, 3}}},
        {"ovr down",
         SearchResultOrder::ByOvr(),
         false,
         {{100000001, 3}, {100000002, 1}, {100000001, 1}, {100000003, 2}}},
        // A group is no place on the pitch: the card's own position stands in for it.
        {"position",
         SearchResultOrder::ByPosition(),
         true,
         {{100000001, 3}, {100000001, 1}, {100000002, 1}, {100000003, 2}}},
        {"craft first",
         SearchResultOrder::ByCraft(),
         true,
         {{100000001, 3}, {100000003, 2}, {100000002, 1}, {100000001, 1}}},
        // No price sorts as nothing, and equal prices fall back to the rating.
        {"value up",
         SearchResultOrder::ByValue(),
         true,
         {{100000002, 1}, {100000001, 1}, {100000003, 2}, {100000001, 3}}},
    };
    for (const auto& [name, comparers, ascending, expected] : cases)
        EXPECT_EQ(Sorted(rows, comparers, ascending), expected) << name;
}

TEST(SearchResultOrder, ASortByKeysMadeOnceGivesTheOrderOfComparingRowByRow) {
    // Few distinct values, so that every column ties often and the tie-breaks and the stable order decide.
    std::vector<SearchResultPlayer> rows;
    // 7 shares no factor with 60 and 61 is prime, so the sixty rows get distinct mixed values and
    // distinct Spids. Index 1 gives mixed 7: Spid 100000037, grade 2, rating 71, ST and price
    // "300". Where mixed divides by 6 the row has no price.
    for (std::int64_t index = 1; index <= 60; ++index) {
        const std::int64_t mixed = index * 7 % 60;
        const auto made =
            Rows({{100000000 + index * 37 % 61, 1 + mixed % 3, 70 + static_cast<int>(mixed % 3),
                   std::array{PlayerPosition::CB, PlayerPosition::ST, PlayerPosition::GROUP_FW}[mixed % 3],
                   mixed % 6 ? std::optional<std::string>(std::to_string(100 * (mixed % 4))) : std::nullopt}});
        rows.push_back(made.front());
    }
    const std::pair<const char*, SearchResultOrder::Comparers> pairs[] = {{"ovr", SearchResultOrder::ByOvr()},
                                                                          {"position", SearchResultOrder::ByPosition()},
                                                                          {"craft", SearchResultOrder::ByCraft()},
                                                                          {"value", SearchResultOrder::ByValue()}};
    for (const auto& [name, pair] : pairs) {
        for (const bool ascending : {true, false}) {
            // Each direction starts again from the unsorted rows; otherwise the order left by the
            // previous sort would leak into the ties.
            auto keyed = rows;
            // The flag of Sort asks for the reversed order, hence the negation.
            pair.Sort(keyed, !ascending);
            std::vector<std::pair<std::int64_t, std::int64_t>> keys;
            for (const auto& row : keyed)
                keys.emplace_back(row.Player->SpId(), row.Player->Grade());
            EXPECT_EQ(keys, Sorted(rows, pair, ascending)) << name << (ascending ? "" : ", reversed");
        }
    }
}

TEST(SearchResultOrder, ARowIsEqualToItsCopyAndItsTextNamesEveryField) {
    auto rows = Rows({{101000007, 2, 81, PlayerPosition::CM, "1200"}});
    SearchResultPlayer row = rows.front();
    row.BasePrice = 1200;
    row.IsPlayerInSellOrders = true;
    const SearchResultPlayer copy = row;
    EXPECT_EQ(copy, row);
    SearchResultPlayer otherCard = row;
    // A new card with the same contents: equality must look at the reference, not at what it
    // points to.
    otherCard.Player = MakeRef<PlayerExpanded>(*row.Player);
    EXPECT_NE(otherCard, row) << "the card is compared by identity";
    const std::string text = row.ToString();
    // IsActive is not set in this test, so its "true" comes from the default of the row.
    for (const std::string& field :
         {row.Player->ToString(), std::string("Position: ") + std::to_string(static_cast<int>(PlayerPosition::CM)),
          std::string("Ovr: 81"), std::string("IsActive: true"), std::string("BasePrice: 1200"),
          std::string("IsPlayerInSellOrders: true")})
        EXPECT_NE(text.find(field), std::string::npos) << text << " lacks " << field;
}

} // namespace
} // namespace VEXO::Tests
