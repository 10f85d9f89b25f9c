#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/TimeSpan.h"

#include <atomic>
#include <functional>
#include <optional>

namespace VEXO::inline Engine {

/// The steps of a frame, in order.
enum class FramePhase {
    /// Thirty times per second of game time: none, one or several times in a frame.
    FixedUpdate,
    /// Timers, awaited delays and the stores' notification pass.
    Update,
    /// Components start and update.
    ComponentUpdate,
    LateUpdate,
    /// Destroyed views are taken down.
    EndOfFrame,
};

/// The main thread's heartbeat. The application runs it from its window, a test by hand.
/// Whatever a callback throws is reported to the console, and the frame goes on.
namespace FrameLoop {

constexpr TimeSpan FixedDeltaTime = TimeSpan::FromSeconds(1.0 / 30);

void RunFrame();

/// Calls `callback` in that phase of every frame, beginning with the next time the phase starts.
Subscription OnPhase(FramePhase phase, std::function<void()> callback);

/// Calls `isFinished` likewise, after the phase's `OnPhase` callbacks, until it returns true or throws.
void Poll(FramePhase phase, std::function<bool()> isFinished);
/// The same for a wait that cannot end before `remaining()` has passed, which the loop may sleep through; without
/// `remaining`, as `Poll`.
void PollTimed(FramePhase phase, std::function<TimeSpan()> remaining, std::function<bool()> isFinished);

/// While one exists, the loop runs every frame, for work that looks at each frame for what no event tells of.
class EveryFrame {
public:
    EveryFrame();
    EveryFrame(const EveryFrame&) : EveryFrame() {}
    EveryFrame& operator=(const EveryFrame&) = default;
    ~EveryFrame();
};

/// How long the loop can go without a frame and keep every wait on time: until the first timed wait is due, and none
/// when a wait looks at each frame or an `EveryFrame` exists. Empty when nothing waits.
std::optional<TimeSpan> Slack();

/// How long the loop rested by its own choice, beyond a frame's interval, before the frame now running: zero unless
/// nothing had moved. The window notes it; a measure of frames leaves it out, as no frame was owed meanwhile.
TimeSpan LastRest();
void NoteRest(TimeSpan rest);

/// Any thread: something has changed outside the frames that the next frame is to show soon. `Post` wakes the loop
/// too.
void Wake();
/// The main thread's answer to `Wake`, which the window sets: it brings the next frame forward.
void OnWake(std::function<void()> wake);

/// Runs `callback` on the main thread soon: between frames or at the start of the next. Any thread.
void Post(std::function<void()> callback);
void RunPosted();
/// True while no callback waits for the main thread: work that can wait looks at it as it runs, to give way at once.
const std::atomic<bool>& NothingPosted();

bool IsMainThread();

/// Exists for as long as something outside the frame loop (a worker, a server) owes an answer.
/// A test clock waits for such work, lest it run into time-outs that no user would see.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork&) : PendingWork() {}
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork();
};
bool HasPendingWork();
/// How many answers are owed.
int PendingWorkCount();

/// Waits for the workers, then drops every timer and wait and frees the coroutines that were still suspended,
/// without resuming them. Afterwards the loop can be used again.
void Shutdown();

} // namespace FrameLoop

} // namespace VEXO::inline Engine
