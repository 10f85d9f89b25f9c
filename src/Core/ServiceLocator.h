#pragma once

#include "Engine/Base/Ref.h"

#include <typeindex>
#include <utility>
#include <vector>

namespace VEXO::Core {

/// Base of service interfaces.
class IService {
public:
    virtual ~IService() = default;
};

/// The application's long-lived objects, each under the type by which it is asked for.
/// It is filled at start-up and emptied at teardown, on the main thread; in between, any thread may read it.
class ServiceLocator {
public:
    /// Throws `KeyNotFoundError`; nothing is created on demand.
    template <class T>
    static T& Get() {
        return *static_cast<T*>(Find(typeid(T)).get());
    }

    /// For a holder that may outlive the registration.
    template <class T>
    static Ref<T> GetShared() {
        return std::static_pointer_cast<T>(Find(typeid(T)));
    }

    /// Throws `ArgumentError` when the type is taken.
    // A null service is refused here, as its `Ref` throws, so that `Get` can always return a reference.
    template <class T>
    static T& Register(Ref<T> service) {
        T& registered = *service;
        Add(typeid(T), service.Shared());
        return registered;
    }

    /// Constructs a `T` and registers it under its own type.
    template <class T, class... Arguments>
    static T& Emplace(Arguments&&... arguments) {
        return Register(MakeRef<T>(std::forward<Arguments>(arguments)...));
    }

    template <class T>
    static bool IsRegistered() {
        return Contains(typeid(T));
    }

    template <class T>
    static void Unregister() {
        Remove(typeid(T));
    }

    /// Releases the services in the reverse order of their registration, so a destructor still finds the earlier ones.
    static void ResetServices();

private:
    static const std::shared_ptr<void>& Find(const std::type_info& type);
    static void Add(const std::type_info& type, std::shared_ptr<void> service);
    static bool Contains(const std::type_info& type);
    static void Remove(const std::type_info& type);
};

/// A member that names a service: `Inject<TeamApi> _teamApi;`. It may be made long before the service is registered,
/// and since it asks the locator at each use, it never refers to one that is gone.
template <class T>
class Inject {
public:
    T& Value() const { return ServiceLocator::Get<T>(); }
    T& operator*() const { return Value(); }
    T* operator->() const { return &Value(); }
};

} // namespace VEXO::Core
