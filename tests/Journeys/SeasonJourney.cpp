#include "Engine/Scene/LayoutValue.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/Season/SeasonActions.h"
#include "Game/UI/RankedFantasyManagerMode/Progress/PointsBar.h"
#include "Server/ResourceEnums.h"
#include "Server/Static/PresentationRows.h"
#include "sandbox/Endpoints/Profile.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/SeedLadder.h"

#include <atomic>
#include <memory>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace VEXO::Tests {
namespace {

constexpr auto PlaysPath = "manager_mode.mobile.play_count";

class SeasonJourney : public Journey {
protected:
    SeasonJourney() { AdvanceToNextSeason(LocalServer, 72_h); }

    void Seed(const std::string& results) { SeedMatches(LocalServer, SeedClub(LocalServer), results); }

    /// The notice of the opening being found out goes by itself: nothing finds out an opening, and it is let go once
    /// the account's reloads are over.
    void ExpectTheCheckingNoticeGone() {
        EXPECT_TRUE(RunUntil([&] { return !IsShown(Game::UncertainOutcomePopupConfig::PopupName); }, 1_min));
    }

    void EnterMode() {
        EnterHub();
        Tap("playButton");
    }

    /// A season of wins has turned, and its awards have been shown up to the last: the new season opens next.
    void ReachTheLastAward() {
        Seed(std::string(53, 'W'));
        AdvanceToNextSeason(LocalServer);
        EnterMode();
        WaitForScreen("AwardedTierRewardsScreen");
        Tap("proceedButton");
        WaitForScreen("AwardedRankRewardsScreen");
    }

