#pragma once

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace VEXO::Bench {

/// The main thread's CPU time: it leaves out the time in which the thread waits for a worker, the sandbox or the
/// next frame.
inline double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The steady clock, for wall time.
inline double WallMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The process's peak resident memory so far, in kB.
inline long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6));
    }
    return 0;
}

/// Writes the wall clock's time in µs as "first_frame_us N", for the caller to subtract its own time of launch from,
/// and the CPU time that all the process's threads have used since it was started, loading included, as
/// "first_frame_cpu_us N"; another frame than the first is named in place of "first_frame".
inline void ReportFirstFrame(const char* frame = "first_frame") {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    std::printf("%s_us %lld\n%s_cpu_us %lld\n", frame,
                static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000, frame,
                static_cast<long long>(cpu.tv_sec) * 1'000'000 + cpu.tv_nsec / 1000);
    std::fflush(stdout);
}

} // namespace VEXO::Bench
