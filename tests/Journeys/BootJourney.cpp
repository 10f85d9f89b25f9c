#include "App/Application.h"
#include "Core/Cdn/CdnProvider.h"
#include "Core/Database/DatabaseAsset.h"
#include "Core/Database/DatabaseProvider.h"
#include "Core/Store/BaseFlow.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/Strings.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/SQL/Players/PlayersSqlApi.h"
#include "Game/Store/Account/AccountActions.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/Boot/BootState.h"
#include "Game/Store/Boot/LoadingLadder.h"
#include "Game/Store/Crests/CrestsActions.h"
#include "Game/Store/Managers/ManagersActions.h"
#include "Game/Store/Players/PlayersActions.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/Store/Rank/RankActions.h"
#include "Game/Store/Shop/ShopActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Team/TeamActions.h"
#include "Game/Store/Tutorial/TutorialState.h"
#include "Server/ErrorCodes.h"
#include "Server/RecycleRecords.h"
#include "sandbox/Endpoints/Cards.h"
#include "tests/Support/Journey.h"
#include "tests/Support/PlatformSignIn.h"
#include "tests/Support/SeedClub.h"

#include <fmt/format.h>
#include <set>

namespace VEXO::Tests {
namespace {

using namespace Game;
using Sandbox::Refusal;

const Refusal AnyRefusal(Server::ErrorCodeGameServer::PROFILE_NOT_FOUND);
const Sandbox::HttpReply Junk{.Body = "<html>"};

class BootJourney : public Journey {
protected:
    void LaunchAsReturningMember() {
        SeedClub(LocalServer);
        RememberMember(LocalServer, 1001);
        Launch();
    }

    void Confirm(const std::string& message) {
        WaitForText(message);
        Tap("confirmButton");
    }

    /// The loading has failed: the user is told, is signed out, and has to ask for the next attempt.
    void AcceptFailureAndSignInAgain() {
        Confirm("couldn't be loaded");
        WaitForScreen(ScreenNames::LoginScreenKalvor);
        Tap("loginButton");
        Tap("member1001");
    }

    /// Gives the database's file, which the next attempt reads anew.
    std::string LaunchOverADamagedDatabase() {
        const std::string asset = DataFolder() + "/damaged.asset";
        Files::Write(asset, "junk");
        LaunchOverDatabase(asset);
        return asset;
    }

    void LaunchOverDatabase(const std::string& asset) {
        using namespace Core::Database;
        LaunchAsReturningMember();
        Core::ServiceLocator::Unregister<IDatabaseProvider>();
        Core::ServiceLocator::Register<IDatabaseProvider>(MakeRef<KeyedDatabaseProvider>(asset, 60_s));
    }

    /// The server's reads of the rungs after the database's, in the ladder's order.
    const std::vector<std::string> RungReads{"GET /m/playguide",
                                             "GET /grouprankedleague",
                                             "GET /groupranked/managerleague",
                                             "GET /grouprankedleague/2vs2",
                                             "GET /groupranked/managerleague/season",
                                             "GET /account/currency/mobilecash",
                                             "GET /m/shop/info",
                                             "GET /trade/blocked_player_info",
                                             "GET /webmall/info",
                                             "GET /webmall/visited/eventtab"};

    /// Those that the server was sent, in the order in which it had them.
    std::vector<std::string> RungReadsSent() {
        std::vector<std::string> sent;
        for (const auto& request : LocalServer.Requests()) {
            if (const std::string read = request.Method + " " + request.Path();
                std::ranges::find(RungReads, read) != RungReads.end())
                sent.push_back(read);
        }
        return sent;
    }

