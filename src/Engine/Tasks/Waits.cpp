/*
 * Turns the frame loop's polling into awaitable tasks and timers. Delays, frame counts and
 * conditions share one helper, which registers a poll and completes a task from it, so awaiters
 * continue inside the phase that found the condition true. Timers call back straight from their
 * own poll. A registered wait notices cancellation when its poll next runs, not at the moment of
 * cancelling.
 */
#include "Engine/Tasks/Waits.h"

#include "Engine/Base/Time.h"

#include <memory>

namespace VEXO::inline Engine {

namespace {

TimeSpan Now(TimeBase timeBase) {
    return timeBase == TimeBase::Game ? Time::GameTime() : Time::RealtimeSinceStartup();
}

/// Null `remaining` for a condition that may come true in any frame.
Task<> PollUntil(FramePhase phase, std::function<bool()> condition, CancellationToken token,
                 std::function<TimeSpan()> remaining = nullptr) {
    const CompletionSource<> done;
    if (token.IsCancellationRequested()) {
        done.TrySetCanceled();
        return done.GetTask();
    }
    FrameLoop::PollTimed(phase, std::move(remaining),
                         [done, condition = std::move(condition), token = std::move(token)] {
                             // A throwing condition fails the task instead of reaching the loop;
                             // the true that completing the task returns ends the poll.
                             try {
                                 if (token.IsCancellationRequested())
                                     return done.TrySetCanceled();
                                 return condition() && done.TrySetResult();
                             } catch (...) {
                                 return done.TrySetException(std::current_exception());
                             }
                         });
    return done.GetTask();
}

Task<> DelayOn(TimeBase timeBase, TimeSpan duration, CancellationToken token) {
    const TimeSpan end = Now(timeBase) + duration;
    // A cancelled token leaves zero time, so the loop need not sleep out a long delay before the
    // poll sees it.
    auto remaining = [=] { return token.IsCancellationRequested() ? TimeSpan() : end - Now(timeBase); };
    return PollUntil(FramePhase::Update, [=] { return Now(timeBase) >= end; }, std::move(token), std::move(remaining));
}

void Schedule(TimeSpan period, TimeBase timeBase, bool repeats, std::function<void()> callback,
              CancellationToken token) {
    // The due time is shared with the loop, which may sleep until it.
    const auto due = std::make_shared<TimeSpan>(Now(timeBase) + period);
    FrameLoop::PollTimed(
        FramePhase::Update, [=] { return token.IsCancellationRequested() ? TimeSpan() : *due - Now(timeBase); },
        [=] {
            if (token.IsCancellationRequested())
                return true;
            if (Now(timeBase) < *due)
                return false;
            // The next due time counts from after this call, so missed periods are not made up:
            // with a period of 1 s, a call due at 10 s but made at 10.2 s is next due at 11.2 s or
            // later. An exception here ends an interval too.
            callback();
            FrameLoop::Wake();
            *due = Now(timeBase) + period;
            return !repeats;
        });
}

} // namespace

Task<> Yield(FramePhase phase, CancellationToken token) {
    return PollUntil(phase, [] { return true; }, std::move(token));
}

Task<> NextFrame(CancellationToken token) {
    return DelayFrames(1, std::move(token));
}

Task<> AfterWaitingEvents() {
    const CompletionSource<> handled;
    FrameLoop::Post([handled] { handled.TrySetResult(); });
    co_await handled.GetTask();
}

Task<> DelayFrames(int count, CancellationToken token) {
    // At frame 100 a count of 1 waits for frame 101.
    const auto frame = Time::FrameCount() + count;
    return PollUntil(FramePhase::Update, [frame] { return Time::FrameCount() >= frame; }, std::move(token));
}

Task<> Delay(TimeSpan duration, CancellationToken token) {
    return DelayOn(TimeBase::Game, duration, std::move(token));
}

Task<> DelayRealtime(TimeSpan duration, CancellationToken token) {
    return DelayOn(TimeBase::Realtime, duration, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Asked once inside the call itself, so a condition that already holds completes the task
    // without waiting for a frame.
    if (!condition())
        co_await PollUntil(FramePhase::Update, std::move(condition), std::move(token));
}

Task<> WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

void StartTimer(TimeSpan delay, TimeBase timeBase, std::function<void()> callback, CancellationToken token) {
    Schedule(delay, timeBase, false, std::move(callback), std::move(token));
}

void StartInterval(TimeSpan period, TimeBase timeBase, std::function<void()> callback, CancellationToken token) {
    Schedule(period, timeBase, true, std::move(callback), std::move(token));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    // One failure does not cut short the wait for the rest. The error kept is the first in list
    // order: if the second and third tasks fail, the second's is thrown, even when the third
    // failed earlier.
    for (auto& task : tasks) {
        try {
            co_await std::move(task);
        } catch (...) {
            firstError = firstError ? firstError : std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

} // namespace VEXO::inline Engine
