/*
 * Gives real and wall time from the system's clocks or, while a `TestClock` exists, from two
 * stored values. `BeginFrame` reads real time once and derives the frame's values from it, so they
 * hold until the next call. Those are plain variables, while the state behind the two clocks is
 * atomic.
 */
#include "Engine/Base/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace VEXO::inline Engine::Time {

namespace {

constexpr TimeSpan LongestFrame = 333_ms;

template <class Clock>
TimeSpan Read() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return TimeSpan::FromTicks(std::chrono::duration_cast<Ticks>(Clock::now().time_since_epoch()).count());
}

std::atomic<TimeSpan> startup = Read<std::chrono::steady_clock>();

std::atomic<bool> isTestClockActive = false;
std::atomic<TimeSpan> testRealtime;
std::atomic<TimeSpan> testUnixAtStartup;

TimeSpan frameStart;
TimeSpan gameTime;
TimeSpan frameLength;
std::int64_t frameCount = 0;

} // namespace

TimeSpan RealtimeSinceStartup() {
    return isTestClockActive ? testRealtime.load() : Read<std::chrono::steady_clock>() - startup;
}

TimeSpan UnixNow() {
    return isTestClockActive ? testUnixAtStartup.load() + testRealtime : Read<std::chrono::system_clock>();
}

TimeSpan GameTime() {
    return gameTime;
}

TimeSpan DeltaTime() {
    return std::min(frameLength, LongestFrame);
}

std::int64_t FrameCount() {
    return frameCount;
}

void BeginFrame() {
    const TimeSpan now = RealtimeSinceStartup();
    frameLength = now - frameStart;
    frameStart = now;
    // After a stall of 2 s, game time gains 333 ms; the rest is dropped, since `frameStart` has
    // already moved on.
    gameTime += DeltaTime();
    ++frameCount;
}

TestClock::TestClock() {
    frameStart = RealtimeSinceStartup();
    // Wall time is kept as an offset from real time, so `Advance` moves both clocks.
    testUnixAtStartup = UnixNow() - frameStart;
    testRealtime = frameStart;
    // Set last, because the readings above must still come from the real clocks.
    isTestClockActive = true;
}

TestClock::~TestClock() {
    // Moves the start so that real time continues from the test's reading without a jump.
    startup = Read<std::chrono::steady_clock>() - testRealtime;
    isTestClockActive = false;
}

void TestClock::Advance(TimeSpan span) {
    testRealtime = testRealtime.load() + span;
}

void TestClock::SetUnixNow(TimeSpan sinceEpoch) {
    testUnixAtStartup = sinceEpoch - testRealtime;
}

} // namespace VEXO::inline Engine::Time
