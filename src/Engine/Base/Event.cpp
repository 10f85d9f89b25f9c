/*
 * Keeps an event's listeners in a shared state, which a running call holds on to as well as the
 * list. A subscription has only weak pointers to the state and its listener, so ending it after
 * either is gone does nothing. Unsubscribing marks the listener, and the sweep drops it at once or
 * when the outermost running call ends.
 */
#include "Engine/Base/Event.h"

#include "Engine/Base/ScopeExit.h"

#include <algorithm>

namespace VEXO::inline Engine {

Subscription::Subscription(Subscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, nullptr)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        _unsubscribe = std::exchange(other._unsubscribe, nullptr);
    }
    return *this;
}

void Subscription::Reset() {
    // Emptied before the call, so a reset that comes back here while the callback runs finds
    // nothing to do.
    if (const auto unsubscribe = std::exchange(_unsubscribe, nullptr))
        unsubscribe();
}

Subscription Subscription::Both(Subscription first, Subscription second) {
    return Subscription(
        [first = std::exchange(first._unsubscribe, nullptr), second = std::exchange(second._unsubscribe, nullptr)] {
            if (first)
                first();
            if (second)
                second();
        });
}

namespace Detail {

struct ListenerList::State {
    std::vector<std::shared_ptr<Listener>> Listeners;
    int RunningCalls = 0;
    bool HasUnsubscribed = false;

    /// Positions must hold still while a call walks the list, so listeners are only marked until it ends.
    void Sweep() {
        if (RunningCalls > 0 || !std::exchange(HasUnsubscribed, false))
            return;
        // A listener's captures may hold subscriptions to this very list: they die last, when it is whole again.
        std::vector<std::shared_ptr<Listener>> removed;
        for (auto& listener : Listeners) {
            if (!listener->IsSubscribed)
                removed.push_back(std::move(listener));
        }
        std::erase(Listeners, nullptr);
    }
};

Subscription ListenerList::Add(std::shared_ptr<Listener> listener) {
    if (!_state)
        _state = std::make_shared<State>();
    _state->Listeners.push_back(listener);
    return Subscription([weakState = std::weak_ptr(_state), weakListener = std::weak_ptr(listener)] {
        const auto state = weakState.lock();
        const auto listener = weakListener.lock();
        if (!state || !listener)
            return;
        listener->IsSubscribed = false;
        state->HasUnsubscribed = true;
        state->Sweep();
    });
}

void ListenerList::ForEach(void (*call)(Listener&, void*), void* context) const {
    // This copy keeps the state alive when a listener clears or destroys the event during the
    // call.
    const auto state = _state;
    if (!state)
        return;
    ++state->RunningCalls;
    const ScopeExit finish([&] {
        --state->RunningCalls;
        state->Sweep();
    });
    // The count is taken once, so listeners added meanwhile wait for the next call. The vector
    // holds pointers, so the reference to a listener stays good when an addition reallocates it.
    for (std::size_t index = 0, count = state->Listeners.size(); index < count; ++index) {
        if (Listener& listener = *state->Listeners[index]; listener.IsSubscribed)
            call(listener, context);
    }
}

void ListenerList::Clear() {
    if (const auto state = std::exchange(_state, nullptr)) {
        // A running call still walks this state, so the marks make it skip the listeners that
        // remain. Later subscribers get a new state.
        for (const auto& listener : state->Listeners)
            listener->IsSubscribed = false;
    }
}

bool ListenerList::IsEmpty() const {
    return !_state || std::ranges::none_of(_state->Listeners, &Listener::IsSubscribed);
}

} // namespace Detail

} // namespace VEXO::inline Engine
