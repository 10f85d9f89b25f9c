#include "sandbox/Server/Http.h"
#include "tests/Support/Wire.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>

namespace VEXO::Sandbox {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;
using Tests::Wire;

/// A listener that answers every request with its target, and counts them.
class HttpTest : public testing::Test {
protected:
    void Listen(HttpLimits limits) {
        listener.emplace(0, limits);
        Serve();
    }

    void Serve() {
        listener->Start({
            .OnRequest = [this](const HttpRequest& request,
                                Responder respond) { ++served, respond(HttpReply{.Body = request.Target}); },
            .AcceptsSocket = [](const HttpRequest&) { return false; },
            .OnSocketOpened = [](SocketPeer&) {},
            .OnSocketText = [](SocketPeer&, const std::string&) {},
            .OnSocketClosed = [](SocketPeer&) {},
            .OnTick = [] {},
        });
    }

    /// Also takes WebSockets, echoes their texts, and admits one that says "admit".
    void ListenForSockets(HttpLimits limits) {
        listener.emplace(0, limits);
        listener->Start({
            .OnRequest = [this](const HttpRequest& request,
                                Responder respond) { ++served, respond(HttpReply{.Body = request.Target}); },
            .AcceptsSocket = [](const HttpRequest&) { return true; },
            .OnSocketOpened = [](SocketPeer&) {},
            .OnSocketText =
                [](SocketPeer& peer, const std::string& text) {
                    if (text == "admit")
                        peer.Admit();
                    peer.Send(text);
                },
            .OnSocketClosed = [](SocketPeer&) {},
            .OnTick = [] {},
        });
    }

    std::string Ping() {
        Wire wire(listener->Port());
        wire.Get("/ping");
        return wire.Read();
    }

