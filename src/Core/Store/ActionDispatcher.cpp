#include "Core/Store/ActionDispatcher.h"

#include "Engine/Base/Errors.h"

#include <algorithm>

namespace VEXO::Core::Store {

struct ActionDispatcher::Registration {
    const void* Owner;
    ActionDispatcher::Tier Tier;
    Handler Handle;
    bool IsRemoved = false;
};

void ActionDispatcher::Dispatch(AnyAction action) const {
    if (action)
        Deliver(*action._type, action._action.get());
}

void ActionDispatcher::Deliver(const std::type_info& type, const void* action) const {
    const auto found = _registrations.find(type);
    if (found == _registrations.end())
        return;
    // Held for the delivery: a handler that registers or unregisters meanwhile changes a copy.
    const std::shared_ptr<const Registrations> registrations = found->second;
    for (const auto& registration : *registrations) {
        if (!registration->IsRemoved)
            registration->Handle(action);
    }
}

void ActionDispatcher::Register(const void* owner, const std::type_info& action, Tier tier, Handler handler) {
    Registrations& list = Editable(_registrations[action]);
    const auto ownersLast = std::find_if(list.rbegin(), list.rend(), [&](const auto& registration) {
        return registration->Owner == owner && registration->Tier == tier;
    });
    const bool isFirst = ownersLast == list.rend();
    if (!isFirst && tier == Tier::Reducer)
        throw ArgumentError("The store already has a reducer for " + NameOf(action) + ".");

    const auto place = isFirst ? std::ranges::upper_bound(list, tier, {}, &Registration::Tier) : ownersLast.base();
    list.insert(place, std::make_shared<Registration>(owner, tier, std::move(handler)));
}

// A type is known from its first registration until its last handler goes: unregistering a type that no one handles
// is a `KeyNotFoundError`, as it is a mistake of the caller's. A delivery under way holds the list that it walks.
void ActionDispatcher::Unregister(const void* owner, const std::type_info& action) {
    const auto found = _registrations.find(action);
    if (found == _registrations.end())
        throw KeyNotFoundError("No handler is registered for " + NameOf(action) + ".");
    Remove(found->second, owner);
    if (found->second->empty())
        _registrations.erase(found);
}

void ActionDispatcher::UnregisterFromAllActions(const void* owner) {
    for (auto& [action, registrations] : _registrations)
        Remove(registrations, owner);
    std::erase_if(_registrations, [](const auto& entry) { return entry.second->empty(); });
}

void ActionDispatcher::Remove(std::shared_ptr<Registrations>& registrations, const void* owner) {
    if (std::ranges::find(*registrations, owner, &Registration::Owner) == registrations->end())
        return;
    // A delivery that holds the list skips what is marked.
    for (const auto& registration : *registrations) {
        if (registration->Owner == owner)
            registration->IsRemoved = true;
    }
    std::erase_if(Editable(registrations), [&](const auto& registration) { return registration->Owner == owner; });
}

ActionDispatcher::Registrations& ActionDispatcher::Editable(std::shared_ptr<Registrations>& registrations) {
    if (!registrations)
        registrations = std::make_shared<Registrations>();
    else if (registrations.use_count() > 1)
        registrations = std::make_shared<Registrations>(*registrations);
    return *registrations;
}

} // namespace VEXO::Core::Store
