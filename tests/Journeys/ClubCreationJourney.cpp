#include "App/Application.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Boot/BootState.h"
#include "Game/Store/Boot/LoadingLadder.h"
#include "Game/Store/ClubTeamCreation/ClubTeamCreationState.h"
#include "Game/Store/Notification/NotificationState.h"
#include "Game/Store/Players/PlayerOvrCalculationFlow.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Store/TeamColor/TeamColorBoostingState.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Guides.h"
#include "tests/Support/Journey.h"
#include "tests/Support/PlatformSignIn.h"
#include "tests/Support/SeedClub.h"

#include <set>

namespace VEXO::Tests {
namespace {

using namespace Game;
namespace World = Sandbox::World;

class ClubCreationJourney : public Journey {
protected:
    static const ClubTeamCreationState& Choice() { return Stores().GetState<ClubTeamCreationState>(); }

    static const World::Team& SuggestedClub(int index) {
        return World::GetTeam(Stores().GetStore<StaticDataState::Store>().GetOwnerCreationTeamSelectIds().at(index));
    }

    void LaunchWithoutAClub(bool waitsForTheScreen = true) {
        const auto user = LocalServer.SeedAccount();
        LocalServer.Edit(user.Id, [](Sandbox::Account& account) { Sandbox::SetOwnerName(account, "Robin Hale"); });
        RememberMember(LocalServer, 1001);
        Launch();
        if (waitsForTheScreen)
            WaitForScreen(ScreenNames::ClubTeamCreationScreen);
    }

    /// A newcomer's name, checked and ready to be created.
    void LaunchWithoutAName(const std::string& name) {
        LocalServer.SeedAccount();
        RememberMember(LocalServer, 1001);
        Launch();
        WaitForScreen(ScreenNames::UserAccountNameCreationScreen);
        Type("nameInput", name);
        Advance(600_ms);
        WaitForText("yours for the taking");
    }

    /// The name's creation, answered only after its time-out or reset at once, is told; Continue then
    /// takes the same name on, whether the server took it meanwhile or never had it.
    void ExpectTheNameSentAgainAfterItsLoss(bool late) {
        LaunchWithoutAName("Robin Hale");
        if (late)
            LocalServer.Stall("POST /account", 1);
        else
            LocalServer.ResetEverySending("POST /account");
        // A held call keeps the game from being idle, so the tap cannot wait for that.
        const Vector2 at = Find("createButton").Rect().WorldBounds().Center();
        Window.PressPointer(at);
        Step();
        Window.ReleasePointer(at);
        ASSERT_TRUE(RunWhileStalled(late, 5_s, [&] { return LocalServer.Requests("POST /account").size() == 1; }));
        if (late) {
            // The stalled request holds the clock, so it is moved by hand; the account reloaded at the time-out has
            // no name yet, and the server then serves the request.
            Skip(31_s);
            ASSERT_TRUE(RunWhileStalled(1, 5_s, [&] { return IsShown(UncertainOutcomePopupConfig::PopupName); }));
            LocalServer.Heal();
        }
        // The player is told that the name may have been taken on, and puts the notice away to send it again.
        ExpectFindingOutTold("Choosing your name");
        Tap("confirmButton");
        ASSERT_TRUE(
            RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::UserAccountNameCreationScreen; }));
        ASSERT_TRUE(RunUntil([&] { return Button(Find("createButton")).IsInteractable(); }, 5_s))
            << "Continue stays disabled";
        Tap("createButton");
        WaitForScreen(ScreenNames::ClubTeamCreationScreen);
        EXPECT_EQ(Stores().GetState<AccountState>().Account->Name, "Robin Hale");
        EXPECT_EQ(LocalServer.Requests("POST /account").size(), 2u) << "the player's second try is sent";
        (void)TakeLogs("");
    }

    void SwipeTo(const World::Team& club) {
        Drag("carousel", {-400, 0});
        WaitForText(club.Name);
    }

