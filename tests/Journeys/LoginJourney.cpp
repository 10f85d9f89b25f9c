/*
 * Plays the sign-in against a sandbox server, from launch to sign-out: PIN entry, the login queue,
 * refusals, a forced update, the ways a session ends, and the login screens of other editions. The
 * fixture seeds a club and remembers its user as platform member 1001, so in the default edition a
 * plain Launch starts the login by itself. A test shapes the server's replies first, then works
 * the interface with taps and typed digits, and last compares screens, stores, logs and recorded
 * requests. Replies have to be in place before the step that sends the request, since a launch
 * leads straight into the login.
 */
#include "Core/Database/DatabaseProvider.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Strings.h"
#include "Game/Navigation/AccountPopups.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Audio/AudioState.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/Login/LoginActions.h"
#include "Game/Store/Login/LoginState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/Store/Publisher/PublisherState.h"
#include "Game/Store/SecondaryCertification/SecondaryCertificationActions.h"
#include "Sdk/Local/LocalLog.h"
#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Login.h"
#include "tests/Support/Journey.h"
#include "tests/Support/PlatformSignIn.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using Core::ServiceLocator;
using Sandbox::LoginGate;
using Sandbox::Refusal;
using Server::ErrorCodeGameServer;

constexpr auto PinDialog = SecondaryCertificationPopupConfig::PopupName;

class LoginJourney : public Journey {
protected:
    void SetUp() override {
        // The id 1001 ties three places together: the account remembered here, the "member1001"
        // button that SignInAgain taps by default, and the owner expected in request bodies.
        user = SeedClub(LocalServer);
        RememberMember(LocalServer, 1001);
    }

    void SetGate(LoginGate gate) {
        // The whole gate is replaced, not merged, so a field that a test leaves out of its
        // initializer goes back to its default.
        LocalServer.Run([&](Sandbox::Backend& host) { host.Service<LoginGate>() = gate; });
    }

    void SetPin(const std::string& pin) {
        // The PIN belongs to the seeded account on the server, so this has to run before the
        // launch that should ask for it.
        LocalServer.Edit(user.Id, [&](Sandbox::Account& account) { Sandbox::SetSecondPassword(account, pin); });
    }

    void EnterPin(const std::string& pin) {
        // Taps one pad button for each character and does not wait for a verdict. A string longer
        // than a PIN runs on into the next entry: "12341234" enters 1234 twice.
        for (const char digit : pin)
            Tap(std::string("digit") + digit);
    }

    void Confirm(const std::string& message) {
        // Waiting for the message first makes sure that the tap answers the popup with this text
        // and not one shown before it.
        WaitForText(message);
        Tap("confirmButton");
    }

    void WaitForPushChannel() {
        // Pushes and a forced disconnect need a connected user; tests call this after reaching a
        // screen, because the connection may come later than the screen does.
        ASSERT_TRUE(WaitFor([&] { return LocalServer.IsConnected(user.Id); }));
    }

    /// The user has been signed out of the platform too, and so is not let in again without asking.
    void SignInAgain(const std::string& memberButton = "member1001") {
        WaitForScreen(ScreenNames::LoginScreenKalvor);
        Tap("loginButton");
        Tap(memberButton);
    }

    Sandbox::TestUser user;
};

