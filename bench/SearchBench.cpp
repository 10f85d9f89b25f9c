#include "Engine/Base/Errors.h"
#include "Engine/Base/Paths.h"
#include "Game/Localization/Localization.h"
#include "Game/SQL/AgentSystem/AgentSystemSqlApi.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/SQL/Players/PlayersQuery.h"
#include "Game/Store/TransferMarket/TransferMarketSearchFlow.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Server/PlayerRecords.h"
#include "bench/Floor.h"
#include "bench/Probes/Measures.h"
#include "bench/Quick.h"
#include "tests/Support/TestDatabase.h"
#include "tests/Support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace VEXO {
namespace {

using namespace Game;
using Core::ServiceLocator;

/// Each search may take 1.5 times as long as its floor, `vexo-search-floor` beside this program: a process of its own
/// that runs a hand-written statement for the same rows on Debian's SQLite alone. Round by round, so that all see the
/// same load, the floor runs, then the game's own SQL on the game's connection with its cells read and nothing built
/// of them, then the game's search. `times_floor` is the search's median over the floor's, `sql_times_floor` the game's
/// SQL's (what the statements that the game writes cost), and `times_sql` the search's over its SQL's (what the
/// connection's hand-over and the building of the rows cost). Before the rounds, the floor's rows are checked against
/// the game's result.
struct Search : benchmark::Fixture {
    void SetUp(benchmark::State&) override {
        Engine.emplace();
        Tests::OpenTestDatabase();
        ServiceLocator::Emplace<Localization>();
        // Grade 1 adds nothing to a rating, as the floor's bounds have it.
        ServiceLocator::Get<AgentSystemSqlApi>().Initialize(
            RefOf(CraftRewards::element_type{{"1", RefOf(Server::StaticPLAYERCRAFTREWARD{})}}));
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

    /// A draft pack's search as its screen runs it for a pack of the class 300: the forwards rated from 80.
    static PlayerDraftPackSearchQuery Draft() {
        PlayerDraftPackSearchQuery query({}, MakeRef<CraftRewards::element_type>(), false);
        query.AddLicenseCondition().AddPlayerClassFilter({300}).AddPositionFilter(
            {PlayerPosition::ST, PlayerPosition::LW, PlayerPosition::RW});
        query.AddOvrFilter({80, FilterRange::Open}, 40, 110);
        return query;
    }

    /// An agent's request for a forward of the nation 1 rated 75 to 90, the weakest 50 at grade 1 as its popup asks.
    static AgentPlayerSearch Agent() {
        AgentPlayerSearch search{MakeRef<Server::RequestPlayerCondition>()};
        for (const Server::RequestPlayerAttribute& attribute :
             {Server::RequestPlayerAttribute{"preferredposition", static_cast<int>(PlayerPosition::GROUP_FW)},
              Server::RequestPlayerAttribute{"ovr", 75, 90}, Server::RequestPlayerAttribute{"nationality", 1}})
            search.Condition->Attributes.push_back(RefOf(attribute));
        return search;
    }

    static Task<Rows<SQLite::PlayerLp>> AgentCandidates() {
        return ServiceLocator::Get<AgentSystemSqlApi>().GetDbPlayersForCondition(Agent(), 1, 50);
    }

    /// A card's spid a line, as the floor writes its rows.
    std::string CardLines(Task<Rows<SQLite::PlayerLp>> cards) {
        std::string lines;
        for (const auto& row : Engine->Await(std::move(cards)))
            lines += std::to_string(row->SpId) + '\n';
        return lines;
    }

    /// The rating, a tab and the name a line.
    std::string NameLines() {
        std::string lines;
        for (const auto& entry : Engine->Await(Names()))
            lines += std::to_string(entry.Ovr) + '\t' + entry.Name + '\n';
        return lines;
    }

    static Task<std::vector<AutocompleteEntry>> Names() {
        return ServiceLocator::Get<AutocompletePlayersName>().GetAutocompleteEntries("an", {}, false);
    }

    /// Steps through the game's statement on its connection and reads its cells.
    void RunSql(const Sql& query) {
        Engine->Await(
            ServiceLocator::Get<Core::Database::IDatabaseProvider>().WithDirectConnection([&](auto& connection) {
                for (auto statement = connection.Prepare(query); statement.Step();) {
                    for (int column = 0; column < statement.ColumnCount(); ++column)
                        benchmark::DoNotOptimize(statement.Cell(column));
                }
            }));
    }

    /// What the first connection's page caches hold.
    double PageCacheKb() {
        std::int64_t bytes = 0;
        Engine->Await(ServiceLocator::Get<Core::Database::IDatabaseProvider>().WithDirectConnection(
            [&](auto& connection) { bytes = connection.PageCacheBytes(); }));
        return static_cast<double>(bytes) / 1024;
    }

    void Measure(benchmark::State& state, const std::string& floor, const std::string& gameRows, const Sql& sql,
                 const std::function<void()>& search) {
        const std::string database = Paths::Generated() + "/database.sqlite";
        if (const std::string floorRows = Bench::RunBeside("vexo-search-floor", {database, floor, "--rows"});
            floorRows != gameRows)
            throw InvalidOperationError("vexo-search-floor " + floor + " finds other rows than the game:\n" +
                                        floorRows + "where the game finds:\n" + gameRows);
        RunSql(sql);

        std::vector<double> floors, sqls, searches;
        for (auto _ : state) {
            state.PauseTiming();
            floors.push_back(Bench::Figures(Bench::RunBeside("vexo-search-floor", {database, floor})).at("ms"));
            const double sqlStart = Bench::WallMilliseconds();
            RunSql(sql);
            sqls.push_back(Bench::WallMilliseconds() - sqlStart);
            state.ResumeTiming();
            const double start = Bench::WallMilliseconds();
            search();
            searches.push_back(Bench::WallMilliseconds() - start);
        }
        const double floorMs = Bench::Median(floors);
        const double sqlMs = Bench::Median(sqls);
        const double searchMs = Bench::Median(searches);
        state.counters["search_ms"] = searchMs;
        state.counters["sql_ms"] = sqlMs;
        state.counters["floor_ms"] = floorMs;
        state.counters["times_floor"] = searchMs / floorMs;
        state.counters["sql_times_floor"] = sqlMs / floorMs;
        state.counters["times_sql"] = searchMs / sqlMs;
        state.counters["load"] = Bench::LoadAverage();
    }

    std::optional<Tests::TestEngine> Engine;
};

constexpr int Rounds = 30;

BENCHMARK_DEFINE_F(Search, Market)(benchmark::State& state) {
    Measure(state, "market", CardLines(Market().Execute()), Market().ToSql(),
            [this] { Engine->Await(Market().Execute()); });
}
BENCHMARK_REGISTER_F(Search, Market)->Iterations(Bench::Rounds(Rounds))->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(Search, MarketScreen)(benchmark::State& state) {
    Measure(state, "screen", CardLines(Screen().Execute()), Screen().ToSql(),
            [this] { Engine->Await(Screen().Execute()); });
}
BENCHMARK_REGISTER_F(Search, MarketScreen)
    ->Iterations(Bench::Rounds(Rounds))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(Search, Names)(benchmark::State& state) {
    Measure(state, "names", NameLines(), AutocompletePlayersName::LoadPlayerNamesSql("an", {}, false),
            [this] { Engine->Await(Names()); });
}
BENCHMARK_REGISTER_F(Search, Names)->Iterations(Bench::Rounds(Rounds))->UseRealTime()->Unit(benchmark::kMillisecond);

/// With the wider page caches that the search's tab holds while it is up; `cache_kb` is what they hold after the
/// rounds, `cache_kb_after` once the tab has gone.
BENCHMARK_DEFINE_F(Search, DraftPack)(benchmark::State& state) {
    auto widened = Core::Database::WidenPageCaches(ServiceLocator::GetShared<Core::Database::IDatabaseProvider>());
    Measure(state, "draft", CardLines(Draft().Execute()), Draft().ToSql(),
            [this] { Engine->Await(Draft().Execute()); });
    state.counters["cache_kb"] = PageCacheKb();
    widened.reset();
    state.counters["cache_kb_after"] = PageCacheKb();
}
BENCHMARK_REGISTER_F(Search, DraftPack)
    ->Iterations(Bench::Rounds(Rounds))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(Search, Agent)(benchmark::State& state) {
    Measure(state, "agent", CardLines(AgentCandidates()),
            ServiceLocator::Get<AgentSystemSqlApi>().ConditionQuery(Agent(), 1, 50),
            [this] { Engine->Await(AgentCandidates()); });
}
BENCHMARK_REGISTER_F(Search, Agent)->Iterations(Bench::Rounds(Rounds))->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace VEXO