    void TypeName(const std::string& name, const std::string& verdict) {
        InputField(Find("nameInput")).SetText("");
        Type("nameInput", name);
        Advance(600_ms);
        WaitForText(verdict);
    }
};

TEST_F(BootJourney, ANewcomerGoesFromTheSplashToANameOfTheirOwn) {
    SeedClub(LocalServer, "2002");
    Config->DefaultServer = LocalServer.Url();
    {
        App::Application::Prepare();
        const App::Application application(Config);
        Advance(1_s);
        Screenshot("Splash");
        // Its first frame comes before the font database is filled, so it shows no text: its words are art.
        EXPECT_TRUE(Stage::LabelsIn(Node::Canvas()).empty());
        EXPECT_TRUE(LocalServer.Requests().empty());
        WaitForText("Downloading");
        Advance(500_ms);
        Screenshot(ScreenNames::PatchingScreen);
        WaitForScreen(ScreenNames::LoginScreenKalvor);
        EXPECT_FALSE(IsShown("overrides"));
        EXPECT_EQ(LocalServer.Requests("GET /cdn/content/classes.bundle").size(), 1u);
    }

    LocalServer.Stall("GET /m/shop/info");
    RememberMember(LocalServer);
    Launch();
    // The shop is asked for ahead of its rung, which then waits for it.
    ASSERT_TRUE(RunUntil([&] { return Stores().GetState<BootState>().BootProgress == Rung::Shop; }));
    for (int frame = 0; frame < 20; ++frame)
        Skip(FrameLength);
    EXPECT_TRUE(ShowsText("65%"));
    Screenshot(ScreenNames::DataPreloadingScreen);
    LocalServer.Heal();
    WaitForScreen(ScreenNames::UserAccountNameCreationScreen);

    TypeName("owner2002", "already taken");
    Screenshot("UserAccountNameTaken");
    TypeName("abc", "4 to 16");
    // The hint says what is taken: a space between words, as in "Kai M", but not a bare sign.
    EXPECT_TRUE(ShowsText("words joined by one space, - or _"));
    Screenshot("UserAccountNameHint");
    TypeName("Kai M", "yours for the taking");
    TypeName("Kai !", "aren't allowed");
    TypeName("The Admin", "aren't allowed");
    TypeName("abcdefghijklmno한", "4 to 16");
    EXPECT_EQ(LocalServer.Requests("PUT /account/name").size(), 4u);
    EXPECT_FALSE(Button(Find("createButton")).IsInteractable());

    TypeName(" Robin Hale ", "yours for the taking");
    Screenshot("UserAccountNameAccepted");
    Tap("createButton");
    WaitForScreen(ScreenNames::ClubTeamCreationScreen);
    EXPECT_EQ(Stores().GetState<AccountState>().Account->Name, "Robin Hale");

    Quit();
    Launch();
    WaitForScreen(ScreenNames::ClubTeamCreationScreen);
}

/// After an edit the verdict on the text before it still stands in the store until the new text's comes back:
/// meanwhile the screen shows the rules and no verdict, the button is busy and cannot be pressed, and then it sends
/// the name that was checked.
TEST_F(BootJourney, TheCreateButtonIsBusyFromAnEditUntilItsVerdict) {
    RememberMember(LocalServer);
    Launch();
    WaitForScreen(ScreenNames::UserAccountNameCreationScreen);
    TypeName("Robin Hale", "yours for the taking");
    const Node button = Find("createButton");
    EXPECT_TRUE(Button(button).IsInteractable());
    EXPECT_FALSE(button.Get("busy").ToBool());

    LocalServer.Stall("PUT /account/name");
    Type("nameInput", "y");
    // At the edit, and once the text is sent for checking.
    for (const bool sent : {false, true}) {
        // The check's request is held back, so the frames run on as soon as it is sent: its arrival at the sandbox
        // is waited for with the clock stopped.
        if (sent) {
            RunWhileStalled(1, 700_ms);
            ASSERT_TRUE(WaitFor([&] { return LocalServer.Requests("PUT /account/name").size() == 2; }));
        }
        EXPECT_TRUE(button.Get("busy").ToBool()) << sent;
        EXPECT_FALSE(Button(button).IsInteractable()) << sent;
        EXPECT_FALSE(Find("verdict").Get("accepted").ToBool()) << sent;
        EXPECT_FALSE(ShowsText("yours for the taking")) << sent;
        EXPECT_TRUE(ShowsText("4 to 16")) << sent;
    }
    ASSERT_EQ(LocalServer.Requests("PUT /account/name").size(), 2u);
    Screenshot("UserAccountNameChecking");

    LocalServer.Heal();
    ASSERT_TRUE(RunUntil([&] { return Button(button).IsInteractable(); }));
    EXPECT_FALSE(button.Get("busy").ToBool());
    EXPECT_TRUE(ShowsText("yours for the taking"));
    Tap("createButton");
    WaitForScreen(ScreenNames::ClubTeamCreationScreen);
    EXPECT_EQ(Stores().GetState<AccountState>().Account->Name, "Robin Haley");
}

/// A created name cannot be sent again, so the name screen, which then takes no more input, waits out a notice that
/// has come up over the request.
TEST_F(BootJourney, ANameCreatedUnderANoticeLeadsOnOnceItIsDismissed) {
    RememberMember(LocalServer);
    Launch();
    WaitForScreen(ScreenNames::UserAccountNameCreationScreen);
    TypeName("Robin Hale", "yours for the taking");
    AnswerUnderANotice("POST /account", [] { Stores().Dispatch(CreateUserAccountNameRequestedAction{"Robin Hale"}); });
    WaitForScreen(ScreenNames::ClubTeamCreationScreen);
}

/// An account that has been given a name meanwhile ends the screen's input without a notice, and stays on the screen:
/// only a creation of its own leads on.
TEST_F(BootJourney, AnAccountNamedMeanwhileClosesTheNameScreen) {
    RememberMember(LocalServer);
    Launch();
    WaitForScreen(ScreenNames::UserAccountNameCreationScreen);
    LocalServer.Refuse("PUT /account/name", Refusal(Server::ErrorCodeGameServer::ACCOUNT_ALREADY_EXISTS), 1);
    TypeName("Robin Hale", "yours for the taking");
    EXPECT_FALSE(InputField(Find("nameInput")).IsInteractable());
    EXPECT_FALSE(Button(Find("createButton")).IsInteractable());
    Advance(1_s);
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::UserAccountNameCreationScreen);
    EXPECT_TRUE(LocalServer.Requests("POST /account").empty());
}

TEST_F(BootJourney, AReturningMemberIsLetStraightInAndStaysWhereTheyGo) {
    const auto user = SignIn();
    Visit(ScreenNames::ServerSelectionScreen);
    ASSERT_TRUE(WaitFor([&] { return LocalServer.IsConnected(user.Id); }));
    LocalServer.Push(user.Id, Sandbox::ResourceList()
                                  .Send(Server::ResourceEnums::RecycleStatus, Server::RecycleStatus{})
                                  .SendAt(Server::ResourceEnums::Account, "name", "Pushed"));
    ASSERT_TRUE(WaitFor([] { return Stores().GetState<AccountState>().Account->Name == "Pushed"; }));
    Advance(1_s);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::ServerSelectionScreen);

    // A second game in the same process registers nothing and takes nothing down when it ends.
    std::optional<App::GameInitializer> second(std::in_place, Config);
    EXPECT_EQ(TakeLogs("GameInitializer duplication detected! This should never happen."), 1);
    second.reset();
    LocalServer.Push(user.Id, Sandbox::ResourceList().SendAt(Server::ResourceEnums::Account, "name", "Again"));
    ASSERT_TRUE(WaitFor([] { return Stores().GetState<AccountState>().Account->Name == "Again"; }));
}

