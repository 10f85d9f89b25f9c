/*
 * Drives the client's synchronised clock and its socket connection through a store registry, and
 * checks what they leave in the state, the logs and the requests sent. The clock tests give
 * timestamps to the data broker, let seconds pass and read what reached a scripted REST server.
 * The socket tests extend the same fixture with a sandbox server, whose pushed messages end up in
 * a small wallet store. Login is an action that each test dispatches itself, so a test can first
 * stop the server or supply a partner account.
 */
#include "Core/SocketIO/SocketIOProvider.h"
#include "Game/GameConfig.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Rest/Account/AccountApi.h"
#include "Game/Rest/ServerInfo/ServerInfoApi.h"
#include "Game/Store/Login/LoginState.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/Store/Socket/SocketFlow.h"
#include "Game/Store/SyncTime/SyncTimeFlow.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FakeScreenManager.h"
#include "tests/Support/ScriptedServer.h"
#include "tests/Support/TestSandbox.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Core::Store;
using Core::ServiceLocator;
using testing::ElementsAre;

struct CoinsUpdatedAction {
    int Coins;
};

// Holds the three outcomes the socket tests look for. No reducer sets a flag back to false, so a
// raised flag tells that its action came at some earlier point, not that the condition still
// holds.
struct WalletState : BaseState {
    class Store;
    int Coins = 0;
    bool IsKickedOut = false;
    bool IsDisconnected = false;
};

class WalletState::Store final : public BaseStore<WalletState> {
    void OnActivated() override {
        Register([](const CoinsUpdatedAction& action, WalletState& state) { state.Coins = action.Coins; });
        Register<KickOutAction>([](WalletState& state) { state.IsKickedOut = true; });
        Register<SocketDisconnectedAction>([](WalletState& state) { state.IsDisconnected = true; });
    }
};

// Ties the pushed resource named "Coins" to CoinsUpdatedAction, whose reducer then writes the
// amount to the state. Without this link a push would reach the client but leave the wallet at 0.
class WalletFlow final : public BaseFlow {
    void OnActivated() override { ConnectToResource<CoinsUpdatedAction>("Coins", &WalletState::Coins); }
};

class SyncTimeTest : public EngineTest {
protected:
    SyncTimeTest() {
        // Only this edition has a payment token to refresh.
        ServiceLocator::Register(GameConfig::Load()).SDK = SDK::Dorvane;
        ServiceLocator::Emplace<ServerInfoApi>();
        ServiceLocator::Emplace<AccountApi>();
        registry.RegisterStores<LoginState, PublisherState, SyncTimeState, WalletState>();
        registry.RegisterFlows<SyncTimeFlow>();
    }

    const SyncTimeState::Store& Clock() const { return registry.GetStore<SyncTimeState::Store>(); }

    // Lets the time go by in steps of one second instead of one jump, so that work due in between
    // comes up at its own second.
    void Pass(int seconds) {
        for (int second = 0; second < seconds; ++second)
            Skip(1_s);
    }

    // These three are initialised in this order and before the constructor's body runs, which is
    // why the body can already register stores and flows with the registry.
    Core::DataBroker& broker = ServiceLocator::Emplace<Core::DataBroker>();
    Ref<ScriptedServer> rest = ScriptedServer::Install();
    StoreRegistry& registry = ServiceLocator::Emplace<StoreRegistry>();
};

TEST_F(SyncTimeTest, RunsOnFromTheLastTimestampUntilLogout) {
    EXPECT_THROW(Clock().SynchronizedDate(), InvalidOperationError);
#ifndef NDEBUG
    // The test builds name the reader of a clock not yet known.
    EXPECT_TRUE(std::ranges::any_of(Logs(), [](const LogEntry& entry) {
        return entry.Message.starts_with("The server's clock was read before it was known") &&
               entry.Message.find("PushAndClockTest.cpp") != std::string::npos;
    }));
#endif
    // The clock runs on from the last timestamp: 1'700'000'000'000 ms plus 400 s, which is 400'000
    // ms, gives 1'700'000'400'000.
    broker.SynchronizeTime(1'700'000'000'000);
    Pass(400);
    EXPECT_EQ(Clock().SynchronizedDate().ToUnixMilliseconds(), 1'700'000'400'000);
    // Nobody has signed in, so even 400 seconds without word from the server cause no ping.
    EXPECT_TRUE(rest->Requests.empty());
    registry.Reset();
    EXPECT_FALSE(Clock().IsReady());
}

