#pragma once

#include "Engine/Base/Errors.h"
#include "Engine/Tasks/Waits.h"

#include <atomic>
#include <memory>
#include <optional>

namespace VEXO::Core {

/// Lets one holder at a time work on an object, across awaits and threads. The main thread waits for it by frames
/// (`AsyncGetLock`), a worker may block (`GetLock`); waiters form no queue. A holder may hand its wrapper to a worker
/// and have it released there.
///
/// Every wrapper reaches the lock's one object, for a value type as for a shared one: a wrapper's private copy of a
/// value would drop whatever its holder wrote there once it was released, which defeats guarding the value at all.
template <class T>
class TaskLock {
    struct Guarded {
        explicit Guarded(T object) : Object(std::move(object)) {}
        T Object;
        std::atomic<bool> IsHeld = false;
        std::atomic<bool> IsDisposed = false;

        bool TryTake() {
            ThrowIfDisposed();
            bool expected = false;
            return IsHeld.compare_exchange_strong(expected, true, std::memory_order_acquire);
        }
        // The engine has no disposed-object error: taking a disposed lock, or freeing one twice, is invalid.
        void ThrowIfDisposed() const {
            if (IsDisposed.load())
                throw InvalidOperationError("the lock has been disposed");
        }
    };

public:
    /// One acquisition. It releases the lock once: when it is disposed or destroyed, whichever comes first.
    class LockWrapper {
    public:
        LockWrapper(LockWrapper&& other) noexcept : _guarded(std::exchange(other._guarded, nullptr)) {}
        LockWrapper& operator=(LockWrapper&& other) noexcept {
            if (this != &other) {
                Release();
                _guarded = std::exchange(other._guarded, nullptr);
            }
            return *this;
        }
        LockWrapper(const LockWrapper&) = delete;
        LockWrapper& operator=(const LockWrapper&) = delete;
        ~LockWrapper() { Release(); }

        T& GetSafeGuardedObject() const {
            if (!_guarded)
                throw InvalidOperationError("the lock has been released");
            return _guarded->Object;
        }

        /// Throws when this wrapper has released the lock already.
        void Dispose() {
            if (!_guarded)
                throw InvalidOperationError("the lock is free already");
            Release();
        }

    private:
        friend class TaskLock;
        explicit LockWrapper(std::shared_ptr<Guarded> guarded) : _guarded(std::move(guarded)) {}

        void Release() noexcept {
            if (const auto guarded = std::exchange(_guarded, nullptr)) {
                guarded->IsHeld.store(false, std::memory_order_release);
                guarded->IsHeld.notify_one();
            }
        }

        std::shared_ptr<Guarded> _guarded;
    };

    explicit TaskLock(T objectToThreadSafeGuard = {})
        : _guarded(std::make_shared<Guarded>(std::move(objectToThreadSafeGuard))) {}

    /// The lock if it is free now.
    std::optional<LockWrapper> TryToGetLock() const {
        if (!_guarded->TryTake())
            return std::nullopt;
        return LockWrapper(_guarded);
    }

    /// Blocks the calling thread until the lock is free: for workers, never the main thread.
    LockWrapper GetLock() const {
        if (FrameLoop::IsMainThread())
            throw InvalidOperationError("the main thread waits for a lock by frames: use AsyncGetLock");
        while (!_guarded->TryTake())
            _guarded->IsHeld.wait(true);
        return LockWrapper(_guarded);
    }

    /// Asks once per frame. A cancelled wait takes nothing.
    Task<LockWrapper> AsyncGetLock(CancellationToken token = {}) const {
        const auto guarded = _guarded;
        while (true) {
            if (guarded->TryTake())
                co_return LockWrapper(guarded);
            co_await Yield(FramePhase::Update, token);
        }
    }

    /// Any acquisition afterwards throws; a wrapper that is still held releases as before.
    void Dispose() { _guarded->IsDisposed.store(true); }

private:
    std::shared_ptr<Guarded> _guarded;
};

} // namespace VEXO::Core
