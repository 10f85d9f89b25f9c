/*
 * Drives coroutine tasks, the worker pool, the frame loop and its clocks, events, reactive values
 * and the ordered map through their edge cases. The frame loop tests move time by hand with calls
 * such as Step, Advance and Skip, so a wait ends at a point the test picks. Order is checked by
 * letting callbacks append to a trace or count into locals, which the test then compares as a
 * whole. Those locals are captured by reference or passed as pointers, so they have to outlive the
 * coroutine or callback that writes to them.
 */
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Base/Time.h"
#include "Engine/Tasks/FreedOnWorker.h"
#include "Engine/Tasks/Reactive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tasks/WorkerPool.h"
#include "tests/Support/EngineTest.h"

#include <future>
#include <gmock/gmock.h>
#include <thread>

namespace VEXO::Tests {
namespace {

using Trace = std::vector<std::string>;
using TaskTest = EngineTest;

// The first entry is written before any co_await, so the trace tells whether the body began in the
// call itself or later.
Task<int> Doubled(Task<int> number, Trace* trace) {
    trace->push_back("started");
    const int value = co_await number;
    trace->push_back("resumed");
    co_return value * 2;
}

// A cancelled wait leaves at the co_await, so the throw is reached only when the wait succeeds.
Task<> FailAfter(Task<> wait) {
    co_await wait;
    throw std::runtime_error("boom");
}

// No frame runs here. The finished task gives "started", "resumed" in one go; the two waiting
// calls both start, and TrySetResult(5) resumes both before it returns, giving 10 + 10 = 20. The
// refused 6 changes nothing.
TEST_F(TaskTest, StartsAtOnceAndContinuesInsideTheCompletingCall) {
    Trace trace;
    EXPECT_EQ(Doubled(TaskFromResult(2), &trace).GetResult(), 4);

    const CompletionSource<int> source;
    const auto first = Doubled(source.GetTask(), &trace);
    const auto second = Doubled(source.GetTask(), &trace);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(source.TrySetResult(5));
    EXPECT_FALSE(source.TrySetResult(6));
    EXPECT_EQ(first.GetResult() + second.GetResult(), 20);
    EXPECT_EQ(trace, (Trace{"started", "resumed", "started", "started", "resumed", "resumed"}));
}

// Await rethrows the first failure, which counts as seen, and the second task ends by
// cancellation, so neither is logged. Only the third, whose task is dropped before it fails,
// leaves a "boom".
TEST_F(TaskTest, OnlyFailuresThatNobodySawAreReported) {
    EXPECT_THROW(Await(FailAfter(NextFrame())), std::runtime_error);
    CancellationSource source;
    FailAfter(Delay(1_s, source.Token()));
    source.Cancel();
    // Goes past the one-second delay, so a wait that had missed the cancellation would have thrown
    // by now.
    Advance(2_s);
    EXPECT_TRUE(Logs().empty());

    FailAfter(NextFrame());
    Step();
    EXPECT_EQ(TakeLogs("boom"), 1);
}

struct Waiter : Lifetime {
    using Lifetime::EndLifetime;

    Task<> Wait(Task<> task, Trace* trace) {
        // The guard reads Name through the object while the coroutine unwinds, so the object may
        // be freed only after that.
        const ScopeExit unwind([&] { trace->push_back("left " + Name); });
        co_await task;
        trace->push_back("went on");
    }

