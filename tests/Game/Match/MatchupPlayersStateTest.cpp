/*
 * Feeds the players' state with the match feed's events through a real store registry and checks
 * what it keeps. A configuration comes first and ties each index to a player id and a side;
 * statistics then name their player by that index and are stored under side and id. Possession is
 * kept per side and needs no configuration. Closing the facts screen empties it all for the next
 * match.
 */
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Core/Store/StoreRegistry.h"
#include "Game/Store/ManagerModeMatch/FeEventActions.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchActions.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

#include <numeric>

namespace VEXO::Game {
namespace {

using testing::IsEmpty;

class MatchupPlayersStateTest : public Tests::EngineTest {
protected:
    // The registry member is declared further down, yet it is ready here, since members are
    // initialised before the constructor's body runs.
    MatchupPlayersStateTest() { registry.RegisterStores<MatchupPlayersState>(); }

    const MatchupPlayersState& State() const { return registry.GetState<MatchupPlayersState>(); }

    /// The feed's list of player ids: its place in it is a player's index.
    void Configure(std::vector<std::int32_t> ids) {
        Q7FeEventMatchEventConfigData config;
        config.PlayerDbIds = RefOf(std::move(ids));
        registry.Dispatch(Q7FeEventConfigDataReceivedAction{config});
    }
    /// The feed's numbering from `first`: 0 to 17 are at home, the rest away.
    void ConfigureCount(int count, std::int32_t first = 100) {
        std::vector<std::int32_t> ids(count);
        // With the default start, the id is the index plus 100: index 17 holds 117, the last at
        // home, and index 18 holds 118, the first away.
        std::iota(ids.begin(), ids.end(), first);
        Configure(std::move(ids));
    }

    // The index counts through the whole list and not within the side, so the first away player is
    // 18 and not 0. The value is the player's total so far.
    void Goal(int side, int index, int value) {
        Q7FeEventPlayerEventGoal event;
        event.Side = side;
        event.IndexOfPlayerDbId = index;
        event.Value = value;
        registry.Dispatch(Q7FeEventPlayerGoalReceivedAction{event});
    }
    void Possession(int side, int percent) {
        Q7FeEventTeamEventPossessionOverall event;
        event.Side = side;
        event.PossessionOverall = percent;
        registry.Dispatch(Q7FeEventTeamPossessionOverallReceivedAction{event});
    }

    Core::Store::StoreRegistry& registry = Core::ServiceLocator::Emplace<Core::Store::StoreRegistry>();
};

TEST_F(MatchupPlayersStateTest, TheConfigurationPutsEighteenAtHomeAndTheRestAway) {
    ConfigureCount(36);
    EXPECT_EQ(State().HomeIdMap.size(), 18);
    // The side maps lead from id to index and PlayerIndexMap from index to id. Away indices go on
    // from 18 instead of starting again.
    EXPECT_EQ(State().HomeIdMap.at(117), 17);
    EXPECT_EQ(State().AwayIdMap.size(), 18);
    EXPECT_EQ(State().AwayIdMap.at(118), 18);
    EXPECT_EQ(State().PlayerIndexMap.at(35), 135);

    // A shorter list is the home side's alone, and replaces the longer one.
    ConfigureCount(11);
    EXPECT_EQ(State().HomeIdMap.size(), 11);
    EXPECT_THAT(State().AwayIdMap, IsEmpty());
    EXPECT_EQ(State().PlayerIndexMap.size(), 11);
}

TEST_F(MatchupPlayersStateTest, AStatisticReplacesTheLastValueOfThatSidesPlayer) {
    // Both users field the same person: at home at index 0, away at index 18.
    std::vector<std::int32_t> ids(19, 0);
    // Nineteen entries are the shortest list that reaches an away player. The shared id 7 shows
    // that the side is part of what a statistic is stored under.
    ids[0] = ids[18] = 7;
    Configure(ids);

    Goal(0, 0, 1);
    const PlayersInMatchInfo first = State().InfoOf(0, 7);
    EXPECT_EQ(first.Goal, 1);
    EXPECT_EQ(first.Rating, 1) << "a new entry starts from the feed's defaults";
    EXPECT_EQ(first.ShotAttempts, 0);

    Goal(0, 0, 2);
    Goal(1, 18, 1);
    // Totals of 1 and then 2 leave 2; adding them would give 3.
    EXPECT_EQ(State().InfoOf(0, 7).Goal, 2) << "the feed sends totals, which are not to be added up";
    EXPECT_EQ(State().InfoOf(1, 7).Goal, 1);

    // A later configuration renumbers the players, and keeps what they have done.
    ConfigureCount(20);
    // The new list holds ids 100 to 119 and no longer has player 7, whose goals are still found
    // because they are not stored by index.
    EXPECT_EQ(State().InfoOf(0, 7).Goal, 2);
    EXPECT_EQ(State().InfoOf(1, 7).Goal, 1);
}

TEST_F(MatchupPlayersStateTest, AStatisticOfAnUnknownIndexCountsForNobody) {
    // No configuration has arrived yet, so every index is unknown.
    Goal(0, 3, 1);
    EXPECT_EQ(TakeLogs("not present"), 1);
    ConfigureCount(11);
    // Eleven players take up indices 0 to 10, which makes 11 the first one past the end. It is
    // logged and leaves no entry behind.
    Goal(1, 11, 1);
    EXPECT_EQ(TakeLogs("not present"), 1);
    EXPECT_THAT(State().AdditionalInfo, IsEmpty());
}

TEST_F(MatchupPlayersStateTest, PossessionOfAnySideButTheHomeSideIsTheAwaySides) {
    Possession(0, 55);
    EXPECT_EQ(State().AdditionalHomeInfo.SidePossessionOverall, 55);
    EXPECT_EQ(State().AdditionalAwayInfo.SidePossessionOverall, 0);
    // Side 7 stands for any value other than 0. The home figure must stay at 55, as each event
    // sets one side alone.
    Possession(7, 45);
    EXPECT_EQ(State().AdditionalHomeInfo.SidePossessionOverall, 55);
    EXPECT_EQ(State().AdditionalAwayInfo.SidePossessionOverall, 45);
}

TEST_F(MatchupPlayersStateTest, ClosingTheFactsForgetsTheMatch) {
    registry.Dispatch(MatchInformationProcessedAction{.IsPlayerHomeTeam = true});
    ConfigureCount(36);
    Goal(0, 0, 1);
    Possession(1, 60);
    // Makes sure the flag was set at all, since otherwise finding it false after the closing would
    // prove nothing.
    ASSERT_TRUE(State().DataProcessed);

    registry.Dispatch(ManagerModeMatchFactsAndRewardsScreenClosedAction{});
    EXPECT_FALSE(State().DataProcessed);
    EXPECT_FALSE(State().IsPlayerHomeTeam);
    EXPECT_THAT(State().PlayerIndexMap, IsEmpty());
    EXPECT_THAT(State().HomeIdMap, IsEmpty());
    EXPECT_THAT(State().AdditionalInfo, IsEmpty());
    EXPECT_EQ(State().AdditionalAwayInfo.SidePossessionOverall, 0);
}

} // namespace
} // namespace VEXO::Game