    /// Leaves time for rows to come in and pictures to arrive.
    void Photograph(const std::string& name) {
        Advance(1_s);
        Screenshot(name);
    }
};

// The matches played come in one after another as the page comes into view; the rest stand at once, each in its
// place from the start.
TEST_F(SeasonJourney, PlacementShowsPlayedAndComingMatches) {
    Seed("WD");
    EnterMode();
    std::vector<Node> rows;
    ASSERT_TRUE(RunUntil([&] {
        rows = Node::Canvas().FindAll("face");
        return rows.size() == 3;
    }));
    const auto shown = [&] {
        std::vector<bool> isShown;
        for (const Node& row : rows)
            isShown.push_back(row.IsActive() && row.Alpha() > 0);
        return isShown;
    };
    const float comingY = rows[2].Rect().WorldPosition().Y;
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    ASSERT_TRUE(RunUntil([&]() -> bool { return shown()[0]; }));
    EXPECT_FALSE(shown()[1]) << "the second match comes after the first";
    ASSERT_TRUE(RunUntil([&]() -> bool { return shown()[1]; }));
    EXPECT_EQ(rows[2].Rect().WorldPosition().Y, comingY);

    WaitForScreen("PlacementMatchDashboardScreen");
    WaitForText("3 - 1");
    WaitForText("1 - 1");
    EXPECT_TRUE(ShowsText("Up next"));
    Photograph("PlacementMatchDashboardScreen");
}

TEST_F(SeasonJourney, TheHubCountsThePlacementsThreeMatchesAndThenTheCyclesTen) {
    // How many pips the ranked card shows, and how many of them are lit.
    const auto pips = [this] {
        const auto shown = Find("managerModeCard/matchPips").Children();
        return std::pair(shown.size(),
                         std::ranges::count_if(shown, [](const Node& pip) { return pip.Get("played").ToBool(); }));
    };
    const auto user = EnterHub();
    EXPECT_EQ(pips(), std::pair(std::size_t{3}, 0L)) << "A newcomer's next match is the placement's first.";

    Quit();
    SeedMatches(LocalServer, user, "W");
    EnterHub();
    EXPECT_EQ(pips(), std::pair(std::size_t{3}, 1L));

    Quit();
    SeedMatches(LocalServer, user, "DW WW");
    EnterHub();
    EXPECT_EQ(pips(), std::pair(std::size_t{10}, 2L)) << "Once placed, the ten matches of the cycle are counted.";
}

TEST_F(SeasonJourney, TheVerdictOfThePlacementLeadsToTheDashboard) {
    Seed("WDW");
    SignIn();
    Visit("GradePlacementScreen");
    EXPECT_EQ(TextOf("headline"), "Semi-Pro 3");
    Photograph("GradePlacementScreen");
    Tap("proceedButton");
    WaitForScreen("ManagerModeOwnerRankingScreen");
    EXPECT_TRUE(ShowsText("18 more pts to reach Semi-Pro 2"));
    // The dashboard that the verdict leads to is left by its own back arrow.
    Advance(1_s);
    Tap("backButton");
    WaitForScreen(Game::ScreenNames::FantasyTeamMainScreen);
}

TEST_F(SeasonJourney, TheDashboardLeadsToRankingsAndRewards) {
    Seed("WWW WWWWWWDLLL WWWWWWWLLL WWWWWWWDDL WDLLLLLWLL WWDLWW");
    EnterMode();
    WaitForScreen("ManagerModeOwnerRankingScreen");
    EXPECT_EQ(TextOf("seasonProgressContainer/tierName"), "Pro 3");
    EXPECT_EQ(TextOf("targetLabel"), "5 more pts to reach Pro 2");
    EXPECT_EQ(TextOf("maxPointer/scoreLabel"), "25");
    Photograph("ManagerModeOwnerRankingScreen");

    Tap("stayPointer/button");
    WaitForText("Earn 10 points");
    Photograph("ManagerModeOwnerRankingScreen-PointerHint");
    Drag("contentScroll", {0, 1400});
    EXPECT_EQ(Find("headerContainer").Alpha(), 1);
    // What scrolls under the header that has come down shows neither round its rounded corners nor in a seam below it.
    const Bounds header = Find("headerContainer").Rect().WorldBounds();
    for (const Vector2 inside :
         {Vector2{header.Min.X + 4, header.Max.Y - 4}, Vector2{header.Max.X - 4, header.Max.Y - 4},
          Vector2{header.Min.X + 4, header.Min.Y + 4}, Vector2{header.Max.X - 4, header.Min.Y + 4}})
        EXPECT_EQ(Window.PixelAt(inside).ToHex(), ThemeColor("background").ToHex()) << inside.X << ", " << inside.Y;
    Photograph("ManagerModeOwnerRankingScreen-Graph");

    Tap("rankingTabButton");
    WaitForScreen("ManagerModeChampionRankingsScreen");
    WaitForText("% won");
    Photograph("ManagerModeChampionRankingsScreen");

    Tap("rewardsTabButton");
    WaitForScreen("SeasonRewardsScreen");
    WaitForText("Relegation");
    Photograph("SeasonRewardsScreen");
    // The division and final-rank tables write their ranges alike and keep their rewards in the same columns,
    // though a final rank pays two rewards where a division pays three.
    const auto rewardColumns = [&] {
        std::set<std::pair<int, int>> columns;
        for (const Node& reward : Find("SeasonRewardsScreen").FindAll("rewardItem"))
            if (reward.IsActive())
                columns.insert({static_cast<int>(reward.Rect().WorldBounds().Min.X),
                                static_cast<int>(reward.Rect().WorldBounds().Max.X)});
        return columns;
    };
    Tap("tierRewardsButton");
    WaitForText("Super Challenger");
    WaitForText("Ranks 1–10");
    Advance(1_s);
    const auto divisionColumns = rewardColumns();
    EXPECT_EQ(divisionColumns.size(), 3u);
    Photograph("SeasonRewardsScreen-Division");
    // The division played in and the highest reached carry their marks.
    for (const char* mark : {"highestRatingLabel", "currentRatingLabel"}) {
        const auto marks = Find("SeasonRewardsScreen").FindAll(mark);
        const auto shown = std::ranges::find_if(marks, &Node::IsActive);
        ASSERT_NE(shown, marks.end()) << mark;
        ScrollIntoView(*shown);
    }
    Photograph("SeasonRewardsScreen-DivisionMarks");
    Tap("rankRewardsButton");
    WaitForText("Ranks 51–100");
    Advance(1_s);
    const auto rankColumns = rewardColumns();
    ASSERT_EQ(rankColumns.size(), 2u);
    EXPECT_TRUE(std::ranges::includes(divisionColumns, rankColumns))
        << "the final rank's rewards stray from the columns";
    Photograph("SeasonRewardsScreen-Rank");

    Tap("homeTabButton");
    WaitForText("more pts to reach");

    // The button beside the title tells at which hours the matches are refilled.
    Advance(1_s);
    Tap("tutorialButton");
    WaitForText("Your matches are refilled daily at");
    std::vector<std::string> hours;
    for (const std::int64_t hour : Stores().GetState<Game::RankState>().ManagerModeResetTime.Get()->ResetTimes.value())
        hours.push_back(fmt::format("{}:00 UTC", hour));
    ASSERT_FALSE(hours.empty());
    EXPECT_TRUE(ShowsText(fmt::format("{}", fmt::join(hours, ", "))));
    Photograph("ManagerModeOwnerRankingScreen-PlayPointHint");
}

/// The mode's leaderboard follows the server's switch for leaderboards while it is on display.
TEST_F(SeasonJourney, TheChampionRankingsFollowTheServersLeaderboardSwitch) {
    Seed("WWW");
    const auto user = EnterHub();
    Tap("playButton");
    WaitForScreen("ManagerModeOwnerRankingScreen");
    Advance(1_s);
    Tap("rankingTabButton");
    WaitForScreen("ManagerModeChampionRankingsScreen");
    WaitForText("% won");
    ASSERT_TRUE(RunUntil([&] { return LocalServer.IsConnected(user.Id); }));
    const auto restrict = [&](bool isOn) {
        LocalServer.Push(user.Id, Sandbox::ResourceList().Send(Server::ResourceEnums::UgcSynced,
                                                               Server::UGCInside{.Leaderboard = Json(isOn)}));
    };

    restrict(true);
    WaitForText("Leaderboards are switched off.");
    EXPECT_FALSE(ShowsText("% won"));
    Photograph("ManagerModeChampionRankingsScreen-Off");
    restrict(false);
    WaitForText("% won");
}

/// The tabs wait for the screen they asked for, so the rewards open once a notice over their request is dismissed.
TEST_F(SeasonJourney, TheRewardsOpenOnceANoticeOverTheirRequestIsDismissed) {
    Seed("WWW WWWWWWDLLL");
    EnterMode();
    WaitForScreen("ManagerModeOwnerRankingScreen");
    AnswerUnderANotice("GET /groupranked/managerleague/distribution",
                       [] { Stores().Dispatch(Game::ManagerRankDistributionRequestedAction{}); });
    WaitForScreen("SeasonRewardsScreen");
}

TEST_F(SeasonJourney, TheLastMatchOfACycleEarnsItsPointsOnTheBar) {
    SignIn();
    const auto bar = Show("AnimatedManagerModePointsBar").GetComponent<Game::UI::AnimatedManagerModePointsBar>();
    const auto earned = [&] {
        return std::ranges::count_if(Find("pointsContainer").Children(),
                                     [](const Node& point) { return point.Get("status").ToText() == "earned"; });
    };
    // A score beyond the bar's end fills it and no more.
    bar->SetDataForAnimation({.Score = 31, .StayScore = 10, .PromoteScore = 18, .PlayedGames = 10}, 28);
    EXPECT_EQ(earned(), 28);
    bar->StartAnimation();
    Advance(1_s);
    EXPECT_EQ(earned(), 30);
    // No game of the ten is left, so the best still reachable is where the bar started.
    EXPECT_EQ(TextOf("maxPointer/scoreLabel"), "28");
}

TEST_F(SeasonJourney, TheAnimatedBarCountsTheGamesAlreadyPlayed) {
    SignIn();
    const auto bar = Show("AnimatedManagerModePointsBar").GetComponent<Game::UI::AnimatedManagerModePointsBar>();
    // A win in the fifth game, from 10 to 13: the best still reachable is 10 - 3 x 5 + 30, the match included.
    bar->SetDataForAnimation({.Score = 13, .StayScore = 8, .PromoteScore = 18, .PlayedGames = 5}, 10);
    EXPECT_EQ(TextOf("maxPointer/scoreLabel"), "25");
    EXPECT_EQ(TextOf("stayPointer/scoreLabel"), "8");
}

TEST_F(SeasonJourney, WithoutPlaysTheButtonCountsDownUntilSomeReturn) {
    const int refillHour = LocalServer.Now().AddHours(3).Hour();
    const auto plays = std::make_shared<std::atomic<int>>(0);
    LocalServer.AddRoutes([=](Sandbox::Routes& routes) {
        routes.Get("/match/managermode/time/reset", [=](Sandbox::Call& call) {
            call.Answer({{"play_count", 5}, {"reset_time", std::vector{refillHour}}});
        });
        routes.Get("/match/managermode/count",
                   [=](Sandbox::Call& call) { call.SendAt(Server::ResourceEnums::Account, PlaysPath, plays->load()); });
    });
    const auto user = EnterHub();
    Tap("playButton");
    ASSERT_TRUE(
        RunUntil([&] { return IsShown("proceedButton") && TextOf("proceedButton").find("2 h") != std::string::npos; }));
    EXPECT_FALSE(Button(Find("proceedButton")).IsInteractable());
    Photograph("PlacementMatchDashboardScreen-NoPlays");

    // The server holds the refill too, so a reload of the account meanwhile (after a change cancelled on its way, say)
    // shows the same plays as the push.
    LocalServer.Edit(user.Id, [](Sandbox::Account& account) {
        account.Edit<Sandbox::Profile>().Record.ManagerMode->Mobile->PlayCount = 2;
    });
    *plays = 2;
    Sandbox::ResourceList refill;
    refill.SendAt(Server::ResourceEnums::Account, PlaysPath, 2);
    LocalServer.Push(user.Id, refill);
    WaitForText("2/5");
    Advance(61_s);
    EXPECT_TRUE(ShowsText("2/5"));
    EXPECT_TRUE(Button(Find("proceedButton")).IsInteractable());
}

// A server that sets no limit: both buttons stay live and say no count, and the hint says why.
TEST_F(SeasonJourney, WithoutALimitTheButtonsCountNothingAndTheHintSaysSo) {
    LocalServer.AddRoutes([](Sandbox::Routes& routes) {
        routes.Get("/match/managermode/time/reset",
                   [](Sandbox::Call& call) { call.Answer({{"play_count", -1}, {"reset_time", std::vector{0, 12}}}); });
    });
    EnterMode();
    WaitForScreen("PlacementMatchDashboardScreen");
    ASSERT_TRUE(RunUntil([&] { return Button(Find("proceedButton")).IsInteractable(); }));
    EXPECT_EQ(TextOf("proceedButton"), "Play a match");
    Tap("tutorialButton");
    WaitForText("You can play as many ranked matches as you like.");
    EXPECT_FALSE(ShowsText("12:00 UTC"));
    Photograph("PlacementMatchDashboardScreen-Unlimited");

    Advance(1_s);
    Tap("proceedButton");
    WaitForScreen("PreMatchScreen");
    ASSERT_TRUE(RunUntil([&] { return Button(Find("PreMatchScreen/proceedButton")).IsInteractable(); }));
    EXPECT_EQ(TextOf("PreMatchScreen/proceedButton"), "Find an opponent");
}

TEST_F(SeasonJourney, BetweenSeasonsThereIsOnlyACountdown) {
    Seed("WWW");
    AdvanceToNextSeason(LocalServer, -40_min);
    EnterMode();
    WaitForText("Next season in 0 h 39 min");
    EXPECT_FALSE(IsShown("proceedButton"));
    EXPECT_FALSE(Button(Find("rewardsTabButton")).IsInteractable());
    Photograph("ManagerModeOwnerRankingScreen-Settlement");
}

TEST_F(SeasonJourney, TheSeasonTurnsThroughItsAwardsIntoANewPlacement) {
    Seed(std::string(53, 'W'));
    const int oldSeason = LocalServer.Now().Month();
    AdvanceToNextSeason(LocalServer);
    const DateTime now = LocalServer.Now();
    LocalServer.Refuse("POST /groupranked/managerleague/season/close", Sandbox::Refusal::BadRequest("Not now."), 1);
    EnterMode();
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    WaitForScreen("FantasyTeamMainScreen");
    TakeLogs("Not now.");
    EXPECT_EQ(TakeLogs("Unsuccessful season close request"), 1);
    Tap("playButton");

    WaitForText(fmt::format("Season {} is over", oldSeason));
    Photograph("SeasonInformationScreen-End");
    WaitForScreen("AwardedTierRewardsScreen");
    EXPECT_EQ(TextOf("headline"), "World Class 3");
    Photograph("AwardedTierRewardsScreen");
    Tap("proceedButton");
    WaitForScreen("AwardedRankRewardsScreen");
    EXPECT_TRUE(ShowsText("53W"));
    Photograph("AwardedRankRewardsScreen");
    Tap("proceedButton");

    WaitForText(fmt::format("Season {} kicks off", now.Month()));
    Photograph("SeasonInformationScreen");
    WaitForText(fmt::format("{} season {}", now.Year(), now.Month()));
    EXPECT_TRUE(ShowsText("Up next"));
}

TEST_F(SeasonJourney, ALostAnswerToTheNewSeasonLeadsBackToTheHubAndTheNextVisitOpensIt) {
    ReachTheLastAward();
    LocalServer.Drop("POST /groupranked/managerleague/season", 1);
    Tap("proceedButton");
    WaitForText("kicks off");
    ExpectFindingOutTold("Opening the new season");
    ExpectTheCheckingNoticeGone();
    WaitForScreen("FantasyTeamMainScreen");

    Tap("playButton");
    WaitForText("kicks off");
    WaitForText("Up next");
    EXPECT_EQ(TakeLogs("Unsuccessful season open request"), 1);
    EXPECT_EQ(TakeLogs("Connection closed"), 1);
}

/// The season's greeting has no way out of its own. A request just before the new season's times out and puts up a
/// notice; the new season's opening, queued behind it, fails with it unsent, and the greeting waits for the notice and
/// leads back to the hub, from where the next visit opens the season.
class SeasonGreetingJourney : public SeasonJourney {
protected:
    static constexpr std::string_view Opening = "POST /groupranked/managerleague/season";