TEST_F(SyncTimeTest, PingsOnlyASilentServerAndOnlyWhileSignedIn) {
    PublisherState::PublisherAccountInfo partner;
    partner.Dorvane = {.AccessToken = "key", .OpenId = "open", .Pf = "pf", .PayToken = "pay", .PfKey = "pfk"};
    registry.Dispatch(PubLoginCompleteAction{partner});
    registry.Dispatch(LoginSuccessfulAction{"token"});
    // Six rounds of 50 seconds make 300 seconds in which the server is never silent for longer
    // than 50. Each timestamp is 50'000 ms after the last, in step with the time that passed. The
    // exact list expected below therefore holds the token refresh and no ping.
    for (int round = 0; round < 6; ++round) {
        broker.SynchronizeTime(1'700'000'000'000 + round * 50'000);
        Pass(50);
    }
    // The payment token is refreshed with the partner account of the login.
    EXPECT_THAT(rest->TakeLines(),
                ElementsAre(R"(PUT /v2/m/dw/tokens {"openid":"open","openkey":"key","pf":"pf","payToken":"pay",)"
                            R"("pfkey":"pfk"})"));

    // The last timestamp came 50 seconds ago, so this makes 64 seconds of silence, still without a
    // ping. The next 61 bring it to 125, by which time exactly one must have gone out.
    Pass(14);
    EXPECT_TRUE(rest->Requests.empty());
    Pass(61);
    EXPECT_THAT(rest->TakeLines(), ElementsAre("GET /ping"));

    // The reset ends both the ping and the refresh: 400 seconds are more than either needed above
    // to send something.
    registry.Reset();
    Pass(400);
    EXPECT_TRUE(rest->Requests.empty());
    EXPECT_FALSE(Clock().IsReady());
}

class SocketFlowTest : public SyncTimeTest {
protected:
    // The base fixture and this class's members are complete by now, so the server has its address
    // and the registry exists when the provider and the flows are set up.
    SocketFlowTest() {
        ServiceLocator::Emplace<Core::SocketIOProvider>().SetConnectionUri(server.Url());
        registry.RegisterFlows<SocketFlow, WalletFlow>();
    }

    // Waits for both ends in turn. The client may believe it is connected before the server has
    // tied the connection to the user, and a message pushed in between could miss him.
    bool Authenticates() {
        return RunUntil([&] { return ServiceLocator::Get<Core::SocketIOProvider>().IsConnected(); }) &&
               WaitFor([&] { return server.IsConnected(user.Id); });
    }

    // Succeeds only when the wallet shows the given amount, so a test that calls it twice must use
    // different amounts. With the same one, the second call would pass on the old value.
    bool ReceivesCoins(int coins) {
        server.PushMessage(
            user.Id, {{"cmd", "push_all"}, {"resources", Json::Array{Json{{"resource", "Coins"}, {"body", coins}}}}});
        return WaitFor([&] { return Wallet().Coins == coins; });
    }

    const WalletState& Wallet() const { return registry.GetState<WalletState>(); }

    FakeScreenManager& screens = FakeScreenManager::Install();
    Sandbox::TestSandbox server;
    Sandbox::TestUser user = server.SeedAccount();
};

TEST_F(SocketFlowTest, OutlastsAServerThatIsDownAtLoginOrRestarts) {
    // The server is down before the login, so the first attempt must fail. One log line is allowed
    // for it in these 3 seconds, and the connection must then come about without a second login.
    server.Stop();
    registry.Dispatch(LoginSuccessfulAction{user.Token});
    Advance(3_s);
    EXPECT_EQ(TakeLogs("cannot connect"), 1);
    server.Start();
    ASSERT_TRUE(Authenticates());
    EXPECT_TRUE(ReceivesCoins(5));

    server.Restart();
    // The drop has to be seen first. Otherwise the check after it could pass on the connection
    // from before the restart.
    ASSERT_TRUE(WaitFor([&] { return !ServiceLocator::Get<Core::SocketIOProvider>().IsConnected(); }));
    ASSERT_TRUE(Authenticates());
    EXPECT_TRUE(ReceivesCoins(6));
    // A lost connection that is made again is not reported to the stores as a disconnection.
    EXPECT_FALSE(Wallet().IsDisconnected);
}

TEST_F(SocketFlowTest, ABanKicksTheUserOutAfterTheNotice) {
    registry.Dispatch(LoginSuccessfulAction{user.Token});
    ASSERT_TRUE(Authenticates());
    server.PushMessage(user.Id, {{"cmd", "account.banned"}});
    ASSERT_TRUE(WaitFor([&] { return screens.IsAnyPopupOpened(); }));
    EXPECT_EQ(screens.OpenedPopup<GenericInfoPopupConfig>()->PopupDescription, "$M_LOGIN_TB_RESTRICTED");
    // The popup is open but not yet answered, and closing it is what triggers the kick-out.
    EXPECT_FALSE(Wallet().IsKickedOut);
    screens.ClosePopup<GenericInfoPopupConfig>();
    EXPECT_TRUE(Wallet().IsKickedOut);
}

TEST_F(SocketFlowTest, BadMessagesAreLoggedAndDropped) {
    // Each row is the argument list of one socket event and a part of the log line it must cause.
    // In the fourth row the ban is a second argument, which must have no effect.
    for (const auto& [arguments, log] : std::initializer_list<std::pair<const char*, const char*>>{
             {"[]", "it is empty"},
             {"[7]", "cannot be deserialized"},
             {R"([{"cmd":"push_all","resources":{}}])", "cannot be deserialized"},
             {R"([{"cmd":"push_all"},{"cmd":"account.banned"}])", "does not contain any resources"},
             {"[{}]", "has no \"cmd\""},
             {R"([{"cmd":"dance","timestamp":1234}])", "for this cmd - dance"},
         }) {
        // Checked before each message, so the first five rows prove that they leave the clock
        // alone. Only the last row carries a timestamp, and it counts although its command is
        // unknown.
        EXPECT_FALSE(Clock().IsReady());
        registry.Dispatch(SocketMessageReceivedAction{Json::Parse(arguments)});
        EXPECT_EQ(TakeLogs(log), 1) << arguments;
    }
    EXPECT_EQ(Clock().State().ServerTimestamp, 1234);
    EXPECT_TRUE(screens.Requests.empty());

    // Only an object whose result is true is accepted. The empty list, the number and the false
    // result each log a failure, which makes 3.
    for (const char* answer : {"[]", "[1]", R"([{"result":false}])", R"([{"result":true}])"})
        registry.Dispatch(SocketAuthenticatedAction{Json::Parse(answer)});
    EXPECT_EQ(TakeLogs("authentication failed"), 3);
}

} // namespace
} // namespace VEXO::Tests
