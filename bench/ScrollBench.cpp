#include "Game/UI/Lists/AdaptiveScroll.h"
#include "tests/Support/TestStage.h"

#include <benchmark/benchmark.h>

namespace VEXO {
namespace {

class BenchRow final : public Component {
public:
    Bound<Text> Name{this, "name"};
};
VEXO_COMPONENT(BenchRow)

/// One frame of a fast glide up and down a list. Neither its time nor `rows_made` should depend on the list's length.
void ScrollingFrame(benchmark::State& state) {
    constexpr float Stride = 60;
    Tests::TestStage stage;
    const Node node = stage.ShowSource(R"(AdaptiveScroll {
        anchors.fill: parent
        itemTemplate: CardButton { Script { type: "BenchRow" } IconTile { name: "person" } Heading { id: name } Badge { text: "ST" } }
    })");
    const auto list = node.GetComponent<Game::UI::AdaptiveScroll>();
    list->Show<BenchRow>(static_cast<int>(state.range()),
                         [](BenchRow& row, int index) { row.Name->SetText("Player " + std::to_string(index)); });

    const float end = list->GetContentViewMaxSize() - list->GetScrollViewMaxSize();
    float offset = end / 2;
    float step = Stride;
    for (auto _ : state) {
        if (offset + step < 0 || offset + step > end)
            step = -step;
        list->Viewport().SetOffset(offset += step);
        stage.Step();
    }
    state.counters["rows_made"] = static_cast<double>(list->Content().Children().size());
}
BENCHMARK(ScrollingFrame)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace VEXO
