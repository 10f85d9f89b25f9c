#pragma once

#include "bench/Probes/Measures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace VEXO::Bench {

inline constexpr double FrameMilliseconds = 1000.0 / 60;

/// The main thread's work in each of a run of frames.
class FrameTimes {
public:
    template <class Frame>
    void Time(Frame&& frame) {
        const double start = ThreadMilliseconds();
        frame();
        _frames.push_back(ThreadMilliseconds() - start);
    }

    /// Sets `median_ms` and `p99_ms`, and the same as shares of a 60 Hz frame.
    void Report(benchmark::State& state) {
        if (_frames.empty())
            return;
        std::ranges::sort(_frames);
        const double median = _frames[_frames.size() / 2];
        const double p99 = _frames[_frames.size() * 99 / 100];
        state.counters["median_ms"] = median;
        state.counters["p99_ms"] = p99;
        state.counters["median_of_frame"] = median / FrameMilliseconds;
        state.counters["p99_of_frame"] = p99 / FrameMilliseconds;
    }

private:
    std::vector<double> _frames;
};

} // namespace VEXO::Bench
