#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Tasks/Task.h"

#include <functional>
#include <string>
#include <type_traits>

namespace VEXO::Sample {

/// The sample app's own queue to the main thread, apart from the platform's. Once per frame it runs what is queued,
/// and what that queues in turn; an action that throws ends that frame's run, and the rest wait for the next frame.
class KVPMoxMainThread {
public:
    /// Runs the queue in every frame for as long as the result lives. Marks the calling thread as the main one. While
    /// a dispatcher runs, another call does nothing and returns an empty subscription.
    static Subscription Initialize();
    /// Any thread. An empty action is an `ArgumentError`.
    static void Execute(std::function<void()> action);
    /// Queues the call only when the action is there, and every parameter too: an empty pointer, callback or
    /// optional queues nothing. A number or a flag is always there, false and 0 included.
    template <class... T>
        requires(sizeof...(T) >= 1 && sizeof...(T) <= 3)
    static void Execute(std::function<void(T...)> action, T... parameters) {
        if (action && (IsPresent(parameters) && ...))
            Execute([action = std::move(action), ... parameters = std::move(parameters)] { action(parameters...); });
    }
    /// False, with a line to `LogInternal`, before `Initialize` and after its end.
    static bool IsInMainThread();
    /// Where the dispatcher's own complaints go; the console unless replaced.
    static std::function<void(const std::string&)> LogInternal;
    /// Starts a routine that runs across frames; only while the dispatcher runs, or a `NullReferenceError`.
    static Task<> StartRoutine(const std::function<Task<>()>& routine);
    /// One frame's run of the queue.
    static void Drain();

private:
    template <class T>
    static bool IsPresent(const T& parameter) {
        if constexpr (std::is_constructible_v<bool, const T&> && !std::is_arithmetic_v<T> && !std::is_enum_v<T>)
            return static_cast<bool>(parameter);
        else
            return true;
    }
};

} // namespace VEXO::Sample