TEST_F(BootJourney, ADeveloperPicksTheServerAndTheLanguageFirst) {
    Config->DeveloperTools = true;
    Launch();
    WaitForScreen(ScreenNames::ServerSelectionScreen);
    EXPECT_TRUE(LocalServer.Requests().empty());
    EXPECT_TRUE(IsShown("locales"));
    EXPECT_EQ(TextOf("Default ServerButton/address"), LocalServer.Url());
    // The registry's servers follow, each as its address and port; those for automated tests are left out.
    EXPECT_EQ(TextOf("Local sandbox ServerButton/address"), "http://127.0.0.1:8080");
    EXPECT_FALSE(IsShown("Test sandbox ServerButton"));
    Screenshot("ServerSelectionScreen");
    Tap("Default ServerButton");
    WaitForScreen(ScreenNames::LoginScreenKalvor);

    // The start screen's overrides are the developer's too: each is locked until its switch is on.
    EXPECT_EQ(InputField(Find("version")).GetText(), Config->AppVersion);
    EXPECT_FALSE(IsShown("regionWarning") || IsShown("regions"));
    Screenshot("LoginScreenKalvor-developer");
    Tap("versionToggle");
    Tap("regionToggle");
    EXPECT_TRUE(IsShown("versionWarning") && IsShown("regionWarning"));
    Tap("linkToggle");
    Tap("linkToggle");
    EXPECT_TRUE(IsShown("versionWarning"));
    EXPECT_EQ(InputField(Find("link")).GetText(), "http://127.0.0.1/banner-event");
    Tap("versionToggle");
    EXPECT_FALSE(IsShown("versionWarning"));
}

TEST_F(BootJourney, AGuestSkipsTheCheckAndIsRememberedUntilTheySignOut) {
    Launch();
    Tap("loginButton");
    Tap("closeButton");
    Tap("loginButton");
    Tap("guestButton");
    WaitForScreen(ScreenNames::UserAccountNameCreationScreen);
    const Json login = Json::Parse(LocalServer.Requests("POST /m/login").at(0).Body);
    EXPECT_EQ(login["isGuestMode"], Json(true));
    EXPECT_FALSE(Strings::Contains(login.ToString(), "owner"));
    EXPECT_TRUE(LocalServer.Requests("POST /m/login/check").empty());

    Quit();
    Launch();
    WaitForScreen(ScreenNames::UserAccountNameCreationScreen);
    // The header's words end where the content does, though the button's padding goes on past them.
    const float wordsEnd = Find("logoutButton/label").Rect().WorldBounds().Max.X;
    EXPECT_NEAR(wordsEnd, Find("createButton").Rect().WorldBounds().Max.X, 1);
    TapText("Sign out");
    Confirm("sign out?");
    WaitForScreen(ScreenNames::LoginScreenKalvor);
    EXPECT_TRUE(Button(Find("loginButton")).IsInteractable());
    EXPECT_EQ(LocalServer.Requests("POST /m/login").size(), 2u);
}

TEST_F(BootJourney, TheServersThemeReplacesTheBackground) {
    LocalServer.Answer("GET /static/THEME/STARTSCREEN", {.Body = R"({"result": true, "timestamp": 1, "resources": [
        {"resource": "StaticTHEME", "body": {"STARTSCREEN": {"default": "matchnight"}}}]})"});
    Launch();
    Find("loginButton");
    Advance(500_ms);
    EXPECT_FALSE(IsShown("fallbackScreen"));
    Screenshot("LoginScreenMatchNight");
}

TEST_F(BootJourney, TroubleBeforeTheLoginIsShownAndTriedAgain) {
    LocalServer.Refuse("GET /info/common", AnyRefusal, 1);
    LocalServer.Answer("GET /info/common", {.Body = R"({"result": true, "timestamp": 1})"}, 1);
    LocalServer.Answer("GET /m/client/patch", Junk, 1);
    LocalServer.Answer("GET /m/client/patch", {.Body = R"({"cli_version": "x", "minimumVersion": "1.0"})"}, 1);
    LocalServer.Stop();
    Launch();

    WaitForText("can't reach the server");
    LocalServer.Start();
    Tap("confirmButton");
    Confirm("30000105");
    for (int attempt = 0; attempt < 3; ++attempt) {
        Confirm("couldn't be read");
        Advance(500_ms);
    }
    WaitForScreen(ScreenNames::LoginScreenKalvor);
    EXPECT_EQ(TakeLogs("Connection refused"), 1);
    EXPECT_EQ(TakeLogs("Invalid Address for Socket.IO provider"), 1);
    EXPECT_FALSE(SimulatedDevice.QuitRequested);
}

/// The push channel and the CDN cannot do without their addresses, so the information is asked for again; the client
/// log can, and is only left off. A scheme's trailing colon is not doubled.
TEST_F(BootJourney, CommonInformationWithoutAPortOrACdnIsAskedForAgain) {
    const Json push{{"address", "127.0.0.1"}, {"port", LocalServer.Port()}, {"protocol", "http:"}};
    const Json cdn{{"url", LocalServer.Url() + "/cdn/"}};
    const Json answers[] = {
        Json{{"result", true}, {"push", Json{{"address", "127.0.0.1"}, {"protocol", "http"}}}, {"cdn", cdn}},
        Json{{"result", true}, {"push", push}},
        Json{{"result", true}, {"push", push}, {"cdn", cdn}},
    };
    for (const Json& answer : answers)
        LocalServer.Answer("GET /info/common", {.Body = answer.ToString()}, 1);
    const Sandbox::TestUser user = SeedClub(LocalServer);
    RememberMember(LocalServer, 1001);
    Launch();

    Confirm("couldn't be read");
    Confirm("couldn't be read");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    EXPECT_TRUE(WaitFor([&] { return LocalServer.IsConnected(user.Id); }));
    EXPECT_EQ(LocalServer.Requests("GET /info/common").size(), 3u);
    EXPECT_EQ(TakeLogs("Invalid Port for Socket.IO provider"), 1);
    EXPECT_EQ(TakeLogs("Invalid URL for CDN provider"), 1);
    EXPECT_EQ(TakeLogs("Failed to initialize IClientLogApi, cause ServerCommonInfoResponse.ClientLog data is missing "
                       "or invalid"),
              1);
}

