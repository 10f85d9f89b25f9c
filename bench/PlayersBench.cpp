#include "Game/Store/Players/PlayerExpansion.h"
#include "bench/CardExpansion.h"
#include "bench/Quick.h"
#include "sandbox/World/World.h"
#include "tests/Support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace VEXO {
namespace {

using namespace Game;

/// The time should grow linearly. "CPU" is all that the main thread spends on one expansion, in several short pieces,
/// and for 1,000 cards it should stay well below one frame.
void CardsExpand(benchmark::State& state) {
    Tests::TestEngine engine;
    Bench::PrepareCardExpansion();

    ServerPlayerList players;
    const auto& cards = Sandbox::World::Cards();
    for (std::int64_t index = 0; index < state.range(0); ++index)
        players.push_back(RefOf(Server::Player{.Spid = cards.at(index * cards.size() / state.range(0)).Spid}));
    // The first expansion also reads everyone's name.
    engine.Await(ExpandPlayers(players));

    for (auto _ : state)
        benchmark::DoNotOptimize(engine.Await(ExpandPlayers(players)));
}
BENCHMARK(CardsExpand)->Apply(Bench::SizesOf<250, 500, 1000, 2000>)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace VEXO
