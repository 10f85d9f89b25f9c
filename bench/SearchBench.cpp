#include "Game/Localization/Localization.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/SQL/Players/PlayersQuery.h"
#include "Game/Store/TransferMarket/TransferMarketSearchFlow.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Server/PlayerRecords.h"
#include "tests/Support/TestDatabase.h"
#include "tests/Support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace VEXO {
namespace {

using namespace Game;
using Core::ServiceLocator;

/// Each search may take 1.5 times as long as its `Bare` twin, which steps through the same statement and reads its
/// cells.
struct Search : benchmark::Fixture {
    void SetUp(benchmark::State&) override {
        Engine.emplace();
        Tests::OpenTestDatabase();
        ServiceLocator::Emplace<Localization>();
    }

    void TearDown(benchmark::State&) override { Engine.reset(); }

    static PlayersQuery Market() {
        PlayersQuery query({}, MakeRef<CraftRewards::element_type>(), nullptr, false);
        return query.AddNameFilter("an").AddOvrAndCraftLevelFilter({60, 110}, {1, 1}).AddSalaryFilter({5, 30});
    }

    /// The search screen's filters as a user sets them: a rating from 80, the forwards, and one continent.
    static PlayersQuery Screen() {
        TransferMarketState filters;
        filters.MinFiltersValues[MinMaxFilterType::Ovr] = 80;
        filters.SelectedSearchPositions = {PlayerPosition::ST, PlayerPosition::LW, PlayerPosition::RW};
        filters.SearchScreenNationAndContinentFilter.SelectedContinentId = 2;
        PlayersQuery query({}, MakeRef<CraftRewards::element_type>(), nullptr, false);
        TransferMarketSearchFlow::AddFiltersToQuery(query, filters, "");
        return query;
    }

    void RunBare(benchmark::State& state, const Sql& query) {
        Engine->Await(
            ServiceLocator::Get<Core::Database::IDatabaseProvider>().WithDirectConnection([&](auto& connection) {
                for (auto _ : state) {
                    for (auto statement = connection.Prepare(query); statement.Step();) {
                        for (int column = 0; column < statement.ColumnCount(); ++column)
                            benchmark::DoNotOptimize(statement.Cell(column));
                    }
                }
            }));
    }

    std::optional<Tests::TestEngine> Engine;
};

BENCHMARK_DEFINE_F(Search, MarketBare)(benchmark::State& state) {
    RunBare(state, Market().ToSql());
}
BENCHMARK_REGISTER_F(Search, MarketBare)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(Search, Market)(benchmark::State& state) {
    for (auto _ : state)
        Engine->Await(Market().Execute());
}
BENCHMARK_REGISTER_F(Search, Market)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(Search, MarketScreenBare)(benchmark::State& state) {
    RunBare(state, Screen().ToSql());
}
BENCHMARK_REGISTER_F(Search, MarketScreenBare)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(Search, MarketScreen)(benchmark::State& state) {
    for (auto _ : state)
        Engine->Await(Screen().Execute());
}
BENCHMARK_REGISTER_F(Search, MarketScreen)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(Search, NamesBare)(benchmark::State& state) {
    RunBare(state, AutocompletePlayersName::LoadPlayerNamesSql("an", {}, false));
}
BENCHMARK_REGISTER_F(Search, NamesBare)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(Search, Names)(benchmark::State& state) {
    for (auto _ : state)
        Engine->Await(ServiceLocator::Get<AutocompletePlayersName>().GetAutocompleteEntries("an", {}, false));
}
BENCHMARK_REGISTER_F(Search, Names)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace VEXO
