#include "Game/GameConfig.h"
#include "Game/Navigation/AccountPopups.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Server/ErrorCodes.h"
#include "tests/Support/Journey.h"
#include "tests/Support/PlatformSignIn.h"
#include "tests/Support/SeedClub.h"

#include <gmock/gmock.h>

namespace VEXO::Tests {
namespace {

using namespace Game;

constexpr auto UpdateRoute = "GET /pia/agreement/updated_at";
constexpr auto ConfirmRoute = "PUT /pia/agreement/confirm";
constexpr auto SettingsDot = "settingsButton/dot";

/// The partner's edition, whose users come in through the partner's messenger, and whose privacy agreement the server
/// says has changed since any of them confirmed it.
class PartnerJourney : public Journey {
protected:
    /// From the start of the partner's edition, as a remembered user of its platform, to the home screen.
    void EnterPartnerHub() {
        Config->SDK = SDK::Dorvane;
        RememberMember(LocalServer, 1001);
        Launch();
        // The remembered user is let in at once, and only chooses the partner's server.
        ChooseTheServerAndEnter();
    }

    void ChooseTheServerAndEnter() {
        WaitForScreen(DorvaneServerSelectPopupConfig::PopupName);
        Tap("confirmButton");
        WaitForScreen(ScreenNames::GameModeSelectionScreen);
        Tap("fantasyTeamButton");
        WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    }

    void OpenSettings() {
        Tap("settingsButton");
        WaitForScreen("SettingsPopup");
    }

