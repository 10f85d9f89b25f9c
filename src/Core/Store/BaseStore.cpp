/*
 * Connects stores to the registry and turns each handled action into two signals: a dirty mark for
 * the frame's notification pass and an immediate call to the selections. Raw stores wrap their
 * reducers to raise both, while derived stores read the marks of the raw stores they depend on.
 * Registering, declaring dependencies and disposing go through the registry, so they throw before
 * `Initialize`.
 */
#include "Core/Store/BaseStore.h"

#include "Engine/Base/Console.h"

#include <algorithm>

namespace VEXO::Core::Store {

void IStore::Initialize(StoreRegistry& storeRegistry) {
    // Set first, because `OnActivated` registers its reducers through `Registry()`.
    _storeRegistry = &storeRegistry;
    OnActivated();
    InitializeRuntimeState();
}

void IStore::Dispose() {
    EndLifetime();
    Registry().Dispatcher().UnregisterFromAllActions(this);
}

StoreRegistry& IStore::Registry() const {
    if (!_storeRegistry)
        throw InvalidOperationError("Store is not initialized: store registry is null");
    return *_storeRegistry;
}

void IStore::AddReducer(const std::type_info& action, ActionDispatcher::Handler reducer) {
    Registry().Dispatcher().Register(this, action, ActionDispatcher::Tier::Reducer, std::move(reducer));
}

void IRawDataStore::Dispose() {
    _storeCancellationTokenSource.Cancel();
    _reduced.Clear();
    IStore::Dispose();
}

void IRawDataStore::AddReducer(const std::type_info& action, ActionDispatcher::Handler reducer) {
    IStore::AddReducer(action, [this, reducer = std::move(reducer)](const void* received) {
        // If the reducer throws, neither the mark nor the selections follow.
        reducer(received);
        _isDirty = true;
        _reduced.Invoke();
    });
}

void IRawDataStore::EndSelections() {
    _reduced.Clear();
    _storeCancellationTokenSource.Renew();
}

Subscription IRawDataStore::Follow(std::function<void()> emit, const CancellationToken& token) const {
    if (token.IsCancellationRequested())
        return {};
    // A listener that fails must not keep the action from the stores and flows that come after.
    const auto emitGuarded = [emit = std::move(emit)] { Console::Guarded(emit); };
    // Shared by both endings, so a cancelled token and a dropped subscription stop the same
    // listening, whichever comes first.
    const auto following = std::make_shared<Subscription>(_reduced.Subscribe(emitGuarded));
    Subscription subscription = Subscription::Both(token.OnCanceled([following] { following->Reset(); }),
                                                   Subscription([following] { following->Reset(); }));
    emitGuarded();
    return subscription;
}

bool IDerivativeDataStore::IsDirty() {
    // The exchange runs first, so the store's own flag is cleared even if a dependency is dirty
    // too. With clean dependencies, a second call answers false.
    return std::exchange(_wasUpdatedInFlow, false) || std::ranges::any_of(_dependencies, &IRawDataStore::IsDirty);
}

void IDerivativeDataStore::Dispose() {
    _dependencies.clear();
    IStore::Dispose();
}

void IDerivativeDataStore::AddDependency(const std::type_info& state) {
    const auto* store = dynamic_cast<const IRawDataStore*>(&Registry().StoreOf(state));
    if (!store)
        throw ArgumentError("A derived store cannot depend on the derived " + NameOf(state) + ".");
    _dependencies.push_back(store);
}

} // namespace VEXO::Core::Store
