/*
 * Ties a view's callbacks to the store registry and keeps calls that must wait until the view has
 * been active. Each callback stays in the view's list while its registration comes and goes:
 * pausing drops the registrations, resubscribing makes new ones, and destruction drops both.
 * Callbacks run during registration and may pause, add or remove subscriptions, so the code checks
 * its state again around those calls.
 */
#include "Core/UI/ComponentEx.h"

#include <algorithm>

namespace VEXO::Core::UI {

struct ComponentEx::StoreCallback {
    std::string Identity;
    std::function<void()> Call;
    std::vector<StoreSubscription> Subscriptions;
    Subscription Registration;
};

ComponentEx::ComponentEx() {
    _destruction = DestroyCancellationToken().OnCanceled([this] {
        UnsubscribeFromStoreRegistry();
        _storesCallbacks.clear();
    });
}

void ComponentEx::AddCallback(std::string identity, std::function<void()> call,
                              std::vector<StoreSubscription> subscriptions) {
    const auto isSame = [&](const auto& callback) { return callback->Identity == identity; };
    if (!identity.empty() && std::ranges::any_of(_storesCallbacks, isSame))
        throw ArgumentError(NameOf(typeid(*this)) + " has subscribed this callback already.");
    // Listed before registering, since `RegisterCallback` ignores a callback that is not in the
    // list. While paused, it is only kept for the next resubscription.
    RegisterCallback(_storesCallbacks.emplace_back(
        std::make_shared<StoreCallback>(std::move(identity), std::move(call), std::move(subscriptions))));
}

void ComponentEx::RemoveCallback(const std::string& identity) {
    std::erase_if(_storesCallbacks, [&](const auto& callback) { return callback->Identity == identity; });
}

void ComponentEx::RegisterCallback(std::shared_ptr<StoreCallback> callback) {
    if (!_isSubscribed || std::ranges::find(_storesCallbacks, callback) == _storesCallbacks.end())
        return;
    // The registry calls it at once, and it may pause this very component.
    Subscription registration = Registry().RegisterStoresUpdateCallback(callback->Call, callback->Subscriptions);
    // If the call paused the view, the local registration is dropped here instead of outliving the
    // pause.
    if (_isSubscribed)
        callback->Registration = std::move(registration);
}

void ComponentEx::UnsubscribeFromStoreRegistry() {
    _isSubscribed = false;
    for (const auto& callback : _storesCallbacks)
        callback->Registration.Reset();
}

void ComponentEx::ResubscribeToStoreRegistry() {
    if (std::exchange(_isSubscribed, true))
        return;
    // Walks a copy, as a callback may change the list; `RegisterCallback` skips those removed
    // meanwhile.
    for (const auto& callback : std::vector(_storesCallbacks))
        RegisterCallback(callback);
}

void ComponentEx::DelayToEnabled(std::function<void()> callback, const std::string& methodName) {
    // A replacement keeps its place: A, B, then A again runs the new A before B.
    const auto earlier = std::ranges::find(_delayedTasks, methodName, [](const auto& task) { return task.first; });
    if (earlier != _delayedTasks.end())
        earlier->second = std::move(callback);
    else
        _delayedTasks.emplace_back(methodName, std::move(callback));
}

void ComponentEx::FireDelayedTasks() {
    HasBeenActive = true;
    // The list is emptied before the first call, so anything delayed by these calls waits for the
    // next firing.
    for (const auto& [methodName, callback] : std::exchange(_delayedTasks, {}))
        callback();
}

} // namespace VEXO::Core::UI
