#include "Game/Navigation/ScreenNames.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "bench/BigAccount.h"
#include "bench/Frames.h"
#include "bench/Quick.h"
#include "tests/Support/TestStage.h"

#include <benchmark/benchmark.h>

namespace VEXO {
namespace {

class BenchRow final : public Component {
public:
    Bound<Text> Name{this, "name"};
};
VEXO_COMPONENT(BenchRow)

constexpr auto ListSource = R"(AdaptiveScroll {
    anchors.fill: parent
    itemTemplate: CardButton { Script { type: "BenchRow" } IconTile { name: "person" } Heading { id: name } Badge { text: "ST" } }
})";

Game::UI::AdaptiveScroll& ShowList(Tests::TestStage& stage, int length) {
    const auto list = stage.ShowSource(ListSource).GetComponent<Game::UI::AdaptiveScroll>();
    list->Show<BenchRow>(length,
                         [](BenchRow& row, int index) { row.Name->SetText("Player " + std::to_string(index)); });
    return *list;
}

/// Glides up and down the list from its middle, 60 pixels a frame, and reports the time of each `runFrame` call
/// with `rows_made` and `length_px`, the distance that the list can go.
template <class Step>
void Glide(benchmark::State& state, Game::UI::AdaptiveScroll& list, Step&& runFrame) {
    constexpr float Stride = 60;
    Bench::FrameTimes frames;
    const float end = list.GetContentViewMaxSize() - list.GetScrollViewMaxSize();
    float offset = end / 2;
    float step = Stride;
    for (auto _ : state) {
        if (offset + step < 0 || offset + step > end)
            step = -step;
        list.Viewport().SetOffset(offset += step);
        frames.Time(runFrame);
    }
    frames.Report(state);
    state.counters["length_px"] = end;
    state.counters["rows_made"] = static_cast<double>(list.Content().Children().size());
}

/// One frame of a fast glide up and down a list. Neither its time nor `rows_made` should depend on the list's length,
/// and `p99_ms` stays under 4.
void ScrollingFrame(benchmark::State& state) {
    Tests::TestStage stage;
    Glide(state, ShowList(stage, static_cast<int>(state.range())), [&] { stage.Step(); });
}
BENCHMARK(ScrollingFrame)->Apply(Bench::SizesOf<50, 5000>)->Unit(benchmark::kMicrosecond);

/// A list of a screen that the hub leads to, for an account that owns `owned` cards besides its squads', opened there
/// as a player opens it: the screen, and then the tab that holds the list.
class ListOnScreen final : public Bench::BigAccountJourney {
public:
    ListOnScreen(std::size_t owned, const char* screen, const std::string& tab, std::string list)
        : BigAccountJourney(owned), _list(std::move(list)) {
        EnterHub();
        Screens().Navigate(screen);
        WaitUntilOnTop(screen);
        Tap(tab);
        Advance(1_s);
    }

    using BigAccountJourney::Step;

    Game::UI::AdaptiveScroll& Scroll() { return *Find(_list).GetComponent<Game::UI::AdaptiveScroll>(); }

private:
    std::string _list;
};

/// One frame of a glide up and down the player list's reserve: its real rows, each with its card's picture, marks and
/// buttons. `p99_ms` stays under 2 and flat across the lengths.
void PlayerListScrollingFrame(benchmark::State& state) {
    ListOnScreen screen(static_cast<std::size_t>(state.range()), Game::ScreenNames::PlayerManagementScreen,
                        "reserveTabButton", "reserveTab/scroll");
    Glide(state, screen.Scroll(), [&] { screen.Step(); });
}
BENCHMARK(PlayerListScrollingFrame)
    ->Apply(Bench::SizesOf<50, 500, 5000>)
    ->Iterations(Bench::Rounds(600))
    ->Unit(benchmark::kMicrosecond);