TEST_F(BootJourney, AnOutdatedClientIsSentToItsStoreAndNowhereElse) {
    Config->AppVersion = "0.9.0";
    for (const auto& [address, opened] : {std::pair("file:///etc/passwd", ""), {"market://vexo", "market://vexo"}}) {
        const Json version{{"cli_version", "0.9.0"},
                           {"minimumVersion", "1.0.0"},
                           {"mobile_addresses", Json{{"store_address", Json{{"kalvor_kr", address}}}}}};
        LocalServer.Answer("GET /m/client/patch", {.Body = version.ToString()}, 1);
        SimulatedDevice.Network = Device::Reachability::NotReachable;
        SimulatedDevice.QuitRequested = false;
        Launch();
        Confirm(Localize("$$M_COMMON_NETWORK_ERROR"));
        SimulatedDevice.Network = Device::Reachability::ViaLocalAreaNetwork;
        WaitForText("You have 0.9.0, and need 1.0.0");
        Advance(500_ms);
        Screenshot("NewVersionPopup");
        Confirm("You have 0.9.0, and need 1.0.0");
        EXPECT_EQ(SimulatedDevice.LastOpenedUrl, opened);
        EXPECT_TRUE(SimulatedDevice.QuitRequested);
        Quit();
    }
}

TEST_F(BootJourney, AVersionUnderReviewGoesToItsOwnServer) {
    Sandbox::TestSandbox reviewServer;
    Config->CdnAddress = LocalServer.Url() + "/cdn";
    LocalServer.Answer("GET /cdn/reviewversion100android",
                       {.Body = Json{{"reviewserver", reviewServer.Url()}}.ToString()});
    Launch();
    WaitForText("Downloading");
    EXPECT_TRUE(LocalServer.Requests("GET /info/common").empty());
    Quit();
}

TEST_F(BootJourney, AFailedDownloadEndsTheGameWithItsReason) {
    LocalServer.Answer("GET /cdn/content/classes.bundle", {.Status = 500});
    Launch();
    Confirm("The download failed");
    EXPECT_TRUE(RunUntil([&] { return SimulatedDevice.QuitRequested; }));
    Advance(2_s);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::PatchingScreen);
}

TEST_F(BootJourney, AFailedDownloadIsToldOnceTheQuestionWhetherToQuitIsAnswered) {
    constexpr auto Catalog = "GET /cdn/content/catalog.json";
    LocalServer.Stall(Catalog, 3);
    Launch();
    // The three downloads start together, once the version is checked, and wait for one request of it.
    ASSERT_TRUE(RunUntil([&] { return !LocalServer.Requests(Catalog).empty(); }));
    const int held = FrameLoop::PendingWorkCount();
    Window.PressKey(Stage::Key::Back);
    ASSERT_TRUE(RunWhileStalled(held, 10_s, [&] { return ShowsText("Do you want to close the game?"); }));
    Skip(31_s);
    Advance(1_s);
    EXPECT_FALSE(SimulatedDevice.QuitRequested) << "the game ends only once the user is told why";
    TapText("Cancel");
    Confirm("The download failed");
    EXPECT_TRUE(RunUntil([&] { return SimulatedDevice.QuitRequested; }));
    EXPECT_EQ(LocalServer.Requests(Catalog).size(), 1u);
}

/// Counts the patching's end, which moves the boot on to the login.
class PatchCompletionWatch final : public Core::Store::BaseFlow {
public:
    int Heard = 0;

private:
    void OnActivated() override {
        Register<PatchCompletedAction>([this] { ++Heard; });
    }
};

// A patching screen that is taken down meanwhile ends its downloads and its waits with it, and never moves the boot on,
// however its downloads end.
TEST_F(BootJourney, APatchingScreenTakenDownMidwayTellsNothing) {
    constexpr auto Catalog = "GET /cdn/content/catalog.json";
    LocalServer.Stall(Catalog, 1);
    Launch();
    const auto watch = MakeRef<PatchCompletionWatch>();
    Stores().RegisterFlow(watch);
    ASSERT_TRUE(RunUntil([&] { return !LocalServer.Requests(Catalog).empty(); }));
    ASSERT_EQ(Screens().GetTopScreenName(), ScreenNames::PatchingScreen);

    Screens().Navigate(ScreenNames::LoginScreenKalvor, true);
    ASSERT_TRUE(RunUntil([&] { return Screens().GetTopScreenName() == ScreenNames::LoginScreenKalvor; }));
    LocalServer.Heal();
    Advance(3_s);
    EXPECT_EQ(watch->Heard, 0);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::LoginScreenKalvor);
}

// The sizes line counts whole megabytes of all three sets together, from the first byte that is to come.
TEST_F(BootJourney, ThePatchingShowsTheSizesOfWhatItDownloads) {
    constexpr auto Bundle = "GET /cdn/content/sounds.bundle";
    LocalServer.Stall(Bundle);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return LocalServer.Requests(Bundle).size() == 1; }));
    RunWhileStalled(1, 500_ms);
    EXPECT_EQ(Text(Find("sizesText")).GetText(), "0/0MB");
    Screenshot("PatchingScreen-sizes");
    LocalServer.Heal();
    WaitForScreen(ScreenNames::LoginScreenKalvor);
}

