/*
 * Takes actions from any thread and runs them in order on the thread that called `Initialize`,
 * during the frame loop's update phase. `Execute` adds to the shared queue and wakes the loop, and
 * `Drain` empties it.
 */
#include "Sample/SampleMainThread.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/Errors.h"
#include "Engine/Tasks/FrameLoop.h"

#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace VEXO::Sample {
namespace {

// Recursive because `Drain` holds it while an action runs, and that action may call `Execute` on
// the same thread.
std::recursive_mutex queueLock;
std::deque<std::function<void()>> executionQueue;
std::optional<std::thread::id> mainFrameThreadId;

} // namespace

std::function<void(const std::string&)> KVPMoxMainThread::LogInternal = [](const std::string& text) {
    Console::Write(LogType::Log, text);
};

Subscription KVPMoxMainThread::Initialize() {
    if (mainFrameThreadId)
        return {};
    mainFrameThreadId = std::this_thread::get_id();
    // Ending the subscription clears the thread id, so `Initialize` can start again; actions still
    // queued stay for that next run.
    return Subscription::Both(FrameLoop::OnPhase(FramePhase::Update, Drain),
                              Subscription([] { mainFrameThreadId.reset(); }));
}

void KVPMoxMainThread::Execute(std::function<void()> action) {
    if (!action)
        throw ArgumentError("action is null");
    {
        const std::lock_guard lock(queueLock);
        executionQueue.push_back(std::move(action));
    }
    FrameLoop::Wake();
}

bool KVPMoxMainThread::IsInMainThread() {
    if (!mainFrameThreadId) {
        if (const auto log = LogInternal)
            log("KVPMoxMainThread is not initialized. ");
        return false;
    }
    return *mainFrameThreadId == std::this_thread::get_id();
}

Task<> KVPMoxMainThread::StartRoutine(const std::function<Task<>()>& routine) {
    if (!mainFrameThreadId)
        throw NullReferenceError("KVPMoxMainThread is not initialized.");
    return routine();
}

void KVPMoxMainThread::Drain() {
    // Held for the whole run: what an action queues joins this run, and other threads wait to add theirs.
    const std::lock_guard lock(queueLock);
    while (!executionQueue.empty()) {
        const auto action = std::move(executionQueue.front());
        // Removed before it runs, so an action that throws is not tried again in the next frame.
        executionQueue.pop_front();
        try {
            action();
        } catch (...) {
            Console::ReportException(std::current_exception());
            return;
        }
    }
}

} // namespace VEXO::Sample