TEST_F(LoginJourney, AWrongPinIsCountedAndTheRightOneLetsIn) {
    SetPin("2580");
    Launch();
    WaitForScreen(PinDialog);
    // The pad must not offer its digits in counting order. EnterPin is not affected, because it
    // finds the buttons by digit and not by place.
    EXPECT_NE(TextOf("numpad"), "0 | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9");
    EnterPin("1111");
    WaitForText("Failed attempts: 1");

    // One verification gets a 503, so the right PIN fails for a reason that has nothing to do with
    // the PIN. The pad must then be ready for a fresh entry.
    LocalServer.Answer("POST /m/secondpass/verify", {.Status = 503}, 1);
    EnterPin("2580");
    Confirm("can't reach the server");
    EnterPin("259");
    // The cells fill from the left, one for each digit typed.
    std::vector<Node> cells;
    for (const Node& cell : Find("numpad/cellRow").Children())
        if (cell.Has("filled"))
            cells.push_back(cell);
    // The order among the children need not be the order on screen, so the cells are sorted by
    // their left edge before their index is compared with the digits typed.
    std::ranges::sort(cells, {}, [](const Node& cell) { return cell.Rect().WorldBounds().Min.X; });
    ASSERT_EQ(cells.size(), 4u);
    // Three digits are in, so cells 0, 1 and 2 must be filled and cell 3 empty.
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        EXPECT_EQ(cells[cell].Get("filled").ToBool(), cell < 3) << "cell " << cell;
    Screenshot("SecondPasswordWrong");
    // Back takes away the last digit and leaves the pad open: 259 becomes 25, and the 80 typed
    // next completes 2580.
    PressBack();
    EnterPin("80");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    EXPECT_EQ(TakeLogs("503"), 1);

    // The login token, the publisher's token and the PIN itself must not turn up in the analytics
    // file or in a log message.
    const std::string secrets[] = {Stores().GetState<LoginState>().Token,
                                   Stores().GetStore<PublisherState::Store>().GetToken(), "2580"};
    // The file is read from disk, so entries still held in memory have to be written out first.
    Sdk::LocalLog::Flush();
    const std::string analytics = Files::Read(Sdk::LocalLog::Path()).value_or("");
    // A missing file reads as empty text here, and the searches below would then pass without
    // having looked at anything.
    EXPECT_FALSE(analytics.empty());
    for (const std::string& secret : secrets) {
        // An empty or very short secret could be found in almost any text, and a match would say
        // nothing about a leak.
        ASSERT_GE(secret.size(), 4u);
        EXPECT_FALSE(Strings::Contains(analytics, secret));
        for (const LogEntry& entry : Logs())
            EXPECT_FALSE(Strings::Contains(entry.Message, secret)) << entry.Message;
    }
}

TEST_F(LoginJourney, ALockedPinOffersOnlyTheWayOut) {
    SetPin("2580");
    Launch();
    // Five wrong entries use up the attempts. The pad then gives way to a notice whose one button
    // leads back to the login screen.
    for (int attempt = 0; attempt < 5; ++attempt)
        EnterPin("0000");
    WaitForText("Your PIN is locked");
    Screenshot("SecondPasswordLocked");
    EXPECT_FALSE(IsShown("numpad"));
    Tap("pinConfirmButton");

    // The second sign-in has to reach the pad again, or EnterPin would find no digits to tap, so
    // the server's clock is moved on first.
    LocalServer.AdvanceClock(TimeSpan::FromMinutes(11));
    // The PIN typed below is the right one, so the message can come from this refusal alone and
    // not from a wrong entry.
    LocalServer.Refuse("POST /m/secondpass/verify", Refusal(ErrorCodeGameServer::SECONDPASS_INPUT_TIME_EXPIRED));
    SignInAgain();
    EnterPin("2580");
    Confirm("has run out");
    WaitForScreen(ScreenNames::LoginScreenKalvor);
    // The PIN is asked for before the login request, so neither the locked nor the expired attempt
    // may have sent one.
    EXPECT_TRUE(LocalServer.Requests("POST /m/login").empty());
}

TEST_F(LoginJourney, APinIsCreatedByTwoEqualEntriesAndChangedInTheSettings) {
    // The server demands a PIN while the account has none, which opens the creation of one instead
    // of the question for it.
    SetGate({.RequiresSecondPassword = true});
    Launch();
    EnterPin("1234");
    // The second entry differs in its last digit. The dialog must go back to the first step and
    // not keep 1234 as half done.
    EnterPin("1235");
    Advance(400_ms);
    Screenshot("SecondPasswordMismatch");
    EXPECT_TRUE(ShowsText("Choose a PIN"));
    EnterPin("12341234");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);

    // With a PIN set, the selection offers its settings.
    Find("secondPasswordButton");
    Screenshot("GameModeSelectionScreen-pin");
    Tap("secondPasswordButton");
    // The settings ask for the current PIN before a new one: 9999 is turned down, 1234 is
    // accepted, and 77777777 is the new PIN entered and repeated.
    EnterPin("9999");
    WaitForText("isn't your current PIN");
    EnterPin("1234");
    EnterPin("77777777");
    ASSERT_TRUE(RunUntil([] { return Stores().GetState<LoginState>().SecondPass == "7777"; }));

    // The one edition that also has a security question.
    Config->SDK = SDK::Selmir;
    Stores().Dispatch(SecondaryPopupOpenSettingAction{});
    // The current PIN is now 7777, so this entry also shows that the change above took effect.
    EnterPin("7777");
    Screenshot("SecondPasswordChoice");
    Tap("changeQuestionButton");
    TapText("What was your first pet called?");
    Type("answer", "Rex");
    Screenshot("SecondPasswordQuestion");
    Tap("pinConfirmButton");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    EXPECT_EQ(LocalServer.Requests("POST /m/secondpass/qna").at(0).Body,
              R"({"owner":"1001","question":"What was your first pet called?","answer":"Rex"})");
}

