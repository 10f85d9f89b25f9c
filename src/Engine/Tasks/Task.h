#pragma once

#include "Engine/Base/Errors.h"
#include "Engine/Base/Event.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Lifetime.h"

#include <coroutine>
#include <optional>
#include <string_view>
#include <type_traits>

namespace VEXO::inline Engine {

template <class T = void>
class Task;

namespace Detail {

/// What a task, its producer and its awaiters share.
class TaskStateBase {
public:
    TaskStateBase() = default;
    /// Reports a failure that nobody looked at.
    ~TaskStateBase();

    /// Resumes the awaiters inside this call. The caller must keep the state alive.
    void Complete(std::exception_ptr error);
    /// Throws the failure, if there is one.
    void Observe();

    bool IsDone = false;
    bool IsObserved = false;
    /// With more than one possible reader, the result is copied out instead of moved.
    bool IsShared = false;
    std::exception_ptr Error;
    Event<> Completed;
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> Value;

    T Result() {
        Observe();
        if constexpr (std::is_copy_constructible_v<T>) {
            if (IsShared)
                return *Value;
        }
        return std::move(*Value);
    }
};

template <>
struct TaskState<void> : TaskStateBase {
    void Result() { Observe(); }
};

class PromiseBase {
public:
    PromiseBase(std::shared_ptr<TaskStateBase> state, const Lifetime* owner);
    PromiseBase(const PromiseBase&) = delete;
    ~PromiseBase();

    template <class T>
    struct Awaiter {
        PromiseBase& Promise;
        Task<T> Awaited;

        bool await_ready() const { return Awaited.IsCompleted() || Promise._ownerToken.IsCancellationRequested(); }
        void await_suspend(std::coroutine_handle<> frame) { Promise.Suspend(frame, *Awaited._state); }
        T await_resume() {
            Promise._ownerToken.ThrowIfCancellationRequested();
            return Awaited._state->Result();
        }
    };

    struct FinalAwaiter : std::suspend_always {
        PromiseBase& Promise;
        void await_suspend(std::coroutine_handle<> frame) const noexcept { Promise.Finish(frame); }
    };

    template <class T>
    Awaiter<T> await_transform(Task<T> task) {
        return {*this, std::move(task)};
    }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {{}, *this}; }
    void unhandled_exception() { _error = std::current_exception(); }

    static void AbandonAll();

protected:
    std::shared_ptr<TaskStateBase> _state;

private:
    void Suspend(std::coroutine_handle<> frame, TaskStateBase& awaited);
    void Resume();
    void Finish(std::coroutine_handle<> frame);

    std::shared_ptr<const Lifetime> _owner;
    CancellationToken _ownerToken;
    std::exception_ptr _error;
    std::coroutine_handle<> _suspendedFrame;
    Subscription _completion;
    Subscription _ownerEnd;
    PromiseBase* _older = nullptr;
    PromiseBase* _newer = nullptr;
};

template <class T>
struct PromiseResult : PromiseBase {
    using PromiseBase::PromiseBase;

    template <class U = T>
        requires std::is_convertible_v<U, T>
    void return_value(U&& value) {
        static_cast<TaskState<T>&>(*_state).Value.emplace(std::forward<U>(value));
    }
};

template <>
struct PromiseResult<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() const {}
};

template <class T>
struct Promise : PromiseResult<T> {
    Promise() : PromiseResult<T>(std::make_shared<TaskState<T>>(), nullptr) {}

    template <class... Parameters>
    explicit Promise(const Lifetime& owner, const Parameters&...)
        : PromiseResult<T>(std::make_shared<TaskState<T>>(), &owner) {}

    Task<T> get_return_object() { return Task<T>(std::static_pointer_cast<TaskState<T>>(this->_state)); }
};

template <class Parameter>
constexpr bool IsBorrowed =
    std::is_reference_v<Parameter> || std::is_same_v<Parameter, std::string_view> || requires { Parameter::extent; };

/// The first parameter may be a reference, because that is how a member's object arrives.
template <class First = int, class... Rest>
constexpr bool OwnsParameters = (std::is_reference_v<First> || !IsBorrowed<First>) && (!IsBorrowed<Rest> && ...);

} // namespace Detail

/// The result of a coroutine, or of other work that ends later. Main thread only.
///
/// - A coroutine starts at once and runs until it awaits something that is not done. Its awaiters continue inside
///   the call that completes it.
/// - Dropping a task does not stop it. If it then fails, the failure goes to `Console::ReportException`; a
///   cancellation is silent.
/// - Copies refer to the same work, and any number of them may be awaited.
/// - Coroutines take their parameters by value, and a capturing lambda is never one. See also `Lifetime`.
template <class T>
class Task {
public:
    using Result = T;

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}
    Task(Task&&) = default;
    Task(const Task& other) : _state(other._state) { _state->IsShared = true; }
    Task& operator=(Task other) {
        _state = std::move(other._state);
        return *this;
    }

    bool IsCompleted() const { return _state->IsDone; }
    bool IsSucceeded() const { return _state->IsDone && !_state->Error; }
    bool IsCanceled() const { return _state->Error && IsCancellation(_state->Error); }

    /// The result of a completed task; throws its failure, or `InvalidOperationError` while it runs.
    T GetResult() const {
        _state->IsShared = true;
        return _state->Result();
    }

    /// Calls `callback` when the task ends in any way, or at once when it has.
    Subscription OnCompleted(std::function<void()> callback) const {
        if (!IsCompleted())
            return _state->Completed.Subscribe(std::move(callback));
        callback();
        return {};
    }

    /// Says at the call that nobody will wait for this task.
    void Forget() const {}

private:
    friend class Detail::PromiseBase;

    std::shared_ptr<Detail::TaskState<T>> _state;
};

template <class T>
constexpr bool IsTask = false;
template <class T>
constexpr bool IsTask<Task<T>> = true;

/// Completes a task by hand. The first outcome wins, and the awaiters continue inside that call.
/// Copies share one task.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() : _state(std::make_shared<Detail::TaskState<T>>()) { _state->IsShared = true; }

    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsCompleted() const { return _state->IsDone; }

    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return TrySetException(nullptr);
    }

    template <class U = T>
        requires std::is_convertible_v<U, T>
    bool TrySetResult(U&& value) const {
        if (!IsCompleted())
            _state->Value.emplace(std::forward<U>(value));
        return TrySetException(nullptr);
    }

    bool TrySetException(std::exception_ptr error) const {
        if (IsCompleted())
            return false;
        // An awaiter may destroy this source.
        const auto state = _state;
        state->Complete(std::move(error));
        return true;
    }

    bool TrySetCanceled() const { return TrySetException(std::make_exception_ptr(OperationCanceled{})); }

private:
    std::shared_ptr<Detail::TaskState<T>> _state;
};

Task<> CompletedTask();

template <class T>
Task<T> TaskFromResult(T value) {
    co_return value;
}

} // namespace VEXO::inline Engine

template <class T, class... Parameters>
struct std::coroutine_traits<VEXO::Task<T>, Parameters...> {
    static_assert(
        VEXO::Detail::OwnsParameters<Parameters...>,
        "A coroutine outlives its caller's arguments: take parameters by value, never as a reference or view");
    using promise_type = VEXO::Detail::Promise<T>;
};
