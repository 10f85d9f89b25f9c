#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>

namespace VEXO::Core::Store {

/// An action says what happened or what is asked. It is any plain aggregate, and is delivered by its exact type:
///
///     struct ServerSelectedAction { std::string Address; };
///
/// Several actions can share one flow handler by offering the same `GetData()`; one that carries nothing is an empty
/// struct, and a handler that serves several such actions takes no parameter.
///
/// An action has no equality, hash or text form of its own, as nothing compares, files or prints actions: the
/// dispatcher goes by the exact type alone, so an action never reaches the handlers of another type, even one that it
/// derives from or that has the same members.
template <class T>
concept IStoreAction = std::is_class_v<T> && std::is_aggregate_v<T>;

/// An action of any type, or none: the result of a handler that can end in more than one way.
class AnyAction {
public:
    AnyAction() = default;
    AnyAction(std::nullopt_t) {}

    template <IStoreAction Action>
    AnyAction(Action action) : _type(&typeid(Action)), _action(std::make_shared<Action>(std::move(action))) {}

    explicit operator bool() const { return _action != nullptr; }

    /// The action if it is of exactly that type, or null.
    template <IStoreAction Action>
    const Action* As() const {
        return *_type == typeid(Action) ? static_cast<const Action*>(_action.get()) : nullptr;
    }

private:
    friend class ActionDispatcher;

    const std::type_info* _type = &typeid(void);
    std::shared_ptr<const void> _action;
};

/// What a handler takes, be it a lambda, a function or a member function.
template <class Handler>
struct HandlerSignature : HandlerSignature<decltype(&Handler::operator())> {};

template <class Result, class First, class... Rest>
struct HandlerSignature<Result (*)(First, Rest...)> {
    using Action = std::remove_cvref_t<First>;
};

template <class Result, class Class, class... Parameters>
struct HandlerSignature<Result (Class::*)(Parameters...)> : HandlerSignature<Result (*)(Parameters...)> {};

template <class Result, class Class, class... Parameters>
struct HandlerSignature<Result (Class::*)(Parameters...) const> : HandlerSignature<Result (*)(Parameters...)> {};

/// Calls `handler`; a pointer to a member is called on `self`, which must be of its class.
template <class Self, class Handler, class... Arguments>
auto CallOn(Self&, const Handler& handler, Arguments&&... arguments) -> decltype(handler(arguments...)) {
    return handler(arguments...);
}

template <class Self, class Member, class Class, class... Arguments>
auto CallOn(Self& self, Member Class::* member, Arguments&&... arguments)
    -> decltype((std::declval<Class&>().*member)(arguments...)) {
    return (static_cast<Class&>(self).*member)(arguments...);
}

} // namespace VEXO::Core::Store