TEST_F(LoginJourney, AFullServerQueuesTheLogin) {
    SetGate({.QueueLength = 35});
    // The refusal is used up by one request. It ends the first login after the queue and leaves
    // the second sign-in to succeed.
    LocalServer.Refuse("POST /m/token/refresh", Refusal(ErrorCodeGameServer::PROFILE_NOT_FOUND), 1);
    Launch();
    WaitForScreen(ScreenNames::LoginQueueStatus);
    // Reads the first word of the status as a number, so the text has to begin with the count
    // followed by a space.
    const auto usersAhead = [&] { return Strings::ParseInt(Strings::Split(TextOf("statusText"), " ").at(0)); };
    const int atFirst = usersAhead();
    // Back must not leave the queue: the count still falls during the two seconds after it.
    PressBack();
    Advance(2_s);
    EXPECT_LT(usersAhead(), atFirst);

    Confirm("30000105");
    SignInAgain();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
}

TEST_F(LoginJourney, ALogoutEndsTheWaitInTheQueue) {
    SetGate({.QueueLength = 15});
    Launch();
    WaitForScreen(ScreenNames::LoginQueueStatus);
    Stores().Dispatch(PubLogoutRequestAction{});
    WaitForScreen(ScreenNames::LoginScreenKalvor);
    // The number of polls is taken once the login screen is back, and three more seconds must not
    // add to it.
    const auto polls = LocalServer.Requests("GET /login/waiting").size();
    Advance(3_s);
    EXPECT_EQ(LocalServer.Requests("GET /login/waiting").size(), polls);

    // Nothing is asked of the server for nobody.
    Stores().Dispatch(SecondaryVerifyRequestAction{"1234"});
    Advance(1_s);
    EXPECT_TRUE(LocalServer.Requests("POST /m/secondpass/verify").empty());
    EXPECT_EQ(TakeLogs("Owner must not be null for secondary certification"), 1);
}

TEST_F(LoginJourney, ARefusedLoginLeavesTheButtonReady) {
    // Replies to one endpoint are used up in the order given. The first check says to wait and
    // retry after 100 ms, and the next two report another device: one for the launch, one for the
    // first sign-in by hand.
    LocalServer.Answer("POST /m/login/check", {.Body = R"({"result": true, "waiting": true, "retryMs": 100})"}, 1);
    LocalServer.Answer("POST /m/login/check", {.Body = R"({"result": true, "duplication": true})"}, 2);
    LocalServer.Refuse("POST /m/login", Refusal(ErrorCodeGameServer::SESSION_LOCKED), 2);
    LocalServer.Answer("POST /m/login", {.Body = R"({"result": true})"}, 1);
    Launch();
    WaitForText("another device");
    Advance(500_ms);
    Screenshot("LoginDuplicationPopup");
    Tap("cancelButton");
    SignInAgain();
    Confirm("another device");
    Confirm("30000456");
    // Both prepared refusals are spent by now, so the next login meets the reply that reports
    // success but carries no token.
    EXPECT_EQ(LocalServer.Requests("POST /m/login").size(), 2u);

    SignInAgain();
    Confirm("couldn't be read");
    EXPECT_EQ(TakeLogs("TokenType cannot be null"), 1);
    // The prepared replies have run out and the sandbox answers for itself, which shows that the
    // failures before left the login button usable.
    SignInAgain();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
}

