/*
 * Exercises the ranked-mode rules at two levels. Plain tests call the division ladders, the
 * season-turn screens and the progress graph directly with literal values. The fixture tests
 * dispatch actions into a store registry and read back the state, the selectors and the requests
 * that a scripted server received. There the order of actions matters, because selectors combine
 * what earlier actions left in the state, and skipped time decides whether a request goes out
 * again.
 */
#include "Game/Handlers/Rank/ManagerModeMatchSeasonHandler.h"
#include "Game/Store/Rank/RankActions.h"
#include "Game/Store/Rank/RankFlow.h"
#include "Game/Store/Season/SeasonActions.h"
#include "Game/Store/Season/SeasonState.h"
#include "Game/Store/Season/SeasonStateSelectors.h"
#include "Game/Store/StaticData/StaticDataActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/RankedFantasyManagerMode/Progress/RankGraph.h"
#include "Server/ErrorCodes.h"
#include "tests/Support/ClubTest.h"

#include <set>

namespace VEXO::Tests {
namespace {

using namespace Game;
using enum RankDivisions;

TEST(RankRules, TheLaddersHaveEnds) {
    EXPECT_EQ(RankHandler::GetNextDivision(DivisionUnrated), DivisionAmateurThree);
    EXPECT_EQ(RankHandler::GetNextDivision(DivisionWorldClassOne), DivisionChallengeThree);
    // The top of a ladder has no next step, and a code that stands for no rung has no index. Both
    // come back empty instead of as a neighbouring division.
    EXPECT_FALSE(RankHandler::GetNextDivision(DivisionSuperChampions));
    EXPECT_FALSE(RankHandler::GetDivisionIndex(RankHandler::PlacementInProgressCode));
    EXPECT_FALSE(RankHandler::GetNextClubDivision(ClubRankDivision::ClubRankDivision50));
    EXPECT_FALSE(RankHandler::GetClubRankDivisionIndex(10015));
    EXPECT_EQ(RankHandler::GetClubRankDivisionIndex(10100), 9);
    // The last digits after the four of the year are the season's number, so 202412 splits into
    // 2024 and 12, and 20252 would be season 2 of 2025. A number too short to hold a year gives
    // the default label.
    EXPECT_EQ(RankHandler::GetSeasonYearAndNumber(202412), (SeasonLabel{2024, 12}));
    EXPECT_EQ(RankHandler::GetSeasonYearAndNumber(123), SeasonLabel());
}

TEST(RankRules, TheTurnOfTheSeasonDependsOnWhereTheAccountWasLeft) {
    const auto seasons = MakeRef<GroupRankedManagerSeasonInfoExpanded>(ParseJson<Ref<Server::SeasonInfo>>(R"({
        "current": {"seasonid": 20252, "start_at": "2025-02-01T00:00:00.000Z", "end_at": "2025-02-28T00:00:00.000Z"},
        "next": {"seasonid": 20253, "start_at": "2025-03-01T00:00:00.000Z"}, "prev": {"seasonid": 20251}})"));
    const DateTime start = DateTime::Utc(2025, 2, 1);
    struct Case {
        const char* Name;
        RankData Rank;
        DateTime Now;
        bool Closes;
        bool Opens;
    };
    // Season 20252 follows 20251 and starts at `start`. The close screen needs a placement in the
    // season just before, not yet closed; an account from 20244 or without a placement has nothing
    // to close and goes straight to the opening. The last case adds a month, reaching March 1,
    // when 20253 starts, so an account still in 20252 is now the one left behind.
    const Case cases[] = {
        {"placed last season", {.SeasonId = 20251, .PlacementResultDivision = 2900}, start, true, false},
        {"too early",
         {.SeasonId = 20251, .IsNewSeason = true, .PlacementResultDivision = 2900},
         start - 1_ms,
         false,
         false},
        {"closed",
         {.SeasonId = 20251, .IsSeasonClosed = true, .IsNewSeason = true, .PlacementResultDivision = 2900},
         start,
         false,
         true},
        {"never placed", {.SeasonId = 20251}, start, false, true},
        {"skipped a season", {.SeasonId = 20244, .PlacementResultDivision = 2900}, start, false, true},
        {"playing", {.SeasonId = 20252, .PlacementResultDivision = 2900}, start, false, false},
        {"overtaken", {.SeasonId = 20252, .PlacementResultDivision = 2900}, start.AddMonths(1), true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        // Each case gets its own copy, since the handler takes a reference-counted rank and the
        // table leaves `Type` unset.
        const auto rank = MakeRef<RankData>(each.Rank);
        rank->Type = "manager";
        EXPECT_EQ(ManagerModeMatchSeasonHandler::ShouldShowOldSeasonCloseScreen(rank, seasons, each.Now), each.Closes);
        EXPECT_EQ(ManagerModeMatchSeasonHandler::ShouldShowNewSeasonOpenScreen(rank, seasons, each.Now), each.Opens);
    }
}

TEST(RankRules, TheGraphKeepsTheVisitedDivisionsInItsRows) {
    const auto windowOf = [](std::vector<std::int64_t> past, std::int64_t current) {
        ManagerModeDivisionHistory history{.CurrentDivision = current};
        // The size is read before the push, so the entries are numbered 0, 1, 2 from the oldest
        // on.
        for (const std::int64_t division : past)
            history.PreviousResults.push_back(
                MakeRef<Server::GroupRankedDivisionChange>(std::ssize(history.PreviousResults), division));
        return UI::RankGraphWindow::Of(history, {2, 4});
    };
    using Points = std::vector<UI::GraphPoint>;
    // A current division without any past result draws nothing, not even a single point.
    EXPECT_TRUE(windowOf({}, 2800).Points.empty());
    EXPECT_EQ(windowOf({900}, 900).Points, (Points{{0, 4}, {1, 4}}));

    // Three past divisions and the current one make four, but a width of 2 spans only three
    // points, so 3100 drops out and the lowest round index becomes 1. The rows count up from the
    // lowest division still visible: 2800 has ladder index 3 and takes row 0, 2700 row 1 and 2600
    // row 2.
    const auto window = windowOf({3100, 2800, 2600}, 2700);
    EXPECT_EQ(window.Points, (Points{{0, 0}, {1, 2}, {2, 1}}));
    EXPECT_EQ(window.LowestGraphDivisionIndex, 3);
    EXPECT_EQ(window.LowestGraphRoundIndex, 1);
}

class RankFlowTest : public ClubTest {
protected:
    // The last segment is the `Sequenceid` of the leaderboard already held, which the last request
    // of the leaderboard test spells out.
    static constexpr auto Board = "GET /groupranked/managerleague/champions/top100/{held}";

    RankFlowTest() {
        registry.RegisterStores<RankState>();
        registry.RegisterFlows<RankFlow>();
        SignIn();
    }
};

TEST_F(RankFlowTest, ALeaderboardIsAskedForAgainOnlyWhenANewOneIsDue) {
    // Only the first request is refused. The refusal must count as an answer: the second action
    // sends nothing, and no error is reported.
    server.Refuse(Board, Sandbox::Refusal(Server::ErrorCodeGameServer::CHAMPION_LEADERBOARD_DUPLICATE_QUERY), 1);
    Do(RequestManagerRankingInformationAction{});
    Do(RequestManagerRankingInformationAction{});
    EXPECT_EQ(server.Requests(Board).size(), 1);
    EXPECT_TRUE(apiErrors.empty());

    Skip(3_min);
    Do(RequestManagerRankingInformationAction{});
    // The request after three minutes succeeds, and its leaderboard suppresses the next action
    // just as the refusal did. Its id is kept to recognise the later request that must carry it.
    const auto held = StateOf<RankState>().ManagerModeRankingInformation->Sequenceid.value();
    Do(RequestManagerRankingInformationAction{});
    EXPECT_EQ(server.Requests(Board).size(), 2);

    Skip(13_min);
    Do(RequestManagerRankingInformationAction{});
    EXPECT_EQ(server.Requests("GET /groupranked/managerleague/champions/top100/" + std::to_string(held)).size(), 1);
}

TEST_F(RankFlowTest, AnUnratedModeIsNeverTheHighest) {
    const auto league = [](std::int64_t division) {
        return MakeRef<Server::GroupRankedLeague>(Server::GroupRankedLeague{.Division = division});
    };
    Do(RankedLeagueReceivedDataAction{league(0)});
    Do(RankedLeagueManagerReceivedDataAction{league(2300)});
    // Still empty although the manager mode has a division, because the 2VS2 league has not
    // arrived yet.
    EXPECT_FALSE(RankSelectors::SelectHighestRank(registry).Current());
    Do(RankedLeague2VS2ReceivedDataAction{league(2300)});
    // Division 0 is left out although it is the smallest number, and the tie at 2300 goes to the
    // manager mode.
    EXPECT_EQ(RankSelectors::SelectHighestRank(registry).Current().value()->Type, "manager");
}

TEST_F(RankFlowTest, RewardTablesAreBracketedAndNameTheOutcomeThatPays) {
    const auto& tables = StateOf<StaticDataState>();
    // Reward group 1 with a current ranking of 11 and a best of 10. The two fall on either side of
    // a bracket border: 10 belongs to the third bracket and 11 opens the fourth, so the two flags
    // must land on different rows.
    const auto brackets =
        SeasonStateSelectors::GetSeasonRankRewards(1, tables.GroupRankTableManageModeSeasonRewardRank, 11, 10);
    ASSERT_EQ(brackets.size(), 5);
    EXPECT_TRUE(brackets[2].IsHighest && !brackets[2].IsCurrent);
    EXPECT_TRUE(brackets[3].IsCurrent);
    EXPECT_EQ(brackets[3].Low, 11);

    // `tables` is a const reference, but the tables hang off shared references, so this edit
    // reaches the collector below. Without a promotion count, the first outcome listed for 1000
    // has to be staying.
    tables.GroupRankTableManageModeDivisionConclusionReward->at("1000")->Promotion->Count1.reset();
    const auto rewards = SeasonStateSelectors::CollectSeasonEndRewards(
        {{"800", 0.5}, {"900", 1.5}, {"1000", 8}, {"3100", 90}}, tables.GroupRankTableManageModeChampionsMatchWinReward,
        tables.GroupRankTableManageModeChampionsLeague, tables.GroupRankTableManageModeDivisionConclusionReward);
    ASSERT_EQ(rewards.size(), 18);
    EXPECT_EQ(rewards[1].FromRanking, 11);
    EXPECT_EQ(rewards[1].Rewards.size(), 1);
    // The shares are added up from the top division down: 0.5 + 1.5 + 8 = 10.
    EXPECT_FLOAT_EQ(rewards[2].Ratio.value(), 10);
    EXPECT_EQ(rewards[2].Rewards.at(0).Outcome, RankedCycleResult::Stay);

    // A division that the reward group leaves out gets no rewards at all, which differs from an empty list.
    auto& group = tables.GroupRankTableManageModeSeasonRewardDivision->begin()->second;
    // The table is keyed by text while the collector takes the group as a number, hence the
    // conversion in the call.
    const std::string groupKey = tables.GroupRankTableManageModeSeasonRewardDivision->begin()->first;
    group.erase("900");
    group.insert_or_assign("1000", std::vector<Ref<Server::StaticItemCount>>());
    const auto divisions = SeasonStateSelectors::CollectSeasonEndDivisionRewards(
        rewards, tables.GroupRankTableManageModeSeasonRewardDivision, std::stoll(groupKey), 1000, 900);
    ASSERT_EQ(divisions.size(), rewards.size());
    // Records the ids that came by, since the checks inside the loop would pass unnoticed if
    // neither 900 nor 1000 appeared.
    std::set<std::int64_t> seen;
    for (const DivisionRewardInfo& division : divisions) {
        const auto id = static_cast<std::int64_t>(division.DivisionId);
        seen.insert(id);
        if (id == 900)
            EXPECT_FALSE(division.RewardItems);
        else if (id == 1000)
            EXPECT_TRUE(division.RewardItems && division.RewardItems->empty());
    }
    EXPECT_TRUE(seen.contains(900) && seen.contains(1000));
}

// The rewards screen lays its rows out afresh, with their entrance, on every value; the item rows that it fetches on
// opening change the static tables around the rank rewards, not the rank rewards themselves.
TEST_F(RankFlowTest, RankRewardsAreLaidOutAgainOnlyWhenWhatTheyShowChanges) {
    registry.RegisterStores<SeasonState>();
    Do(ManagerRankSeasonDataReceivedAction{ParseJson<Ref<Server::SeasonInfo>>(
        R"({"current": {"seasonid": 20252, "rank_reward_group": 1, "start_at": "2025-02-01T00:00:00.000Z",
            "end_at": "2025-02-28T00:00:00.000Z"}})")});
    // Maximum 10 and ranking 11 are the pair used for the brackets above, so the row at index 3 is
    // again the current one.
    Do(RankedLeagueManagerReceivedDataAction{
        MakeRef<Server::GroupRankedLeague>(Server::GroupRankedLeague{.Division = 900, .Maxranking = 10})});
    Do(ManagerModeChampionsStatusReceivedDataAction{
        MakeRef<Server::GroupRankedManagerChampionsStatus>(Server::GroupRankedManagerChampionsStatus{.Ranking = 11})});

    std::vector<std::vector<RankRewardInfo>> shown;
    const auto rows = SeasonStateSelectors::SelectManagerModeSeasonEndRankRewards(registry).Subscribe(
        [&](const std::vector<RankRewardInfo>& brackets) { shown.push_back(brackets); });
    // Subscribing delivers the present value at once, so the count starts at one and not at zero.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].at(3).IsCurrent);

    // Dispatches the item table unchanged. The static data state is touched, yet the subscriber
    // must not be called again.
    Do(ItemsUpdatedAction{StateOf<StaticDataState>().Items});
    EXPECT_EQ(shown.size(), 1);

    // Ranking 1 moves the current mark from the fourth bracket to the first, a visible change that
    // must arrive as exactly one more value.
    Do(ManagerModeChampionsStatusReceivedDataAction{
        MakeRef<Server::GroupRankedManagerChampionsStatus>(Server::GroupRankedManagerChampionsStatus{.Ranking = 1})});
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].at(0).IsCurrent);
}

} // namespace
} // namespace VEXO::Tests
