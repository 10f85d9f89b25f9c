#pragma once

#include "Core/Store/Action.h"

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace VEXO::Core::Store {

/// Delivers an action, inside the call, to the handlers of its exact type: tier by tier, within a tier owner by owner
/// in the order of their first registration for that type, and an owner's handlers in their own order.
///
/// Dispatching from a handler is allowed and runs depth first. Nothing is caught: a handler that throws ends the
/// delivery. A handler that is removed during a delivery is not called; one that is added waits for the next.
class ActionDispatcher {
public:
    enum class Tier { Reducer, Flow, AsyncFlow };
    using Handler = std::function<void(const void* action)>;

    template <IStoreAction Action>
    void Dispatch(Action action) const {
        Deliver(typeid(Action), &action);
    }

    /// No action, no effect.
    template <IStoreAction Action>
    void Dispatch(std::optional<Action> action) const {
        if (action)
            Deliver(typeid(Action), &*action);
    }
    void Dispatch(AnyAction action) const;

    /// Throws `ArgumentError` for an owner's second reducer of one type.
    void Register(const void* owner, const std::type_info& action, Tier tier, Handler handler);
    void Unregister(const void* owner, const std::type_info& action);
    void UnregisterFromAllActions(const void* owner);

private:
    struct Registration;
    using Registrations = std::vector<std::shared_ptr<Registration>>;

    void Deliver(const std::type_info& type, const void* action) const;
    static void Remove(std::shared_ptr<Registrations>& registrations, const void* owner);
    /// The list to change: itself while no delivery holds it, else a copy that takes its place, so that a running
    /// delivery goes on over the list that it began with.
    static Registrations& Editable(std::shared_ptr<Registrations>& registrations);

    std::unordered_map<std::type_index, std::shared_ptr<Registrations>> _registrations;
};

} // namespace VEXO::Core::Store
