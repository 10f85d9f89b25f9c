#include "Engine/Tasks/WorkerPool.h"

#include "Engine/Base/Console.h"
#include "Engine/Tasks/FreedOnWorker.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace VEXO::inline Engine {

namespace {

/// What waits to be freed on a worker.
struct Graveyard {
    std::mutex Lock;
    std::vector<std::pair<void*, void (*)(void*)>> Objects;

    /// Never destroyed: objects may be let go of while the process ends.
    static Graveyard& Shared() {
        static auto* graveyard = new Graveyard;
        return *graveyard;
    }

    /// Frees all that has gathered, on the calling thread.
    void Empty() {
        std::vector<std::pair<void*, void (*)(void*)>> objects;
        {
            const std::scoped_lock guard(Lock);
            objects.swap(Objects);
        }
        for (const auto& [object, free] : objects)
            free(object);
    }
};

/// Set once the shared pool is gone, as the process ends.
std::atomic<bool> isSharedPoolGone = false;

} // namespace

void FreeOnWorker(void* object, void (*free)(void*)) {
    if (!FrameLoop::IsMainThread() || isSharedPoolGone) {
        free(object);
        return;
    }
    Graveyard& graveyard = Graveyard::Shared();
    bool isFirst = false;
    {
        const std::scoped_lock guard(graveyard.Lock);
        isFirst = graveyard.Objects.empty();
        graveyard.Objects.emplace_back(object, free);
    }
    // One job frees everything that was let go of until it starts.
    if (isFirst)
        WorkerPool::Shared().RunAside([] { Graveyard::Shared().Empty(); });
}

WorkerPool::WorkerPool(int threadCount) : _threads(std::make_unique<QThreadPool>()) {
    _threads->setMaxThreadCount(threadCount);
}

WorkerPool::~WorkerPool() = default;

WorkerPool& WorkerPool::Shared() {
    static WorkerPool shared(std::clamp(QThread::idealThreadCount() - 1, 2, 6));
    // Destroyed before the pool.
    static const struct Farewell {
        ~Farewell() { isSharedPoolGone = true; }
    } farewell;
    return shared;
}

void WorkerPool::RunDetached(std::function<void()> work) {
    _threads->start([work = std::move(work)]() mutable {
        Console::Guarded(work);
        work = nullptr;
    });
}

void WorkerPool::WaitUntilIdle() {
    _threads->waitForDone();
}

void WorkerPool::ForEachRange(std::size_t count, std::size_t grain,
                              const std::function<void(std::size_t, std::size_t)>& work) {
    grain = std::max<std::size_t>(grain, 1);
    const std::size_t ranges = (count + grain - 1) / grain;
    if (ranges <= 1) {
        if (count > 0)
            work(0, count);
        return;
    }
    // A helper that starts after the last range was taken finds none and leaves `work` alone, so the state outlives
    // this call but `work` need not.
    struct Shared {
        const std::function<void(std::size_t, std::size_t)>* Work;
        std::size_t Count, Grain, Ranges;
        std::atomic<std::size_t> Next = 0;
        std::mutex Lock;
        std::condition_variable AllDone;
        std::size_t Done = 0;
        std::size_t FailedRange = 0;
        std::exception_ptr Failure;

        void TakeRanges() {
            for (std::size_t range = Next++; range < Ranges; range = Next++) {
                std::exception_ptr error;
                try {
                    (*Work)(range* Grain, std::min(Count, (range + 1) * Grain));
                } catch (...) {
                    error = std::current_exception();
                }
                const std::scoped_lock guard(Lock);
                if (error && (!Failure || range < FailedRange)) {
                    Failure = error;
                    FailedRange = range;
                }
                if (++Done == Ranges)
                    AllDone.notify_all();
            }
        }
    };
    auto shared = std::make_shared<Shared>();
    shared->Work = &work;
    shared->Count = count;
    shared->Grain = grain;
    shared->Ranges = ranges;
    const auto helpers = std::min<std::size_t>(ranges - 1, static_cast<std::size_t>(_threads->maxThreadCount()));
    for (std::size_t helper = 0; helper < helpers; ++helper)
        _threads->start([shared] { shared->TakeRanges(); });
    shared->TakeRanges();
    std::unique_lock guard(shared->Lock);
    shared->AllDone.wait(guard, [&] { return shared->Done == shared->Ranges; });
    if (shared->Failure)
        std::rethrow_exception(shared->Failure);
}

void WorkerPool::Start(std::shared_ptr<Job> job) {
    _threads->start([job = std::move(job)]() mutable {
        std::exception_ptr error;
        try {
            job->Run();
        } catch (...) {
            error = std::current_exception();
        }
        FrameLoop::Post([job = std::move(job), error = std::move(error)] { job->State->Complete(error); });
    });
}

} // namespace VEXO::inline Engine