    void Pick(const std::string& tile, const std::string& title, const std::string& name) {
        Tap(tile);
        WaitForScreen("GenericScrollableList");
        Screenshot("ClubTeamCreationPicker" + title);
        EXPECT_EQ(TextOf("title"), title);
        // The rows keep the same margin on both sides of the sheet, unless an index of initials stands at their
        // right: that is only for a list longer than the sheet.
        const auto scroll = Find("scroll").GetComponent<Game::UI::AdaptiveScroll>();
        const bool indexed = scroll->GetScrollViewMaxSize() < scroll->GetContentViewMaxSize();
        const auto rows = Find("scroll").Rect().WorldBounds();
        const auto sheet = Find("panel").Rect().WorldBounds();
        const float left = rows.Min.X - sheet.Min.X;
        const float right = sheet.Max.X - rows.Max.X;
        if (indexed)
            EXPECT_GT(right, left + 40) << title;
        else
            EXPECT_NEAR(right, left, 1) << title;
        TapText(name);
        WaitForScreen(ScreenNames::ClubTeamCreationAllTeamsScreen);
        EXPECT_EQ(TextOf(tile), name);
        EXPECT_TRUE(Image(Find(tile + "/picture")).GetSprite());
    }
};

/// Of those nations that have a league, the one with two whose name comes first, so that its row is on screen.
const World::League& SecondLeagueOfAnEarlyNation() {
    std::map<std::string, const World::League*> byNation;
    for (const World::League& league : World::Leagues()) {
        if (league.Level == 2)
            byNation[World::FindNation(league.NationId)->Name] = &league;
    }
    return *byNation.begin()->second;
}

TEST_F(ClubCreationJourney, ANewcomerGoesFromTheSplashToTheHubWithAClubOfTheirChoice) {
    // The tutorial, which would cover the hub, has its own journey.
    LocalServer.AddRoutes([](Sandbox::Routes& routes) {
        routes.OnNewAccount(Sandbox::Stage::Rest, [](Sandbox::Backend&, Sandbox::Account& account) {
            Sandbox::Guides::CompleteAll(account);
        });
    });
    Config->DefaultServer = LocalServer.Url();
    const App::Application application(Config);
    Advance(1_s);
    WaitForText("Downloading");
    WaitForScreen(ScreenNames::LoginScreenKalvor);
    Tap("loginButton");
    Tap("newMemberButton");
    WaitForScreen(ScreenNames::UserAccountNameCreationScreen);
    Type("nameInput", "Robin Hale");
    Advance(600_ms);
    WaitForText("yours for the taking");
    Tap("createButton");

    WaitForScreen(ScreenNames::ClubTeamCreationScreen);
    EXPECT_EQ(TextOf("teamName"), SuggestedClub(0).Name);
    SwipeTo(SuggestedClub(1));
    EXPECT_EQ(TextOf("attack/rating"), std::to_string(SuggestedClub(1).Attack));
    // These are the cards' own ratings, which the squad's pitch raises by their boosts, and the screen says so.
    EXPECT_EQ(TextOf("ratingsLegend"), "Base ratings, before boosts");
    // A tap on a crest beside the middle one brings that club, and one on the middle crest changes nothing.
    const Bounds carousel = Find("carousel").Rect().WorldBounds();
    const float across = carousel.Size().X;
    TapAt({carousel.Min.X + across * 0.82f, carousel.Center().Y});
    WaitForText(SuggestedClub(2).Name);
    TapAt({carousel.Min.X + across * 0.18f, carousel.Center().Y});
    WaitForText(SuggestedClub(1).Name);
    TapAt(carousel.Center());
    Advance(1_s);
    EXPECT_EQ(TextOf("teamName"), SuggestedClub(1).Name);

    const World::League& league = SecondLeagueOfAnEarlyNation();
    const World::Team& club =
        World::GetTeam(std::ranges::min(league.TeamIds, {}, [](World::Id id) { return World::GetTeam(id).Name; }));
    Tap("allTeamsButton");
    WaitForScreen(ScreenNames::ClubTeamCreationAllTeamsScreen);
    Pick("countriesButton", "Nation", World::FindNation(league.NationId)->Name);
    Pick("leaguesButton", "League", league.Name);
    Pick("clubsButton", "Club", club.Name);

    Tap("confirmationButton");
    WaitForScreen(ScreenNames::ClubTeamCreationConfirmationScreen);
    PressBack();
    WaitForScreen(ScreenNames::ClubTeamCreationAllTeamsScreen);
    EXPECT_EQ(TextOf("clubsButton"), club.Name);
    Tap("confirmationButton");
    WaitForScreen(ScreenNames::ClubTeamCreationConfirmationScreen);
    EXPECT_EQ(TextOf("ovr"), std::to_string(Choice().CurrentClubPlayers.at(0).Ovr));
    EXPECT_NE(TextOf("playerName"), "");

    Tap("createButton");
    WaitForScreen(ScreenNames::TeamCreationSuccessScreen);
    EXPECT_EQ(TextOf("clubName"), club.Name);
    EXPECT_TRUE(Image(Find("clubImage")).GetSprite());
    // The confetti keeps falling and swaying for as long as the screen is open.
    const auto confettiAt = [this] {
        return std::pair{Find("confetti").Get("fall").ToNumber(), Find("confetti").Get("sway").ToNumber()};
    };
    std::set<std::pair<double, double>> confetti{confettiAt()};
    for (int step = 0; step < 4; ++step) {
        Advance(700_ms);
        confetti.insert(confettiAt());
    }
    EXPECT_EQ(confetti.size(), 5u);
    EXPECT_NEAR(Find("confetti").Get("opacity").ToNumber(), 1, 1e-6);
    EXPECT_EQ(LocalServer.Requests("POST /team/0").at(0).Body, "{\"teamid\":" + std::to_string(club.TeamId) + "}");
    Tap("continueButton");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
}

