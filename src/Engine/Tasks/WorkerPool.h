#pragma once

#include "Engine/Tasks/FrameLoop.h"
#include "Engine/Tasks/Task.h"

#include <functional>
#include <optional>

class QThreadPool;

namespace VEXO::inline Engine {

/// Runs plain functions off the main thread. A function must own all that it touches: capture by value, and never
/// live state. Its task completes on the main thread, where its captures are also destroyed.
class WorkerPool {
public:
    /// A pool of one thread runs its jobs strictly in order.
    explicit WorkerPool(int threadCount);
    /// Waits for the jobs.
    ~WorkerPool();

    static WorkerPool& Shared();

    template <class Function>
    Task<std::invoke_result_t<Function&>> Run(Function function) {
        return Run(std::move(function), HoldsClock::Yes);
    }

    /// As `Run`, for work started ahead of the moment that anything waits for it, such as a file that a later step
    /// needs: a test clock goes on meanwhile. Whoever comes to wait for it holds the clock while it does (see
    /// `FrameLoop::PendingWork`).
    template <class Function>
    Task<std::invoke_result_t<Function&>> RunAhead(Function function) {
        return Run(std::move(function), HoldsClock::No);
    }

    /// Runs housekeeping that nothing waits for, such as freeing or handing memory back to the system: a test clock
    /// goes on meanwhile, as a player would not wait for it either.
    template <class Function>
    void RunAside(Function function) {
        Run(std::move(function), HoldsClock::No).Forget();
    }

    /// Runs a part of a computation that another thread finishes, such as a slice of a text parsed ahead: nothing
    /// awaits it and nothing of it comes back to the main thread, so that its captures go as it ends, on the worker.
    /// It holds no test clock.
    void RunDetached(std::function<void()> work);

    void WaitUntilIdle();

    /// Calls `work(first, end)` for consecutive ranges of at most `grain` indices that together cover `[0, count)`, on
    /// the calling thread and on whichever of this pool's threads are free, and returns once every range has run. The
    /// calling thread takes ranges itself, so a busy pool only makes it slower, and a job may call it. `work` must be
    /// safe to call from several threads at once for different ranges. The failure of the lowest range is rethrown.
    void ForEachRange(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& work);

private:
    enum class HoldsClock { No, Yes };

    template <class Function>
    Task<std::invoke_result_t<Function&>> Run(Function function, HoldsClock holdsClock) {
        using Result = std::invoke_result_t<Function&>;
        static_assert(!IsTask<Result>, "Tasks belong to the main thread");

        struct FunctionJob final : Job {
            explicit FunctionJob(Function function) : Work(std::move(function)) {}
            void Run() override {
                if constexpr (std::is_void_v<Result>)
                    Work();
                else
                    static_cast<Detail::TaskState<Result>&>(*State).Value.emplace(Work());
            }
            Function Work;
        };

        auto state = std::make_shared<Detail::TaskState<Result>>();
        auto job = std::make_shared<FunctionJob>(std::move(function));
        job->State = state;
        if (holdsClock == HoldsClock::No)
            job->Pending.reset();
        Start(std::move(job));
        return Task<Result>(std::move(state));
    }

    struct Job {
        virtual ~Job() = default;
        virtual void Run() = 0;

        std::shared_ptr<Detail::TaskStateBase> State;
        std::optional<FrameLoop::PendingWork> Pending{std::in_place};
    };

    void Start(std::shared_ptr<Job> job);

    std::unique_ptr<QThreadPool> _threads;
};

/// `auto rows = co_await RunOnWorker([text] { return Parse(text); });`
template <class Function>
auto RunOnWorker(Function function) {
    return WorkerPool::Shared().Run(std::move(function));
}

} // namespace VEXO::inline Engine
