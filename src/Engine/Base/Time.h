#pragma once

#include "Engine/Base/TimeSpan.h"

/// The engine's clocks. The client reads no other, so a test can run a minute in milliseconds.
namespace VEXO::inline Engine::Time {

/// Monotonic time since start-up, read at this instant. Any thread.
TimeSpan RealtimeSinceStartup();
/// The device's wall clock, as the time since 1970-01-01 UTC. Any thread.
TimeSpan UnixNow();

/// The sum of the frame lengths. It stands still during a frame.
TimeSpan GameTime();
/// The length of this frame; a stall counts as at most a third of a second.
TimeSpan DeltaTime();
std::int64_t FrameCount();

/// Takes the frame's readings. Only the frame loop calls it.
void BeginFrame();

/// While one exists, the clocks move only when it is advanced.
class TestClock {
public:
    /// The wall clock starts at the real one's reading.
    TestClock();
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;
    ~TestClock();

    void Advance(TimeSpan span);
    void SetUnixNow(TimeSpan sinceEpoch);
};

} // namespace VEXO::inline Engine::Time
