#pragma once

#include "Core/Store/BaseState.h"
#include "Core/Store/StoreRegistry.h"

namespace VEXO::Core::Store {

/// What the registry knows of a store.
class IStore : public Lifetime {
public:
    virtual const std::type_info& StateType() const = 0;
    virtual BaseState& UntypedState() = 0;

    void Initialize(StoreRegistry& storeRegistry);
    /// Logout: a fresh state. Reducers and subscriptions stay; selections made before it end.
    void Reset() { OnReset(); }
    virtual void Dispose();

protected:
    /// Registers the reducers, once.
    virtual void OnActivated() = 0;
    /// Runs after activation and after every reset.
    virtual void InitializeRuntimeState() {}
    virtual void OnReset() = 0;

    /// Throws before `Initialize`.
    StoreRegistry& Registry() const;

    template <IStoreAction Action>
    void Unregister() {
        Registry().Dispatcher().Unregister(this, typeid(Action));
    }

    void AddReducer(const std::type_info& action, ActionDispatcher::Handler reducer);

private:
    StoreRegistry* _storeRegistry = nullptr;
};

/// A store whose state is changed by reducers.
class IRawDataStore : public IStore {
public:
    /// Whether a reducer has run since the last notification pass.
    bool IsDirty() const { return _isDirty; }
    void ClearDirty() { _isDirty = false; }
    void Dispose() override;

protected:
    /// Ends at the next reset.
    CancellationToken StoreCancellationToken() const { return _storeCancellationTokenSource.Token(); }

    void AddReducer(const std::type_info& action, ActionDispatcher::Handler reducer);
    void EndSelections();
    /// Calls `emit` now and after every reducer, until the token is cancelled or the store is reset.
    Subscription Follow(std::function<void()> emit, const CancellationToken& token) const;

private:
    CancellationSource _storeCancellationTokenSource;
    Event<> _reduced;
    bool _isDirty = false;
};

/// Owns one state and the reducers that change it:
///
///     void MenuState::Store::OnActivated() {
///         Register([](const TabSelectedAction& action, MenuState& state) { state.Tab = action.Tab; });
///         Register<MenuClosedAction, LoggedOutAction>([](MenuState& state) { state.Tab = Tab::Home; });
///     }
///
/// A reducer may also be a function or a member function. Every run marks the store dirty, changed or not.
template <class TState>
class BaseStore : public IRawDataStore {
public:
    using StateClass = TState;

    const TState& State() const { return _state; }

    /// `selector` of the state, now and after every reducer, without waiting for the frame's notification pass.
    /// It ends when the token is cancelled or the store is reset.
    template <class Selector>
    auto SelectReactive(Selector selector, CancellationToken token = {}) const {
        using Value = std::decay_t<std::invoke_result_t<const Selector&, const TState&>>;
        return Observable<Value>(
            [=, this, store = StoreCancellationToken()](std::function<void(const Value&)> listener) {
                if (store.IsCancellationRequested())
                    return Subscription();
                return Follow([=, this] { listener(Value(std::invoke(selector, _state))); }, token);
            });
    }

    template <class Selector>
    auto SelectReactiveDistinct(Selector selector, CancellationToken token = {}) const {
        return SelectReactive(std::move(selector), std::move(token)).Distinct();
    }

    template <class Selector>
    auto SelectReactiveNotNull(Selector selector, CancellationToken token = {}) const {
        return SelectReactive(std::move(selector), std::move(token)).WhereNotNull();
    }

    const std::type_info& StateType() const final { return typeid(TState); }
    BaseState& UntypedState() final { return _state; }

protected:
    /// The action is the reducer's first parameter, or each of `Actions`; then the reducer may leave it out.
    template <IStoreAction... Actions, class Reducer>
    void Register(Reducer reducer) {
        if constexpr (sizeof...(Actions) == 0)
            RegisterFor<typename HandlerSignature<Reducer>::Action>(reducer);
        else
            (RegisterFor<Actions>(reducer), ...);
    }

    void OnReset() override {
        EndSelections();
        std::destroy_at(&_state);
        std::construct_at(&_state);
        InitializeRuntimeState();
    }

private:
    template <class Action, class Reducer>
    void RegisterFor(const Reducer& reducer) {
        AddReducer(typeid(Action), [this, reducer]([[maybe_unused]] const void* action) {
            if constexpr (requires { CallOn(*this, reducer, _state); })
                CallOn(*this, reducer, _state);
            else
                CallOn(*this, reducer, *static_cast<const Action*>(action), _state);
        });
    }

    TState _state;
};

/// A store whose state is computed from raw stores, in the notification pass and before any view hears of them.
class IDerivativeDataStore : public IStore {
public:
    /// Whether a dependency is dirty or one of its own handlers has run; asking forgets the latter.
    bool IsDirty();
    void ClearDirty() { _wasUpdatedInFlow = false; }
    void Update() { OnRawDataUpdated(); }
    /// Forgets the dependencies and removes the store's own handlers too, so that no action reaches a store that is
    /// gone.
    void Dispose() override;

protected:
    virtual void OnRawDataUpdated() = 0;

    /// Declares, in `OnActivated`, the raw stores whose changes recompute this one. They must be registered already.
    template <class... States>
    void AddDependency() {
        (AddDependency(typeid(States)), ...);
    }

    /// Reading a state does not make it a dependency.
    template <class State>
    const State& GetState() const {
        return Registry().GetState<State>();
    }

    template <class Store>
    Store& GetStore() const {
        return Registry().GetStore<Store>();
    }

    /// A handler changes the derived state itself and has the store recomputed in the next pass.
    template <class Handler>
    void Register(Handler handler) {
        using Action = typename HandlerSignature<Handler>::Action;
        AddReducer(typeid(Action), [this, handler](const void* action) {
            CallOn(*this, handler, *static_cast<const Action*>(action));
            _wasUpdatedInFlow = true;
        });
    }

private:
    void AddDependency(const std::type_info& state);

    std::vector<const IRawDataStore*> _dependencies;
    bool _wasUpdatedInFlow = false;
};

template <class TState>
class BaseDerivativeStore : public IDerivativeDataStore {
public:
    using StateClass = TState;

    const TState& State() const { return _state; }

    const std::type_info& StateType() const final { return typeid(TState); }
    BaseState& UntypedState() final { return _state; }

protected:
    void OnReset() override {
        std::destroy_at(&_state);
        std::construct_at(&_state);
        InitializeRuntimeState();
    }

    TState _state;
};

} // namespace VEXO::Core::Store
