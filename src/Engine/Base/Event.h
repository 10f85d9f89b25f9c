#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace VEXO::inline Engine {

/// Keeps a listener subscribed. It unsubscribes when it dies or is reset, and it may outlive what it listens to.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }

    void Reset();
    /// Leaves the listener subscribed for as long as its source lives.
    void Detach() { _unsubscribe = nullptr; }
    explicit operator bool() const { return _unsubscribe != nullptr; }

    /// One subscription that ends both.
    static Subscription Both(Subscription first, Subscription second);

private:
    std::function<void()> _unsubscribe;
};

namespace Detail {

/// The part of `Event` that does not depend on the arguments' types.
class ListenerList {
public:
    struct Listener {
        virtual ~Listener() = default;
        bool IsSubscribed = true;
    };

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() { Clear(); }

    Subscription Add(std::shared_ptr<Listener> listener);
    void ForEach(void (*call)(Listener&, void*), void* context) const;
    void Clear();
    bool IsEmpty() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace Detail

/// Calls its listeners synchronously, in the order in which they subscribed. Main thread only.
///
/// A listener may do anything: one that unsubscribes during a call is not called again, one that subscribes is
/// first called the next time, and destroying the event ends the call.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(const Arguments&...)>;

    Subscription Subscribe(Handler handler) const {
        auto listener = std::make_shared<Listener>();
        listener->Call = std::move(handler);
        return _listeners.Add(std::move(listener));
    }

    void Invoke(const Arguments&... arguments) const {
        auto call = [&](Listener& listener) { listener.Call(arguments...); };
        _listeners.ForEach(
            [](Detail::ListenerList::Listener& listener, void* context) {
                (*static_cast<decltype(call)*>(context))(static_cast<Listener&>(listener));
            },
            &call);
    }

    void Clear() { _listeners.Clear(); }
    bool HasListeners() const { return !_listeners.IsEmpty(); }

private:
    struct Listener : Detail::ListenerList::Listener {
        Handler Call;
    };

    mutable Detail::ListenerList _listeners;
};

} // namespace VEXO::inline Engine
