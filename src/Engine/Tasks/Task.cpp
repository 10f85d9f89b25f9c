/*
 * Carries a coroutine frame from one suspension to the next: it sleeps on another task's
 * completion event, wakes from that or from the end of its owner's life, and frees itself before
 * completing its own state. Promises also link themselves into a list, which shutdown walks to
 * free the frames still suspended. The list and its flag are unguarded globals, so all of this
 * belongs to one thread.
 */
#include "Engine/Tasks/Task.h"

#include "Engine/Base/Console.h"

namespace VEXO::inline Engine {

namespace Detail {

namespace {

/// Every living coroutine, so that those which still wait at shutdown can be freed.
PromiseBase* newest = nullptr;
bool isAbandoning = false;

} // namespace

TaskStateBase::~TaskStateBase() {
    if (Error && !IsObserved)
        Console::ReportException(Error);
}

void TaskStateBase::Complete(std::exception_ptr error) {
    Error = std::move(error);
    IsDone = true;
    Console::Guarded([this] { Completed.Invoke(); });
    Completed.Clear();
}

void TaskStateBase::Observe() {
    if (!IsDone)
        throw InvalidOperationError("The task has not completed.");
    IsObserved = true;
    if (Error)
        std::rethrow_exception(Error);
}

PromiseBase::PromiseBase(std::shared_ptr<TaskStateBase> state, const Lifetime* owner)
    : _state(std::move(state)), _older(std::exchange(newest, this)) {
    if (_older)
        _older->_newer = this;
    if (owner) {
        _owner = owner->weak_from_this().lock();
        _ownerToken = owner->DestroyCancellationToken();
    }
}

PromiseBase::~PromiseBase() {
    (_newer ? _newer->_older : newest) = _older;
    if (_older)
        _older->_newer = _newer;
}

// Whichever event comes first resumes the frame; `Resume` then drops both subscriptions, so the
// other cannot resume it again.
void PromiseBase::Suspend(std::coroutine_handle<> frame, TaskStateBase& awaited) {
    _suspendedFrame = frame;
    _completion = awaited.Completed.Subscribe([this] { Resume(); });
    _ownerEnd = _ownerToken.OnCanceled([this] { Resume(); });
}

void PromiseBase::Resume() {
    // Destructors run by `AbandonAll` may complete tasks, whose awaiters must not run again.
    if (isAbandoning)
        return;
    _completion.Reset();
    _ownerEnd.Reset();
    std::exchange(_suspendedFrame, nullptr).resume();
}

void PromiseBase::Finish(std::coroutine_handle<> frame) {
    // The promise lives inside the frame, so both are moved out before `destroy` ends it.
    const auto state = std::move(_state);
    auto error = std::move(_error);
    frame.destroy();
    state->Complete(std::move(error));
}

void PromiseBase::AbandonAll() {
    isAbandoning = true;
    // Freeing a frame runs destructors that may free or start others, so the walk restarts each time.
    for (PromiseBase* promise = newest; promise;) {
        if (const auto frame = promise->_suspendedFrame) {
            frame.destroy();
            promise = newest;
        } else {
            promise = promise->_older;
        }
    }
    isAbandoning = false;
}

} // namespace Detail

Task<> CompletedTask() {
    co_return;
}

} // namespace VEXO::inline Engine
