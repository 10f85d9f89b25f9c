/*
 * Exercises the store registry and its surroundings: the dispatcher, a lock shared with worker
 * threads, the service locator and the loggers. A dispatched action goes through the reducers,
 * which change the states at once, and then through the flows, whose results are dispatched in
 * turn. Views are told later, in a pass that a frame step runs, which is why the tests call Step
 * between a dispatch and a check. The stores and the flow declared first give those tests
 * something to change, derive and note.
 */
#include "Core/Logger/LoggingClient.h"
#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Core/Utils/TaskLock.h"
#include "Core/Utils/ThreadHelpers.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tasks/WorkerPool.h"
#include "tests/Support/EngineTest.h"

#include <fmt/format.h>

#include <thread>

namespace VEXO::Tests {
namespace {

using namespace Core::Store;
using Trace = std::vector<std::string>;

struct AddedAction {
    int Amount;
};
struct RenamedAction {
    std::string Name;
    // Register can take one handler for several action types when the handler asks for what their
    // GetData returns, as the flow does for its notes.
    std::string GetData() const { return Name; }
};
struct StartedAction {};
struct NotedAction {
    std::string Note;
    std::string GetData() const { return Note; }
};
struct SlowAddRequestedAction {};
struct RainedAction {};
struct LoggedOutAction {};

struct CounterState : BaseState {
    class Store;
    int Count = 0;
    // The group's name lets a view subscribe to changes of this value alone.
    DataGroup<std::string> Name{this, "Name"};
};

class CounterState::Store final : public BaseStore<CounterState> {
    void OnActivated() override {
        Register([](const AddedAction& action, CounterState& state) { state.Count += action.Amount; });
        Register(&Store::Rename);
        // A handler without an action parameter has to name its action type, since nothing is left
        // to deduce it from.
        Register<StartedAction>([](CounterState& state) { state = {}; });
    }

    void Rename(const RenamedAction& action, CounterState& state) const { state.Name = action.Name; }
};

struct PitchState : BaseState {
    class Store;
    bool IsWet = false;
};

class PitchState::Store final : public BaseStore<PitchState> {
    void OnActivated() override {
        Register<RainedAction>([](PitchState& state) { state.IsWet = true; });
    }
};

struct DoubleState : BaseState {
    class Store;
    int Double = 0;
};

class DoubleState::Store final : public BaseDerivativeStore<DoubleState> {
    void OnActivated() override { AddDependency<CounterState>(); }
    // Computed from the counter and not by a reducer, so it is as fresh as the last notification:
    // between a dispatch and the next pass it can lag behind Count.
    void OnRawDataUpdated() override { _state.Double = 2 * GetState<CounterState>().Count; }
};

/// A store that is neither raw nor derived, which the registry cannot notify.
struct LooseState : BaseState {};

class LooseStore final : public IStore {
public:
    const std::type_info& StateType() const override { return typeid(LooseState); }
    BaseState& UntypedState() override { return _state; }
    bool Activated = false;

private:
    void OnActivated() override { Activated = true; }
    void OnReset() override {}

    LooseState _state;
};

class TracingFlow final : public BaseFlow {
public:
    Trace Notes;

private:
    void OnActivated() override {
        Register(&TracingFlow::AnswerAtOnce);
        Register([](const StartedAction&) { return NotedAction{"sync result"}; });
        Register<StartedAction>(&TracingFlow::FireAndForget);
        // An empty optional yields no action, so nothing is noted for it.
        Register<StartedAction>([] { return std::optional<NotedAction>(); });
        Register<NotedAction, RenamedAction>([this](const std::string& text) { Notes.push_back(text); });
        Register(&TracingFlow::AddSlowly);
        // The reset comes first by order of registration, so the handler after it reads the fresh
        // state and notes "count 0".
        Register<LoggedOutAction>([this] { Registry().Reset(); });
        Register<LoggedOutAction>([this] { return NotedAction{fmt::format("count {}", Count())}; });
    }

