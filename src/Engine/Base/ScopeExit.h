#pragma once

#include <utility>

namespace VEXO::inline Engine {

/// Runs a function when the scope is left in any way, a cancellation of its coroutine included. It must not throw.
template <class Function>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Function function) : _function(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _function(); }

private:
    Function _function;
};

} // namespace VEXO::inline Engine
