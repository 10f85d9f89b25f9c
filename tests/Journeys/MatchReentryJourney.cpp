/*
 * Starts the game against a local server that already holds a match for a seeded user, and checks
 * how startup deals with it: rejoined, already over, or unreadable. The fixture creates the match
 * before a test body runs. A test that needs another server state therefore sets it first, by
 * skipping time or adding a route, and only then launches or signs in.
 */
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "tests/Support/Journey.h"
#include "tests/Support/PlatformSignIn.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/ShortMatches.h"

namespace VEXO::Tests {
namespace {

using namespace Game;

/// The game is started while the server has a match of the user's.
class MatchReentryJourney : public Journey {
protected:
    MatchReentryJourney() {
        RememberMember(LocalServer, 1001);
        matches.Start(user);
    }

    // Must stay declared before the constructor body needs it: members are initialised first, so
    // the club exists when the match is started for its user.
    Sandbox::TestUser user = SeedClub(LocalServer);
    ShortMatches matches{LocalServer};
};

TEST_F(MatchReentryJourney, AMatchInPlayIsRejoined) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::MatchLoadingScreen; }));
    EXPECT_TRUE(Stores().GetState<MatchupState>().IsReentry);
    WaitForText("Rejoining the match in progress…");
    EXPECT_FALSE(ShowsText("Getting ready for kick-off…"));
    EXPECT_EQ(Stores().GetState<MatchupPlayersState>().OpponentPlayers.size(), 18u);
    EXPECT_EQ(Stores().GetState<ModifiedTeamSquadDataState>().ModifiedTeamSquadData->ServerTactics().size(), 10u);
}

TEST_F(MatchReentryJourney, AMatchThatEndedMeanwhileIsBookedAndLeavesNoSquadUnderEdit) {
    // Time passes before sign-in, so the match is over by the time the client first asks.
    Skip(1_min);
    Skip(1_min);
    SignIn();
    Step(10);
    EXPECT_EQ(Stores().GetState<AccountState>().Account->TotalMatchCount, 1);
    EXPECT_FALSE(Stores().GetState<MatchupState>().CurrentMatch);
    EXPECT_FALSE(Stores().GetState<ModifiedTeamSquadDataState>().ModifiedTeamSquadData);
}

TEST_F(MatchReentryJourney, AMatchThatCannotBeReadIsReportedAndTheGameStartsWithoutIt) {
    // Takes a real answer before the route below is added, then drops one player's state, so the
    // rest of the match stays well formed.
    const Json answer = LocalServer.Ask("POST /match/info", user);
    const auto match = FromJson<Server::Match>(Sandbox::ResourceIn(answer, Server::ResourceEnums::Match));
    match.Home->Players.front()->State.reset();
    LocalServer.AddRoutes([match](Sandbox::Routes& routes) {
        routes.Post("/match/info", [match](Sandbox::Call& call) { call.Send(Server::ResourceEnums::Match, match); });
    });

    Launch();
    WaitForScreen(GenericErrorPopupConfig::PopupName);
    Tap("confirmButton");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    EXPECT_EQ(TakeLogs("The match could not be read"), 1);
}

} // namespace
} // namespace VEXO::Tests