// That edition asks before it downloads, saying how much and whether it would use mobile data.
TEST_F(BootJourney, TheSelmirEditionAsksBeforeItDownloads) {
    Config->SDK = SDK::Selmir;
    SimulatedDevice.Network = Device::Reachability::ViaCarrierDataNetwork;
    Launch();
    WaitForText("you're not on Wi-Fi");
    EXPECT_TRUE(ShowsText("0 MB of new content"));
    EXPECT_EQ(Text(Find("sizesText")).GetText(), "0/0MB");
    Advance(500_ms);
    Screenshot("PatchingScreen-confirm");
    TapText("Cancel");
    EXPECT_TRUE(RunUntil([&] { return SimulatedDevice.QuitRequested; }));
    EXPECT_TRUE(LocalServer.Requests("GET /cdn/content/classes.bundle").empty());
    Quit();

    SimulatedDevice.Network = Device::Reachability::ViaLocalAreaNetwork;
    SimulatedDevice.QuitRequested = false;
    Launch();
    Confirm("Download it now?");
    WaitForScreen(ScreenNames::LoginScreenSelmir);
    EXPECT_FALSE(SimulatedDevice.QuitRequested);
}

TEST_F(BootJourney, TheLoginScreenIsBuiltWhileThePatchingWaits) {
    // Building a screen takes several frames of these steps.
    BuildingSteps.reset();
    BuildingSteps.emplace(60);
    constexpr auto Bundle = "GET /cdn/content/classes.bundle";
    LocalServer.Stall(Bundle, 1);
    LaunchAsReturningMember();
    ASSERT_TRUE(RunUntil([&] { return LocalServer.Requests(Bundle).size() == 1; }));
    RunWhileStalled(1, 2_s);

    // The login's first call follows within the frames that the patching takes to end. Built only once the patching
    // had ended, the login screen took nine.
    LocalServer.Heal();
    int frames = 0;
    for (; LocalServer.Requests("POST /platform/user").empty(); ++frames)
        Step();
    EXPECT_LE(frames, 5);
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
}

TEST_F(BootJourney, TheLadderClimbsInItsOrderThoughItsTablesAreReadAhead) {
    using Tier = Core::Store::ActionDispatcher::Tier;
    LaunchAsReturningMember();
    auto& dispatcher = Stores().Dispatcher();
    std::vector<std::string> climbed;
    const auto note = [&]<class Action>(std::string name) {
        dispatcher.Register(&climbed, typeid(Action), Tier::Reducer, [&climbed, name](const void*) {
            // What the tables give reaches the stores only after the account's records.
            EXPECT_NE(Stores().GetState<AccountState>().Account.Get(), nullptr) << name;
            climbed.push_back(name);
        });
    };
    dispatcher.Register(&climbed, typeid(ServerDataLoadingProgressAction), Tier::Reducer, [&](const void* action) {
        climbed.push_back(fmt::format("{}", static_cast<const ServerDataLoadingProgressAction*>(action)->Progress));
    });
    note.operator()<ManagersStoreDataPreloadedAction>("managers");
    note.operator()<CrestsJerseysStoreDataPreLoadedAction>("crests");
    note.operator()<PresetFormationsLoadedAction>("formations");
    note.operator()<BlacklistedPlayersReceivedAction>("blacklist");

    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    dispatcher.UnregisterFromAllActions(&climbed);
    EXPECT_EQ(climbed, (std::vector<std::string>{"0", "0.1", "0.2", "managers", "0.3", "crests", "0.4", "formations",
                                                 "0.5", "0.65", "0.7", "blacklist", "0.8", "0.85", "0.9", "0.92"}));
}

/// The rungs whose data came ahead end at once; the next one still starts only once what reached the main thread in
/// between, a reply among it, has been handled, and not inside the last rung's dispatch.
TEST_F(BootJourney, EachRungStartsOnlyOnceWhatCameMeanwhileIsHandled) {
    using Tier = Core::Store::ActionDispatcher::Tier;
    LaunchAsReturningMember();
    auto& dispatcher = Stores().Dispatcher();
    struct Climb {
        float Progress = 0;
        std::shared_ptr<bool> IsHandled = std::make_shared<bool>(false);
    };
    std::vector<Climb> climbs;
    std::vector<std::string> skipped;
    dispatcher.Register(&climbs, typeid(ServerDataLoadingProgressAction), Tier::Reducer, [&](const void* action) {
        if (!climbs.empty() && !*climbs.back().IsHandled)
            skipped.push_back(fmt::format("{}", climbs.back().Progress));
        climbs.push_back({static_cast<const ServerDataLoadingProgressAction*>(action)->Progress});
        FrameLoop::Post([handled = climbs.back().IsHandled] { *handled = true; });
    });

    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    dispatcher.UnregisterFromAllActions(&climbs);
    EXPECT_GE(climbs.size(), 10U);
    EXPECT_EQ(skipped, std::vector<std::string>{}) << "the rungs that followed these ran before anything came between";
}

/// The tables and the account are asked for while the manifest loads, so that the tables wait neither for the
/// manifest nor behind a large account; what they hold reaches the stores only in the loading's order.
TEST_F(BootJourney, TheTablesAreAskedForBesideTheManifestButStoredInTheirTurn) {
    LocalServer.Stall("GET /cdn/externalAssets.json", 1);
    LaunchAsReturningMember();
    ASSERT_TRUE(RunUntil([&] {
        return !LocalServer.Requests("POST /static/bulk/lang/eng").empty() &&
               !LocalServer.Requests("GET /account").empty();
    }));

    // Both answers are in; the manifest alone is still on its way.
    ASSERT_FALSE(RunWhileStalled(1, 2_s, {}));
    EXPECT_EQ(Stores().GetState<StaticDataState>().ClubHouseInfo.Get(), nullptr);
    EXPECT_EQ(Stores().GetState<AccountState>().Account.Get(), nullptr);
    LocalServer.Heal();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    EXPECT_NE(Stores().GetState<StaticDataState>().ClubHouseInfo.Get(), nullptr);
}