TEST_F(ClubCreationJourney, ARefusalSignsOutAndTheSecondTryIsSentOnceAndKept) {
    LocalServer.Refuse("POST /team/0", Sandbox::Refusal(Server::ErrorCodeGameServer::PROFILE_NOT_FOUND), 1);
    LaunchWithoutAClub();
    Tap("createButton");
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    WaitForText("couldn't be created");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::ClubTeamCreationScreen);

    const World::Team& club = SuggestedClub(1);
    SwipeTo(club);
    EXPECT_EQ(Choice().CurrentRequestId, 0) << "The suggested clubs are loaded before the screen opens.";
    Stores().Dispatch(SaveTeamOnServerAction{});
    Stores().Dispatch(SaveTeamOnServerAction{});
    WaitForScreen(ScreenNames::TeamCreationSuccessScreen);
    EXPECT_EQ(LocalServer.Requests("POST /team/0").size(), 2u);

    Quit();
    LocalServer.Restart();
    Launch();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    EXPECT_EQ(Stores().GetState<TeamState>().FindTeam(TeamType::Club)->TeamId(), club.TeamId);
}

// A newcomer's first hub plays its guide at once; its start report refused at once, and its resend too, must leave
// the hub usable once the notice is confirmed.
TEST_F(ClubCreationJourney, TheFirstHubsGuideReportResetAtOnceLeavesTheHubUsable) {
    LaunchWithoutAClub();
    Tap("createButton");
    WaitForScreen(ScreenNames::TeamCreationSuccessScreen);
    LocalServer.ResetEverySending("POST /m/playguide/start/3");
    Tap("continueButton");
    ExpectAWayHomeAfterTheResetOf("POST /m/playguide/start/3", ScreenNames::FantasyTeamMainScreen);
}