TEST_F(LoginJourney, AClientThatAgesDuringTheSignInIsSentToItsStore) {
    // The start's own check still lets this version in.
    LocalServer.Answer("GET /m/client/patch", {.Body = R"({"cli_version": "1.0.0", "minimumVersion": "1.0.0"})"}, 1);
    const Json version{{"cli_version", "1.0.0"},
                       {"minimumVersion", "9.0.0"},
                       {"mobile_addresses", Json{{"store_address", Json{{"kalvor_kr", "market://vexo"}}}}}};
    // The second version reply is read after the login is refused as outdated. It asks for 9.0.0
    // from a 1.0.0 client and brings the store address to open.
    LocalServer.Answer("GET /m/client/patch", {.Body = version.ToString()}, 1);
    LocalServer.Refuse("POST /m/login", Refusal(ErrorCodeGameServer::CLIENT_VERSION_OUTDATED), 1);
    Launch();

    Confirm("and need 9.0.0");
    EXPECT_EQ(SimulatedDevice.LastOpenedUrl, "market://vexo");
    EXPECT_TRUE(SimulatedDevice.QuitRequested);
    // An outdated client must not try the login a second time.
    EXPECT_EQ(LocalServer.Requests("POST /m/login").size(), 1u);
}

TEST_F(LoginJourney, TheNextUserFindsNothingOfTheLastButTheSoundSwitches) {
    SignIn();
    Stores().Dispatch(AudioBgmMuteChangeRequested{true});
    // The card's id is copied now, because the sign-out below empties or replaces the state it
    // comes from.
    const std::string firstUsersCard = Stores().GetState<PlayersState>().ServerPlayers.at(0)->Id;
    PressBack();
    Confirm("sign out?");

    SignInAgain("newMemberButton");
    WaitForScreen(ScreenNames::UserAccountNameCreationScreen);
    EXPECT_NE(Stores().GetState<AccountState>().Account->Id, user.Id);
    for (const auto& card : Stores().GetState<PlayersState>().ServerPlayers)
        EXPECT_NE(card->Id, firstUsersCard);
    // The last login is the new user's, and it must not carry the authorization of the user who
    // signed out.
    EXPECT_FALSE(LocalServer.Requests("POST /m/login").back().Headers.contains("authorization"));
    EXPECT_EQ(LocalServer.Requests("GET /m/client/patch").size(), 1u);
    EXPECT_TRUE(Stores().GetState<AudioState>().IsBgmMuted);
    EXPECT_FALSE(Stores().GetState<AudioState>().IsSfxMuted);

    PressBack();
    Confirm("close the game?");
    EXPECT_TRUE(RunUntil([&] { return SimulatedDevice.QuitRequested; }));
}

TEST_F(LoginJourney, TheServerCanEndTheSessionInThreeWays) {
    SignIn();
    // The index for the searches waits until the hub has been shown, so that the taps that lead there never wait on it.
    const auto isIndexed = [&] {
        // Looks the index up by name in the database's own schema table; Step yields true when
        // there is a row.
        return Await(ServiceLocator::Get<Core::Database::IDatabaseProvider>().Evaluate<bool>(
            [](Core::Database::Connection& connection) {
                return connection
                    .Prepare("SELECT 1 FROM liveperformance.sqlite_master WHERE name = 'players_lp_by_playerid'")
                    .Step();
            }));
    };
    EXPECT_FALSE(isIndexed());
    Tap("fantasyTeamButton");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    EXPECT_TRUE(isIndexed());
    WaitForPushChannel();
    // The notice has to wait for a popup of its own kind.
    Screens().OpenPopup(GenericInfoPopupConfig::Message("In the way"));
    // The server drops the connection while another notice is open, so the sign-out message must
    // come after that one is confirmed and not be lost.
    LocalServer.Run([&](Sandbox::Backend& host) { host.Channel().Disconnect(user.Id); });
    Confirm("In the way");
    Confirm("You have been signed out");

    SignInAgain();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    EXPECT_TRUE(isIndexed());
    WaitForPushChannel();
    LocalServer.PushMessage(user.Id, Json{{"cmd", "account.banned"}});
    Confirm("has been restricted");

    SignInAgain();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    WaitForPushChannel();
    // The ban runs for an hour from the server's own time, so it is in force when it arrives.
    const Server::RawBan ban{.Login = RefOf(Server::Restriction{LocalServer.Now(), LocalServer.Now() + 3600_s})};
    LocalServer.Push(user.Id, Sandbox::ResourceList().Send(Server::ResourceEnums::RawBan, ban));
    Confirm("has been suspended");
    WaitForScreen(ScreenNames::LoginScreenKalvor);
    EXPECT_FALSE(Stores().GetState<AccountState>().Account.Get());
}