/// The player list's reserve shown as its tab is tapped on the open screen: `longest_ms`, the main thread's longest
/// stretch, the tap's or that of one of the second's frames after it, and `rows_made` at its end. `openedBefore` first
/// shows the reserve and then the registered tab, so that the reserve's rows are kept and shown again.
void TimeReserveTabOpening(benchmark::State& state, bool openedBefore) {
    struct OpenList final : Bench::BigAccountJourney {
        using BigAccountJourney::Advance;
        using BigAccountJourney::BigAccountJourney;
        using BigAccountJourney::Find;
        using BigAccountJourney::Screens;
        using BigAccountJourney::Step;
        using BigAccountJourney::WaitUntilOnTop;
    };
    double longest = 0;
    std::size_t rowsMade = 0;
    for (auto _ : state) {
        state.PauseTiming();
        OpenList journey(static_cast<std::size_t>(state.range()));
        journey.EnterHub();
        journey.Screens().Navigate(Game::ScreenNames::PlayerManagementScreen);
        journey.WaitUntilOnTop(Game::ScreenNames::PlayerManagementScreen);
        journey.Advance(1_s);
        const auto tap = [&](const char* tab) {
            journey.Find(tab).GetComponent<Game::UI::TabButton>()->InvokeOnClick();
        };
        if (openedBefore) {
            for (const char* tab : {"reserveTabButton", "registeredTabButton"}) {
                tap(tab);
                journey.Advance(1_s);
            }
        }
        state.ResumeTiming();
        const auto stretch = [&](const auto& work) {
            const double start = Bench::ThreadMilliseconds();
            work();
            longest = std::max(longest, Bench::ThreadMilliseconds() - start);
        };
        stretch([&] { tap("reserveTabButton"); });
        for (int frame = 0; frame < 60; ++frame)
            stretch([&] { journey.Step(); });
        rowsMade = journey.Find("reserveTab/scroll").GetComponent<Game::UI::AdaptiveScroll>()->GetCreatedItems().size();
    }
    state.counters["longest_ms"] = longest;
    state.counters["rows_made"] = static_cast<double>(rowsMade);
}

void PlayerListReserveFirstOpening(benchmark::State& state) {
    TimeReserveTabOpening(state, /*openedBefore=*/false);
}
BENCHMARK(PlayerListReserveFirstOpening)->Arg(30000)->Iterations(Bench::Rounds(3))->Unit(benchmark::kMillisecond);

/// The reserve's tab tapped again after the registered one, its rows kept.
void PlayerListReserveOpenedAgain(benchmark::State& state) {
    TimeReserveTabOpening(state, /*openedBefore=*/true);
}
BENCHMARK(PlayerListReserveOpenedAgain)->Arg(30000)->Iterations(Bench::Rounds(3))->Unit(benchmark::kMillisecond);

/// One frame of a glide up and down the market's list of the account's open orders (`Bench::OpenOrders`): `p99_ms`
/// stays under 2, and `length_px` shows that the whole list is there.
void MarketOrdersScrollingFrame(benchmark::State& state) {
    ListOnScreen screen(Bench::OwnedCards(), Game::ScreenNames::TransferMarketScreen, "ordersTabButton",
                        "ordersTab/list");
    Glide(state, screen.Scroll(), [&] { screen.Step(); });
}
BENCHMARK(MarketOrdersScrollingFrame)->Iterations(Bench::Rounds(600))->Unit(benchmark::kMicrosecond);

/// One frame of a finger dragging a list of a thousand rows up and down, as far as a screen each way: the pointer's
/// routing, the list's following and its rows' recycling. `p99_ms` stays under 4, and `dragged` is the distance that
/// the list went, which must not be 0.
void DraggingFrame(benchmark::State& state) {
    constexpr float Stride = 25;
    Tests::TestStage stage;
    auto& list = ShowList(stage, 1000);
    const Vector2 centre = Stage::CanvasSize() / 2;
    const float reach = Stage::CanvasSize().Y / 3;
    stage.Window.PressPointer(centre);
    stage.Step();
    Bench::FrameTimes frames;
    float offset = 0;
    float step = Stride;
    auto [lowest, highest] = std::pair(list.Viewport().Offset(), list.Viewport().Offset());
    for (auto _ : state) {
        lowest = std::min(lowest, list.Viewport().Offset());
        highest = std::max(highest, list.Viewport().Offset());
        if (std::abs(offset + step) > reach)
            step = -step;
        offset += step;
        frames.Time([&] {
            stage.Window.MovePointer({centre.X, centre.Y + offset});
            stage.Step();
        });
    }
    stage.Window.ReleasePointer({centre.X, centre.Y + offset});
    frames.Report(state);
    state.counters["dragged"] = highest - lowest;
}
BENCHMARK(DraggingFrame)->Iterations(Bench::Rounds(60 * 20))->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace VEXO