// The day's notice waits for the newcomer's club and the hub's first guide, so that it comes over the hub: whether the
// club is founded before the server first looks for it or after.
TEST_F(ClubCreationJourney, ANewcomerHearsTheDaysNoticeOnceTheClubIsFoundedAndItsGuideSeen) {
    constexpr auto Notice = "Today's missions are up";
    LocalServer.MakeAnnouncements();
    for (const auto& [member, beforeFounding] : {std::pair{1001, TimeSpan()}, std::pair{1002, 2_min}}) {
        Quit();
        const auto user = LocalServer.SeedAccount(std::to_string(member));
        LocalServer.Edit(user.Id, [&](Sandbox::Account& account) {
            Sandbox::SetOwnerName(account, "Robin Hale " + std::to_string(member));
        });
        RememberMember(LocalServer, member);
        Launch();
        WaitForScreen(ScreenNames::ClubTeamCreationScreen);
        LocalServer.AdvanceClock(beforeFounding);
        Advance(1_s);
        EXPECT_TRUE(Stores().GetState<NotificationState>().SystemNotifications.empty());
        Tap("createButton");
        WaitForScreen(ScreenNames::TeamCreationSuccessScreen);
        Tap("continueButton");
        WaitForScreen("TutorialRealScreen");
        LocalServer.AdvanceClock(40_s);
        Advance(1_s);
        EXPECT_FALSE(ShowsText(Notice));
        LocalServer.AdvanceClock(1_min);
        WaitForText(Notice);
    }
}

// A name registered by the server after the client gave up on its answer is taken on by the second try, which the
// server refuses as the account already has a name.
TEST_F(ClubCreationJourney, ANameCreatedLateIsTakenOnByTheSecondTry) {
    ExpectTheNameSentAgainAfterItsLoss(/*late=*/true);
}

TEST_F(ClubCreationJourney, ANameCreationResetAtOnceCanBeSentAgain) {
    ExpectTheNameSentAgainAfterItsLoss(/*late=*/false);
}

/// Nothing but the suggested clubs' loading leads a newcomer off the loading screen, so a notice that comes up
/// meanwhile must hold the creation screen back rather than refuse it.
TEST_F(ClubCreationJourney, TheSuggestedClubsOpenOnceANoticeOverTheirLoadingIsDismissed) {
    LocalServer.Stall("GET /survey", 1);
    LaunchWithoutAClub(/*waitsForTheScreen=*/false);
    ASSERT_TRUE(RunUntil([&] { return !LocalServer.Requests("GET /survey").empty(); }));
    // The stalled request holds the clock, so it is moved by hand.
    Skip(31_s);
    WaitForText("can't reach the server");
    Advance(2_s);
    Tap("confirmButton");
    // On a busy machine another request may still be under way when the clock jumps, and time out with it.
    EXPECT_GE(TakeLogs("Request timeout"), 1);
    WaitForScreen(ScreenNames::ClubTeamCreationScreen);
    EXPECT_EQ(TextOf("teamName"), SuggestedClub(0).Name);
}

/// Once the club is registered a second press would be refused, so the success screen waits out a notice that has
/// come up over the registration.
TEST_F(ClubCreationJourney, ARegistrationAnsweredUnderANoticeLeadsOnOnceItIsDismissed) {
    LaunchWithoutAClub();
    AnswerUnderANotice("POST /team/0", [] { Stores().Dispatch(SaveTeamOnServerAction{}); });
    WaitForScreen(ScreenNames::TeamCreationSuccessScreen);
    EXPECT_EQ(LocalServer.Requests("POST /team/0").size(), 1u);
}

/// On a busy machine the rating formulas, read from the database as the static data arrives, can be handed in after
/// the rest of the loading. The suggested clubs are rated, so the loading waits for them rather than fail, and the
/// colours of the registered club are simulated once they are in, without a word in the log.
TEST_F(ClubCreationJourney, TheLoadingWaitsForRatingFormulasThatComeLastAndTheColorsFollowThem) {
    using Tier = Core::Store::ActionDispatcher::Tier;
    LaunchWithoutAClub(/*waitsForTheScreen=*/false);
    auto& dispatcher = Stores().Dispatcher();
    std::optional<PlayerOvrPositionAttributeFormulasUpdatedAction> held;
    // Handled last, so that the stores and the calculator are emptied again by the second dispatch.
    dispatcher.Register(
        &held, typeid(PlayerOvrPositionAttributeFormulasUpdatedAction), Tier::AsyncFlow, [&](const void* received) {
            const auto& action = *static_cast<const PlayerOvrPositionAttributeFormulasUpdatedAction*>(received);
            if (held || action.Formulas.empty())
                return;
            held = action;
            Stores().Dispatch(PlayerOvrPositionAttributeFormulasUpdatedAction{});
        });
    ASSERT_TRUE(RunUntil([] { return Stores().GetState<BootState>().BootProgress >= Rung::PrivacyAgreement; }));
    Advance(2_s);
    dispatcher.UnregisterFromAllActions(&held);
    ASSERT_TRUE(held);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::DataPreloadingScreen);

    Stores().Dispatch(*held);
    WaitForScreen(ScreenNames::ClubTeamCreationScreen);
    EXPECT_EQ(TextOf("teamName"), SuggestedClub(0).Name);
    Tap("createButton");
    WaitForScreen(ScreenNames::TeamCreationSuccessScreen);
    EXPECT_TRUE(RunUntil(
        [] { return Stores().GetState<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData != nullptr; }));
    EXPECT_EQ(TakeLogs("cannot be simulated"), 0);
}

