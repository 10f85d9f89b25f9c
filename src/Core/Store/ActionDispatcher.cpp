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
    const auto registrations = found->second;
    for (const auto& registration : *registrations) {
        if (!registration->IsRemoved)
            registration->Handle(action);
    }
}

void ActionDispatcher::Register(const void* owner, const std::type_info& action, Tier tier, Handler handler) {
    auto& current = _registrations[action];
    Registrations list = current ? *current : Registrations{};

    const auto ownersLast = std::find_if(list.rbegin(), list.rend(), [&](const auto& registration) {
        return registration->Owner == owner && registration->Tier == tier;
    });
    const bool isFirst = ownersLast == list.rend();
    if (!isFirst && tier == Tier::Reducer)
        throw ArgumentError("The store already has a reducer for " + NameOf(action) + ".");

    const auto place = isFirst ? std::ranges::upper_bound(list, tier, {}, &Registration::Tier) : ownersLast.base();
    list.insert(place, std::make_shared<Registration>(owner, tier, std::move(handler)));
    current = std::make_shared<const Registrations>(std::move(list));
}

void ActionDispatcher::Unregister(const void* owner, const std::type_info& action) {
    if (const auto found = _registrations.find(action); found != _registrations.end())
        Remove(found->second, owner);
}

void ActionDispatcher::UnregisterFromAllActions(const void* owner) {
    for (auto& [action, registrations] : _registrations)
        Remove(registrations, owner);
}

void ActionDispatcher::Remove(std::shared_ptr<const Registrations>& registrations, const void* owner) {
    if (std::ranges::find(*registrations, owner, &Registration::Owner) == registrations->end())
        return;
    Registrations kept;
    for (const auto& registration : *registrations) {
        if (registration->Owner == owner)
            registration->IsRemoved = true;
        else
            kept.push_back(registration);
    }
    registrations = std::make_shared<const Registrations>(std::move(kept));
}

} // namespace VEXO::Core::Store