    void InitializeRuntimeBehaviour() override {
        Interval(10_s, [](std::uint32_t count) { return NotedAction{fmt::format("tick {}", count)}; });
    }

    Task<AnyAction> AnswerAtOnce(StartedAction) { co_return NotedAction{"async result"}; }

    // The co_return after the throw makes the function a coroutine, so the exception is kept in
    // its task instead of going straight to the caller.
    Task<> FireAndForget() {
        Notes.push_back("fire and forget");
        throw std::runtime_error("handler failed");
        co_return;
    }

    Task<AddedAction> AddSlowly(SlowAddRequestedAction) {
        co_await Delay(1_s);
        Notes.push_back("adding 7");
        co_return AddedAction{7};
    }

    int Count() const { return GetState<CounterState>().Count; }
};

class StoreTest : public EngineTest {
protected:
    StoreTest() {
        registry.RegisterStores<CounterState, PitchState, DoubleState>();
        registry.RegisterFlow(flow);
    }

    // Subscribing calls the callback once right away, which is why tests clear their trace or
    // start a count at -1. The watch lasts as long as the returned subscription.
    template <class State>
    Subscription Watch(std::function<void()> callback, std::string_view group = {}) {
        return registry.RegisterStoresUpdateCallback(std::move(callback), {StoreSubscription::To<State>(group)});
    }

    int Count() const { return registry.GetState<CounterState>().Count; }

