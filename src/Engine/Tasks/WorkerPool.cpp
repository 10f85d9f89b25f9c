#include "Engine/Tasks/WorkerPool.h"

#include <QThreadPool>

namespace VEXO::inline Engine {

WorkerPool::WorkerPool(int threadCount) : _threads(std::make_unique<QThreadPool>()) {
    _threads->setMaxThreadCount(threadCount);
}

WorkerPool::~WorkerPool() = default;

WorkerPool& WorkerPool::Shared() {
    static WorkerPool shared(std::clamp(QThread::idealThreadCount() - 1, 2, 6));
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