/// The server's reads of the later rungs follow the account's answer one after another, in the ladder's order, while
/// the account's rung still runs; what they hold reaches the stores only at their rungs, and a refusal among them is
/// told only there and keeps the reads after it from going out.
TEST_F(BootJourney, TheRungsReadsGoAheadInTheirOrderButAreStoredAndToldInTheirTurn) {
    using Tier = Core::Store::ActionDispatcher::Tier;
    const auto& reads = RungReads;
    const auto readsSent = [&] { return RungReadsSent(); };
    const auto progress = [] { return Stores().GetState<BootState>().BootProgress; };

    LocalServer.Refuse("GET /grouprankedleague/2vs2", AnyRefusal, 1);
    LaunchAsReturningMember();
    WaitForText("30000105");
    EXPECT_EQ(progress(), Rung::RankedModes);
    EXPECT_EQ(readsSent(), std::vector(reads.begin(), reads.begin() + 4));
    Tap("confirmButton");

    LocalServer.ForgetRequests();
    auto& dispatcher = Stores().Dispatcher();
    std::set<std::string> stored;
    const auto note = [&]<class Action>(std::string name) {
        dispatcher.Register(&stored, typeid(Action), Tier::Reducer, [&stored, &progress, name](const void*) {
            stored.insert(fmt::format("{} {}", name, progress()));
        });
    };
    note.operator()<RankedLeagueReceivedDataAction>("ranked league");
    note.operator()<ShopProductsUpdatedAction>("shop");
    AcceptFailureAndSignInAgain();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    dispatcher.UnregisterFromAllActions(&stored);
    EXPECT_EQ(readsSent(), reads);
    EXPECT_EQ(stored, (std::set<std::string>{"ranked league 0.5", "shop 0.65"}));
    EXPECT_EQ(TakeLogs("Loading failed"), 1);
}

/// The club house's POST changes the server, so it goes only once every read of the rungs before it has succeeded, and
/// before the trade status is asked for; its refusal is told at its own rung, after which the ladder goes on, as its
/// result is not looked at.
TEST_F(BootJourney, TheClubHouseIsPostedOnlyAfterTheReadsSucceedAndItsRefusalIsToldInItsTurn) {
    constexpr auto ClubHouse = "POST /clubhouse";
    LocalServer.Refuse("GET /webmall/info", AnyRefusal, 1);
    LaunchAsReturningMember();
    Confirm("30000105");
    WaitForText("couldn't be loaded");
    EXPECT_TRUE(LocalServer.Requests(ClubHouse).empty()) << "after a refused read";

    LocalServer.ForgetRequests();
    LocalServer.Refuse(ClubHouse, AnyRefusal, 1);
    AcceptFailureAndSignInAgain();
    WaitForText("30000105");
    EXPECT_EQ(Stores().GetState<BootState>().BootProgress, Rung::ClubHouse);
    Tap("confirmButton");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);

    std::vector<std::string> sent;
    for (const auto& request : LocalServer.Requests()) {
        if (const std::string call = request.Method + " " + request.Path();
            call == ClubHouse || call == "GET /recycle/status" || std::ranges::find(RungReads, call) != RungReads.end())
            sent.push_back(call);
    }
    std::vector<std::string> inOrder = RungReads;
    inOrder.insert(inOrder.end(), {ClubHouse, "GET /recycle/status"});
    EXPECT_EQ(sent, inOrder);
    EXPECT_EQ(TakeLogs("Loading failed"), 1);
}

/// The rungs' reads go before the static tables are stored and the account's records handed in, but only once nothing
/// before the account's rung can fail: after a damaged database or static tables that are not JSON, none has gone out.
TEST_F(BootJourney, TheRungsReadsWaitUntilNoStepBeforeTheAccountsCanFail) {
    const std::string asset = LaunchOverADamagedDatabase();
    WaitForText("couldn't be loaded");
    EXPECT_FALSE(LocalServer.Requests("GET /account").empty());
    EXPECT_EQ(RungReadsSent(), std::vector<std::string>{}) << "with a damaged database";

    Files::Write(asset, Files::Read(Paths::Generated() + "/database.asset").value());
    LocalServer.Answer("POST /static/bulk/lang/eng", Junk, 1);
    AcceptFailureAndSignInAgain();
    Confirm("can't reach the server");
    WaitForText("couldn't be loaded");
    EXPECT_EQ(RungReadsSent(), std::vector<std::string>{}) << "with static tables that are not JSON";

    LocalServer.ForgetRequests();
    AcceptFailureAndSignInAgain();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    EXPECT_EQ(RungReadsSent(), RungReads);
    EXPECT_EQ(TakeLogs("Loading failed"), 2);
    EXPECT_EQ(TakeLogs("Malformed JSON"), 1);
}

TEST_F(BootJourney, EveryFailedLoadingIsShownAndCanBeTriedAgain) {
    LocalServer.Answer("GET /cdn/externalAssets.json", Junk, 6);
    // The tables are asked for beside the manifest: the first attempt's answer is never told, as that attempt fails
    // before it comes to them.
    LocalServer.Answer("POST /static/bulk/lang/eng", {.Status = 503}, 2);
    LocalServer.Refuse("GET /grouprankedleague/2vs2", AnyRefusal, 1);
    LocalServer.Answer("GET /recycle/status", {.Body = R"({"result": true})"}, 1);
    LocalServer.Refuse("GET /account/currency/mobilecash", AnyRefusal);
    LaunchAsReturningMember();

    AcceptFailureAndSignInAgain();
    EXPECT_EQ(TakeLogs("retries left"), 6);
    Confirm("can't reach the server");
    AcceptFailureAndSignInAgain();
    Confirm("30000105");
    EXPECT_TRUE(LocalServer.Requests("GET /groupranked/managerleague/season").empty());
    AcceptFailureAndSignInAgain();
    AcceptFailureAndSignInAgain();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    EXPECT_EQ(TakeLogs("Loading failed"), 3);
    EXPECT_EQ(TakeLogs("Failed to load the trade status"), 1);
    EXPECT_EQ(TakeLogs("503"), 1);
}

