/*
 * Checks how the stored search filters turn into a player query. The first test builds each query
 * twice, once from a TransferMarketState through AddFiltersToQuery and once by calling the query's
 * own methods, and compares the SQL and its parameters. The second runs such queries on the test
 * database to see which players they find. Since SQL text is compared, the order in which filters
 * are added counts as part of the result.
 */
#include "Game/Handlers/TeamColor/TeamColorFilter.h"
#include "Game/Localization/Localization.h"
#include "Game/SQL/Players/PlayersQuery.h"
#include "Game/Store/TransferMarket/TransferMarketSearchFlow.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TestDatabase.h"

#include <set>

namespace VEXO::Tests {
namespace {

using namespace Game;
using Core::ServiceLocator;
using Type = MinMaxFilterType;

class TransferMarketSearchQueryTest : public EngineTest {
protected:
    TransferMarketSearchQueryTest() { ServiceLocator::Emplace<Localization>(); }

    // Both sides of a comparison start from this, so a difference can only come from the filters
    // added afterwards.
    PlayersQuery Query() const { return {{}, rewards, nullptr, false}; }

    PlayersQuery Built(const TransferMarketState& state, const std::string& name = "") const {
        PlayersQuery query = Query();
        TransferMarketSearchFlow::AddFiltersToQuery(query, state, name);
        return query;
    }

