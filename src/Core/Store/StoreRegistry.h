#pragma once

#include "Core/ServiceLocator.h"
#include "Core/Store/ActionDispatcher.h"
#include "Engine/Base/Event.h"

#include <memory>
#include <string_view>

namespace VEXO::Core::Store {

class BaseFlow;
class BaseState;
class IDerivativeDataStore;
class IRawDataStore;
class IStore;

/// What a view's callback listens to: any change of a store, or only one data group of it.
struct StoreSubscription {
    template <class State>
    static StoreSubscription To(std::string_view dataGroup = {}) {
        return {&typeid(State), dataGroup};
    }

    /// A store is known by its state's type.
    const std::type_info* StoreType;
    /// A constant; empty for the whole store.
    std::string_view DataGroup;
};

/// Owns the stores, the flows and the dispatcher, and once per frame tells the views what has changed.
///
/// The pass recomputes the derived stores, takes every mark, and then calls each matching callback once. What a
/// callback dispatches changes the state at once and is announced by the next pass, a frame later. A callback that
/// throws is reported and the pass goes on; so does the pass past a derived store that fails to recompute, which then
/// counts as unchanged.
class StoreRegistry final : public IService {
public:
    StoreRegistry();
    ~StoreRegistry() override;

    ActionDispatcher& Dispatcher() { return _dispatcher; }

    template <class Action>
    void Dispatch(Action action) const {
        _dispatcher.Dispatch(std::move(action));
    }

    /// A second store of one state, or a second flow of one class, is an `ArgumentError`.
    void RegisterStore(Ref<IStore> store);
    void RegisterFlow(Ref<BaseFlow> baseFlow);

    /// Creates and registers the store of each state, in order.
    template <class... States>
    void RegisterStores() {
        (AdoptStore(std::make_unique<typename States::Store>()), ...);
    }

    template <class... Flows>
    void RegisterFlows() {
        (AdoptFlow(std::make_unique<Flows>()), ...);
    }

    /// These throw `KeyNotFoundError`. A reset replaces a state's content: keep no reference into it across a
    /// dispatch or an await.
    template <class Store>
    Store& GetStore() const {
        return static_cast<Store&>(StoreOf(typeid(typename Store::StateClass)));
    }
    template <class State>
    const State& GetState() const {
        return static_cast<const State&>(StateOf(typeid(State)));
    }
    IStore& StoreOf(const std::type_info& state) const;

    /// Calls `callback` at once, and then in every pass in which one of the subscriptions matches, for as long as the
    /// returned token lives.
    ///
    /// A subscription is known by its token, not by its callback, so the registry refuses no callback as a second one
    /// (a view refuses its own member function twice). Made during a pass, it is called at once and matched from the
    /// next pass on; dropped during a pass, it is not called by the rest of it, since its view may be gone.
    Subscription RegisterStoresUpdateCallback(std::function<void()> callback,
                                              std::vector<StoreSubscription> storeSubscriptions);

    /// Logout: resets every flow, then every store, and forgets the changes that no pass has told yet. Registrations
    /// and subscriptions stay.
    void Reset();
    /// Teardown: disposes every flow, then every store.
    void UnregisterAll();

private:
    // The two above create each one alone and share it here, so that a store or a flow needs no type of shared block
    // of its own, as `MakeRef` would give it in every file that registers it.
    void AdoptStore(std::unique_ptr<IStore> store);
    void AdoptFlow(std::unique_ptr<BaseFlow> flow);

    const BaseState& StateOf(const std::type_info& state) const;
    void HandleDataUpdateNotifications();
    bool HasChanged(const StoreSubscription& subscription) const;

    ActionDispatcher _dispatcher;
    std::vector<Ref<IStore>> _allStores;
    std::unordered_map<std::type_index, IStore*> _storesByState;
    std::vector<IRawDataStore*> _rawStores;
    std::vector<IDerivativeDataStore*> _derivativeStores;
    std::vector<Ref<BaseFlow>> _flows;

    /// A store that changed since the pass before, and the data groups that it recorded.
    struct Change {
        IStore* Store;
        std::vector<std::string_view> Groups{};
    };

    Event<> _storesSubscriptions;
    /// Those of the pass under way.
    std::vector<Change> _changes;
    std::shared_ptr<bool> _isNotifyingStores = std::make_shared<bool>(false);
    Subscription _everyFrame;
};

} // namespace VEXO::Core::Store
