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
    Ref(std::shared_ptr<U> pointer) : _pointer(std::move(pointer)) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _pointer(other.Shared()) {}

    T* operator->() const {
        if (!_pointer)
            ThrowNullReference(typeid(T*));
        return _pointer.get();
    }
    T& operator*() const { return *operator->(); }

    explicit operator bool() const { return _pointer != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

    /// The object, or null.
    T* Get() const { return _pointer.get(); }
    const std::shared_ptr<T>& Shared() const { return _pointer; }

    /// The same object as a `U`, or empty when it is none.
    template <class U>
    Ref<U> As() const {
        return std::dynamic_pointer_cast<U>(_pointer);
    }

private:
    std::shared_ptr<T> _pointer;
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
