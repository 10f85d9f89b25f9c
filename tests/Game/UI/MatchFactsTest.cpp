/*
 * Checks how the numbers of a match become the rows of a two-column comparison, from the live
 * state of a running match and from the record of a finished one. The fixture fills a live state
 * with two line-ups and per-player counts, and its test reads the rows from both sides' point of
 * view. The remaining tests cover the rules beneath: which side comes first, how a finished side's
 * counts are cut to pairs, and how a percentage is rounded.
 */
#include "Game/ConstantData/MatchConstants.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Game/UI/RankedFantasyManagerMode/Facts/MatchFactRows.h"
#include "Server/MatchFactRecords.h"

#include <gtest/gtest.h>

namespace VEXO::Game::UI {
namespace {

using MatchupConstants::AwaySide;
using MatchupConstants::HomeSide;

/// Player 10 plays for both sides; player 12 is on the pitch but the feed has said nothing of him, and player 99,
/// whom the feed reports, is in neither side's line-up.
class MatchFactsTest : public testing::Test {
protected:
    MatchFactsTest() {
        // The two id maps lead from a player to his index on the pitch, and PlayerIndexMap leads
        // back. Player 10 has index 0 at home and 18 away, so his id alone does not tell which
        // side he plays for.
        state.HomeIdMap = {{10, 0}, {11, 1}, {12, 2}};
        state.AwayIdMap = {{10, 18}, {21, 19}};
        state.PlayerIndexMap = {{0, 10}, {1, 11}, {2, 12}, {18, 10}, {19, 21}};
        // The two shares add up to 110 on purpose: a bar measured against their sum would stand at
        // 0.5, one measured against 100 at 0.55.
        state.AdditionalHomeInfo.SidePossessionOverall = 55;
        state.AdditionalAwayInfo.SidePossessionOverall = 55;
        // The counts are keyed by side and player together, which keeps the two entries of player
        // 10 apart.
        state.AdditionalInfo[{HomeSide, 10}] = {.ShotAttempts = 2, .Corners = 2, .PassCompleted = 2, .Tackle = 5};
        state.AdditionalInfo[{HomeSide, 11}] = {
            .YellowCard = 1, .ShotAttempts = 1, .PassAttempts = 3, .Corners = 1, .Goal = 1};
        // Large numbers for a player outside the line-ups, so that counting him would show at
        // once: the home side would have 12 shots instead of 3, 7 fouls instead of 0 and a red
        // card.
        state.AdditionalInfo[{HomeSide, 99}] = {.Foul = 7, .RedCard = 1, .ShotAttempts = 9};
        state.AdditionalInfo[{AwaySide, 10}] = {.YellowCard = 2, .PassAttempts = 12, .Corners = 1, .PassCompleted = 9};
        state.AdditionalInfo[{AwaySide, 21}] = {.Foul = 1, .Tackle = 5};
    }