    Core::Database::IDatabaseProvider& database = OpenTestDatabase();
    // There are entries for levels 1 and 5 only, the two ends of the range that the rating case
    // filters by.
    CraftRewards rewards = RefOf(CraftRewards::element_type{{"1", RefOf(Server::StaticPLAYERCRAFTREWARD{.Ovr = 3})},
                                                            {"5", RefOf(Server::StaticPLAYERCRAFTREWARD{.Ovr = 9})}});
};

// Each case pairs a change to a fresh state with the calls it should amount to, so a new filter
// needs both halves.
TEST_F(TransferMarketSearchQueryTest, TheStoredFiltersBecomeTheQueryThatTheirCallsWouldBuild) {
    using enum PlayerAttributeId;
    using Setup = std::function<void(TransferMarketState&)>;
    using Expect = std::function<void(PlayersQuery&)>;
    // One position is left out on purpose, because choosing all of them counts as no filter.
    auto allButGoalkeeper = std::set<PlayerPosition>(TransferMarketConstants::SearchPositions.begin(),
                                                     TransferMarketConstants::SearchPositions.end());
    allButGoalkeeper.erase(PlayerPosition::GK);
    // Craft defaults to {1, 1}, since a state in which no level was set still searches at level 1.
    struct Case {
        const char* Name;
        Setup Set;
        Expect Calls;
        FilterRange Craft{1, 1};
    };
    const Case cases[] = {
        {"nothing set", [](auto&) {}, [](auto&) {}},
        {"ovr from 85, grades 1 to 5",
         [](auto& state) {
             // The rating and the level go into one call, and the missing maximum is passed as -1:
             // {85, -1} with {1, 5}.
             state.MinFiltersValues[Type::Ovr] = 85;
             state.MaxFiltersValues[Type::CraftLevel] = 5;
         },
         [](auto& query) { query.AddOvrAndCraftLevelFilter({85, -1}, {1, 5}); },
         {1, 5}},
        {"both ovr bounds cleared, grade 3",
         [](auto& state) {
             // A bound can be stored and yet be empty, which has to count the same as not being
             // stored. With no rating to filter by, level 3 adds nothing to the SQL and is seen
             // only in the query's craft level range, {3, 3}.
             state.MinFiltersValues[Type::Ovr] = std::nullopt;
             state.MaxFiltersValues[Type::Ovr] = std::nullopt;
             state.MinFiltersValues[Type::CraftLevel] = 3;
             state.MaxFiltersValues[Type::CraftLevel] = 3;
         },
         [](auto&) {},
         {3, 3}},
        {"ranges in their order",
         [](auto& state) {
             // The state is filled in the reverse of the order expected below: salary, height,
             // then date of birth. The order of the query must not depend on which filter the user
             // set first.
             state.MaxFiltersValues[Type::DateOfBirth] = 1990;
             state.MinFiltersValues[Type::Salary] = 10;
             state.MinFiltersValues[Type::Height] = 180;
         },
         [](auto& query) {
             query.AddSalaryFilter({10, -1}).AddHeightFilter({180, -1}).AddDateOfBirthFilter({-1, 1990});
         }},
        {"every position but one, a left foot of 5",
         [&](auto& state) {
             state.SelectedSearchPositions = allButGoalkeeper;
             state.MinFiltersValues[Type::FootAbility] = 5;
         },
         [&](auto& query) {
             query.AddPositionFilter({allButGoalkeeper.begin(), allButGoalkeeper.end()}).AddFootFilter(5, -1);
         }},
        {"the later slot of an attribute",
         [](auto& state) {
             // Slots 0 and 2 name the same attribute, and the later one's {70, 90} replaces {80,
             // -1} instead of being merged with it. Slot 1 has no attribute, so its values are
             // left out.
             state.StatFilterSelection = {Finishing, None, Finishing};
             state.StatFilterStatsValues = {{{80, -1}, {-1, -1}, {70, 90}}};
         },
         [](auto& query) { query.AddAttributeFilter({{Finishing, {70, 90}}}); }},
        {"trait 0 alone", [](auto& state) { state.SearchScreenTraitsFilter.SelectedTraitsIds = {-1, 0, -1}; },
         [](auto& query) { query.AddTraitsFilter({-1, 0, -1}); }},
        {"a league without clubs, a nation of a continent",
         [](auto& state) {
             // No clubs are chosen, so the league goes in with an empty list. The nation does not
             // replace its continent: both are passed on.
             state.SearchScreenTeamAndLeagueFilter.SelectedLeagueId = 13;
             state.SearchScreenNationAndContinentFilter.SelectedNationId = 14;
             state.SearchScreenNationAndContinentFilter.SelectedContinentId = 2;
         },
         [](auto& query) { query.AddTeamsAndLeagueFilter({}, 13).AddConfederationNationFilter(2, 14); }},
        {"a continent without a nation, the lowest skill",
         [](auto& state) {
             // Without a nation the call still has to be made, with NoSearchSelection in the
             // nation's place.
             state.SearchScreenNationAndContinentFilter.SelectedContinentId = 3;
             // The lowest skill is a filter like any other value and is not taken for unset.
             state.SkillFilterValue = 1;
         },
         [](auto& query) { query.AddSkillFilter(1).AddConfederationNationFilter(3, NoSearchSelection); }},
        {"classes, body type and skill",
         [](auto& state) {
             state.ClassFilterValue = {300, 301};
             state.BodyTypeFilterValue = BodyTypeFilter::Stocky;
             state.SkillFilterValue = 4;
         },
         [](auto& query) {
             query.AddClassFilter({300, 301}).AddBodyTypeFilter(BodyTypeFilter::Stocky).AddSkillFilter(4);
         }},
    };
    for (const auto& [name, set, calls, craft] : cases) {
        TransferMarketState state;
        set(state);
        PlayersQuery expected = Query();
        // The name goes in before the other filters, because the expected text has to follow the
        // order in which AddFiltersToQuery adds them.
        expected.AddNameFilter("kim");
        calls(expected);
        const PlayersQuery built = Built(state, "kim");
        EXPECT_EQ(built.ToSql().Text, expected.ToSql().Text) << name;
        // Two queries can share their text and differ only in the values bound to it, so the
        // parameters are compared as well.
        EXPECT_EQ(built.ToSql().Parameters, expected.ToSql().Parameters) << name;
        EXPECT_EQ(built.CraftLevelFilterValue(), craft) << name;
    }
}

// Several clubs must widen the search: a player matches by belonging to one of them.
TEST_F(TransferMarketSearchQueryTest, ChosenClubsFindThePlayersOfAnyOfThem) {
    // Ordering by club id one way and then the other yields the lowest and the highest id, so the
    // two clubs are sure to have players without any id being fixed here.
    const auto clubOf = [&](const char* order) {
        return Await(database.GetObjectsByQuery<SQLite::PlayerLp>(
                         std::string("SELECT clubteamid FROM players WHERE blacklistkr!=1 ORDER BY ") + order +
                         " LIMIT 1"))
            .First()
            ->ClubTeamId.value();
    };
    const std::int64_t first = clubOf("clubteamid");
    const std::int64_t second = clubOf("clubteamid DESC");
    // With a single club in the data both ids would be equal, and the comparison of counts below
    // would show nothing.
    ASSERT_NE(first, second);
    const auto count = [&](std::vector<std::int64_t> clubs) {
        TransferMarketState state;
        state.SearchScreenTeamAndLeagueFilter.SelectedTeamsIds = {clubs.begin(), clubs.end()};
        // The limit is set high so that it does not cut the counts, which are only comparable when
        // complete.
        return Await(Built(state).SetLimit(100000).Execute()).size();
    };
    const auto alone = count({first});
    const auto other = count({second});
    EXPECT_GT(alone, 0u);
    EXPECT_GT(other, 0u);
    // With 20 players in one club and 30 in the other, both together must give from 30 to 50.
    // Requiring both clubs at once would fall below that range.
    EXPECT_GE(count({first, second}), std::max(alone, other));
    EXPECT_LE(count({first, second}), alone + other);
}

} // namespace
} // namespace VEXO::Tests
