#pragma once

#include "Engine/Base/Errors.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace VEXO::inline Engine {

/// A nullable shared reference that compares by identity. Following an empty one throws `NullReferenceError`,
/// so a member that the server left out ends in an error report and never in undefined behaviour.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(std::shared_ptr<U> pointer) : _owner(std::move(pointer), Erase(pointer.get())) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _owner(other._owner, Erase(other.Get())) {}

    T* operator->() const {
        if (!_owner)
            ThrowNullReference(typeid(T*));
        return Get();
    }
    T& operator*() const { return *operator->(); }

    explicit operator bool() const { return _owner != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

    /// The object, or null.
    T* Get() const { return static_cast<T*>(_owner.get()); }
    std::shared_ptr<T> Shared() const { return {_owner, Get()}; }
    /// How many references share the object; 0 for an empty one.
    long UseCount() const { return _owner.use_count(); }

    /// The same object as a `U`, or empty when it is none.
    template <class U>
    Ref<U> As() const {
        Ref<U> cast;
        if (U* object = dynamic_cast<U*>(Get()))
            cast._owner = std::shared_ptr<void>(_owner, Ref<U>::Erase(object));
        return cast;
    }

private:
    template <class U>
    friend class Ref;

    static void* Erase(T* object) { return const_cast<std::remove_cv_t<T>*>(object); }

    // Kept without its type, since a `std::shared_ptr<T>` member would cost every file that names a `Ref<T>` the
    // instantiation of that class (some 4 ms each). It shares the owner and points at the `T` itself.
    std::shared_ptr<void> _owner;
};

/// Constructs a shared `T`.
template <class T, class... Arguments>
Ref<T> MakeRef(Arguments&&... arguments) {
    return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

/// Shares a value: `RefOf(Player{.Spid = 7})`.
template <class T>
Ref<T> RefOf(T value) {
    return std::make_shared<T>(std::move(value));
}

} // namespace VEXO::inline Engine

template <class T>
struct std::hash<VEXO::Ref<T>> {
    std::size_t operator()(const VEXO::Ref<T>& ref) const noexcept { return std::hash<T*>{}(ref.Get()); }
};
