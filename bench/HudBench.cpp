#include "Game/Navigation/ScreenNames.h"
#include "bench/Frames.h"
#include "bench/Quick.h"
#include "tests/Support/Journey.h"
#include "tests/Support/PlatformSignIn.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/ShortMatches.h"

#include <benchmark/benchmark.h>

namespace VEXO {
namespace {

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
    Bench::FrameTimes frames;
    for (auto _ : state)
        frames.Time([&] { hud.Step(); });
    frames.Report(state);
}
BENCHMARK(HudFrame)->Iterations(Bench::Rounds(60 * 120))->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace VEXO
