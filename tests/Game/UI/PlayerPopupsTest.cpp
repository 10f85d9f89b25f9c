#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/UI/PlayerComparison/PlayerCompareRows.h"
#include "Game/UI/PlayerInformation/PlayerInfoConfig.h"
#include "Game/UI/PlayerInformation/TeamColorChoices.h"
#include "Game/UI/PlayerRelease/PlayerReleaseSorting.h"

#include <gmock/gmock.h>

#include <numeric>

namespace VEXO::Game::UI {
namespace {

using enum PlayerPosition;
using PlayerAttributeId::Finishing, PlayerAttributeId::SprintSpeed, PlayerAttributeId::GoalkeeperDiving,
    PlayerAttributeId::GoalkeeperHandling, PlayerAttributeId::GoalkeeperKicking, PlayerAttributeId::GoalkeeperReflexes,
    PlayerAttributeId::GoalkeeperPositioning;
using testing::ElementsAre;

TEST(PlayerInfoConfigTest, ColoursValuesByTensAndListsTheAttributesOfEveryPosition) {
    const PlayerInfoConfig config(Json::Parse(R"({
        "attributeColors": ["#000000", "#111111", "#222222"],
        "positionsToDisplay": ["ST", "GK"],
        "playerAttributesOrders": [{"positions": ["ST", "CF"], "attributes": ["Finishing", "SprintSpeed"]}]
    })"));
    for (const auto& [value, band] :
         {std::pair{0, "#000000"}, {9, "#000000"}, {10, "#111111"}, {29, "#222222"}, {150, "#222222"}})
        EXPECT_EQ(config.GetAttributeValueColor(value), Color::Parse(band)) << value;
    EXPECT_THAT(config.GetPlayerAttributesForPosition(CF), ElementsAre(Finishing, SprintSpeed));
    EXPECT_THROW(config.GetPlayerAttributesForPosition(GK), KeyNotFoundError);
    EXPECT_THAT(config.PositionsToDisplay(), ElementsAre(ST, GK));

    // The game's own file covers every preferred position that a card can have.
    for (int position = 0; position <= static_cast<int>(LW); ++position)
        EXPECT_NO_THROW(PlayerInfoConfig::Default().GetPlayerAttributesForPosition(PlayerPosition(position)));
}

TEST(PlayerInfoConfigTest, AGoalkeeperListsTheGoalkeepingAttributesFirst) {
    const auto keeper = PlayerInfoConfig::GetOvrAttributes(GK);
    const auto field = PlayerInfoConfig::GetOvrAttributes(ST);
    ASSERT_EQ(keeper.size(), 34);
    ASSERT_EQ(field.size(), 34);
    EXPECT_THAT(std::vector(keeper.begin(), keeper.begin() + 6),
                ElementsAre(GoalkeeperDiving, GoalkeeperHandling, GoalkeeperKicking, GoalkeeperReflexes,
                            GoalkeeperPositioning, SprintSpeed));
    EXPECT_EQ(field.front(), SprintSpeed);
    EXPECT_EQ(field.back(), GoalkeeperPositioning);
}

TEST(TeamColorChoicesTest, APreviewedBoostSelectsTheButtonOfThatValue) {
    // The table need not run 1, 2, 3: the button is found by its value, not by the value as an index.
    const TeamColorChoices choices({2, 5, 9});
    ASSERT_EQ(choices.Count(), 5);
    const std::vector<std::pair<std::optional<std::int64_t>, std::optional<std::size_t>>> cases = {
        {std::nullopt, 4}, {0, 0}, {2, 1}, {5, 2}, {9, 3}, {3, std::nullopt}};
    for (const auto& [boost, index] : cases) {
        EXPECT_EQ(choices.IndexOf(boost), index) << boost.value_or(-1);
        if (index)
            EXPECT_EQ(choices.OverrideOf(*index), boost) << "Confirming again keeps the boost";
    }
    EXPECT_THROW(choices.OverrideOf(5), ArgumentError);
}

TEST(PlayerCompareRowsTest, OnlyTheSideThatIsAheadShowsItsMargin) {
    const Color color = Color::Parse("#FFFFFF").value();
    for (const auto& [left, right, leftMargin, rightMargin] :
         {std::tuple{85, 80, "5", ""}, {80, 85, "", "5"}, {80, 80, "", ""}}) {
        const PlayerCompareScrollItemData data(left, right, color, color);
        EXPECT_EQ(MarginText(data.LeftDiff).value_or(""), leftMargin);
        EXPECT_EQ(MarginText(data.RightDiff).value_or(""), rightMargin);
    }
}

namespace Release = PlayerRelease;

Release::ReleaseEntry MakeEntry(std::int64_t person, int ovr, std::int64_t salary, std::int64_t grade,
                                std::optional<std::string> price = {}, PlayerPosition position = RESERVE) {
    SQLite::PlayerLp row;
    row.PreferredPosition1 = static_cast<int>(ST);
    row.Salary = salary;
    const auto record = RefOf(Server::Player{.Id = "card" + std::to_string(person),
                                             .State = "reserve",
                                             .Spid = 300'000'000 + person,
                                             .Grade = grade,
                                             .Level = 1,
                                             .BasePrice = std::move(price)});
    const auto card =
        PlayersHandler::ConvertDatabaseAndServerPlayerToExpanded(record, RefOf(row), record->Id, {}, {}, 0, person);
    return Release::ReleaseEntry::Of(card, position, ovr, salary * 100);
}

/// The people of `entries` in the order that `comparer` gives the places of `order`.
std::vector<std::int64_t> Ids(std::vector<Release::ReleaseEntry> entries, Release::Comparer comparer,
                              std::vector<std::uint32_t> order = {}) {
    if (order.empty()) {
        order.resize(entries.size());
        std::iota(order.begin(), order.end(), std::uint32_t{0});
    }
    Release::SortPlaces(order, entries, comparer);
    std::vector<std::int64_t> ids;
    for (const std::uint32_t place : order)
        ids.push_back(entries.at(place).Id);
    return ids;
}

TEST(PlayerReleaseSortingTest, EachOrderBreaksItsTiesAsTheReleaseListDoes) {
    const std::vector<Release::ReleaseEntry> entries = {MakeEntry(1, 80, 20, 3, "900"), MakeEntry(2, 80, 10, 1, "1000"),
                                                        MakeEntry(3, 75, 30, 3), MakeEntry(4, 90, 10, 2, "50", LB)};
    // The weakest first, and of equal ratings the cheaper salary.
    EXPECT_THAT(Ids(entries, Release::PlayerOvrReverseComparer), ElementsAre(3, 2, 1, 4));
    // Ties fall back to the best rating first, then the higher id.
    EXPECT_THAT(Ids(entries, Release::PlayerCraftReverseComparer), ElementsAre(2, 4, 1, 3));
    // A price is a number of any length, and a missing one counts 0.
    EXPECT_THAT(Ids(entries, Release::PlayerValueReverseComparer), ElementsAre(3, 4, 1, 2));
    EXPECT_THAT(Ids(entries, Release::PlayerAwardReverseComparer), ElementsAre(4, 2, 1, 3));
    EXPECT_THAT(Ids(entries, Release::PlayerDefaultReverseComparer), ElementsAre(4, 2, 1, 3));
}

TEST(PlayerReleaseSortingTest, CardsThatAnOrderTiesKeepTheOrderThatTheListShowedThemIn) {
    // Two cards of one person, alike in all that the orders read, and a third that each order tells apart.
    const std::vector<Release::ReleaseEntry> entries = {MakeEntry(7, 80, 20, 2, "500"), MakeEntry(5, 70, 20, 2, "500"),
                                                        MakeEntry(7, 80, 20, 2, "500")};
    // As the list showed them after an earlier order, the card that it was opened from moved to the top.
    const std::vector<std::uint32_t> shown = {2, 1, 0};
    for (const Release::Comparer comparer :
         {Release::PlayerDefaultReverseComparer, Release::PlayerOvrReverseComparer, Release::PlayerCraftReverseComparer,
          Release::PlayerValueReverseComparer, Release::PlayerAwardReverseComparer}) {
        std::vector<std::uint32_t> order = shown;
        std::vector<Release::ReleaseEntry> sorted = entries;
        Release::SortPlaces(order, sorted, comparer);
        EXPECT_LT(std::ranges::find(order, 2), std::ranges::find(order, 0)) << "The one shown first stays first";
    }
    // The value order works out the values that it reads, a price beyond 64 bits included.
    const std::vector<Release::ReleaseEntry> priced = {MakeEntry(1, 80, 20, 2, "123456789012345678901234567890"),
                                                       MakeEntry(2, 80, 20, 2, "9")};
    EXPECT_THAT(Ids(priced, Release::PlayerValueReverseComparer), ElementsAre(2, 1));
}

} // namespace
} // namespace VEXO::Game::UI
