/*
 * Checks which screens the manager mode opens, and in what order, for a given standing, season and
 * match result. The fixture signs in and sets a calendar; SetLeague and SetExperience then put a
 * situation into the stores, and After dispatches actions and returns the names of the screens
 * requested. The flow under test reads those stores, so the situation has to be set before the
 * action that acts on it. The last test looks at requests to the sandbox server instead of
 * screens.
 */
#include "Game/Navigation/GenericPopups.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchActions.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchFlow.h"
#include "Game/Store/Matchup/LiveMatch.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/Rank/RankActions.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/Season/SeasonActions.h"
#include "Game/Store/Season/SeasonState.h"
#include "sandbox/Matches/PlayLimit.h"
#include "tests/Support/ClubTest.h"

namespace VEXO::Game {
namespace {

using Names = std::vector<std::string>;

constexpr std::int64_t LastSeason = 20251;
constexpr std::int64_t ThisSeason = 20252;
// Serves both as a division and as the placement's result, so a league that carries it twice
// stands where its placement put it.
constexpr std::int64_t Placed = 2500;

class ModeRouting : public Tests::ClubTest {
protected:
    ModeRouting() {
        Core::ServiceLocator::Register(CreateManagerModeLoop());
        registry.RegisterStores<RankState, SeasonState, MatchupState>();
        registry.RegisterFlows<ManagerModeMatchFlow>();
        SignIn();
        // The dates lie so far apart that the current season is running whenever the tests are
        // run.
        const Server::SeasonInfo_Current current{ThisSeason, "2020-01-01T00:00:00.000Z", "2999-01-01T00:00:00.000Z"};
        Do(ManagerRankSeasonDataReceivedAction{
            RefOf(Server::SeasonInfo{.Current = RefOf(current), .Prev = RefOf(Server::SeasonInfo_Prev{LastSeason})})});
    }

    // Takes the league by value because it fills in the divisions itself. One shared result is
    // repeated as many times as matches were played, so a test can rely on their number but not on
    // what they contain.
    void SetLeague(Server::GroupRankedLeague league, int played = 0) {
        league.Divisions = MakeRef<Server::GroupRankedDivisions>();
        league.Divisions->CycleResults.assign(played, MakeRef<Server::MatchResult>());
        Do(ManagerRankUpdatedAction{RankHandler::ParseRankData(league, "manager"), RefOf(league)});
    }

    // Puts in a match whose reward leaves the account at this level and experience after a gain. A
    // gain larger than the experience now held means that a level was passed: 39 after gaining 40
    // is a level-up, while 40 after gaining 40 is not.
    void SetExperience(std::int64_t level, std::int64_t experience, std::int64_t gained) {
        const Server::MatchAccountExperience after{.Addend = gained,
                                                   .Levelinfo = RefOf(Server::LevelInfo{level, experience})};
        const Server::MatchReward reward{RefOf(Server::MatchAccount{RefOf(after)})};
        Do(MatchInformationReceivedAction{RefOf(Server::Match{.Reward = RefOf(reward)})});
    }

