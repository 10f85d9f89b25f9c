/*
 * Steps a relay and a client through a match on a test clock in one thread, and reports how much
 * of a step's time the client takes. Each iteration advances the clock and the relay, then times
 * the connection's update and the playback's. Both sides share one `Feed`: the receiver passes
 * game messages into it, and the playback is built on it.
 */
#include "Core/Network/RUdpConnection.h"
#include "Engine/Base/Time.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Game/ManagerMode/ManagerSimUpdater.h"
#include "sandbox/Relay/RelayServer.h"
#include "tests/Support/LineUps.h"
#include "tests/Support/MemoryNetwork.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace VEXO {
namespace {

using namespace Core::VexNetwork;

struct FeedReceiver final : IMessageProcessor {
    void OnGameMessage(std::uint8_t, ByteView data) override { Feed->OnReceive(data); }
    void OnCommandMessage(MessageType) override {}

    Ref<Game::ManagerModeDataManager> Feed = MakeRef<Game::ManagerModeDataManager>(2);
};

/// The client's work in one 30 Hz step of a whole match: receiving, acknowledging, decoding and interpolating.
/// The datagrams come from memory, and the relay's own work is not timed.
void LiveMatchStep(benchmark::State& state) {
    constexpr std::uint16_t RelayPort = 6316;
    Time::TestClock clock;
    Tests::MemoryNetwork network;
    Sandbox::RelayServer relay(network.Listen(RelayPort));
    FeedReceiver receiver;
    Game::ManagerSimUpdater playback(receiver.Feed);
    RUdpConnection connection(receiver, network.CreateSocket(), MakeRef<NetworkHandler>());
    connection.Connect(Tests::MemoryNetwork::At(RelayPort), 1, 0, relay.StartMatch(Tests::EvenMatch(1), nullptr));
    connection.SendInitPacket(2, 52, 0);

    std::vector<double> shares;
    for (auto _ : state) {
        clock.Advance(FrameLoop::FixedDeltaTime);
        Time::BeginFrame();
        relay.Update();

        const auto start = std::chrono::steady_clock::now();
        connection.Update();
        playback.Update30Hz();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;

        state.SetIterationTime(spent.count());
        // The share is in percent: 1 ms spent in a step of 1/30 s gives 3.
        shares.push_back(100 * spent.count() / FrameLoop::FixedDeltaTime.TotalSeconds());
        // Asked again after each step until the feed reports the data retrieved, outside the
        // measured span.
        if (!receiver.Feed->IsConfigDataRetrieved())
            receiver.Feed->RetrieveFeEvent(Game::Q7FeEventTypes::MatchEventConfigData);
    }
    // Without this check, a run whose playback never became ready would still report figures, of
    // nearly idle steps.
    if (!playback.IsReady())
        return state.SkipWithError("The match never played");

    // The percentiles are read by position, so the order matters: of 5400 shares, the median is at
    // index 2700 and p99 at 5346.
    std::ranges::sort(shares);
    state.counters["median_percent_of_step"] = shares[shares.size() / 2];
    state.counters["p99_percent_of_step"] = shares[shares.size() * 99 / 100];
}
// 180 s of match time at 30 steps a second; `UseManualTime` makes the reported time the one given
// to `SetIterationTime`.
BENCHMARK(LiveMatchStep)->UseManualTime()->Iterations(180 * 30)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace VEXO
