#pragma once

#include "Engine/Tasks/Waits.h"

namespace VEXO::Core {

/// Runs only the last of a burst of calls. Destroying it cancels the call that still waits.
class Debouncer final : public Lifetime {
public:
    /// Runs `method` after `delay` of game time, unless another call comes first and cancels this one.
    /// A method that has started runs to its end.
    Task<> Debounce(std::function<Task<>()> method, TimeSpan delay) {
        co_await Delay(delay, _pending.Renew());
        co_await method();
    }

private:
    CancellationSource _pending;
};

} // namespace VEXO::Core