    std::string Name = "a waiter whose name lives on the heap";
};

TEST_F(TaskTest, EndingAnObjectsLifeUnwindsItsCoroutinesAndThenFreesIt) {
    Trace trace;
    const CompletionSource<> never;
    auto waiter = std::make_shared<Waiter>();
    const std::weak_ptr weak = waiter;
    const auto waiting = waiter->Wait(never.GetTask(), &trace);

    // The exchange leaves the temporary as the test's only owner: it keeps the waiter alive during
    // the call and lets go at the end of the statement. The expired weak pointer then proves that
    // the coroutine holds no reference either.
    std::exchange(waiter, nullptr)->EndLifetime();
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_TRUE(weak.expired());
    // Completing the source late must not resume the ended coroutine; "went on" would show up in
    // the trace.
    never.TrySetResult();
    EXPECT_EQ(trace, Trace{"left a waiter whose name lives on the heap"});
}

TEST_F(TaskTest, ShutdownFreesWhatStillWaits) {
    Trace trace;
    // The test keeps neither the waiter nor the source, so nothing can complete this wait. The
    // single entry is the guard's, written without the coroutine going on.
    std::make_shared<Waiter>()->Wait(CompletionSource<>().GetTask(), &trace);
    FrameLoop::Shutdown();
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(TaskTest, WorkersAnswerOnTheMainThread) {
    EXPECT_FALSE(Await(RunOnWorker(FrameLoop::IsMainThread)));
    EXPECT_THROW(Await(RunOnWorker([] { throw FormatError("bad"); })), FormatError);

    // One thread runs the jobs one after another in the order they were queued, which is why a
    // plain int will do as the counter. With more threads the increments would race.
    WorkerPool serial(1);
    const auto next = std::make_shared<int>(0);
    std::vector<Task<int>> jobs;
    for (int job = 0; job < 4; ++job)
        jobs.push_back(serial.Run([next] { return (*next)++; }));
    EXPECT_EQ(Await(WhenAll(std::move(jobs))), (std::vector{0, 1, 2, 3}));
}

TEST_F(TaskTest, RangesCoverEveryIndexOnceAndTheLowestFailureIsRethrown) {
    WorkerPool pool(3);
    for (const std::size_t count : {0, 1, 7, 1000}) {
        // Sized up front because atomics can be neither copied nor moved. ForEachRange must not
        // return before its last range is done, as the counts are read right after it.
        std::vector<std::atomic<int>> visits(count);
        pool.ForEachRange(count, 8, [&](std::size_t first, std::size_t end) {
            ASSERT_LE(end - first, 8u);
            for (std::size_t index = first; index < end; ++index)
                ++visits[index];
        });
        EXPECT_TRUE(std::ranges::all_of(visits, [](const auto& visit) { return visit == 1; })) << count;
    }

    // The ranges start at 0, 10, up to 90, and two of them throw. Whichever thread fails first,
    // the caller gets the one with the lower start, 30.
    EXPECT_THAT(
        [&] {
            pool.ForEachRange(100, 10, [](std::size_t first, std::size_t) {
                if (first == 30 || first == 70)
                    throw FormatError("range " + std::to_string(first));
            });
        },
        testing::ThrowsMessage<FormatError>(testing::StrEq("range 30")));

    // With every thread of the pool held up, the caller runs all the ranges itself.
    WorkerPool busy(1);
    // The blocker occupies the pool's only thread until set_value, which therefore has to come
    // before the Await. Meanwhile 64 indices in fours make 16 ranges.
    std::promise<void> hold;
    auto blocker = busy.Run([held = hold.get_future().share()] { held.wait(); });
    std::atomic<int> ranges = 0;
    busy.ForEachRange(64, 4, [&](std::size_t, std::size_t) { ++ranges; });
    EXPECT_EQ(ranges, 16);
    hold.set_value();
    Await(std::move(blocker));
}

TEST_F(TaskTest, WhatTheMainThreadLetsGoOfIsFreedOnAWorker) {
    struct Counts {
        std::atomic<int> Freed = 0;
        std::atomic<int> OnMainThread = 0;
    };
    struct Marked {
        explicit Marked(std::shared_ptr<Counts> freed) : Freed(std::move(freed)) {}
        // Moving empties the source, so the temporaries that die on the main thread are not
        // counted and each object counts once, where its final holder is destroyed.
        Marked(Marked&& other) noexcept : Freed(std::move(other.Freed)) {}
        std::shared_ptr<Counts> Freed;
        ~Marked() {
            if (Freed) {
                ++Freed->Freed;
                Freed->OnMainThread += FrameLoop::IsMainThread();
            }
        }
    };
    const auto freed = std::make_shared<Counts>();
    std::vector<Ref<Marked>> many;
    for (int index = 0; index < 1000; ++index)
        many.push_back(RefFreedOnWorker(Marked(freed)));
    auto last = RefFreedOnWorker(Marked(freed));
    many.clear();
    // A worker that lets go of one frees it there and then.
    Await(RunOnWorker([last = std::move(last)]() mutable { last = nullptr; }));
    // The frees are queued without a task to await, so the counts are final only once the pool is
    // idle: 1000 from the vector and one from the job.
    WorkerPool::Shared().WaitUntilIdle();
    EXPECT_EQ(freed->Freed, 1001);
    EXPECT_EQ(freed->OnMainThread, 0);
}

TEST_F(TaskTest, AFreeOnAWorkerLeavesTheTestClockGoing) {
    struct Slow {
        explicit Slow(std::shared_future<void> released) : Released(std::move(released)) {}
        Slow(Slow&&) noexcept = default;
        std::shared_future<void> Released;
        ~Slow() {
            // A moved-from Slow has no valid future and must not wait, or the temporary would
            // block the main thread before the release.
            if (Released.valid())
                Released.wait();
        }
    };
    std::promise<void> release;
    // Also runs when the assertion below leaves the test early, so no worker stays held up after
    // this test.
    const ScopeExit released([&] {
        release.set_value();
        WorkerPool::Shared().WaitUntilIdle();
    });
    auto slow = RefFreedOnWorker(Slow(release.get_future().share()));
    slow = nullptr;
    // Nobody waits for a free, so neither does the clock: the game's own waits run on while the worker frees.
    ASSERT_FALSE(FrameLoop::HasPendingWork());
    const auto game = Delay(1_s);
    Advance(1_s);
    EXPECT_TRUE(game.IsCompleted());
}

// The three-second frame gives the interval one tick instead of three and moves game time by less
// than the delay's second. The next, ordinary second brings one more tick and 30 fixed steps.
TEST_F(TaskTest, AStallCountsForRealTimeButIsNotCaughtUp) {
    int ticks = 0;
    int fixedSteps = 0;
    StartInterval(1_s, TimeBase::Realtime, [&] { ++ticks; }, {});
    const auto fixed = FrameLoop::OnPhase(FramePhase::FixedUpdate, [&] { ++fixedSteps; });
    const auto game = Delay(1_s);

    Skip(3_s);
    EXPECT_EQ(ticks, 1);
    EXPECT_LE(fixedSteps, 10);
    EXPECT_FALSE(game.IsCompleted());

    fixedSteps = 0;
    Advance(1_s);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(fixedSteps, 30);
    EXPECT_TRUE(game.IsSucceeded());
}

TEST_F(TaskTest, TheLoopMaySleepUntilTheFirstTimedWaitIsDue) {
    const auto slack = [] { return FrameLoop::Slack(); };
    EXPECT_EQ(slack(), std::nullopt);

    CancellationSource realtime;
    int ticks = 0;
    const auto game = Delay(2_s);
    // Skipped real time need not pass in full as game time, so the end is noted in game time for
    // the later comparison.
    const TimeSpan gameEnd = Time::GameTime() + 2_s;
    StartInterval(500_ms, TimeBase::Realtime, [&] { ++ticks; }, realtime.Token());
    EXPECT_EQ(slack(), 500_ms);
    Skip(200_ms);
    EXPECT_EQ(slack(), 300_ms);
    // An interval counts again from its call.
    Skip(400_ms);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(slack(), 500_ms);

    // What may end in any frame, or has been cancelled, leaves no time until it is over.
    bool holds = false;
    std::optional<FrameLoop::EveryFrame> holder;
    // The cancelled timer comes last, since it ends the interval for good and leaves only the
    // two-second delay to set the slack.
    const std::vector<std::pair<std::string, std::function<void()>>> eager = {
        {"a condition", [&] { WaitUntil([&] { return holds; }).Forget(); }},
        {"the next frame", [] { NextFrame().Forget(); }},
        {"a holder", [&] { holder.emplace(); }},
        {"a cancelled timer", [&] { realtime.Cancel(); }},
    };
    for (const auto& [name, start] : eager) {
        start();
        EXPECT_EQ(slack(), TimeSpan()) << name;
        holds = true;
        holder.reset();
        Step();
    }
    EXPECT_EQ(slack(), gameEnd - Time::GameTime());
    Advance(2_s);
    EXPECT_TRUE(game.IsSucceeded());
    EXPECT_EQ(slack(), std::nullopt);
}

TEST_F(TaskTest, WhatChangesBetweenFramesOrInATimerWakesTheLoop) {
    int wakes = 0;
    FrameLoop::OnWake([&] { ++wakes; });
    // The hook refers to a local counter, so it must be gone before the test returns.
    const ScopeExit unhook([] { FrameLoop::OnWake(nullptr); });
    FrameLoop::Wake();
    EXPECT_EQ(wakes, 1);

    // Joining first shows that a wake from another thread is put off until the main thread runs
    // what was posted, not merely late.
    std::thread([] { FrameLoop::Wake(); }).join();
    std::thread([] { FrameLoop::Post([] {}); }).join();
    EXPECT_EQ(wakes, 1);
    // Both come in one call, after what was posted has run.
    FrameLoop::RunPosted();
    EXPECT_EQ(wakes, 2);

    // A frame that only waits does not; one in which a timer ticks or a wait ends does.
    CancellationSource stop;
    StartInterval(1_s, TimeBase::Realtime, [] {}, stop.Token());
    const auto delay = DelayRealtime(1_s);
    Skip(500_ms);
    EXPECT_EQ(wakes, 2);
    Skip(500_ms);
    EXPECT_TRUE(delay.IsSucceeded());
    // The tick and the delay fall due in the same frame and raise the count by two.
    EXPECT_EQ(wakes, 4);
    stop.Cancel();
}

// During "change" the first listener removes the second before its turn and adds one that must
// wait for a later call. During "destroy" it deletes the event, so no later listener runs, and the
// subscriptions outlive the event they came from.
TEST(EventTest, ListenersMayChangeOrDestroyTheEventDuringACall) {
    Trace trace;
    auto event = std::make_unique<Event<std::string>>();
    Subscription removed;
    Subscription added;
    const auto first = event->Subscribe([&](const std::string& text) {
        if (text == "destroy")
            return event.reset();
        removed.Reset();
        added = event->Subscribe([&](const std::string&) { trace.push_back("added"); });
    });
    removed = event->Subscribe([&](const std::string&) { trace.push_back("removed"); });
    const auto last = event->Subscribe([&](const std::string& text) { trace.push_back(text); });

    event->Invoke("change");
    event->Invoke("destroy");
    EXPECT_EQ(trace, Trace{"change"});
}

// The sums are 1 + 10, 2 + 10 and 2 + 20. Setting 1 again is dropped as a repeat, -1 is filtered
// out so 10 stays the latest right value, and 3 comes after the cancellation.
TEST(ReactiveTest, OperatorsFollowTheLatestValues) {
    ReactiveValue<int> left(1);
    ReactiveValue<int> right(10);
    CancellationSource source;
    std::vector<int> sums;
    left.Observe()
        .Distinct()
        .CombineLatest(right.Observe().Where([](int value) { return value > 0; }), std::plus{})
        .Subscribe([&](int sum) { sums.push_back(sum); }, source.Token());

    left.Set(1);
    left.Set(2);
    right.Set(-1);
    right.Set(20);
    source.Cancel();
    left.Set(3);
    EXPECT_EQ(sums, (std::vector{11, 12, 22}));
}

// Keys go in descending, so a map sorted by key would fail. With size 4, erasing 3 and 1 leaves 4,
// 2, and putting 3 back places it last: 4, 2, 3.
TEST(ValueTest, OrderedMapKeepsItsOrderThroughErasingAtAnySize) {
    for (const int size : {4, 9, 40}) {
        OrderedMap<int, int> map;
        std::vector<int> keys;
        for (int key = size; key > 0; --key)
            map[keys.emplace_back(key)] = -key;
        for (const int key : {3, 1}) {
            map.erase(key);
            std::erase(keys, key);
        }
        map[keys.emplace_back(3)] = -3;
        EXPECT_EQ(map.Keys(), keys);
        for (const int key : keys)
            EXPECT_EQ(map.at(key), -key);
        EXPECT_THROW(map.at(1), KeyNotFoundError);
    }
}

TEST(ValueTest, FollowingAnEmptyRefThrows) {
    EXPECT_THROW(Ref<std::string>()->clear(), NullReferenceError);
}

} // namespace
} // namespace VEXO::Tests
