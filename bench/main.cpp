/*
 * Runs the benchmarks that the command line selects, without a display; an unrecognized argument
 * ends it with 1.
 */
#include "Engine/Base/Platform.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const VEXO::Platform platform(VEXO::Platform::Display::None);
    benchmark::RunSpecifiedBenchmarks();
}
