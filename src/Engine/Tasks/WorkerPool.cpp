#include "Engine/Tasks/WorkerPool.h"

#include "Engine/Tasks/FreedOnWorker.h"

#include <QThreadPool>

#include <atomic>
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
        RunOnWorker([] { Graveyard::Shared().Empty(); }).Forget();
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

void WorkerPool::WaitUntilIdle() {
    _threads->waitForDone();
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
