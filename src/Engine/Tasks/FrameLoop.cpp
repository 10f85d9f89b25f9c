#include "Engine/Tasks/FrameLoop.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/Time.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/WorkerPool.h"

#include <QCoreApplication>

#include <array>
#include <atomic>
#include <mutex>
#include <thread>

namespace VEXO::inline Engine::FrameLoop {

namespace {

class Phase {
public:
    Subscription Subscribe(std::function<void()> callback) {
        return _everyFrame.Subscribe([callback = std::move(callback)] { Console::Guarded(callback); });
    }

    void Poll(std::function<bool()> isFinished) { _arrivals.push_back(std::move(isFinished)); }

    void Run() {
        std::ranges::move(_arrivals, std::back_inserter(_polls));
        _arrivals.clear();
        _everyFrame.Invoke();
        for (auto& poll : _polls) {
            bool isFinished = true;
            Console::Guarded([&] { isFinished = poll(); });
            if (isFinished)
                poll = nullptr;
        }
        std::erase(_polls, nullptr);
    }

    void DropPolls() {
        std::exchange(_polls, {});
        std::exchange(_arrivals, {});
    }

private:
    Event<> _everyFrame;
    std::vector<std::function<bool()>> _polls;
    std::vector<std::function<bool()>> _arrivals;
};

std::array<Phase, static_cast<std::size_t>(FramePhase::EndOfFrame) + 1> phases;
TimeSpan unsteppedTime;

const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<int> pendingWork = 0;
std::mutex postedMutex;
std::vector<std::function<void()>> posted;

Phase& PhaseOf(FramePhase phase) {
    return phases.at(static_cast<std::size_t>(phase));
}

std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(postedMutex);
    return std::exchange(posted, {});
}

} // namespace

void RunFrame() {
    Time::BeginFrame();
    RunPosted();
    for (unsteppedTime += Time::DeltaTime(); unsteppedTime >= FixedDeltaTime; unsteppedTime -= FixedDeltaTime)
        PhaseOf(FramePhase::FixedUpdate).Run();
    for (const auto phase :
         {FramePhase::Update, FramePhase::ComponentUpdate, FramePhase::LateUpdate, FramePhase::EndOfFrame})
        PhaseOf(phase).Run();
}

Subscription OnPhase(FramePhase phase, std::function<void()> callback) {
    return PhaseOf(phase).Subscribe(std::move(callback));
}

void Poll(FramePhase phase, std::function<bool()> isFinished) {
    PhaseOf(phase).Poll(std::move(isFinished));
}

void Post(std::function<void()> callback) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(callback));
    if (auto* application = QCoreApplication::instance(); application && posted.size() == 1)
        QMetaObject::invokeMethod(application, RunPosted, Qt::QueuedConnection);
}

void RunPosted() {
    for (auto& callback : TakePosted())
        Console::Guarded(std::exchange(callback, nullptr));
}

bool IsMainThread() {
    return std::this_thread::get_id() == mainThread;
}

PendingWork::PendingWork() {
    ++pendingWork;
}

PendingWork::~PendingWork() {
    --pendingWork;
}

bool HasPendingWork() {
    return pendingWork > 0;
}

int PendingWorkCount() {
    return pendingWork;
}

void Shutdown() {
    WorkerPool::Shared().WaitUntilIdle();
    Detail::PromiseBase::AbandonAll();
    TakePosted();
    for (auto& phase : phases)
        phase.DropPolls();
    unsteppedTime = {};
}

} // namespace VEXO::inline Engine::FrameLoop