    /// The screens that these actions open.
    template <class... Actions>
    Names After(Actions... actions) {
        // Requests from earlier steps are dropped first, so the result covers these actions alone.
        // They are dispatched from left to right.
        screens.Requests.clear();
        (Do(actions), ...);
        return screens.Requests;
    }
};

TEST_F(ModeRouting, LandsWhereTheStandingAndTheCalendarSay) {
    const SeasonDataUpdatedOnClickingManagerModeButtonAction enter;
    // No league has been set yet, so there is nowhere to go.
    EXPECT_EQ(After(enter), Names{});

    SetLeague({.Seasonid = ThisSeason});
    EXPECT_EQ(After(enter), Names{"PlacementMatchDashboardScreen"});
    // Three matches played complete the placement, even with no division given. The same division
    // from last season leads to the season's information instead.
    SetLeague({.Seasonid = ThisSeason}, 3);
    EXPECT_EQ(After(enter), Names{"ManagerModeOwnerRankingScreen"});
    SetLeague({.Seasonid = ThisSeason, .Division = Placed, .PlacementResultDivision = Placed});
    EXPECT_EQ(After(enter), Names{"ManagerModeOwnerRankingScreen"});
    SetLeague({.Seasonid = LastSeason, .Division = Placed, .PlacementResultDivision = Placed});
    EXPECT_EQ(After(enter), Names{"SeasonInformationScreen"});

    // A division that differs from the placement's result opens no screen on entering, yet going
    // back from the pre-match screen still leads to the team's main screen.
    SetLeague({.Seasonid = ThisSeason, .Division = 900, .PlacementResultDivision = Placed});
    EXPECT_EQ(After(enter), Names{});
    EXPECT_EQ(After(ManagerModePreMatchScreenNavigatedBack{}), Names{"FantasyTeamMainScreen"});
}

TEST_F(ModeRouting, ShowsTheResultsInOrderAndALevelUpOnlyOnce) {
    const ManagerModeMatchEndDataReceivedAction end;
    const ManagerModeMatchFactsAndRewardsScreenRequestedAction next;
    SetExperience(2, 40, 40);
    SetLeague({.Seasonid = ThisSeason, .PrevDivision = 0, .Concluded = true});
    EXPECT_EQ(After(end), Names{"MatchFactsAndRewardsScreen"});

    SetExperience(2, 39, 40);
    SetLeague({.Seasonid = ThisSeason, .PrevDivision = Placed, .Concluded = true});
    // Every step opens the next result that applies: level-up, change of league, then the facts.
    // The third request opens nothing, so four actions give three screens.
    EXPECT_EQ(After(end, next, next, next),
              (Names{"OwnerLevelUpScreen", "LeagueRelegationScreen", "MatchFactsAndRewardsScreen"}));

    // After a give-up the popup comes first and holds the results back until it is answered. The
    // reward is still the one that raised the level, but the sequence now starts with the
    // relegation, as the level-up has been shown.
    Do(MatchStateReceivedAction{RefOf(Server::MobileManagerMatchState{"match_end_give_up"})});
    EXPECT_EQ(After(end), Names{"GenericInfoPopup"});
    Answer<GenericInfoPopupConfig>();
    EXPECT_EQ(screens.GetTopScreenName(), "LeagueRelegationScreen");
}

TEST_F(ModeRouting, TheThirdPlacementMatchLeadsToTheGrade) {
    const ManagerModeMatchFactsAndRewardsScreenClosedAction close;
    SetLeague({.Seasonid = ThisSeason}, 2);
    EXPECT_EQ(After(close), Names{"PlacementMatchDashboardScreen"});
    SetLeague({.Seasonid = ThisSeason}, 3);
    EXPECT_EQ(After(close, ManagerModeGradePlacementScreenClosedAction{}),
              (Names{"GradePlacementScreen", "ManagerModeOwnerRankingScreen"}));
    // Counted over the whole test: two matches do not lead to a second request beside that of the
    // third.
    EXPECT_EQ(server.Requests("GET /groupranked/managerleague").size(), 1u);
}

TEST_F(ModeRouting, SkipsTheRankAwardsWhenThereAreNone) {
    SetLeague({.Seasonid = LastSeason, .Newseason = true, .SeasonClose = true, .PlacementResultDivision = Placed});
    // The points decide: 0 skips the awards and 1 shows them. The reward has to be in the store
    // before the button is pressed.
    for (const auto& [points, screen] : {std::pair{0, "SeasonInformationScreen"}, {1, "AwardedRankRewardsScreen"}}) {
        Do(ManagerSeasonRewardDataReceivedAction{
            RefOf(Server::SeasonReward{.Rank = RefOf(Server::SeasonReward_Rank{points})})});
        EXPECT_EQ(After(ManagerModeTierAwardsScreenProceedButtonPressed{}), Names{screen});
    }
}

TEST_F(ModeRouting, AsksForThePlayCountOnlyUnderALimit) {
    // An allowance of -1 means no limit, so there is no count to ask for.
    server.Run([](Sandbox::Backend& host) { Sandbox::PlayLimit::SetAllowance(host, -1); });
    Do(ManagerModeMainScreenOpenedAction{});
    EXPECT_TRUE(server.Requests("GET /match/managermode/count").empty());

    // This route now answers with a play count of 5. The hours are sent as 18 and 6 on purpose, to
    // show that they are stored in ascending order.
    server.AddRoutes([](Sandbox::Routes& routes) {
        routes.Get("/match/managermode/time/reset",
                   [](Sandbox::Call& call) { call.Answer({{"play_count", 5}, {"reset_time", std::vector{18, 6}}}); });
    });
    Do(ManagerModePlacementsScreenOpenedAction{});
    EXPECT_EQ(StateOf<RankState>().ManagerModeResetTime->ResetTimes, (std::vector<std::int64_t>{6, 18}));
    EXPECT_EQ(server.Requests("GET /match/managermode/count").size(), 1u);
    EXPECT_TRUE(apiErrors.empty());

    // A reply that leaves the hours out says nothing of them, where an empty list says there are none.
    for (const bool hasList : {false, true}) {
        // The flag is captured by value in both lambdas, because the inner one is called after the
        // outer has returned.
        server.AddRoutes([hasList](Sandbox::Routes& routes) {
            routes.Get("/match/managermode/time/reset", [hasList](Sandbox::Call& call) {
                call.Answer(hasList ? Json::Parse(R"({"play_count": 5, "reset_time": []})")
                                    : Json::Parse(R"({"play_count": 5})"));
            });
        });
        Do(ManagerModePlacementsScreenOpenedAction{});
        const auto& hours = StateOf<RankState>().ManagerModeResetTime->ResetTimes;
        // The optional keeps the two replies apart: it is unset when the field is missing and
        // holds an empty list when one was sent.
        EXPECT_EQ(hours.has_value(), hasList);
        EXPECT_TRUE(hours.value_or(std::vector<std::int64_t>{}).empty());
    }
}

} // namespace
} // namespace VEXO::Game