TEST_F(ClubCreationJourney, ALookAtAllTeamsLeavesTheSuggestedClubPickedThere) {
    LaunchWithoutAClub();
    SwipeTo(SuggestedClub(1));
    Tap("allTeamsButton");
    WaitForScreen(ScreenNames::ClubTeamCreationAllTeamsScreen);
    ASSERT_TRUE(RunUntil([] { return Choice().CurrentTeamInformation && Choice().CurrentNation; }));
    ASSERT_NE(Choice().CurrentTeamInformation->TeamId, SuggestedClub(1).TeamId);

    // Back on the suggestions, the club picked there is in the middle again, and the carousel goes on from it.
    Tap("carouselButton");
    WaitForScreen(ScreenNames::ClubTeamCreationScreen);
    ASSERT_TRUE(RunUntil([] { return Choice().CurrentTeamInformation->TeamId == SuggestedClub(1).TeamId; }));
    EXPECT_EQ(TextOf("teamName"), SuggestedClub(1).Name);
    Screenshot("ClubTeamCreationScreenBackFromAllTeams");
    SwipeTo(SuggestedClub(2));
    Advance(1_s);
    Tap("createButton");
    WaitForScreen(ScreenNames::TeamCreationSuccessScreen);
    EXPECT_EQ(TextOf("clubName"), SuggestedClub(2).Name);
    EXPECT_EQ(LocalServer.Requests("POST /team/0").at(0).Body,
              "{\"teamid\":" + std::to_string(SuggestedClub(2).TeamId) + "}");
}

TEST_F(ClubCreationJourney, OnlyTheLatestClubCountsAndAClubWithOnePlayerLeavesTwoCardsEmpty) {
    LaunchWithoutAClub();
    const auto& teamIds = SecondLeagueOfAnEarlyNation().TeamIds;
    Stores().Dispatch(RequestTeamChangeAction{teamIds.at(0)});
    Stores().Dispatch(RequestTeamChangeAction{teamIds.at(1)});
    std::vector<std::int64_t> chosen;
    const Subscription choices =
        Stores()
            .GetStore<ClubTeamCreationState::Store>()
            .SelectReactiveDistinct(&ClubTeamCreationState::CurrentTeamInformation)
            .Subscribe([&](const Ref<ClubInformation>& club) { chosen.push_back(club->TeamId); });
    WaitForText(World::GetTeam(teamIds.at(1)).Name);
    EXPECT_EQ(chosen, (std::vector{SuggestedClub(0).TeamId, teamIds.at(1)}));

    for (const auto [rating, halfStars] : {std::pair{59, 4}, {60, 5}, {83, 9}, {84, 10}}) {
        const auto club = RefOf(*Choice().CurrentTeamInformation);
        club->OverallRating = rating;
        Stores().Dispatch(SetTeamAction{club, {Choice().CurrentClubPlayers.at(0)}, {}});
        Step(2);
        EXPECT_EQ(Find("ratings").Get("halfStars").ToNumber(), halfStars);
    }
    // The first card's face holds all that the three cards show.
    EXPECT_FALSE(TextOf("cards/face").empty());
    EXPECT_EQ(TextOf("cards"), TextOf("cards/face"));
}

} // namespace
} // namespace VEXO::Tests
