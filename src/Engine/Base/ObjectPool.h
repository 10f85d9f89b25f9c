#pragma once

#include "Engine/Base/Errors.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace VEXO::inline Engine {

/// Lends out reusable items, most recently returned first. `Item` is a handle that compares by identity.
template <class Item>
class ObjectPool {
public:
    /// Only `Create` is required.
    struct Hooks {
        std::function<Item()> Create;
        std::function<void(const Item&)> OnGet;
        std::function<void(const Item&)> OnRelease;
        std::function<void(const Item&)> OnDestroy;
    };

    /// An item that is returned while `maxSize` others are idle is destroyed.
    explicit ObjectPool(Hooks hooks, std::size_t maxSize = 10'000) : _hooks(std::move(hooks)), _maxSize(maxSize) {}

    Item Get() {
        Item item = _idle.empty() ? _hooks.Create() : TakeIdle();
        if (_hooks.OnGet)
            _hooks.OnGet(item);
        return item;
    }

    void Release(Item item) {
        if (std::find(_idle.begin(), _idle.end(), item) != _idle.end())
            throw InvalidOperationError("The item has already been returned to the pool.");
        if (_hooks.OnRelease)
            _hooks.OnRelease(item);
        if (_idle.size() < _maxSize)
            _idle.push_back(std::move(item));
        else if (_hooks.OnDestroy)
            _hooks.OnDestroy(item);
    }

    /// Destroys the idle items.
    void Clear() {
        while (!_idle.empty()) {
            const Item item = TakeIdle();
            if (_hooks.OnDestroy)
                _hooks.OnDestroy(item);
        }
    }

private:
    Item TakeIdle() {
        Item item = std::move(_idle.back());
        _idle.pop_back();
        return item;
    }

    Hooks _hooks;
    std::size_t _maxSize;
    std::vector<Item> _idle;
};

} // namespace VEXO::inline Engine
