#pragma once

#include "Core/Utils/TaskLock.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Engine/Tasks/Task.h"

#include <future>
#include <memory>
#include <optional>

namespace VEXO::Core::ThreadHelpers {

template <class T>
Task<typename TaskLock<T>::LockWrapper> AsyncGetLock(const TaskLock<T>& criticalResource,
                                                     CancellationToken cancellationToken) {
    return criticalResource.AsyncGetLock(std::move(cancellationToken));
}

/// On the main thread: the task's outcome, where the task completed. Failures pass through unchanged.
template <class T>
Task<T> ContinueOnTheSameContext(Task<T> task) {
    co_return co_await std::move(task);
}

/// On a worker: starts the task that `start` makes on the main thread, blocks until it completes, and returns its
/// outcome here on the worker, so that the rest of the job does not hold up the frame. The main thread must go on
/// running frames meanwhile; called on it, this throws rather than wait for itself.
template <class Start>
    requires IsTask<std::invoke_result_t<Start&>>
auto ContinueOnTheSameContext(Start start) -> typename std::invoke_result_t<Start&>::Result {
    using Result = typename std::invoke_result_t<Start&>::Result;
    if (FrameLoop::IsMainThread())
        throw InvalidOperationError("the main thread awaits its tasks: ContinueOnTheSameContext would block it");

    // Everything but the future belongs to the main thread, and is let go of there once the outcome is handed over.
    struct Waiting {
        std::promise<Result> Outcome;
        std::optional<Task<Result>> Running;
        Subscription Completed;
    };
    auto waiting = std::make_shared<Waiting>();
    auto outcome = waiting->Outcome.get_future();
    FrameLoop::Post([waiting = std::move(waiting), start = std::move(start)]() mutable {
        try {
            waiting->Running.emplace(start());
        } catch (...) {
            waiting->Outcome.set_exception(std::current_exception());
            return;
        }
        waiting->Completed = waiting->Running->OnCompleted([waiting] {
            try {
                if constexpr (std::is_void_v<Result>) {
                    waiting->Running->GetResult();
                    waiting->Outcome.set_value();
                } else {
                    waiting->Outcome.set_value(waiting->Running->GetResult());
                }
            } catch (...) {
                waiting->Outcome.set_exception(std::current_exception());
            }
            FrameLoop::Post([waiting] {
                waiting->Completed = {};
                waiting->Running.reset();
            });
        });
    });
    return outcome.get();
}

} // namespace VEXO::Core::ThreadHelpers
