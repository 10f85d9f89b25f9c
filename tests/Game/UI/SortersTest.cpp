/*
 * Tests list sorting at two levels: the SortByKeys helper on plain pairs, and the sorter row of
 * the player list through taps on a page. The page test hands the sorters a callback that sorts
 * its own rows again, then compares the resulting order with the direction that the tapped sorter
 * shows.
 */
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/UI/PlayerManagement/PlayerManagementSorters.h"
#include "tests/Support/Journey.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

// The price is a string on the server record, and the card is made by PlayersHandler from that
// record and a minimal database row.
PlayerManagementScrollItemContent RowOf(std::int64_t id, int ovr, std::int64_t grade, std::string price) {
    SQLite::PlayerLp row;
    row.PreferredPosition1 = static_cast<int>(PlayerPosition::ST);
    const auto record = RefOf(
        Server::Player{.Id = std::to_string(id), .State = "registered", .Spid = 300'000'000 + id, .Grade = grade});
    record->BasePrice = std::move(price);
    const auto card = PlayersHandler::ConvertDatabaseAndServerPlayerToExpanded(record, RefOf(row), "", {}, {}, 0, id);
    return {.Player = card, .Position = PlayerPosition::CANDIDATE, .Ovr = ovr};
}

TEST(SortByKeys, MakesEachKeyOnceAndKeepsTheOrderOfEqualKeys) {
    // Pairs of a key and a tag: sixty items on five keys, so that most of them tie.
    std::vector<std::pair<int, int>> items;
    // The keys run 0, 2, 4, 1, 3 and repeat, so each has twelve items. The tag tells them apart:
    // (2, 1) must stay ahead of (2, 6) in either direction.
    for (int tag = 0; tag < 60; ++tag)
        items.emplace_back(tag * 7 % 5, tag);
    for (const auto compare : {&LesserFirst<int>, &GreaterFirst<int>}) {
        auto expected = items;
        std::ranges::stable_sort(expected, [&](const auto& x, const auto& y) { return compare(x.first, y.first) < 0; });
        auto sorted = items;
        int keysMade = 0;
        SortByKeys(
            sorted,
            [&](const std::pair<int, int>& item) {
                ++keysMade;
                return item.first;
            },
            compare);
        EXPECT_EQ(sorted, expected);
        // One key for each item, however many comparisons the sort makes.
        EXPECT_EQ(keysMade, 60);
    }
    std::vector<std::pair<int, int>> none;
    SortByKeys(none, [](const auto& item) { return item.first; }, &LesserFirst<int>);
    EXPECT_TRUE(none.empty());
}

class SortersTest : public Journey {
    void SetUp() override { Launch(); }
};

TEST_F(SortersTest, ThePlayerListsArrowPointsTheWayTheListRuns) {
    const Node row = ShowSource("PlayerManagementSorters { width: 1080; skipLockSorter: true }");
    const auto sorters = row.GetComponent<PlayerManagementSorters>();
    PlayerRows rows = {RowOf(1, 86, 3, "900"), RowOf(2, 94, 1, "100"), RowOf(3, 90, 5, "500")};
    // The callback captures rows by reference, so each tap reorders the vector that the checks
    // below read.
    sorters->Setup([&] { sorters->Sort(rows); });

    struct Column {
        const char* Sorter;
        std::function<std::int64_t(const PlayerManagementScrollItemContent&)> Key;
    };
    // No column holds the same value twice, so a list sorted the wrong way cannot pass. For the
    // rating, a positive direction needs 86, 90, 94 and a negative one 94, 90, 86.
    const Column columns[] = {
        {"ovrSorter", [](const auto& row) { return std::int64_t{row.Ovr}; }},
        {"craftSorter", [](const auto& row) { return row.Player->Grade(); }},
        {"valueSorter", [](const auto& row) { return std::stoll(row.Player->BasePrice().value_or("0")); }},
    };
    for (const auto& [sorter, key] : columns) {
        for (int tap = 0; tap < 2; ++tap) {
            Tap(sorter);
            const int direction = Find(sorter).Get("direction").As<int>();
            // Zero would mean no direction, and the comparison below would then treat it as
            // descending.
            ASSERT_NE(direction, 0) << sorter;
            const auto inOrder = [&](const auto& x, const auto& y) {
                return direction > 0 ? key(x) < key(y) : key(x) > key(y);
            };
            EXPECT_TRUE(std::ranges::is_sorted(rows, inOrder)) << sorter << ", tap " << tap + 1;
        }
    }
}

} // namespace
} // namespace VEXO::Tests
