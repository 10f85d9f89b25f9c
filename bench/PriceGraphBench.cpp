#include "Game/UI/TransferMarket/PriceGraphs.h"
#include "Server/TransferPriceRecords.h"
#include "bench/BigAccount.h"
#include "bench/Frames.h"
#include "bench/Quick.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace VEXO {
namespace {

using namespace Game;

constexpr auto GraphSource = R"(PriceGraphContainer { anchors.centerIn: parent; width: parent.width - 96 })";

/// A month of prices that swing round a million.
PriceHistory MonthOfPrices() {
    std::vector<BigInteger> prices;
    for (int day = 0; day < 30; ++day)
        prices.push_back(BigInteger::FromDouble(std::floor(1'000'000 + 150'000 * std::sin(day * 0.7) + 9'000 * day)));
    return MakeRef<Server::TradeBasePriceHistories>(
        Server::TradeBasePriceHistories{.Spid = 1, .Grade = 3, .Price = 1'120'000, .History = std::move(prices)});
}

/// A month's price graph over the hub of a large account, as the buy and sale popups show it.
class GraphOverHub final : public Bench::BigAccountJourney {
public:
    GraphOverHub() {
        EnterHub();
        Root = ShowSource(GraphSource);
        Root.GetComponent<UI::PriceGraphContainer>()->Setup(MonthOfPrices());
        Step(3);
    }

    void Press(Vector2 at) {
        Window.PressPointer(at);
        Step();
    }
    void MoveTo(Vector2 at) {
        Window.MovePointer(at);
        Step();
    }
    void Release(Vector2 at) { Window.ReleasePointer(at); }

    Node Root;
};

/// One frame of a finger dragging to and fro along a month's price graph: the touch's routing, the day under it, the
/// guide with its date and price, and the line highlighted. `p99_ms` stays under 4, and `moves` counts the changes of
/// the day under the finger, which must not be 0.
void PriceGraphDraggingFrame(benchmark::State& state) {
    GraphOverHub tour;
    const Node graph = tour.Root.FindAll("graph").at(0);
    const Node date = tour.Root.FindAll("dateLabel").at(0);
    const Bounds area = graph.Rect().WorldBounds();
    const float y = area.Center().Y;
    const auto at = [&](float share) { return Vector2{area.Min.X + share * area.Size().X, y}; };
    tour.Press(at(0.01f));

    Bench::FrameTimes frames;
    std::string lastDate;
    int moves = 0;
    float share = 0.01f;
    float step = 0.013f;
    for (auto _ : state) {
        if (share + step < 0 || share + step > 1)
            step = -step;
        share += step;
        frames.Time([&] { tour.MoveTo(at(share)); });
        if (const std::string text = Text(date).GetText(); text != lastDate) {
            lastDate = text;
            ++moves;
        }
    }
    tour.Release(at(share));
    frames.Report(state);
    state.counters["moves"] = moves;
}
BENCHMARK(PriceGraphDraggingFrame)->Iterations(Bench::Rounds(60 * 20))->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace VEXO