TEST_F(BootJourney, StaticTablesThatAreNotJsonFailTheLoadingButAMissingItemRowDoesNot) {
    constexpr auto Items = "POST /static/ITEMS/multi/lang/eng";
    LocalServer.Answer("POST /static/bulk/lang/eng", Junk, 1);
    // The first attempt fails before it needs any item row, the second once it does.
    LocalServer.Answer(Items, Junk, 1);
    LaunchAsReturningMember();
    Confirm("can't reach the server");
    AcceptFailureAndSignInAgain();
    EXPECT_EQ(TakeLogs("Loading failed"), 1);

    Confirm("can't reach the server");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    EXPECT_EQ(TakeLogs("Loading failed"), 0);
    EXPECT_EQ(TakeLogs("Malformed JSON"), 2);
}

TEST_F(BootJourney, ADamagedDatabaseIsReportedAndReadAnewAtTheNextAttempt) {
    const std::string asset = LaunchOverADamagedDatabase();

    WaitForText("couldn't be loaded");
    Files::Write(asset, Files::Read(Paths::Generated() + "/database.asset").value());
    AcceptFailureAndSignInAgain();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    EXPECT_EQ(TakeLogs("Loading failed"), 1);
}

/// No card can be rated without the rating formulas, so a database whose table of them is empty fails the loading as
/// damage does, at each attempt, rather than keep it waiting for formulas that will not come.
TEST_F(BootJourney, ADatabaseWithoutRatingFormulasFailsEachLoading) {
    using namespace Core::Database;
    const std::string asset = DataFolder() + "/unrated.asset";
    {
        const auto shipped = DatabaseAsset::Load(Paths::Generated() + "/" + DatabaseAsset::FileName);
        const auto file = shipped.GetDatabaseFile(DataFolder());
        Connection(file->DatabaseFilePath).Execute("DELETE FROM attributeprefpositionformula");
        DatabaseAsset::CreateDatabaseAsset(file->DatabaseFilePath).Save(asset);
    }
    LaunchOverDatabase(asset);

    AcceptFailureAndSignInAgain();
    WaitForText("couldn't be loaded");
    EXPECT_EQ(TakeLogs("Loading failed: The rating formulas"), 2);
}

/// The guide's sample cards read before one that the database lacks are kept for the guide, which shows the rest as
/// absent.
TEST_F(BootJourney, TheGuidesSamplesReadBeforeAMissingOneAreKept) {
    using namespace Core::Database;
    const auto& samples = TutorialConstants::PlayersSpidsUsedInManagementTutorial;
    const std::string asset = DataFolder() + "/sampleless.asset";
    {
        const auto shipped = DatabaseAsset::Load(Paths::Generated() + "/" + DatabaseAsset::FileName);
        const auto file = shipped.GetDatabaseFile(DataFolder());
        Connection(file->DatabaseFilePath)
            .Execute(fmt::format("DELETE FROM {} WHERE spid = {}", PlayersSqlApi::GetPlayersTableName(false),
                                 samples.at(1)));
        DatabaseAsset::CreateDatabaseAsset(file->DatabaseFilePath).Save(asset);
    }
    LaunchOverDatabase(asset);
    WaitForScreen(ScreenNames::GameModeSelectionScreen);

    const auto& prefetched = Stores().GetState<TutorialState>().PlayerManagementPreFetchedDataMap;
    ASSERT_TRUE(RunUntil([&] { return !prefetched->empty(); }));
    EXPECT_EQ(prefetched->size(), 1u);
    EXPECT_TRUE(prefetched->contains(samples.at(0)));
    EXPECT_EQ(TakeLogs("The database lacks the tutorial's player " + std::to_string(samples.at(1))), 1);
}

TEST_F(BootJourney, ATimeOutIsReportedButALogoutEndsTheLoadingInSilence) {
    const auto launchUntilStalled = [&](const char* route) {
        const auto before = LocalServer.Requests(route).size();
        LocalServer.Stall(route, 1);
        LaunchAsReturningMember();
        return RunUntil([&] { return LocalServer.Requests(route).size() > before; });
    };
    ASSERT_TRUE(launchUntilStalled("GET /account/currency/mobilecash"));
    Stores().Dispatch(PubLogoutRequestAction{});
    WaitForScreen(ScreenNames::LoginScreenKalvor);
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
    EXPECT_TRUE(LocalServer.Requests("GET /m/shop/info").empty());
    Quit();

    ASSERT_TRUE(launchUntilStalled("GET /recycle/status"));
    // The skip times out whatever is still owed, so the replies on their way beside the stalled one come in first.
    ASSERT_TRUE(WaitFor([] { return FrameLoop::PendingWorkCount() == 1; }));
    Skip(31_s);
    Confirm("can't reach the server");
    AcceptFailureAndSignInAgain();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    EXPECT_EQ(TakeLogs("Failed to load the trade status"), 1);
    EXPECT_EQ(TakeLogs("Request timeout"), 1);
}

TEST_F(BootJourney, AFullDiskAndAnUnknownPlayerHaveMessagesOfTheirOwn) {
    const auto user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        Sandbox::Cards::Edit(account, Sandbox::Cards::All(account).front()->Id).Spid = 999999999;
    });
    // The account is asked for while the database unpacks, and the sandbox, which shares the process's limit on the
    // size of a file, answers it only once the client's disk has room again.
    LocalServer.Stall("GET /account", 1);
    LaunchAsReturningMember();
    ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::DataPreloadingScreen; }));
    {
        const FullDisk fullDisk;
        WaitForText("enough free space");
    }
    LocalServer.Heal();
    Tap("confirmButton");
    AcceptFailureAndSignInAgain();

    Confirm("players are missing");
    WaitForText("couldn't be loaded");
    EXPECT_EQ(Json::Parse(LocalServer.Requests("POST /sarel/mobilelogs").back().Body)["extra"], Json("999999999"));
    EXPECT_EQ(TakeLogs("Loading failed"), 2);
}

