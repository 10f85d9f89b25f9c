#pragma once

#include "bench/Probes/Measures.h"

#include <QAbstractEventDispatcher>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <utility>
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

/// How long the main thread's event loop has slept, in ms, waiting for anything to do. Between the frames of the test
/// clock it sleeps while the sandbox answers or a worker ends, also when the sandbox draws a CDN picture for the first
/// time in the process; in the game the next frames would come meanwhile, since none waits for either.
class Sleeps {
public:
    Sleeps() {
        auto* dispatcher = QAbstractEventDispatcher::instance();
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &_connections,
                         [this] { _since = Bench::WallMilliseconds(); });
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &_connections, [this] {
            if (_since)
                _slept += Bench::WallMilliseconds() - *std::exchange(_since, std::nullopt);
        });
    }

    double Milliseconds() const { return _slept; }

private:
    QObject _connections;
    std::optional<double> _since;
    double _slept = 0;
};

} // namespace VEXO::Bench
