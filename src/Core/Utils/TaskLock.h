#pragma once

#include "Engine/Tasks/Waits.h"

#include <memory>
#include <optional>

namespace VEXO::Core {

/// Lets one task at a time work on an object across its awaits. Main thread only: a holder that needs a worker hands
/// it a snapshot. Waiters ask once per frame and form no queue.
template <class T>
class TaskLock {
    struct Guarded {
        T Object;
        bool IsHeld = false;
    };

public:
    /// Holds the lock until it is destroyed.
    class LockWrapper {
    public:
        explicit LockWrapper(std::shared_ptr<Guarded> guarded)
            : _guarded(guarded), _release([guarded] { guarded->IsHeld = false; }) {
            _guarded->IsHeld = true;
        }

        T& GetSafeGuardedObject() const { return _guarded->Object; }

    private:
        std::shared_ptr<Guarded> _guarded;
        Subscription _release;
    };

    explicit TaskLock(T objectToThreadSafeGuard = {})
        : _guarded(std::make_shared<Guarded>(std::move(objectToThreadSafeGuard))) {}

    std::optional<LockWrapper> TryToGetLock() const {
        return _guarded->IsHeld ? std::nullopt : std::optional<LockWrapper>(std::in_place, _guarded);
    }

    Task<LockWrapper> AsyncGetLock(CancellationToken token = {}) const {
        const auto guarded = _guarded;
        co_await WaitWhile([guarded] { return guarded->IsHeld; }, std::move(token));
        co_return LockWrapper(guarded);
    }

private:
    std::shared_ptr<Guarded> _guarded;
};

} // namespace VEXO::Core
