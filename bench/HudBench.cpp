#include "Game/Navigation/ScreenNames.h"
#include "tests/Support/Journey.h"
#include "tests/Support/PlatformSignIn.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/ShortMatches.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>

namespace VEXO {
namespace {

constexpr double FrameMilliseconds = 1000.0 / 60;

/// Leaves out the time in which the thread waits for the sandbox.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The whole game, in a match that the sandbox plays at its usual pace.
class LiveHud final : public Tests::Journey {
public:
    LiveHud() {
        const auto user = Tests::SeedClub(LocalServer);
        Tests::RememberMember(LocalServer, 1001);
        _matches.Start(user);
        Launch();
        WaitForScreen(Game::ScreenNames::RankedManagerHudScreen);
    }

    using Journey::Step;

private:
    void TestBody() override {}

    Tests::ShortMatches _matches{LocalServer, 3_min};
};

/// The main thread's work for a frame of the live HUD: link, playback, stores, notices and tokens, but no painting.
void HudFrame(benchmark::State& state) {
    LiveHud hud;
    std::vector<double> frames;
    for (auto _ : state) {
        const double start = ThreadMilliseconds();
        hud.Step();
        frames.push_back(ThreadMilliseconds() - start);
    }
    std::ranges::sort(frames);
    state.counters["median_of_frame"] = frames[frames.size() / 2] / FrameMilliseconds;
    state.counters["p99_of_frame"] = frames[frames.size() * 99 / 100] / FrameMilliseconds;
}
BENCHMARK(HudFrame)->Iterations(60 * 120)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace VEXO