    MatchupPlayersState state;
};

TEST_F(MatchFactsTest, EachRowComparesTheSidesOverABarFromTheLeader) {
    // Counts are summed over a side before they are compared or divided. At home one player brings
    // the 3 pass attempts and another the 2 completed passes, which gives 66%. The bar of a plain
    // count is the leader's share of both: corners 3 and 1 give 0.75, yellow cards 1 and 2 give
    // 2/3. A tie of 5 and 5 gives 0.5, and 0 and 0 gives an empty bar, not a division by zero.
    const std::vector<MatchFactRow> expected = {
        // A tie leaves the bar to the second column; a percentage is of 100, whatever both sides add up to.
        {"$M_MANAGER_MATCHFACT_POSSESSION", "55%", "55%", 0.55, false},
        {"$M_MANAGER_MATCHFACT_SHOTS", "3", "0", 1, true},
        {"$M_MANAGER_MATCHFACT_SHOTSONTARGET", "0", "0", 0, false},
        // No shot at all is no accuracy.
        {"$M_MANAGER_MATCHFACT_SHOTACCURAY", "33%", "0%", 0.33, true},
        // Rounded down.
        {"$M_MANAGER_MATCHFACT_PASSACCURAY", "66%", "75%", 0.75, false},
        {"$M_MANAGER_MATCHFACT_TAKCLES", "5", "5", 0.5, false},
        {"$M_MANAGER_MATCHFACT_CORNERS", "3", "1", 0.75, true},
        {"$M_MANAGER_MATCHFACT_OFFSIDES", "0", "0", 0, false},
        {"$M_MANAGER_MATCHFACT_FOULS", "0", "1", 1, false},
        {"$M_MANAGER_MATCHFACT_YELLOWCARDS", "1", "2", 2.0 / 3, false},
        {"$M_MANAGER_MATCHFACT_REDCARDS", "0", "0", 0, false},
        {"$M_MANAGER_MATCHFACT_INJURIES", "0", "0", 0, false},
    };
    const std::vector<MatchFactRow> homeFirst = MatchFactRows(state, HomeSide);
    const std::vector<MatchFactRow> awayFirst = MatchFactRows(state, AwaySide);
    // The sizes are asserted first, since the loop indexes both lists by the length of the
    // expected one.
    ASSERT_EQ(homeFirst.size(), expected.size());
    ASSERT_EQ(awayFirst.size(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row) {
        const MatchFactRow& want = expected[row];
        // Puts the label of the row into each failure message from here to the end of the pass.
        SCOPED_TRACE(want.LabelKey);
        EXPECT_EQ(homeFirst[row].LabelKey, want.LabelKey);
        EXPECT_EQ(homeFirst[row].Left, want.Left);
        EXPECT_EQ(homeFirst[row].Right, want.Right);
        EXPECT_DOUBLE_EQ(homeFirst[row].Progress, want.Progress);
        EXPECT_EQ(homeFirst[row].IsToLeft, want.IsToLeft);

        // With the away side first the columns swap, and the bar with them, unless they are level.
        const bool isLevel = want.Left == want.Right;
        // Progress belongs to the leader and not to the left column, so it stays the same when the
        // columns swap; the side it grows from is what turns. A level row keeps IsToLeft false
        // both ways.
        EXPECT_EQ(awayFirst[row].Left, want.Right);
        EXPECT_EQ(awayFirst[row].Right, want.Left);
        EXPECT_DOUBLE_EQ(awayFirst[row].Progress, want.Progress);
        EXPECT_EQ(awayFirst[row].IsToLeft, !isLevel && !want.IsToLeft);
    }
}

// With usersFirst false the user's own side makes no difference. The away side comes first in one
// case of the four: when the user's side is asked for and he plays away.
TEST(MatchFactRulesTest, TheUsersSideIsFirstOnlyWhenAskedForAndOtherwiseTheHomeSide) {
    for (const auto& [usersFirst, isUserAtHome, side] :
         {std::tuple{false, true, HomeSide}, {false, false, HomeSide}, {true, true, HomeSide}, {true, false, AwaySide}})
        EXPECT_EQ(FirstColumnSide(usersFirst, isUserAtHome), side) << usersFirst << isUserAtHome;
}

TEST(MatchFactRulesTest, AFinishedMatchsSideTakesTheFirstTwoOfEachCountAndAMissingOneIsZero) {
    // Three shots entries, one passes entry and no cards cover a list that is too long, one that
    // is too short and an empty one. They become {9, 4}, {20, 0} and the default pair, which the
    // expected value leaves unnamed.
    const Server::MobileManagerMatchFactSide side{
        .Shots = {9, 4, 1}, .Shotsongoal = 4, .Passes = {20}, .Possession = 61, .Cards = {}, .Injury = 2};
    const MobileManagerMatchFactData facts = CreateSideDataFromFacts(side);
    EXPECT_EQ(facts, (MobileManagerMatchFactData{
                         .Shotsongoal = 4, .Possession = 61, .Injury = 2, .Shots = {9, 4}, .Passes = {20, 0}}));
    // An empty second side reads as 0%. The bar is 0.61 because possession is measured against
    // 100; as a share of both sides it would be full.
    EXPECT_EQ(MatchFactRows(facts, {}).at(0),
              (MatchFactRow{"$M_MANAGER_MATCHFACT_POSSESSION", "61%", "0%", 0.61, true}));
}

// 29 of 50 is exactly 58, but dividing first in floating point can land just below it and round
// down to 57. In the last case 29,999,999 times 100 does not fit in 32 bits, and the result must
// stay 99 although it is almost 100. No attempts give 0, even with 4 completed.
TEST(MatchFactRulesTest, APercentageIsTheWholePercentRoundedDown) {
    for (const auto& [attempted, completed, percent] : {std::tuple{3, 2, 66},
                                                        {3, 1, 33},
                                                        {1, 1, 100},
                                                        {100, 53, 53},
                                                        {50, 29, 58},
                                                        {100, 59, 59},
                                                        {0, 0, 0},
                                                        {0, 4, 0},
                                                        {30'000'000, 29'999'999, 99}})
        EXPECT_EQ(CalculatePercent(attempted, completed), percent) << completed << " of " << attempted;
}

} // namespace
} // namespace VEXO::Game::UI
