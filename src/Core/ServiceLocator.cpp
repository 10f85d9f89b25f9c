/*
 * Keeps the services in one map by type, in the order of registration, and lets each go in the
 * same two steps: out of the map, then released.
 */
#include "Core/ServiceLocator.h"

#include "Engine/Base/OrderedMap.h"

namespace VEXO::Core {

namespace {

OrderedMap<std::type_index, std::shared_ptr<void>> services;

// Takes the type by value, since `ResetServices` passes a key that lives in the entry erased here.
// For an unregistered type it does nothing.
void Release(std::type_index type) {
    // The service dies after the map has let go of it: its destructor may use the locator.
    const auto service = services.ValueOr(type);
    services.erase(type);
}

} // namespace

const std::shared_ptr<void>& ServiceLocator::Find(const std::type_info& type) {
    if (const auto* service = services.TryGet(type))
        return *service;
    throw KeyNotFoundError("The service " + NameOf(type) + " is not registered.");
}

void ServiceLocator::Add(const std::type_info& type, std::shared_ptr<void> service) {
    if (!services.try_emplace(type, std::move(service)).second)
        throw ArgumentError("The service " + NameOf(type) + " is already registered.");
}

bool ServiceLocator::Contains(const std::type_info& type) {
    return services.contains(type);
}

void ServiceLocator::Remove(const std::type_info& type) {
    Release(type);
}

void ServiceLocator::ResetServices() {
    // The end is looked up anew each round, because a destructor may itself change the map.
    while (!services.empty())
        Release(std::prev(services.end())->first);
}

} // namespace VEXO::Core
