#pragma once

#include "Engine/Tasks/Reactive.h"

#include <string_view>
#include <utility>
#include <vector>

namespace VEXO::Core::Store {

/// Base of every state. A state is a struct of plain members, with its store declared inside it:
///
///     struct MarketState : Core::Store::BaseState {
///         class Store;
///         int Page = 0;
///         DataGroup<Ref<Orders>> OpenOrders{this, "OrdersTabGroup"};
///     };
///
/// Only reducers change it. It can be assigned (`state = {}`) but not copied; an assignment records the group of
/// every member whose value it changes, and keeps what was recorded before, so a view hears of a whole new state.
class BaseState {
public:
    /// A member whose changes are recorded under a group's name, for subscribers that want only that part.
    template <class T>
    class DataGroup {
    public:
        DataGroup(BaseState* state, std::string_view groupName, T initial = {})
            : _state(state), _groupName(groupName), _value(std::move(initial)) {}
        DataGroup(const DataGroup&) = delete;

        const T& Get() const { return _value; }
        operator const T&() const { return _value; }

        /// Reaches through a `Ref`, or into a value.
        decltype(auto) operator->() const {
            if constexpr (requires { typename T::element_type; })
                return _value.operator->();
            else
                return &_value;
        }

        /// Records the group unless the value is the same (see `IsSameValue`).
        DataGroup& operator=(T value) {
            if (!IsSameValue(_value, value))
                GetForChange() = std::move(value);
            return *this;
        }
        DataGroup& operator=(const DataGroup& other) { return *this = T(other._value); }

        /// Records the group and hands out the value to be changed in place.
        T& GetForChange() {
            _state->SetDirty(_groupName);
            return _value;
        }

    private:
        BaseState* _state;
        std::string_view _groupName;
        T _value;
    };

    BaseState() = default;
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) { return *this; }

    /// The groups changed since the last notification pass.
    const std::vector<std::string_view>& DirtyGroups() const { return _dirtyGroups; }
    /// The name must be a constant.
    void SetDirty(std::string_view groupName) { _dirtyGroups.push_back(groupName); }
    void ClearDirtyGroups() { _dirtyGroups.clear(); }
    /// Hands them out and starts a new list.
    std::vector<std::string_view> TakeDirtyGroups() { return std::exchange(_dirtyGroups, {}); }

private:
    std::vector<std::string_view> _dirtyGroups;
};

} // namespace VEXO::Core::Store
