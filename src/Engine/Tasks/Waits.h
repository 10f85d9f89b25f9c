#pragma once

#include "Engine/Base/TimeSpan.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Engine/Tasks/Task.h"

#include <vector>

/// Things to await, and timers. A cancelled wait throws `OperationCanceled` the next time the frame loop looks at it.
namespace VEXO::inline Engine {

enum class TimeBase {
    /// Scaled frame time, which stands still while the application is paused or stalled.
    Game,
    Realtime,
};

/// Until the next time `phase` starts, which may still be in this frame.
Task<> Yield(FramePhase phase = FramePhase::Update, CancellationToken token = {});
Task<> NextFrame(CancellationToken token = {});
/// Resumes once the events waiting now have been handled, the server's replies among them: between frames, not a
/// frame later.
Task<> AfterWaitingEvents();
Task<> DelayFrames(int count, CancellationToken token = {});
Task<> Delay(TimeSpan duration, CancellationToken token = {});
Task<> DelayRealtime(TimeSpan duration, CancellationToken token = {});

/// The condition is asked now and then once per frame. In a view or flow, pass a token that ends with whatever the
/// condition captures, or use the class's own member of this name.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {});

/// Calls `callback` once, in the update phase of the first frame in which `delay` has passed.
void StartTimer(TimeSpan delay, TimeBase timeBase, std::function<void()> callback, CancellationToken token);
/// Calls `callback` at most once per frame, each period counted from the last call; missed periods are not made up.
/// A callback that throws ends its interval.
void StartInterval(TimeSpan period, TimeBase timeBase, std::function<void()> callback, CancellationToken token);

/// Waits for all, and fails with the first failure in list order.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    std::exception_ptr firstError;
    for (auto& task : tasks) {
        try {
            results.push_back(co_await std::move(task));
        } catch (...) {
            firstError = firstError ? firstError : std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
    co_return results;
}

/// The task's outcome, or a cancellation as soon as `token` is cancelled. The work itself runs on.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    const CompletionSource<> ended;
    const Subscription canceled = token.OnCanceled([ended] { ended.TrySetCanceled(); });
    const Subscription completed = task.OnCompleted([ended] { ended.TrySetResult(); });
    co_await ended.GetTask();
    co_return co_await std::move(task);
}

} // namespace VEXO::inline Engine
