/*
 * Runs the provider against a real Node server started for each test, and steers that server with
 * "order" events that make it push, freeze, drop or kick. What comes back reaches the tests
 * through callbacks that count connections and kicks and collect the events as text. Pings and
 * time outs follow the test clock, which is skipped ahead, while real traffic has to be waited
 * for.
 */
#include "Core/SocketIO/SocketIOProvider.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "tests/Support/EngineTest.h"

#include <csignal>
#include <cstdio>

namespace VEXO::Tests {
namespace {

/// Runs against a server that we did not write.
class SocketIOProviderTest : public EngineTest {
protected:
    void SetUp() override {
        const std::string folder = Paths::Root() + "/tests/Peers/SocketIO";
        if (!Files::Exists(folder + "/node_modules"))
            GTEST_SKIP() << "./check installs the Socket.IO server.";
        _peer = popen(("exec node '" + folder + "/peer.js'").c_str(), "r");
        int port = 0;
        ASSERT_EQ(std::fscanf(_peer, "%d %d", &port, &_peerProcess), 2);
        provider.SetConnectionUri("http://127.0.0.1:" + std::to_string(port));
        Connect();
    }

    // Kills the peer before pclose, which waits for the process to end and would otherwise hang.
    // SetUp may have stopped early, hence the checks: a process number of 0 would make kill signal
    // the tests' own process group.
    void TearDown() override {
        provider.Dispose();
        if (_peerProcess > 0)
            kill(_peerProcess, SIGKILL);
        if (_peer)
            pclose(_peer);
    }

    void Connect() {
        Await(provider.Connect([this] { ++connections; }, [this] { ++kicks; }));
    }

    void Listen(const std::string& eventName) {
        provider.Subscribe(eventName, [this](const Json& arguments) { heard.push_back(arguments.Dump()); });
    }

    std::string NextEvent() {
        if (!WaitFor([&] { return !heard.empty(); }))
            return "nothing";
        // Hands out the first event and discards any that came with it, so a test must read one
        // before it provokes the next.
        return std::exchange(heard, {}).front();
    }

    Core::SocketIOProvider provider;
    int connections = 0;
    int kicks = 0;
    std::vector<std::string> heard;

private:
    std::FILE* _peer = nullptr;
    int _peerProcess = 0;
};

TEST_F(SocketIOProviderTest, ExchangesEventsAndDropsMalformedOnes) {
    provider.Subscribe("auth", [](const Json&) { FAIL() << "This handler was replaced."; });
    Listen("auth");
    provider.Emit("auth", {Json{{"token", "한글 \"t\""}}});
    EXPECT_EQ(NextEvent(), R"([{"result":true,"credentials":{"token":"한글 \"t\""}}])");

    Listen("msg");
    // An unclosed array, an object instead of an array, and 9999 nested brackets. Each is logged
    // once, and the push that follows still arrives.
    for (const std::string& junk : {std::string("2[\"msg\","), std::string("2{}"), "2" + std::string(9999, '[')})
        provider.Emit("order", {"junk", junk});
    provider.Emit("order", {"push", Json{{"cmd", "push_all"}}});
    EXPECT_EQ(NextEvent(), R"([{"cmd":"push_all"},2])");
    EXPECT_EQ(TakeLogs("malformed event"), 3);
}

TEST_F(SocketIOProviderTest, PingsAndGivesUpOnASilentServer) {
    Listen("pinged");
    for (int round = 0; round < 4; ++round) {
        Skip(25_s);
        EXPECT_EQ(NextEvent(), "[]");
        Step();
    }
    EXPECT_EQ(connections, 1);

    provider.Emit("order", {"freeze"});
    Skip(25_s);
    EXPECT_TRUE(provider.IsConnected());
    Skip(60_s);
    EXPECT_FALSE(provider.IsConnected());
    EXPECT_EQ(kicks, 0);
}

TEST_F(SocketIOProviderTest, ReconnectsAfterADropButNotAfterTheServersOrder) {
    provider.Emit("order", {"drop"});
    ASSERT_TRUE(WaitFor([&] { return !provider.IsConnected(); }));
    ASSERT_TRUE(RunUntil([&] { return connections == 2; }));
    EXPECT_EQ(kicks, 0);

    provider.Emit("order", {"kick"});
    ASSERT_TRUE(WaitFor([&] { return kicks == 1; }));
    Advance(10_s);
    EXPECT_FALSE(provider.IsConnected());
    EXPECT_EQ(kicks, 1);
}

TEST_F(SocketIOProviderTest, ANewConnectionClosesTheOldOne) {
    Connect();
    Listen("count");
    std::string clients;
    // The old connection may take a while to disappear from the server, so the count is asked for
    // again until one client is left.
    for (int attempt = 0; attempt < 100 && clients != "[1]"; ++attempt) {
        provider.Emit("order", {"count"});
        clients = NextEvent();
    }
    EXPECT_EQ(clients, "[1]");

    Await(provider.Disconnect());
    provider.Emit("order", {"count"});
    EXPECT_EQ(TakeLogs("Socket.IO connection is null"), 1);
    EXPECT_EQ(kicks, 0);
}

} // namespace
} // namespace VEXO::Tests