    std::size_t Sent(const char* route) const { return LocalServer.Requests(route).size(); }
};

TEST_F(PartnerJourney, TheDotShowsUntilThePartnersServicePageIsOpenedOnceAndStaysGoneAfterASignIn) {
    SeedClub(LocalServer, "1001");
    EnterPartnerHub();
    EXPECT_EQ(Sent(UpdateRoute), 1u);
    ASSERT_TRUE(IsShown(SettingsDot)) << "the account has never confirmed the agreement";
    Screenshot("PrivacyAgreementDot");

    OpenSettings();
    ASSERT_TRUE(IsShown("serviceRobotButton/dot")) << "the link that confirms it is marked too";
    Screenshot("PrivacyAgreementSettings");
    ScrollIntoView(Find("versionText"));
    Screenshot("PrivacyAgreementSettingsAccount");
    Tap("serviceRobotButton");
    ASSERT_TRUE(RunUntil([&] { return Sent(ConfirmRoute) == 1; }));
    EXPECT_TRUE(LocalServer.Requests(ConfirmRoute).front().Body.empty());
    EXPECT_THAT(SimulatedDevice.LastOpenedUrl, testing::StartsWith(LocalServer.Url() + "/partner/service?account="));
    // The answer carries the confirmation: the dot goes, and a second visit of the page confirms nothing more.
    ASSERT_TRUE(RunUntil([&] { return !IsShown(SettingsDot) && !IsShown("serviceRobotButton/dot"); }));
    Tap("serviceRobotButton");
    Advance(2_s);
    EXPECT_EQ(Sent(ConfirmRoute), 1u);
    PressBack();
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    EXPECT_FALSE(IsShown(SettingsDot));
    Screenshot("PrivacyAgreementNoDot");

    // A fresh start, where the user signs in to the partner's platform anew: the time is asked again, and the
    // account's confirmation comes with the account.
    Quit();
    Sdk::LocalPlatform::RememberSignIn("");
    Launch();
    WaitForScreen(ScreenNames::LoginScreenDorvane);
    Tap("policyToggle");
    Tap("loginButton");
    Tap("member1001");
    ChooseTheServerAndEnter();
    EXPECT_EQ(Sent(UpdateRoute), 2u);
    EXPECT_FALSE(IsShown(SettingsDot));
    EXPECT_EQ(Sent(ConfirmRoute), 1u);
    // The partner's login came through its messenger, with the platform's token as its key.
    const Json login = Json::Parse(LocalServer.Requests("POST /m/login").back().Body);
    EXPECT_EQ(login["auth_type"], Json("zy"));
    EXPECT_FALSE(login["openkey"].AsString().empty());
}

TEST_F(PartnerJourney, AFailedFetchLetsTheBootGoOnWithoutADot) {
    SeedClub(LocalServer, "1001");
    LocalServer.Refuse(UpdateRoute, Sandbox::Refusal(Server::ErrorCodeGameServer::PROFILE_NOT_FOUND), 1);
    Config->SDK = SDK::Dorvane;
    RememberMember(LocalServer, 1001);
    Launch();
    WaitForScreen(DorvaneServerSelectPopupConfig::PopupName);
    Tap("confirmButton");
    // The refusal is told as any other; the loading goes on once it is confirmed.
    WaitForText("30000105");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    Tap("fantasyTeamButton");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    EXPECT_FALSE(IsShown(SettingsDot));
    EXPECT_EQ(Sent(ConfirmRoute), 0u);
}

/// A fetch that hangs at start-up until the client gives up on it holds the loading no longer than that: it is sent
/// once, and the game opens without a dot.
TEST_F(PartnerJourney, AFetchThatHangsUntilItTimesOutLetsTheBootGoOnWithoutADot) {
    SeedClub(LocalServer, "1001");
    LocalServer.Stall(UpdateRoute, 1);
    Config->SDK = SDK::Dorvane;
    RememberMember(LocalServer, 1001);
    Launch();
    WaitForScreen(DorvaneServerSelectPopupConfig::PopupName);
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([&] { return Sent(UpdateRoute) == 1; }));
    Skip(1_min);
    // The time-out is told as any failed read is; the loading goes on once it is confirmed.
    WaitForScreen(GenericInfoPopupConfig::PopupName);
    Screenshot("PrivacyAgreementFetchTimedOut");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    Tap("fantasyTeamButton");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    EXPECT_FALSE(IsShown(SettingsDot));
    EXPECT_EQ(Sent(UpdateRoute), 1u);
    EXPECT_EQ(Sent(ConfirmRoute), 0u);
    EXPECT_EQ(TakeLogs("Request timeout"), 1);
    LocalServer.Heal();
}

/// A confirmation that the server made, but whose answer was lost on the way back, is not sent again; the game finds
/// the account confirmed on the server, which is all that can take the dot away.
TEST_F(PartnerJourney, AConfirmationWhoseAnswerIsLostIsMadeOnceAndTheDotGoes) {
    SeedClub(LocalServer, "1001");
    EnterPartnerHub();
    ASSERT_TRUE(IsShown(SettingsDot));
    LocalServer.LoseAnswer(ConfirmRoute, 1);
    OpenSettings();
    Tap("serviceRobotButton");
    ASSERT_TRUE(RunUntil([&] { return Sent(ConfirmRoute) == 1; }));
    // No notice waits for an answer: the dot goes once the server is found to hold the confirmation.
    ASSERT_TRUE(RunUntil([&] { return !IsShown("serviceRobotButton/dot") && !IsShown(SettingsDot); }, 90_s))
        << Screens().GetTopScreenName();
    Screenshot("PrivacyAgreementConfirmationAnswerLost");
    Advance(2_s);
    EXPECT_EQ(Sent(ConfirmRoute), 1u);
}

TEST_F(PartnerJourney, DeletingTheAccountRemovesThePlatformsUserOnItsOwnPageAndSignsOut) {
    SeedClub(LocalServer, "1001");
    EnterPartnerHub();
    OpenSettings();
    Tap("removeAccountButton");
    WaitForText("Delete account");
    Tap("confirmButton");
    Find("PlatformSupport");
    Tap("deleteButton");
    Tap("confirmDeleteButton");
    WaitForScreen(ScreenNames::LoginScreenDorvane);
    Tap("policyToggle");
    Tap("loginButton");
    Find("newMemberButton");
    EXPECT_FALSE(IsShown("member1001")) << "the platform's user is gone";
}

TEST_F(PartnerJourney, TheMakersEditionNeitherAsksNorShowsADot) {
    EnterHub();
    EXPECT_FALSE(IsShown(SettingsDot));
    OpenSettings();
    EXPECT_FALSE(IsShown("serviceRobotButton"));
    EXPECT_EQ(Sent(UpdateRoute) + Sent(ConfirmRoute), 0u);
}

} // namespace
} // namespace VEXO::Tests