    StoreRegistry registry;
    Ref<TracingFlow> flow = MakeRef<TracingFlow>();
};

TEST_F(StoreTest, HandlersRunTierByTierAndATasksFailureStaysOutOfTheDispatch) {
    registry.Dispatch(StartedAction{});
    // AnswerAtOnce is registered first but its result is noted last: handlers that return tasks
    // run after plain ones, and its result is dispatched after FireAndForget has run too.
    EXPECT_EQ(flow->Notes, (Trace{"sync result", "fire and forget", "async result"}));
    EXPECT_EQ(TakeLogs("handler failed"), 1);
}

TEST_F(StoreTest, ADeliveryGoesOverTheHandlersItBeganWithWhileTheyChange) {
    ActionDispatcher dispatcher;
    Trace heard;
    // The owners are told apart by address, not by value, so three separate variables will do.
    const int first = 0, second = 0, late = 0;
    const auto note = [&](std::string text) { return [&heard, text](const void*) { heard.push_back(text); }; };
    // The first delivery skips what was unregistered under way and does not call what was added,
    // so neither "second" nor "late" is heard. Unregister takes an owner's handlers in all tiers:
    // "reducer" is gone from the next delivery as well, and so is "first again" once `first` is
    // unregistered.
    dispatcher.Register(&first, typeid(RainedAction), ActionDispatcher::Tier::Flow, [&](const void*) {
        heard.push_back("first");
        dispatcher.Unregister(&second, typeid(RainedAction));
        dispatcher.Register(&late, typeid(RainedAction), ActionDispatcher::Tier::Flow, note("late"));
        dispatcher.Register(&first, typeid(RainedAction), ActionDispatcher::Tier::Flow, note("first again"));
    });
    dispatcher.Register(&second, typeid(RainedAction), ActionDispatcher::Tier::Flow, note("second"));
    dispatcher.Register(&second, typeid(RainedAction), ActionDispatcher::Tier::Reducer, note("reducer"));

    dispatcher.Dispatch(RainedAction{});
    EXPECT_EQ(heard, (Trace{"reducer", "first"}));
    dispatcher.Unregister(&first, typeid(RainedAction));
    dispatcher.Dispatch(RainedAction{});
    EXPECT_EQ(heard, (Trace{"reducer", "first", "late"}));
    dispatcher.Register(&late, typeid(RainedAction), ActionDispatcher::Tier::Reducer, note("late reducer"));
    dispatcher.Register(&first, typeid(RainedAction), ActionDispatcher::Tier::AsyncFlow, note("async"));
    dispatcher.Register(&late, typeid(RainedAction), ActionDispatcher::Tier::Flow, note("late again"));
    dispatcher.UnregisterFromAllActions(&second);
    dispatcher.Dispatch(RainedAction{});
    // Order goes by tier and then by registration: "late reducer" was added after "late" but runs
    // before it, and "async" was added before "late again" but runs after it.
    EXPECT_EQ(heard, (Trace{"reducer", "first", "late", "late reducer", "late", "late again", "async"}));
}

TEST_F(StoreTest, ASecondReducerOfAStoreIsRefusedAndAnUnknownTypeCannotBeUnregistered) {
    ActionDispatcher dispatcher;
    Trace heard;
    const int store = 0, other = 0;
    const auto note = [&](std::string text) { return [&heard, text](const void*) { heard.push_back(text); }; };
    dispatcher.Register(&store, typeid(RainedAction), ActionDispatcher::Tier::Reducer, note("first"));
    EXPECT_THROW(dispatcher.Register(&store, typeid(RainedAction), ActionDispatcher::Tier::Reducer, note("second")),
                 ArgumentError);
    dispatcher.Register(&other, typeid(RainedAction), ActionDispatcher::Tier::Reducer, note("other"));
    dispatcher.Dispatch(RainedAction{});
    EXPECT_EQ(heard, (Trace{"first", "other"})) << "the first reducer stays, and the refusal changed nothing";

    EXPECT_THROW(dispatcher.Unregister(&store, typeid(AddedAction)), KeyNotFoundError);
    dispatcher.Unregister(&store, typeid(RainedAction));
    dispatcher.Unregister(&other, typeid(RainedAction));
    EXPECT_THROW(dispatcher.Unregister(&other, typeid(RainedAction)), KeyNotFoundError)
        << "a type whose last handler went has no entry left";
    dispatcher.Dispatch(RainedAction{});
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(StoreTest, ViewsHearOncePerFrameOfWhatTheyAskedFor) {
    std::vector<int> doubles;
    int nameChanges = -1;
    const auto derived = Watch<DoubleState>([&] { doubles.push_back(registry.GetState<DoubleState>().Double); });
    const auto name = Watch<CounterState>([&] { ++nameChanges; }, "Name");

    registry.Dispatch(AddedAction{1});
    registry.Dispatch(AddedAction{2});
    registry.Dispatch(RenamedAction{""});
    Step(3);
    // The first 0 comes from subscribing. Both additions fall into one frame, so the view hears
    // once, of 2 * (1 + 2) = 6, and the two further frames add nothing.
    EXPECT_EQ(doubles, (std::vector{0, 6}));
    EXPECT_EQ(nameChanges, 0);

    registry.Dispatch(RenamedAction{"Rovers"});
    Step(3);
    EXPECT_EQ(nameChanges, 1);
}

TEST_F(StoreTest, APassSurvivesCallbacksThatUnsubscribeResubscribeDispatchAndThrow) {
    Trace trace;
    bool isArmed = false;
    Subscription removed;
    Subscription renewed;
    const auto meddler = Watch<CounterState>([&] {
        // Acts once, when armed. The call made on subscribing and the one that its own dispatch
        // brings about both return here.
        if (!std::exchange(isArmed, false))
            return;
        removed.Reset();
        renewed = Watch<CounterState>([&] { trace.push_back("renewed"); });
        registry.Dispatch(AddedAction{1});
        throw std::runtime_error("view failed");
    });
    removed = Watch<CounterState>([&] { trace.push_back("removed"); });
    renewed = Watch<CounterState>([&] { trace.push_back("replaced"); });
    const auto last = Watch<CounterState>([&] { trace.push_back("last"); });
    trace.clear();

    isArmed = true;
    registry.Dispatch(AddedAction{1});
    Step();
    // The new watch calls back as soon as it is made, hence "renewed" comes before "last". The
    // removed and the replaced callback were still due in this pass and are not called. The
    // exception is logged and does not stop the pass.
    EXPECT_EQ(trace, (Trace{"renewed", "last"}));
    EXPECT_EQ(TakeLogs("view failed"), 1);

    // The meddler's own dispatch is announced by the next pass, to the subscription that it renewed as well.
    Step(3);
    EXPECT_EQ(trace, (Trace{"renewed", "last", "last", "renewed"}));

    registry.Dispatch(AddedAction{1});
    Step();
    EXPECT_EQ(trace, (Trace{"renewed", "last", "last", "renewed", "last", "renewed"}));
}

/// What a callback dispatches reaches every view, those called before it in the pass as well, in the next pass.
TEST_F(StoreTest, WhatACallbackDispatchesIsAnnouncedByTheNextPass) {
    Trace trace;
    const auto before = Watch<CounterState>([&] { trace.push_back(fmt::format("before {}", Count())); });
    const auto relay = Watch<PitchState>([&] {
        if (!registry.GetState<PitchState>().IsWet)
            return;
        registry.Dispatch(AddedAction{5});
        // The reducers have run when Dispatch returns, so Count() already includes the 5.
        registry.Dispatch(RenamedAction{fmt::format("wet {}", Count())});
    });
    const auto named =
        Watch<CounterState>([&] { trace.push_back("named " + registry.GetState<CounterState>().Name.Get()); }, "Name");
    const auto doubled =
        Watch<DoubleState>([&] { trace.push_back(fmt::format("double {}", registry.GetState<DoubleState>().Double)); });
    trace.clear();

    // The counter had not changed when the pass began.
    registry.Dispatch(RainedAction{});
    Step();
    EXPECT_EQ(Count(), 5);
    EXPECT_TRUE(trace.empty());
    Step(3);
    EXPECT_EQ(trace, (Trace{"before 5", "named wet 5", "double 10"}));

    // It had, and the callback records a group of it too.
    trace.clear();
    registry.Dispatch(AddedAction{1});
    registry.Dispatch(RainedAction{});
    Step();
    // The pass tells what had changed when it began. The relay has raised the count to 11 by the
    // time the double is heard, but the derived store is recomputed in the next pass and still
    // gives 2 * 6 = 12.
    EXPECT_EQ(trace, (Trace{"before 6", "double 12"}));
    Step(3);
    EXPECT_EQ(trace, (Trace{"before 6", "double 12", "before 11", "named wet 11", "double 22"}));

    // A callback that changes its own store whenever it is called is called once a frame.
    int calls = 0;
    const auto restless = Watch<CounterState>([&] {
        ++calls;
        registry.Dispatch(AddedAction{0});
    });
    Step(3);
    // One call on subscribing and one in each of three frames. Adding 0 counts as a change here,
    // so each call brings about the next.
    EXPECT_EQ(calls, 4);
}

/// A handler under way runs on, but what it yields belongs to the session that was reset.
TEST_F(StoreTest, AResetInsideADispatchEndsTimersSelectionsAndWhatRunningHandlersYield) {
    std::vector<int> counts;
    const auto selection =
        registry.GetStore<CounterState::Store>().SelectReactiveDistinct(&CounterState::Count).Subscribe([&](int count) {
            counts.push_back(count);
        });
    registry.Dispatch(AddedAction{3});
    registry.Dispatch(AddedAction{0});
    // The timer first fires at 10 s, and 19 s have passed at the reset. The old timer would have
    // fired again at 20 s, inside the 2 s that follow; the new one starts from the reset and gives
    // "tick 0" again 10 s later. The slow handler still notes "adding 7", but its action is
    // discarded and the count stays 0.
    Skip(10_s);
    Skip(9_s);
    registry.Dispatch(SlowAddRequestedAction{});

    registry.Dispatch(LoggedOutAction{});
    Advance(2_s);
    EXPECT_EQ(Count(), 0);
    // Adding 0 leaves the value as it was, and the return to 0 goes unheard because the selection
    // ended with the session.
    EXPECT_EQ(counts, (std::vector{0, 3}));
    Skip(8_s);
    EXPECT_EQ(flow->Notes, (Trace{"tick 0", "count 0", "adding 7", "tick 0"}));
}

/// Views of the ended session hear nothing of what it changed, neither at the next pass nor in the rest of a pass
/// under way, since they would find the fresh states; what changes after the reset is told as ever.
TEST_F(StoreTest, AResetTellsNoViewOfWhatTheEndedSessionChanged) {
    std::vector<int> counts;
    std::vector<int> doubles;
    const auto counter = Watch<CounterState>([&] { counts.push_back(Count()); });
    const auto derived = Watch<DoubleState>([&] { doubles.push_back(registry.GetState<DoubleState>().Double); });
    registry.Dispatch(AddedAction{3});
    registry.Dispatch(LoggedOutAction{});
    Step();
    registry.Dispatch(AddedAction{2});
    Step();
    EXPECT_EQ(counts, (std::vector{0, 2}));
    EXPECT_EQ(doubles, (std::vector{0, 4}));

    // A callback of the pass signs out: the views after it in that pass are not told of the session's changes.
    const auto signOut = Watch<PitchState>([&] {
        if (registry.GetState<PitchState>().IsWet)
            registry.Dispatch(LoggedOutAction{});
    });
    const auto later = Watch<CounterState>([&] { counts.push_back(-Count()); });
    registry.Dispatch(AddedAction{5});
    registry.Dispatch(RainedAction{});
    Step();
    // Here -2 is the later view's call on subscribing, negated to tell it from the first view's.
    // In the pass the first view hears 2 + 5 = 7, then the sign-out ends the session, and the
    // later view gets no call, which would have added another entry.
    EXPECT_EQ(counts, (std::vector{0, 2, -2, 7}));
    EXPECT_EQ(Count(), 0);
}

TEST_F(StoreTest, TeardownSilencesTheFlows) {
    registry.Dispatch(SlowAddRequestedAction{});
    registry.UnregisterAll();
    registry.Dispatch(NotedAction{"late"});
    // Eleven seconds cover both the one-second delay and the ten-second interval. Unlike after a
    // reset, the handler that was waiting does not run on either.
    Advance(11_s);
    EXPECT_TRUE(flow->Notes.empty());
    EXPECT_THROW(Count(), KeyNotFoundError);
}

TEST_F(StoreTest, SecondRegistrationsAreRefused) {
    EXPECT_THROW(registry.RegisterStores<CounterState>(), ArgumentError);
    EXPECT_THROW(registry.RegisterFlows<TracingFlow>(), ArgumentError);
    registry.Dispatch(AddedAction{1});
    // A second registration that took hold would count the action twice and give 2.
    EXPECT_EQ(Count(), 1);
    const auto loose = MakeRef<LooseStore>();
    EXPECT_THROW(registry.RegisterStore(loose), ArgumentError);
    EXPECT_FALSE(loose->Activated) << "a refused store registers no reducer";
    EXPECT_THROW(registry.StoreOf(typeid(LooseState)), KeyNotFoundError) << "and leaves no entry";

    using Core::ServiceLocator;
    // The injection looks its service up when used, not when made: it throws now and finds the
    // service once that is registered.
    const Core::Inject<std::string> early;
    EXPECT_THROW(early.Value(), KeyNotFoundError);
    ServiceLocator::Emplace<std::string>("first");
    EXPECT_THROW(ServiceLocator::Emplace<std::string>("second"), ArgumentError);
    EXPECT_EQ(*early, "first");
}

TEST_F(StoreTest, ALockHasOneHolderAndACancelledWaiterTakesNothing) {
    const Core::TaskLock<int> lock;
    auto held = lock.TryToGetLock();
    EXPECT_FALSE(lock.TryToGetLock());

    CancellationSource source;
    const auto canceled = lock.AsyncGetLock(source.Token());
    const auto second = lock.AsyncGetLock();
    const auto third = lock.AsyncGetLock();
    source.Cancel();
    // Releasing passes the lock to the next waiter in line that was not cancelled. The finished
    // task of `second` keeps hold of it, so `third` goes on waiting.
    held.reset();
    Step();
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_TRUE(second.IsSucceeded());
    EXPECT_FALSE(third.IsCompleted());
}

// Needs a frame of the main loop to finish, so whoever waits for it must not stop that loop.
Task<int> Doubled(int value) {
    co_await NextFrame();
    co_return value * 2;
}

TEST_F(StoreTest, AWorkerBlocksForTheLockAndAwaitsTheMainThreadWithoutLeavingItsThread) {
    const Core::TaskLock<int> lock(5);
    auto held = lock.TryToGetLock();
    // Blocking here would stop the thread that has to release the lock, so the call throws.
    EXPECT_THROW(lock.GetLock(), InvalidOperationError);

    // The worker has a copy of the lock, and copies share one holder and one value: releasing
    // `held` lets it in, and its change from 5 to 5 + 42 = 47 shows through the original.
    const auto worker = RunOnWorker([lock] {
        auto wrapper = lock.GetLock();
        const auto before = std::this_thread::get_id();
        const int doubled = Core::ThreadHelpers::ContinueOnTheSameContext([] { return Doubled(21); });
        const bool failurePasses = [] {
            try {
                Core::ThreadHelpers::ContinueOnTheSameContext([]() -> Task<> { throw FormatError("bad row"); });
            } catch (const FormatError&) {
                return true;
            }
            return false;
        }();
        wrapper.GetSafeGuardedObject() += doubled;
        return std::tuple(before == std::this_thread::get_id(), failurePasses, doubled);
    });
    // Real time, not the test's clock: it gives the worker a chance to reach GetLock and block
    // there.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(worker.IsCompleted());
    held->Dispose();
    EXPECT_THROW(held->Dispose(), InvalidOperationError);
    // Waits by running frames, without which Doubled could not finish on the main thread.
    ASSERT_TRUE(WaitFor([&] { return worker.IsCompleted(); }));
    EXPECT_EQ(worker.GetResult(), std::tuple(true, true, 42));
    EXPECT_EQ(lock.TryToGetLock()->GetSafeGuardedObject(), 47);
    EXPECT_THROW(Core::ThreadHelpers::ContinueOnTheSameContext([] { return Doubled(1); }), InvalidOperationError);

    auto last = lock.TryToGetLock();
    // Disposing one copy closes the lock for the others too, but a holder keeps its access to the
    // value.
    Core::TaskLock<int>(lock).Dispose();
    EXPECT_THROW(lock.TryToGetLock(), InvalidOperationError);
    EXPECT_EQ(last->GetSafeGuardedObject(), 47);
}

TEST_F(StoreTest, ResettingTheServicesEmptiesTheLocatorNewestFirst) {
    using Core::ServiceLocator;
    struct First {
        ~First() { Heard.push_back("first"); }
        Trace& Heard;
    };
    struct Second {
        // A service still finds the ones registered before it while it is released.
        ~Second() { Heard.push_back(ServiceLocator::IsRegistered<First>() ? "second, first still there" : "second"); }
        Trace& Heard;
    };
    Trace heard;
    ServiceLocator::Emplace<First>(heard);
    ServiceLocator::Emplace<Second>(heard);
    EXPECT_THROW(ServiceLocator::Register(Ref<Second>()), NullReferenceError);
    ServiceLocator::ResetServices();
    EXPECT_EQ(heard, (Trace{"second, first still there", "first"}));
    EXPECT_FALSE(ServiceLocator::IsRegistered<First>());
    EXPECT_THROW(ServiceLocator::Get<Second>(), KeyNotFoundError);
    ServiceLocator::Emplace<First>(heard);
    EXPECT_TRUE(ServiceLocator::IsRegistered<First>()) << "the emptied locator takes registrations again";
    ServiceLocator::Unregister<First>();
    EXPECT_EQ(heard.back(), "first");
}

/// Keeps what a logger hands on, and wraps a message as `open` + message + `close`.
struct Recorder final : Core::Logger::ILoggingAppender, Core::Logger::ILoggerFormatter {
    Recorder(std::string open = {}, std::string close = {}) : Open(std::move(open)), Close(std::move(close)) {}
    void LogException(const Core::Logger::LoggedException& exception) override {
        Lines.push_back(std::string("exception ") + exception.what() + " / " + MessageOf(exception.Inner));
    }
    void Log(Core::Logger::LoggingLevel level, const std::string& message) override {
        Lines.push_back(fmt::format("{} {}", int(level), message));
        // Throws after the line is recorded, so the failing entry is among this appender's lines
        // and missing from those of the next one.
        if (message.find("fails") != std::string::npos)
            throw std::runtime_error("appender failed");
    }
    std::string Prefix() const override { return Open; }
    std::string Suffix() const override { return Close; }

    std::string Open, Close;
    Trace Lines;
};

TEST_F(StoreTest, ALoggerWrapsByItsFormattersInOrderAndKeepsToItsLevel) {
    using Core::Logger::LoggingClient;
    using Core::Logger::LoggingLevel;
    const auto outer = MakeRef<Recorder>("[A ", " A]");
    const auto inner = MakeRef<Recorder>("<B ", " B>");
    const auto first = MakeRef<Recorder>();
    const auto second = MakeRef<Recorder>();
    const LoggingClient logger(LoggingLevel::Error, "Test", {outer, inner}, {first, second});
    logger.LogWarning("dropped by the level");
    logger.LogError("kept");
    logger.LogException(std::make_exception_ptr(FormatError("bad date")));
    // The logger's name stands outside the formatters, and the first formatter is the outermost.
    // For an exception the wrapped text comes first, and the cause follows the slash unwrapped.
    EXPECT_EQ(first->Lines, (Trace{"1 Test [A <B kept B> A]", "exception Test [A <B bad date B> A] / bad date"}));
    EXPECT_EQ(second->Lines, first->Lines) << "every appender gets every entry";

    EXPECT_THROW(logger.LogError("the first appender fails"), std::runtime_error);
    EXPECT_EQ(second->Lines.size(), 2u) << "a failing appender ends the walk";
}

TEST(LoggerDeathTest, AFatalMessageIsWrittenAndEndsTheProcess) {
    // This style starts the test program afresh for the child, since a plain fork is unreliable
    // when other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto logger = Core::Logger::MakeConsoleLogger("FatalLogger");
    EXPECT_DEATH(logger.LogFatal("Missing translation table: Common"),
                 "FatalLogger .*Missing translation table: Common");
}

TEST_F(StoreTest, LoggersNameThemselvesAndKeepCancellationsQuiet) {
    const auto logger = Core::Logger::MakeConsoleLogger("TestLogger");
    logger.LogVerbose("chatter");
    logger.LogException(std::make_exception_ptr(OperationCanceled{}));
    logger.LogException(std::make_exception_ptr(FormatError("bad date")));
    // Neither the verbose line nor the cancellation leaves an entry, so the one left is the
    // exception.
    ASSERT_EQ(Logs().size(), 1u);
    EXPECT_EQ(Logs()[0].Type, LogType::Exception);
    EXPECT_TRUE(Logs()[0].Message.starts_with("TestLogger "));
    EXPECT_TRUE(Logs()[0].Message.ends_with("\n ---> FormatError: bad date")) << "the cause, with its type";
    EXPECT_EQ(TakeLogs("bad date"), 1);
}

} // namespace
} // namespace VEXO::Tests