    void TimeOutBeforeTheNewSeason() {
        ReachTheLastAward();
        LocalServer.Stall("GET /groupranked/managerleague/season", 1);
        Tap("proceedButton");
        RunWhileStalled(1, 6_s);
        Skip(31_s);
        WaitForText("can't reach the server");
        Tap("confirmButton");
        // On a busy machine another request may still be under way when the clock jumps, and time out with it.
        EXPECT_GE(TakeLogs("Request timeout"), 1);
        WaitForScreen("FantasyTeamMainScreen");
        EXPECT_TRUE(LocalServer.Requests(Opening).empty());
        EXPECT_EQ(TakeLogs("Unsuccessful season open request"), 1);
    }
};

TEST_F(SeasonGreetingJourney, AfterANoticeTheOpeningQueuedBehindItGoesUnsentAndTheNextVisitOpensTheSeason) {
    TimeOutBeforeTheNewSeason();
    Tap("playButton");
    WaitForText("kicks off");
    WaitForScreen("PlacementMatchDashboardScreen");
}

TEST_F(SeasonGreetingJourney, AfterANoticeAndALostOpeningTheHubIsReachedAndTheNextVisitOpensIt) {
    TimeOutBeforeTheNewSeason();
    LocalServer.Drop(Opening, 1);
    Tap("playButton");
    WaitForText("kicks off");
    ExpectFindingOutTold("Opening the new season");
    ExpectTheCheckingNoticeGone();
    WaitForScreen("FantasyTeamMainScreen");
    EXPECT_EQ(TakeLogs("Unsuccessful season open request"), 1);
    TakeLogs("Connection closed");
    Tap("playButton");
    WaitForText("kicks off");
    WaitForScreen("PlacementMatchDashboardScreen");
}

/// The greeting has no way out of its own. The server holds its opening while the next season begins, and where the
/// mode leads next is decided on the seasons as they are once the opening is done.
TEST_F(SeasonJourney, TheGreetingLeadsOnWhenTheNextSeasonBeginsWhileItsOpeningIsHeld) {
    ReachTheLastAward();
    LocalServer.Stall("POST /groupranked/managerleague/season", 1);
    Tap("proceedButton");
    WaitForText("kicks off");
    RunWhileStalled(1, 10_s);
    AdvanceToNextSeason(LocalServer);
    LocalServer.Heal();
    WaitForScreen("PlacementMatchDashboardScreen");
}

} // namespace
} // namespace VEXO::Tests
