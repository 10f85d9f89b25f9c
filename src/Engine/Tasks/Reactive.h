#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Tasks/Task.h"

#include <optional>

namespace VEXO::inline Engine {

/// Whether assigning `next` over `current` changes nothing. Plain values compare by value and `Ref`s by identity;
/// a list, a map or a record without `==` that is held by value always counts as new.
template <class T>
bool IsSameValue([[maybe_unused]] const T& current, [[maybe_unused]] const T& next) {
    if constexpr (requires { current.has_value(), *current; })
        return current && next ? IsSameValue(*current, *next) : !current && !next;
    else if constexpr (requires { typename T::iterator; } && !requires { typename T::traits_type; })
        return false;
    else if constexpr (requires { current == next; })
        return current == next;
    else
        return false;
}

/// A value that changes over time, read-only. A listener receives the current value, if there is one, inside
/// `Subscribe`, and each later one inside the call that produced it. It does no work while nobody listens.
template <class T>
class Observable {
public:
    using Listener = std::function<void(const T&)>;

    explicit Observable(std::function<Subscription(Listener)> subscribe) : _subscribe(std::move(subscribe)) {}

    Subscription Subscribe(Listener listener) const { return _subscribe(std::move(listener)); }

    /// Listens until `token` is cancelled.
    void Subscribe(Listener listener, const CancellationToken& token) const {
        if (token.IsCancellationRequested())
            return;
        auto subscription = std::make_shared<Subscription>(Subscribe([=](const T& value) {
            if (!token.IsCancellationRequested())
                listener(value);
        }));
        token.OnCanceled([subscription] { subscription->Reset(); }).Detach();
    }

    /// The current value; empty while a filter holds everything back.
    std::optional<T> Current() const {
        std::optional<T> current;
        Subscribe([&](const T& value) { current.emplace(value); }).Reset();
        return current;
    }

    /// The current value, or else the next one.
    Task<T> First(CancellationToken token = {}) const {
        const CompletionSource<T> first;
        const Subscription canceled = token.OnCanceled([first] { first.TrySetCanceled(); });
        const Subscription listening = Subscribe([first](const T& value) { first.TrySetResult(value); });
        co_return co_await first.GetTask();
    }

    template <class Selector>
    auto Select(Selector selector) const {
        using Result = std::decay_t<std::invoke_result_t<const Selector&, const T&>>;
        return Observable<Result>([source = *this, selector](std::function<void(const Result&)> listener) {
            return source.Subscribe([=](const T& value) { listener(std::invoke(selector, value)); });
        });
    }

    Observable Where(std::function<bool(const T&)> predicate) const {
        return Observable([source = *this, predicate](Listener listener) {
            return source.Subscribe([=](const T& value) {
                if (predicate(value))
                    listener(value);
            });
        });
    }

    /// Skips empty `Ref`s and optionals.
    Observable WhereNotNull() const {
        return Where([](const T& value) { return static_cast<bool>(value); });
    }

    /// Skips a value that is the same as the one before it (see `IsSameValue`).
    Observable Distinct() const {
        return Observable([source = *this](Listener listener) {
            return source.Subscribe([listener, last = std::make_shared<std::optional<T>>()](const T& value) {
                if (last->has_value() && IsSameValue(**last, value))
                    return;
                last->emplace(value);
                listener(value);
            });
        });
    }

    /// `combine` of both latest values, whenever either changes and both exist.
    template <class Other, class Combine>
    auto CombineLatest(Observable<Other> other, Combine combine) const {
        using Result = std::decay_t<std::invoke_result_t<const Combine&, const T&, const Other&>>;
        return Observable<Result>([source = *this, other, combine](std::function<void(const Result&)> listener) {
            const auto latest = std::make_shared<std::pair<std::optional<T>, std::optional<Other>>>();
            const auto emit = [=] {
                if (latest->first && latest->second)
                    listener(combine(*latest->first, *latest->second));
            };
            Subscription first = source.Subscribe([=](const T& value) {
                latest->first.emplace(value);
                emit();
            });
            Subscription second = other.Subscribe([=](const Other& value) {
                latest->second.emplace(value);
                emit();
            });
            return Subscription::Both(std::move(first), std::move(second));
        });
    }

private:
    std::function<Subscription(Listener)> _subscribe;
};

/// A value whose every assignment is signalled. Copies share one value.
template <class T>
class ReactiveValue {
public:
    explicit ReactiveValue(T initial = {}) : _cell(std::make_shared<Cell>(std::move(initial))) {}

    const T& Value() const { return _cell->Value; }

    void Set(T value) {
        const auto cell = _cell;
        cell->Value = std::move(value);
        cell->Changed.Invoke();
    }

    Observable<T> Observe() const {
        return Observable<T>([cell = _cell](std::function<void(const T&)> listener) {
            const auto emit = [cell = cell.get(), listener] { listener(T(cell->Value)); };
            Subscription subscription = cell->Changed.Subscribe(emit);
            emit();
            return subscription;
        });
    }

private:
    struct Cell {
        T Value;
        Event<> Changed;
    };

    std::shared_ptr<Cell> _cell;
};

} // namespace VEXO::inline Engine
