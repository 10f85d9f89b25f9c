/*
 * Runs the main thread's frame: posted callbacks, then as many fixed steps as the time calls for,
 * then the four other phases in order. In each phase the every-frame callbacks run before the
 * polls, and a finished poll is dropped. Between frames, Slack tells how long the loop may rest,
 * and Post hands work over from any thread. Apart from the posted queue and the atomic values, the
 * changing state has no lock and belongs to the main thread.
 */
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

    void Poll(std::function<bool()> isFinished, std::function<TimeSpan()> remaining) {
        _arrivals.push_back({std::move(isFinished), std::move(remaining)});
    }

    void Run() {
        // Waits added while this runs go to _arrivals and are first asked in the next run, so
        // _polls does not grow under the loop.
        std::ranges::move(_arrivals, std::back_inserter(_polls));
        _arrivals.clear();
        _everyFrame.Invoke();
        for (auto& poll : _polls) {
            // Stays true if the check throws, so a failing wait is dropped and not asked again
            // every frame.
            bool isFinished = true;
            Console::Guarded([&] { isFinished = poll.IsFinished(); });
            if (isFinished)
                poll.IsFinished = nullptr;
        }
        // What waited goes on, and the next frame is to show what it does.
        if (std::erase_if(_polls, [](const Waiting& poll) { return !poll.IsFinished; }) > 0)
            Wake();
    }

    // Empty means that nothing waits, and zero that a wait needs the very next frame. Otherwise
    // the nearest wait decides: 300 ms and 120 ms left give 120 ms, and an overdue one counts as
    // 0.
    std::optional<TimeSpan> Slack() const {
        std::optional<TimeSpan> slack;
        for (const auto* list : {&_polls, &_arrivals}) {
            for (const Waiting& poll : *list) {
                if (!poll.Remaining)
                    return TimeSpan();
                const TimeSpan left = std::max(poll.Remaining(), TimeSpan());
                slack = slack ? std::min(*slack, left) : left;
            }
        }
        return slack;
    }

    void DropPolls() {
        // Each list is emptied before its old contents are destroyed, so a destructor that adds a
        // wait finds a usable list.
        std::exchange(_polls, {});
        std::exchange(_arrivals, {});
    }

private:
    struct Waiting {
        std::function<bool()> IsFinished;
        /// Null for a wait that looks at each frame.
        std::function<TimeSpan()> Remaining;
    };

    Event<> _everyFrame;
    std::vector<Waiting> _polls;
    std::vector<Waiting> _arrivals;
};

std::array<Phase, static_cast<std::size_t>(FramePhase::EndOfFrame) + 1> phases;
TimeSpan unsteppedTime;

// Taken during static initialization, so that must happen on the main thread.
const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<int> pendingWork = 0;
std::mutex postedMutex;
std::vector<std::function<void()>> posted;
std::atomic<bool> nothingPosted = true;
std::function<void()> wakeUp;
int everyFrameHolders = 0;

Phase& PhaseOf(FramePhase phase) {
    return phases.at(static_cast<std::size_t>(phase));
}

std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(postedMutex);
    nothingPosted = true;
    return std::exchange(posted, {});
}

} // namespace

void RunFrame() {
    Time::BeginFrame();
    RunPosted();
    // The remainder carries over: with steps of 20 ms, a frame of 50 ms runs two and leaves 10 ms
    // for later.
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
    PhaseOf(phase).Poll(std::move(isFinished), nullptr);
}

void PollTimed(FramePhase phase, std::function<TimeSpan()> remaining, std::function<bool()> isFinished) {
    PhaseOf(phase).Poll(std::move(isFinished), std::move(remaining));
}

EveryFrame::EveryFrame() {
    ++everyFrameHolders;
}

EveryFrame::~EveryFrame() {
    --everyFrameHolders;
}

std::optional<TimeSpan> Slack() {
    if (everyFrameHolders > 0)
        return TimeSpan();
    std::optional<TimeSpan> slack;
    for (const Phase& phase : phases) {
        if (const auto ofPhase = phase.Slack())
            slack = slack ? std::min(*slack, *ofPhase) : ofPhase;
    }
    return slack;
}

namespace {
TimeSpan lastRest;
} // namespace

TimeSpan LastRest() {
    return lastRest;
}

void NoteRest(TimeSpan rest) {
    lastRest = rest;
}

void Wake() {
    // wakeUp has no lock, so another thread posts an empty callback, and RunPosted then calls
    // wakeUp on the main thread.
    if (!IsMainThread())
        Post([] {});
    else if (wakeUp)
        Console::Guarded(wakeUp);
}

void OnWake(std::function<void()> wake) {
    wakeUp = std::move(wake);
}

void Post(std::function<void()> callback) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(callback));
    nothingPosted = false;
    // Only the first callback in an empty queue schedules a run, which takes the later ones along.
    // If a frame takes them sooner, that run finds nothing to do.
    if (auto* application = QCoreApplication::instance(); application && posted.size() == 1)
        QMetaObject::invokeMethod(application, RunPosted, Qt::QueuedConnection);
}

void RunPosted() {
    // The lock is released before the callbacks run, so they can call Post themselves.
    auto callbacks = TakePosted();
    for (auto& callback : callbacks)
        Console::Guarded(std::exchange(callback, nullptr));
    if (!callbacks.empty() && wakeUp)
        Console::Guarded(wakeUp);
}

const std::atomic<bool>& NothingPosted() {
    return nothingPosted;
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
    // Workers finish first because they may still post; the callbacks left are then discarded
    // without being run.
    WorkerPool::Shared().WaitUntilIdle();
    Detail::PromiseBase::AbandonAll();
    TakePosted();
    for (auto& phase : phases)
        phase.DropPolls();
    unsteppedTime = {};
}

} // namespace VEXO::inline Engine::FrameLoop
