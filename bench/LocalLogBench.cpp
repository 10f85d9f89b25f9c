#include "Engine/Base/Paths.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Sdk/Local/LocalLog.h"
#include "bench/Quick.h"
#include "tests/Support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace VEXO {
namespace {

/// A line of the analytics log with the log at its largest, as the main thread meets it: handed over to the writer
/// (`AnalyticsLineHandedOver`), or handed over and waited for until it is in the file, as the main thread did when it
/// read and replaced the file itself (`AnalyticsLineWaitedFor`). Between lines the file is brought up to date untimed.
void AnalyticsLine(benchmark::State& state, bool waits) {
    const Tests::TemporaryFolder folder;
    Paths::SetDataDirectory(folder.Path());
    const Json details{{"screen", "TransferMarketScreen"}, {"pad", std::string(200, 'x')}};
    for (int line = 0; line < 400; ++line)
        Sdk::LocalLog::Write("screen", details);
    Sdk::LocalLog::Flush();
    for (auto _ : state) {
        Sdk::LocalLog::Write("screen", details);
        if (waits)
            Sdk::LocalLog::Flush();
        state.PauseTiming();
        Sdk::LocalLog::Flush();
        FrameLoop::RunPosted();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(AnalyticsLine, HandedOver, false)->Unit(benchmark::kMicrosecond)->Iterations(Bench::Rounds(400));
BENCHMARK_CAPTURE(AnalyticsLine, WaitedFor, true)->Unit(benchmark::kMicrosecond)->Iterations(Bench::Rounds(400));

} // namespace
} // namespace VEXO