    std::atomic<int> served = 0;
    std::optional<HttpListener> listener;
};

TEST_F(HttpTest, AReplyWithATailArrivesWholeAndKeepsTheConnection) {
    // Megabytes of kept text, of which the reply sends a slice, between pieces of its own.
    const auto kept = std::make_shared<const std::string>(std::string(3 << 20, 'k') + "slice" + std::string(9, 'x'));
    listener.emplace(0);
    listener->Start({
        .OnRequest =
            [&](const HttpRequest& request, Responder respond) {
                respond(HttpReply{.Body = request.Target + "[",
                                  .Tail = {{.Whole = kept, .Begin = 1 << 20, .Size = (2 << 20) + 5},
                                           {.Whole = std::make_shared<const std::string>("]"), .Size = 1}}});
            },
        .AcceptsSocket = [](const HttpRequest&) { return false; },
        .OnSocketOpened = [](SocketPeer&) {},
        .OnSocketText = [](SocketPeer&, const std::string&) {},
        .OnSocketClosed = [](SocketPeer&) {},
        .OnTick = [] {},
    });
    const std::string expected = kept->substr(1 << 20, (2 << 20) + 5) + "]";
    Wire wire(listener->Port());
    for (const std::string path : {"/first", "/second"}) {
        wire.Write("GET " + path + " HTTP/1.1\r\nHost: x\r\n\r\n");
        std::string head;
        while (!head.ends_with("\r\n\r\n"))
            head += wire.Read(1).at(0);
        EXPECT_THAT(head, HasSubstr(fmt::format("Content-Length: {}\r\n", path.size() + 1 + expected.size())));
        EXPECT_EQ(wire.Read(path.size() + 1 + expected.size()), path + "[" + expected);
    }
}

TEST_F(HttpTest, ABrokenRequestIsAnsweredWithItsStatusAndTheConnectionCloses) {
    Listen({});
    const std::string post = "POST /logs HTTP/1.1\r\nHost: x\r\n";
    const struct {
        std::string Bytes;
        const char* Status;
    } cases[] = {
        {"GET /" + std::string(100 << 10, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n", "414"},
        {"GET / HTTP/1.1\r\nHost: x\r\nX-Pad: " + std::string(8 << 10, 'a') + "\r\n\r\n", "431"},
        {post + "Content-Length: 9437184\r\n\r\n" + std::string(1 << 20, '{'), "413"},
        {"HELLO THERE\r\n\r\n", "400"},
        {std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n", 15), "400"},
        {post + "Content-Length: -5\r\n\r\n", "400"},
        {post + "Content-Length: 5\r\nContent-Length: 7\r\n\r\nabcdefg", "400"},
        {post + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nabcde\r\n0\r\n\r\n", "400"},
    };
    for (const auto& [bytes, status] : cases) {
        Wire wire(listener->Port());
        wire.Write(bytes);
        EXPECT_THAT(wire.Read(), StartsWith(fmt::format("HTTP/1.1 {} ", status))) << bytes.substr(0, 60);
        EXPECT_EQ(wire.Read(), "") << "the connection stays open";
    }
    EXPECT_EQ(served, 0);
    EXPECT_THAT(Ping(), HasSubstr("/ping"));
}

TEST_F(HttpTest, AConnectionThatIsTooSlowToAskIsCut) {
    Listen({.ReadDeadline = 300ms});
    Wire idle(listener->Port());
    Wire slow(listener->Port());
    slow.Write("GET /slow HTTP/1.1\r\nHo");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(slow.Read(), "");
    EXPECT_EQ(idle.Read(), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_EQ(served, 0);
    EXPECT_THAT(Ping(), HasSubstr("/ping"));
}

TEST_F(HttpTest, ConnectionsBeyondTheCapCutTheOldestThatHasNotAsked) {
    Listen({.MostConnections = 4});
    std::vector<Wire> waiting;
    waiting.reserve(10);
    for (int index = 0; index < 10; ++index)
        waiting.emplace_back(listener->Port()).Write("GET /never HTTP/1.1\r\n");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(Ping(), HasSubstr("/ping"));
    EXPECT_EQ(waiting.front().Read(), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << "the ping waited for the deadline";
}

TEST_F(HttpTest, WebSocketsCountAgainstTheCap) {
    ListenForSockets({.MostConnections = 4, .SignInDeadline = 60s});
    std::vector<Wire> sockets;
    sockets.reserve(10);
    for (int index = 0; index < 10; ++index)
        sockets.emplace_back(listener->Port()).Upgrade();
    EXPECT_THAT(Ping(), HasSubstr("/ping"));
    EXPECT_TRUE(sockets.front().IsCut()) << "the oldest silent socket makes room";
    sockets.back().WriteFrame("admit");
    EXPECT_EQ(sockets.back().ReadFrame(), "admit");
}

TEST_F(HttpTest, AWebSocketThatDoesNotSignInIsCut) {
    ListenForSockets({.SignInDeadline = 300ms, .SocketIdleDeadline = 60s});
    Wire stranger(listener->Port());
    stranger.Upgrade();
    Wire member(listener->Port());
    member.Upgrade();
    member.WriteFrame("admit");
    EXPECT_EQ(member.ReadFrame(), "admit");
    stranger.WriteFrame("hello");
    EXPECT_EQ(stranger.ReadFrame(), "hello");

    EXPECT_TRUE(stranger.IsCut());
    member.WriteFrame("still here");
    EXPECT_EQ(member.ReadFrame(), "still here");
}

TEST_F(HttpTest, AnAdmittedWebSocketIsCutWhenItFallsSilent) {
    ListenForSockets({.SignInDeadline = 60s, .SocketIdleDeadline = 300ms});
    Wire member(listener->Port());
    member.Upgrade();
    member.WriteFrame("admit");
    EXPECT_EQ(member.ReadFrame(), "admit");
    EXPECT_TRUE(member.IsCut());
    EXPECT_THAT(Ping(), HasSubstr("/ping"));
}

TEST_F(HttpTest, ConnectionsBeyondTheCapCutASignedInWebSocketLast) {
    ListenForSockets({.MostConnections = 4, .SignInDeadline = 60s, .SocketIdleDeadline = 60s});
    Wire member(listener->Port());
    member.Upgrade();
    member.WriteFrame("admit");
    EXPECT_EQ(member.ReadFrame(), "admit");
    // Strangers that keep talking have waited for their peer less than the member, who is silent.
    std::vector<Wire> strangers;
    strangers.reserve(8);
    for (int index = 0; index < 8; ++index) {
        strangers.emplace_back(listener->Port()).Upgrade();
        for (auto& stranger : strangers)
            stranger.WriteFrame("hello");
    }
    member.WriteFrame("still here");
    EXPECT_EQ(member.ReadFrame(), "still here");
}

TEST_F(HttpTest, UnfinishedBodiesHoldNoMoreThanTheirShareInAll) {
    Listen({.UnfinishedBodies = 1 << 20});
    const auto unfinished = [&](Wire& wire) {
        wire.Write("POST /big HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: 400000\r\n\r\n" +
                   std::string(399'999, '['));
    };
    // Each head is read before the next connection opens, as the ping's answer shows.
    std::vector<Wire> wires;
    wires.reserve(3);
    for (int index = 0; index < 3; ++index) {
        unfinished(wires.emplace_back(listener->Port()));
        EXPECT_THAT(Ping(), HasSubstr("/ping")) << "a short body always finds room";
    }
    int answered = 0;
    for (Wire& wire : wires) {
        wire.Write("[");
        answered += wire.Read(200).find("/big") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(answered, 2) << "two bodies fill the share, and a third finds no room";

    Wire next(listener->Port());
    unfinished(next);
    next.Write("[");
    EXPECT_THAT(next.Read(200), HasSubstr("/big")) << "finished bodies make room";
}

TEST_F(HttpTest, AWebSocketThatSendsMoreThanAPeerDoesOrReadsNothingIsCut) {
    ListenForSockets({.SignInDeadline = 60s, .SocketIdleDeadline = 60s});
    Wire boaster(listener->Port());
    boaster.Upgrade();
    // A frame of 8 MB announced, and the start of it.
    boaster.Write(std::string{'\x81', static_cast<char>(0x80 | 127), 0, 0, 0, 0, 0, static_cast<char>(0x80), 0, 0} +
                  std::string(4, '\0') + std::string(64 << 10, '2'));
    EXPECT_TRUE(boaster.IsCut());

    // Echoes that it never reads pile up once the connection's buffers are full.
    Wire deaf(listener->Port());
    deaf.Upgrade();
    deaf.WriteFrame("admit");
    const std::string ping(15'000, '2');
    for (int index = 0; index < 4'000 && deaf.WriteFrame(ping); ++index) {
    }
    EXPECT_TRUE(deaf.IsCut());
    EXPECT_THAT(Ping(), HasSubstr("/ping"));
}

/// One past the highest descriptor that is open.
rlim_t DescriptorsInUse() {
    rlim_t highest = 0;
    DIR* folder = opendir("/proc/self/fd");
    while (const dirent* entry = readdir(folder))
        highest = std::max<rlim_t>(highest, std::strtoul(entry->d_name, nullptr, 10));
    closedir(folder);
    return highest + 1;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Without a free descriptor accepting fails at once: the listener must neither spin nor stop serving.
TEST_F(HttpTest, WithoutAFreeDescriptorTheListenerPausesAndMakesRoom) {
    listener.emplace(0, HttpLimits{.AcceptPause = 20ms});
    std::vector<Wire> waiting;
    waiting.reserve(30);
    for (int index = 0; index < 30; ++index)
        waiting.emplace_back(listener->Port()).Write("GET /never HTTP/1.1\r\n");
    Wire ping(listener->Port());
    ping.Get("/ping");

    // Every free descriptor but three is taken.
    rlimit original{};
    getrlimit(RLIMIT_NOFILE, &original);
    rlimit scarce = original;
    scarce.rlim_cur = DescriptorsInUse() + 3;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &scarce), 0);
    std::vector<int> taken;
    for (int descriptor = open("/dev/null", O_RDONLY); descriptor >= 0; descriptor = open("/dev/null", O_RDONLY))
        taken.push_back(descriptor);
    for (int index = 0; index < 3; ++index)
        close(taken.back()), taken.pop_back();
    const double cpuBefore = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    Serve();
    const std::string answer = ping.Read();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double cpu = CpuSeconds() - cpuBefore;
    listener->Stop();
    for (const int descriptor : taken)
        close(descriptor);
    setrlimit(RLIMIT_NOFILE, &original);

    EXPECT_THAT(answer, HasSubstr("/ping"));
    EXPECT_LT(elapsed, 10s);
    EXPECT_LT(cpu, 0.5 * elapsed.count() + 0.1) << "the accept loop spun";
}

} // namespace
} // namespace VEXO::Sandbox