// The server's notices reach a player who plays: the day's one comes over the hub a little after the first sign-in of
// the day, stays its five seconds, and does not come again at the next sign-in.
TEST_F(LoginJourney, TheDaysNoticeComesOnceAfterTheFirstSignInOfTheDay) {
    constexpr auto Notice = "Today's missions are up";
    LocalServer.MakeAnnouncements();
    EnterHub();
    WaitForPushChannel();
    LocalServer.AdvanceClock(20_s);
    WaitForText(Notice);
    Advance(300_ms);
    Screenshot("SystemNotification");
    Advance(5_s);
    EXPECT_FALSE(ShowsText(Notice));

    Quit();
    EnterHub();
    WaitForPushChannel();
    // A minute is well past the 20 seconds that brought the notice the first time, so a repeat
    // would have shown by now.
    LocalServer.AdvanceClock(1_min);
    Advance(1_s);
    EXPECT_FALSE(ShowsText(Notice));
}

TEST_F(LoginJourney, OtherEditionsHaveLoginScreensOfTheirOwn) {
    Config->SDK = SDK::None;
    Launch();
    WaitForScreen(ScreenNames::LoginScreen);
    Type("username", "tester");
    EXPECT_FALSE(Button(Find("loginButton")).IsInteractable());
    Type("password", "secret");
    // Holds the login's answer back, so that the screen can be looked at while the request is
    // under way.
    LocalServer.Stall("POST /m/login");
    const Vector2 login = Find("loginButton").Rect().WorldBounds().Center();
    Window.PressPointer(login);
    Skip(FrameLength);
    Window.ReleasePointer(login);
    ASSERT_TRUE(RunWhileStalled(1, 5_s, [&] { return LocalServer.Requests("POST /m/login").size() == 1; }));
    // A login without a check raises no flag: the fields stay open, and only the pressed button is off.
    EXPECT_TRUE(InputField(Find("username")).IsInteractable());
    EXPECT_FALSE(Button(Find("loginButton")).IsInteractable());
    // Lets the held request go with a refusal, whose code the popup shows.
    LocalServer.Heal(Refusal(ErrorCodeGameServer::PROFILE_NOT_FOUND));
    Confirm("30000105");
    EXPECT_EQ(Json::Parse(LocalServer.Requests("POST /m/login").at(0).Body)["owner"], Json("tester"));

    WaitForScreen(ScreenNames::LoginScreen);
    Config->SDK = SDK::Dorvane;
    // Two servers make the player choose. Picking West must lead to a second request for the
    // common information, the first having come with the launch.
    Stores().Dispatch(PubServerListCompleteAction{RefOf(ServerAddresses{{"East", "-"}, {"West", LocalServer.Url()}})});
    WaitForScreen(DorvaneServerSelectPopupConfig::PopupName);
    TapText("West");
    Tap("confirmButton");
    EXPECT_TRUE(RunUntil([&] { return LocalServer.Requests("GET /info/common").size() == 2; }));
}

TEST_F(LoginJourney, TheTermsLinksOpenTheirPagesWithOrWithoutABrowser) {
    // That edition's start-up checks the version of the configured server and, with nobody signed in to the partner's
    // platform, shows its login screen without trying a login of nobody.
    Sdk::LocalPlatform::RememberSignIn("");
    Config->SDK = SDK::Dorvane;
    Launch();
    WaitForScreen(ScreenNames::LoginScreenDorvane);
    EXPECT_TRUE(LocalServer.Requests("POST /m/login/check").empty());
    const Text terms(Find("policyText"));
    const Bounds area = terms.Rect().WorldBounds();
    std::optional<Vector2> link;
    // The link has no node of its own to tap, so the text's area is probed every 4 units until a
    // point on the link is found; both loops stop at the first hit.
    for (float x = area.Min.X; !link && x < area.Max.X; x += 4)
        for (float y = area.Min.Y; !link && y < area.Max.Y; y += 4)
            if (terms.LinkAt({x, y}) == "M_LOGIN_TERM_SERVICE_LINK")
                link = Vector2{x, y};
    ASSERT_TRUE(link);
    TapAt(*link);
    ASSERT_TRUE(RunUntil([&] { return SimulatedDevice.LastOpenedUrl == "https://dorvane.example/terms"; }));
    // Without a browser the same link has to open inside the game.
    SimulatedDevice.HasBrowser = false;
    TapAt(*link);
    ASSERT_TRUE(RunUntil([&] { return IsShown("PlatformWebView"); }));
    SimulatedDevice.HasBrowser = true;
}

} // namespace
} // namespace VEXO::Tests