TEST_F(BootJourney, ALoginAfterACopyThatFailedUnseenOpensTheDatabaseAnew) {
    // The sandbox shares the limit on a file's size, so the account is answered only once the disk has room again.
    LocalServer.Stall("GET /cdn/externalAssets.json", 1);
    LocalServer.Stall("GET /account", 1);
    LaunchAsReturningMember();
    ASSERT_TRUE(RunUntil([&] { return !LocalServer.Requests("GET /cdn/externalAssets.json").empty(); }));
    {
        // The players' copy, under way, fails; the loading that it belonged to has ended meanwhile.
        const FullDisk fullDisk;
        Stores().Dispatch(PubLogoutRequestAction{});
        Step();
    }
    LocalServer.Heal();
    WaitForScreen(ScreenNames::LoginScreenKalvor);
    Tap("loginButton");
    Tap("member1001");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
}

TEST_F(BootJourney, AMatchThatCannotBeRejoinedIsReportedAndEndsTheSession) {
    LocalServer.Answer("GET /match/state", {.Body = R"({"result": true, "resources": [
        {"resource": "MobileManagerMatchState", "body": {"state": "in_match_play"}}]})"},
                       1);
    LocalServer.Answer("POST /match/info", {.Body = R"({"result": true})"}, 1);
    LaunchAsReturningMember();
    WaitForText("sign out?");
    Tap("cancelButton");
    AcceptFailureAndSignInAgain();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    EXPECT_EQ(Json::Parse(LocalServer.Requests("POST /sarel/mobilelogs").at(0).Body)["reason"],
              Json("there_is_not_positions_in_left_side"));
}

TEST_F(BootJourney, AManifestWhoseVersionsAreNumbersListsItsPathsAllTheSame) {
    LocalServer.Answer("GET /cdn/externalAssets.json",
                       {.Body = R"({"changeNumber": "2", "externalAssets": {"common/crests/dark/medium/d101.png": 1,
                                   "common/crests/dark/large/d101.png": 1}})"});
    LaunchAsReturningMember();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    const auto& cdn = Core::ServiceLocator::Get<Core::Cdn::CdnProvider>();
    EXPECT_TRUE(cdn.ValidatePath("common/crests/dark/large/d101.png"));
    EXPECT_FALSE(cdn.ValidatePath("common/crests/dark/small/d101.png"));
}

TEST_F(BootJourney, TheManifestComesFromTheCacheUnlessThatIsDamaged) {
    const auto wasConditional = [&] {
        return LocalServer.Requests("GET /cdn/externalAssets.json").back().Headers.contains("if-none-match");
    };
    SignIn();
    Quit();
    SignIn();
    EXPECT_TRUE(wasConditional());
    // The cached manifest lists what the downloaded one did.
    const auto& cdn = Core::ServiceLocator::Get<Core::Cdn::CdnProvider>();
    EXPECT_TRUE(cdn.ValidatePath("common/crests/dark/medium/d101.png"));
    EXPECT_FALSE(cdn.ValidatePath("common/crests/dark/medium/unlisted.png"));
    Quit();

    const std::string data = Files::Find(Paths::TemporaryCache() + "/CdnVal", "_d").at(0);
    LocalServer.Stall("GET /cdn/externalAssets.json", 1);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return LocalServer.Requests("GET /cdn/externalAssets.json").size() == 3; }));
    Files::Remove(data);
    LocalServer.Heal();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    EXPECT_FALSE(wasConditional());
    EXPECT_EQ(TakeLogs("retries left"), 1);
}

/// A request of the boot held by the server, and those that must not go until it is answered: each needs something of
/// its answer, or goes only once its success has let the boot go on.
struct HeldAnswer {
    const char* Held;
    std::vector<std::string> Waiting;

    friend void PrintTo(const HeldAnswer& answer, std::ostream* out) { *out << answer.Held; }
};

class BootOrder : public BootJourney, public testing::WithParamInterface<HeldAnswer> {};

TEST_P(BootOrder, WhatNeedsAnAnswerGoesOnlyOnceItIsIn) {
    const HeldAnswer& answer = GetParam();
    LocalServer.Stall(answer.Held, 1);
    LaunchAsReturningMember();
    ASSERT_TRUE(RunUntil([&] { return LocalServer.Requests(answer.Held).size() == 1; }));
    RunWhileStalled(1, 2_s);
    for (const std::string& waiting : answer.Waiting)
        EXPECT_EQ(LocalServer.Requests(waiting).size(), 0U) << waiting << " went before the answer";

    LocalServer.Heal();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    for (const std::string& waiting : answer.Waiting)
        EXPECT_FALSE(LocalServer.Requests(waiting).empty()) << waiting << " never went";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, BootOrder,
    testing::Values(HeldAnswer{"GET /m/client/patch", {"GET /cdn/content/catalog.json"}},
                    HeldAnswer{"GET /cdn/content/catalog.json", {"GET /cdn/content/classes.bundle"}},
                    HeldAnswer{"GET /cdn/content/classes.bundle", {"POST /platform/user"}},
                    HeldAnswer{"POST /platform/user", {"POST /m/login/check"}},
                    HeldAnswer{"POST /m/login/check", {"POST /m/login"}},
                    HeldAnswer{"POST /m/login",
                               {"GET /cdn/externalAssets.json", "GET /account", "POST /static/bulk/lang/eng"}},
                    HeldAnswer{"GET /cdn/externalAssets.json", {"GET /m/playguide"}},
                    HeldAnswer{"POST /static/bulk/lang/eng", {"GET /m/playguide"}},
                    HeldAnswer{"GET /recycle/status", {"GET /match/state"}}));

} // namespace
} // namespace VEXO::Tests
