#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace VEXO::Bench {

/// A quick run, which the checks make with `VEXO_BENCH_QUICK` set, so that a benchmark that breaks is seen: each runs
/// once, at its smallest size. Its figures mean nothing.
inline bool IsQuick() {
    static const bool isQuick = [] {
        const char* quick = std::getenv("VEXO_BENCH_QUICK");
        return quick && *quick;
    }();
    return isQuick;
}

/// `count` iterations, or one in a quick run.
inline benchmark::IterationCount Rounds(benchmark::IterationCount count) {
    return IsQuick() ? 1 : count;
}

/// Every combination of the arguments given, whose first are the sizes; in a quick run only the first size.
inline void Sizes(benchmark::internal::Benchmark* benchmark, std::vector<std::vector<std::int64_t>> arguments) {
    if (IsQuick())
        arguments.front().resize(1);
    benchmark->ArgsProduct(arguments);
}

/// `->Apply(Bench::SizesOf<1000, 5000, 30000>)`
template <std::int64_t... Sizes>
void SizesOf(benchmark::internal::Benchmark* benchmark) {
    Bench::Sizes(benchmark, {{Sizes...}});
}

} // namespace VEXO::Bench
