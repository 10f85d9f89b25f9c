#include "Core/Store/StoreRegistry.h"

#include "Core/Logger/Loggers.h"
#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Engine/Base/Console.h"
#include "Engine/Tasks/FrameLoop.h"

#include <algorithm>

namespace VEXO::Core::Store {

StoreRegistry::StoreRegistry()
    : _everyFrame(FrameLoop::OnPhase(FramePhase::Update, [this] { HandleDataUpdateNotifications(); })) {}

StoreRegistry::~StoreRegistry() {
    UnregisterAll();
}

void StoreRegistry::AdoptStore(std::unique_ptr<IStore> store) {
    RegisterStore(std::shared_ptr<IStore>(std::move(store)));
}

void StoreRegistry::AdoptFlow(std::unique_ptr<BaseFlow> flow) {
    RegisterFlow(std::shared_ptr<BaseFlow>(std::move(flow)));
}

void StoreRegistry::RegisterStore(Ref<IStore> store) {
    // Both refusals come before `Initialize`, so a refused store leaves no reducer behind in the dispatcher.
    if (_storesByState.contains(store->StateType()))
        throw ArgumentError("The store of " + NameOf(store->StateType()) + " is already registered.");
    auto* raw = dynamic_cast<IRawDataStore*>(store.Get());
    auto* derivative = dynamic_cast<IDerivativeDataStore*>(store.Get());
    if (!raw && !derivative)
        throw ArgumentError("The store of " + NameOf(store->StateType()) + " is neither raw nor derived.");
    try {
        store->Initialize(*this);
    } catch (...) {
        store->Dispose();
        throw;
    }
    _storesByState.emplace(store->StateType(), store.Get());
    if (raw)
        _rawStores.push_back(raw);
    else
        _derivativeStores.push_back(derivative);
    _allStores.push_back(std::move(store));
}

void StoreRegistry::RegisterFlow(Ref<BaseFlow> baseFlow) {
    const auto typeOf = [](const BaseFlow& flow) -> const std::type_info& { return typeid(flow); };
    if (std::ranges::any_of(_flows, [&](const auto& flow) { return typeOf(*flow) == typeOf(*baseFlow); }))
        throw ArgumentError("The flow " + NameOf(typeOf(*baseFlow)) + " is already registered.");
    _flows.push_back(baseFlow);
    baseFlow->Initialize(*this);
}

IStore& StoreRegistry::StoreOf(const std::type_info& state) const {
    const auto found = _storesByState.find(state);
    if (found == _storesByState.end())
        throw KeyNotFoundError("The store of " + NameOf(state) + " is not registered.");
    return *found->second;
}

const BaseState& StoreRegistry::StateOf(const std::type_info& state) const {
    return StoreOf(state).UntypedState();
}

Subscription StoreRegistry::RegisterStoresUpdateCallback(std::function<void()> callback,
                                                         std::vector<StoreSubscription> storeSubscriptions) {
    if (*_isNotifyingStores) {
        Loggers::StoreLogger.LogWarning(
            "[StoreRegistry] Adding store subscription in the middle of notifying stores - this should not normally "
            "happen. Ensure that dynamically instantiated components do not subscribe to store. Ensure that actions "
            "are not dispatched from the store subscription methods.");
    }
    Subscription listening = _storesSubscriptions.Subscribe([this, callback, wanted = std::move(storeSubscriptions)] {
        if (std::ranges::any_of(wanted, [this](const auto& subscription) { return HasChanged(subscription); }))
            Console::Guarded(callback);
    });
    Subscription removalWarning([isNotifying = _isNotifyingStores] {
        if (*isNotifying) {
            Loggers::StoreLogger.LogWarning(
                "[StoreRegistry] Removing store subscription in the middle of notifying stores - this should not "
                "normally happen. Ensure that dynamically instantiated components do not subscribe to store.");
        }
    });
    Console::Guarded(callback);
    return Subscription::Both(std::move(removalWarning), std::move(listening));
}

void StoreRegistry::HandleDataUpdateNotifications() {
    _changes.clear();
    for (auto* store : _rawStores) {
        if (store->IsDirty())
            _changes.push_back({store});
    }
    if (_changes.empty())
        return;

    // A recomputation that throws is reported and leaves that store out; ending the pass would keep every mark, so the
    // same fault would repeat in every frame and no view would hear of any change again.
    for (auto* store : _derivativeStores) {
        if (store->IsDirty() && Console::Guarded([store] { store->Update(); }))
            _changes.push_back({store});
    }

    // The pass takes the marks before anyone hears of it: what a callback changes marks its store again, and the next
    // pass announces it to every callback, those that this one has called already among them.
    for (Change& change : _changes)
        change.Groups = change.Store->UntypedState().TakeDirtyGroups();
    for (auto* store : _rawStores)
        store->ClearDirty();
    for (const auto& store : _allStores)
        store->UntypedState().ClearDirtyGroups();

    *_isNotifyingStores = true;
    _storesSubscriptions.Invoke();
    *_isNotifyingStores = false;
}

bool StoreRegistry::HasChanged(const StoreSubscription& subscription) const {
    const auto change = std::ranges::find_if(
        _changes, [&](const Change& changed) { return changed.Store->StateType() == *subscription.StoreType; });
    if (change == _changes.end())
        return false;
    return subscription.DataGroup.empty() ||
           std::ranges::find(change->Groups, subscription.DataGroup) != change->Groups.end();
}

void StoreRegistry::Reset() {
    for (const auto& flow : _flows)
        flow->Reset();
    for (const auto& store : _allStores)
        store->Reset();
    // What the ended session changed is told to nobody, in the next pass or in the rest of one under way: its views
    // would find the fresh states, and a server clock that is not known again before the next session's first reply.
    // The views of the next session read the states as they subscribe; later changes are told as ever.
    _changes.clear();
    for (auto* store : _rawStores)
        store->ClearDirty();
    for (auto* store : _derivativeStores)
        store->ClearDirty();
}

void StoreRegistry::UnregisterAll() {
    for (const auto& flow : std::exchange(_flows, {}))
        flow->Dispose();
    _storesSubscriptions.Clear();
    for (const auto& store : _allStores)
        store->Dispose();
    _changes.clear();
    _rawStores.clear();
    _derivativeStores.clear();
    _storesByState.clear();
    _allStores.clear();
}

} // namespace VEXO::Core::Store
