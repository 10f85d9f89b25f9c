#include "Core/Database/DatabaseProvider.h"
#include "Game/Crafting/CraftingSeasonWeights.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Store/Players/PlayerExpansion.h"
#include "Game/UI/PlayerManagement/PlayerManagementSorters.h"
#include "Game/UI/Popups/TransferMarket/SearchResultOrder.h"
#include "SQLite/PlayerRows.h"
#include "bench/CardExpansion.h"
#include "bench/Quick.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"
#include "tests/Support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <random>

namespace VEXO {
namespace {

using namespace Game;
using Row = UI::PlayerManagementScrollItemContent;

/// `count` of the world's cards, taken evenly from all of it, at grades 1 to 10 and with prices of 9 to 13 digits, as
/// an account that has played for a while owns them; and a rating calculator over the world's own tables.
struct OwnedCards {
    Tests::TestEngine Engine;
    PlayerList Cards;
    PlayerOvrCalculator Calculator;

    explicit OwnedCards(std::int64_t count) {
        Bench::PrepareCardExpansion();

        ServerPlayerList records;
        const auto& world = Sandbox::World::Cards();
        for (std::int64_t index = 0; index < count; ++index) {
            const auto& card = world.at(static_cast<std::size_t>(index) * world.size() / count);
            const std::int64_t grade = 1 + index % 10;
            records.push_back(RefOf(Server::Player{.Id = std::to_string(index + 1),
                                                   .State = "reserve",
                                                   .Spid = card.Spid,
                                                   .Grade = grade,
                                                   .Level = 1 + index % 5}));
            records.back()->BasePrice = std::to_string(card.Overall * card.Overall * 100'003 * grade * grade);
        }
        Cards = Engine.Await(ExpandPlayers(records)).Cards;

        Calculator.Initialize(RefOf(Sandbox::Tables::Rows().Staticplayercraftreward),
                              RefOf(Sandbox::Tables::Rows().StaticplayerexpAdaptationexp), 150);
        OvrFormulas formulas;
        const auto rows = Engine.Await(Core::ServiceLocator::Get<Core::Database::IDatabaseProvider>()
                                           .GetObjectsByQuery<SQLite::AttributePrefPositionFormula>(
                                               {"SELECT * FROM attributeprefpositionformula"}));
        for (const auto& row : rows)
            formulas[PlayerPosition(row->Position.value())]
                    [PlayerAttributeHandler::IntegerToPlayerAttributeEnum(row->Attribute.value())] =
                        row->Percentage.value();
        Calculator.UpdateOvrFormulas(std::move(formulas));
    }
    ~OwnedCards() { Core::ServiceLocator::ResetServices(); }
};

/// Crafting rates every card that may serve as a material, as its choice of materials opens and after each change of
/// the cards; every list rates each of its rows.
void CraftRatings(benchmark::State& state) {
    const OwnedCards owned(state.range(0));
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const auto& card : owned.Cards)
            sum += PlayerCraftingHandler::CalcCraftPlayerOvr(*card, CraftingType::Material, nullptr, owned.Calculator);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["cards"] = static_cast<double>(owned.Cards.size());
}
BENCHMARK(CraftRatings)->Apply(Bench::SizesOf<1000, 5000, 30000>)->Unit(benchmark::kMillisecond);

/// The seasons' weights of crafting's points for every card: by a season's text key for each card (the second
/// argument 0), or by its number in a table made once for the run (1).
void CraftSeasonWeights(benchmark::State& state) {
    const OwnedCards owned(state.range(0));
    const auto& values = Sandbox::Tables::Rows().Staticplayercraftstaticvalues;
    for (auto _ : state) {
        std::int64_t sum = 0;
        if (state.range(1) == 0) {
            for (const auto& card : owned.Cards)
                sum += values->TpcraftlvWeight.ValueOr(std::to_string(card->SeasonId()), 1);
        } else {
            const CraftingSeasonWeights weights(values);
            for (const auto& card : owned.Cards)
                sum += weights.Of(*card);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetLabel(state.range(1) == 0 ? "text key per card" : "numbered once");
}
BENCHMARK(CraftSeasonWeights)
    ->Apply([](benchmark::internal::Benchmark* each) { Bench::Sizes(each, {{1000, 5000, 30000}, {0, 1}}); })
    ->Unit(benchmark::kMillisecond);

void DisplayRatings(benchmark::State& state) {
    const OwnedCards owned(state.range(0));
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const auto& card : owned.Cards)
            sum += owned.Calculator.GetDisplayOvrForPlayer(*card);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(DisplayRatings)->Apply(Bench::SizesOf<1000, 5000, 30000>)->Unit(benchmark::kMillisecond);

/// A player list's order as its sorter sets it.
struct ListSorters final : UI::SortersGroup<Row> {
    ListSorters(UI::ComparerPair<Row> pair, bool reversed) {
        CurrentSortComparer = std::move(pair);
        CurrentSortReversed = reversed;
    }
    void SetDefaultSort() override {}
};

/// The player list of all the cards, sorted by one of its sorters (the second argument, in the order of the list's
/// sorters) in its first direction: each card rated, a few dozen in the squad and the rest candidates, shuffled.
void SortPlayerList(benchmark::State& state) {
    using namespace UI::PlayerManagementOrder;
    const OwnedCards owned(state.range(0));
    const UI::ComparerPair<Row> pairs[] = {PairOf<PlayerDefaultComparer, PlayerDefaultReverseComparer>(),
                                           PairOf<PlayerOvrComparer, PlayerOvrReverseComparer>(),
                                           PairOf<PlayerCraftComparer, PlayerCraftReverseComparer>(),
                                           PairOf<PlayerLockComparer, PlayerLockReverseComparer>(),
                                           PairOf<PlayerValueComparer, PlayerValueReverseComparer>()};
    const ListSorters sorters(pairs[state.range(1)], false);

    const DateTime now = DateTime::Utc(2026, 5, 1, 12);
    std::vector<Row> rows;
    for (std::size_t index = 0; index < owned.Cards.size(); ++index) {
        const auto& card = owned.Cards[index];
        const auto place = index % 40 == 0 ? PlayerPosition(index / 40 % 11) : PlayerPosition::CANDIDATE;
        rows.push_back(Row::Of(card, place, owned.Calculator.GetDisplayOvrForPlayer(*card), now));
    }
    std::mt19937 shuffle(7);
    std::ranges::shuffle(rows, shuffle);

    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Row> sorted = rows;
        state.ResumeTiming();
        sorters.Sort(sorted);
        benchmark::DoNotOptimize(sorted.data());
    }
    state.SetLabel(std::array{"default", "ovr", "craft", "lock", "value"}.at(state.range(1)));
}
BENCHMARK(SortPlayerList)
    ->Apply([](benchmark::internal::Benchmark* each) { Bench::Sizes(each, {{1000, 5000, 30000}, {0, 1, 2, 3, 4}}); })
    ->Unit(benchmark::kMillisecond);

/// A market search's results, as many rows as it shows at the most, sorted by one of its sorters (the argument, in the
/// order of the sorters) in its first direction.
void SortSearchResults(benchmark::State& state) {
    constexpr std::int64_t MostRows = 500;
    const OwnedCards owned(MostRows);
    const UI::SearchResultOrder::Comparers pairs[] = {
        UI::SearchResultOrder::ByOvr(), UI::SearchResultOrder::ByPosition(), UI::SearchResultOrder::ByCraft(),
        UI::SearchResultOrder::ByValue()};
    const auto& pair = pairs[state.range(0)];
    std::vector<SearchResultPlayer> rows;
    for (std::size_t index = 0; index < owned.Cards.size(); ++index) {
        const auto& card = owned.Cards[index];
        rows.push_back({.Player = card,
                        .Position = PlayerPosition(index % 11),
                        .Ovr = owned.Calculator.GetDisplayOvrForPlayer(*card)});
    }
    std::mt19937 shuffle(7);
    std::ranges::shuffle(rows, shuffle);

    for (auto _ : state) {
        state.PauseTiming();
        std::vector<SearchResultPlayer> sorted = rows;
        state.ResumeTiming();
        pair.Sort(sorted, false);
        benchmark::DoNotOptimize(sorted.data());
    }
    state.SetLabel(std::array{"ovr", "position", "craft", "value"}.at(state.range(0)));
}
BENCHMARK(SortSearchResults)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace VEXO
