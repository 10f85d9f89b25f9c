#pragma once

#include "Engine/Base/ObjectPool.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace VEXO::Game::UI {

/// A field of a view that lends out components made from one template: `ComponentPool<Row> _rows{this, "row",
/// "list"};`.
///
/// Released items wait inactive, under the layout's `poolParent` if it has one. Items that are out are not tracked.
/// The children of the layout's `spares`, if it has them, are items of the template that were built with the layout,
/// and wait in the pool from the start.
template <class T>
class ComponentPool {
public:
    using Action = std::function<void(const Handle<T>&)>;

    explicit ComponentPool(Component* owner, const char* itemTemplate = "itemTemplate",
                           const char* itemsParent = "itemsParent", const char* spares = "spareItems")
        : _itemTemplate(owner, itemTemplate),
          _itemsParent(owner, itemsParent),
          _poolParent(owner, "poolParent", IfPresent),
          _spares(owner, spares, IfPresent) {}

    /// Starts an empty pool. Needed only for the actions: the first `Get` does it otherwise.
    void Initialize(Action actionOnCreate = {}, Action actionOnGet = {}, Action actionOnRelease = {},
                    Action actionOnDestroy = {}) {
        _pool.emplace(typename ObjectPool<Handle<T>>::Hooks{
            .Create = [this, actionOnCreate] { return CreateItem(actionOnCreate); },
            .OnGet = [this, actionOnGet](const Handle<T>& item) { OnItemGet(item, actionOnGet); },
            .OnRelease = [this, actionOnRelease](const Handle<T>& item) { OnItemRelease(item, actionOnRelease); },
            .OnDestroy = [actionOnDestroy](const Handle<T>& item) { OnItemDestroy(item, actionOnDestroy); }});
        for (const Handle<T>& spare : std::exchange(*_spares, {})) {
            if (!spare)
                continue;
            spare->GetNode().SetParent(*_itemsParent);
            if (actionOnCreate)
                actionOnCreate(spare);
            _pool->Release(spare);
        }
    }
    bool IsInitialized() const { return _pool.has_value(); }

    /// An active item, after its siblings.
    Handle<T> Get() { return Pool().Get(); }
    /// Throws `InvalidOperationError` for an item that is waiting already.
    void Release(const Handle<T>& item) { Pool().Release(item); }

    /// Destroys the waiting items.
    void Dispose() {
        Pool().Clear();
        _pool.reset();
    }

private:
    ObjectPool<Handle<T>>& Pool() {
        if (!_pool)
            Initialize();
        return *_pool;
    }

    Handle<T> CreateItem(const Action& action) const {
        const Handle<T> item = _itemTemplate->template Instantiate<T>(*_itemsParent);
        if (action)
            action(item);
        return item;
    }

    void OnItemGet(const Handle<T>& item, const Action& action) const {
        if (action)
            action(item);
        if (_poolParent)
            item->GetNode().SetParent(*_itemsParent);
        item->GetNode().SetAsLastSibling();
        item->GetNode().SetActive(true);
    }

    void OnItemRelease(const Handle<T>& item, const Action& action) const {
        item->GetNode().SetActive(false);
        if (_poolParent)
            item->GetNode().SetParent(*_poolParent);
        if (action)
            action(item);
    }

    static void OnItemDestroy(const Handle<T>& item, const Action& action) {
        if (!item)
            return;
        if (action)
            action(item);
        item->Destroy();
    }

    Bound<Template> _itemTemplate;
    Bound<Node> _itemsParent;
    Bound<Node> _poolParent;
    Bound<std::vector<T>> _spares;
    std::optional<ObjectPool<Handle<T>>> _pool;
};

} // namespace VEXO::Game::UI
