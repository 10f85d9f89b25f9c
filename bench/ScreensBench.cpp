#include "Game/Navigation/ScreenNames.h"
#include "bench/BigAccount.h"
#include "bench/Frames.h"

#include <benchmark/benchmark.h>

namespace VEXO {
namespace {

using namespace Game;

/// The screens that the hub leads to and that need nothing but the account to open.
const std::string Screens[] = {
    ScreenNames::SquadManagementScreen,
    ScreenNames::PlayerManagementScreen,
    ScreenNames::MatchTacticsScreen,
    ScreenNames::FantasyManagementScreen,
    ScreenNames::ManagerSelectionMainScreen,
    ScreenNames::ChallengesScreen,
    ScreenNames::SeasonInformationScreen,
    ScreenNames::SeasonRewardsScreen,
    ScreenNames::ManagerModeOwnerRankingScreen,
    ScreenNames::ManagerModeChampionRankingsScreen,
    ScreenNames::ClubTeamMainScreen,
    ScreenNames::ClubManagementScreen,
    ScreenNames::CrestsJerseysScreen,
    ScreenNames::GameModeSelectionScreen,
};

/// Longer than any transition, as in a journey.
constexpr TimeSpan SettlingTime = 400_ms;

class ScreenTour final : public Bench::BigAccountJourney {
public:
    ScreenTour() {
        EnterHub();
        Advance(SettlingTime);
    }

    /// Opens the screen from the hub and returns the longest frame until it has settled, in ms of wall time: the
    /// main thread's work, the time it waited for workers and any time that it was descheduled. The first frame also
    /// holds the call that opens it.
    double Open(const std::string& name) {
        Screens().Navigate(ScreenNames::FantasyTeamMainScreen, true);
        WaitUntilOnTop(ScreenNames::FantasyTeamMainScreen);
        Advance(SettlingTime);

        double start = Bench::WallMilliseconds();
        Screens().Navigate(name);
        double longest = 0;
        const auto timedStep = [&] {
            Step();
            const double end = Bench::WallMilliseconds();
            longest = std::max(longest, end - std::exchange(start, end));
        };
        for (int frame = 0; !IsOnTop(name); ++frame) {
            if (frame > 60 * 30)
                throw InvalidOperationError(name + " did not open; the top screen is " + Screens().GetTopScreenName());
            timedStep();
        }
        for (TimeSpan end = Time::RealtimeSinceStartup() + SettlingTime; Time::RealtimeSinceStartup() < end;)
            timedStep();
        return longest;
    }
};

/// Each counter is a screen's longest frame while it opens, in ms of wall time, with the account's `OwnedCards()`;
/// all must stay under 33 at 5,000 cards and under 100 at 30,000. The first opening also compiles the screen's
/// layouts, which `_again` leaves out. Painting is not in it: the stage draws nothing here.
void OpenScreens(benchmark::State& state) {
    ScreenTour tour;
    bool isFirst = true;
    for (auto _ : state) {
        for (const std::string& name : Screens) {
            auto& counter = state.counters[isFirst ? name : name + "_again"];
            counter = std::max(counter.value, tour.Open(name));
        }
        isFirst = false;
    }
}
BENCHMARK(OpenScreens)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace VEXO
