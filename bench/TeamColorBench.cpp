/*
 * Times the boosts of one squad against a generated table of team colours. The setup fills the
 * table and lists for each player the ids of the colours met, then the calculator simulates the
 * same squad over and over. Only the simulation is inside the timed loop.
 */
#include "Game/Handlers/TeamColor/TeamColorBoosting.h"
#include "bench/Quick.h"
#include "tests/Support/HandMadeSquad.h"

#include <benchmark/benchmark.h>

namespace VEXO::Game {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

/// One simulation of a squad of 18, as a drag over the pitch runs it in every frame. The arguments are the number of
/// colours, and the percentage of them that every card meets.
void SimulateTeamColors(benchmark::State& state) {
    const Tests::HandMadeSquad team;
    Core::ServiceLocator::Emplace<PlayerOvrCalculator>(team.Calculator);

    const auto table = MakeRef<TeamColorTable>();
    UnlockableTeamColors unlockable;
    for (int id = 0; id < state.range(0); ++id) {
        // The JSON is parsed anew for each id, so that every row is an object of its own and can
        // take its own id and category.
        const auto row = (*table)[std::to_string(id)] = ParseJson<Ref<Server::StaticTEAMCOLORBOOSTS>>(R"({
            "level_count": 2, "min_nums": {"1": 3, "2": 8},
            "boosts": {"2": [{"position": "ALL", "type": "ovr", "value": 1},
                             {"position": "FW", "type": "finishing", "value": 2}]}})");
        row->Id = id;
        row->Category = std::array{"affiliation", "enhance", "feature"}[id % 3];
        for (const auto& player : team.Players) {
            // With 1000 colours and 25 percent, the ids 0 to 24 of each hundred pass, which gives
            // every player 250 colours.
            if (id % 100 < state.range(1))
                unlockable[player->ServerPlayerId()].push_back(id);
        }
    }

    TeamColorBoostingCalculator calculator;
    calculator.Initialize(table);
    const auto handMade = ParsedConditionFactory(nullptr).AlreadyHandMadeCatchAllConditions();
    CatchAllAssignment catchAll;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            calculator.SimulateTeamColorBoosting(catchAll, unlockable, handMade, team.Squad, team.Players));

    // The library multiplies this by the iterations and divides by the elapsed time: at 100
    // microseconds a simulation, about 167 fit in a frame.
    state.counters["simulations_per_frame"] = {FrameSeconds, benchmark::Counter::kIsIterationInvariantRate};
    Core::ServiceLocator::ResetServices();
}

BENCHMARK(SimulateTeamColors)
    ->Apply([](benchmark::internal::Benchmark* each) {
        each->Args({100, 5});
        if (!Bench::IsQuick())
            each->Args({1000, 5})->Args({1000, 25});
    })
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace VEXO::Game
