#pragma once

#include "Core/Store/StoreRegistry.h"
#include "Core/UI/IScreenManager.h"
#include "Engine/Scene/Component.h"

namespace VEXO::Core::UI {

/// Base of every view: a component that reads stores, dispatches actions and navigates.
///
/// Its store subscriptions last until it is destroyed. Being disabled does not touch them; only a closing slice
/// pauses its own.
class ComponentEx : public Component, protected NavigationAccess {
public:
    ComponentEx();

    /// Keeps a call for `FireDelayedTasks`, in place of an earlier one of the same name. For setters that may be
    /// called while `HasBeenActive` is still false.
    void DelayToEnabled(std::function<void()> callback, const std::string& methodName);

    bool HasBeenActive = false;

protected:
    using StoreSubscription = Store::StoreSubscription;

    static Store::StoreRegistry& Registry() { return ServiceLocator::Get<Store::StoreRegistry>(); }

    template <class Store>
    static Store& GetStore() {
        return Registry().GetStore<Store>();
    }

    template <class State>
    static const State& GetState() {
        return Registry().GetState<State>();
    }

    template <class Action>
    static void Dispatch(Action action) {
        Registry().Dispatch(std::move(action));
    }

    /// Calls a member function or lambda now, and then once in every frame in which one of the states has changed.
    /// A member function can be subscribed only once.
    template <class... States, class Callback>
        requires(sizeof...(States) > 0)
    void Subscribe(Callback callback) {
        Subscribe(callback, {StoreSubscription::To<States>()...});
    }

    /// The same for some data groups of one state.
    template <class State, class Callback, std::convertible_to<std::string_view>... Groups>
        requires(sizeof...(Groups) > 0)
    void Subscribe(Callback callback, const Groups&... dataGroups) {
        Subscribe(callback, {StoreSubscription::To<State>(dataGroups)...});
    }

    /// The same for any mix: `{StoreSubscription::To<TeamState>(), StoreSubscription::To<ShopState>(group)}`.
    template <class Callback>
    void Subscribe(Callback callback, std::vector<StoreSubscription> subscriptions) {
        AddCallback(
            IdentityOf(callback), [this, callback] { Store::CallOn(*this, callback); }, std::move(subscriptions));
    }

    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(Method method) {
        RemoveCallback(IdentityOf(method));
    }

    /// Listens to an `Observable` or an `Event` with a member function or lambda, for the rest of the view's life.
    template <class Source, class Listener>
    void Observe(const Source& source, Listener listener) {
        Keep(source.Subscribe([this, listener](const auto&... values) { Store::CallOn(*this, listener, values...); }));
    }

    void UnsubscribeFromStoreRegistry();
    /// Each callback runs once at once, and so catches up.
    void ResubscribeToStoreRegistry();

    /// Sets `HasBeenActive` and runs the kept calls in the order in which they were first made. For `Start`.
    void FireDelayedTasks();

private:
    struct StoreCallback;

    /// Empty for a lambda, which nobody can name again.
    template <class Callback>
    static std::string IdentityOf([[maybe_unused]] const Callback& callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>)
            return {reinterpret_cast<const char*>(&callback), sizeof callback};
        else
            return {};
    }

    void AddCallback(std::string identity, std::function<void()> call, std::vector<StoreSubscription> subscriptions);
    void RemoveCallback(const std::string& identity);
    void RegisterCallback(std::shared_ptr<StoreCallback> callback);

    std::vector<std::shared_ptr<StoreCallback>> _storesCallbacks;
    std::vector<std::pair<std::string, std::function<void()>>> _delayedTasks;
    bool _isSubscribed = true;
    Subscription _destruction;
};

} // namespace VEXO::Core::UI
