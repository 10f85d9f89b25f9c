#include "Game/Navigation/ScreenNames.h"
#include "bench/BigAccount.h"
#include "bench/Frames.h"
#include "bench/Quick.h"
#include "bench/TouredScreens.h"

#include <benchmark/benchmark.h>

namespace VEXO {
namespace {

using namespace Game;

/// Longer than any transition, as in a journey.
constexpr TimeSpan SettlingTime = 400_ms;

class ScreenTour final : public Bench::BigAccountJourney {
public:
    ScreenTour() {
        EnterHub();
        Advance(SettlingTime);
    }

    /// Opens the screen from the hub and returns the longest frame until it has settled, in ms of wall time: the
    /// main thread's work, any time that it was descheduled or blocked inside a call, but not the sleeps of its
    /// event loop (`Sleeps`). The first frame also holds the call that opens it.
    double Open(const Bench::TouredScreen& screen) {
        const std::string& name = screen.Name;
        Screens().Navigate(ScreenNames::FantasyTeamMainScreen, true);
        WaitUntilOnTop(ScreenNames::FantasyTeamMainScreen);
        Advance(SettlingTime);

        const auto now = [this] { return Bench::WallMilliseconds() - _sleeps.Milliseconds(); };
        double start = now();
        screen.Open();
        double longest = 0;
        const auto timedStep = [&] {
            Step();
            const double end = now();
            longest = std::max(longest, end - std::exchange(start, end));
        };
        for (int frame = 0; !(screen.IsOpen() && IsReadyForInput()); ++frame) {
            if (frame > 60 * 30)
                throw InvalidOperationError(name + " did not open; the top screen is " + Screens().GetTopScreenName());
            timedStep();
        }
        for (TimeSpan end = Time::RealtimeSinceStartup() + SettlingTime; Time::RealtimeSinceStartup() < end;)
            timedStep();
        return longest;
    }

private:
    Bench::Sleeps _sleeps;
};

/// Each counter is a screen's longest frame while it opens, in ms of wall time, with the account's `OwnedCards()`;
/// all must stay under 33 at 5,000 cards and under 100 at 30,000. The first opening also compiles the screen's
/// layouts, which `_again` leaves out. Painting is not in it: the stage draws nothing here.
void OpenScreens(benchmark::State& state) {
    ScreenTour tour;
    bool isFirst = true;
    for (auto _ : state) {
        for (const Bench::TouredScreen& screen : Bench::TouredScreens) {
            auto& counter = state.counters[isFirst ? screen.Name : screen.Name + "_again"];
            counter = std::max(counter.value, tour.Open(screen));
        }
        isFirst = false;
    }
}
BENCHMARK(OpenScreens)->Iterations(Bench::Rounds(3))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace VEXO
