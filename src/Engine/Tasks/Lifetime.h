#pragma once

#include "Engine/Tasks/Cancellation.h"

#include <memory>

namespace VEXO::inline Engine {

template <class T>
class Task;

/// Base of objects that may be destroyed while their member coroutines wait: views, flows, services.
///
/// Such a coroutine keeps a shared object's memory alive. When the object's life is ended, the `co_await` it is
/// waiting in, and every later one, throws `OperationCanceled`. So no code after an await has to ask whether its
/// object is still there. Only coroutines that are members are covered.
class Lifetime : public std::enable_shared_from_this<Lifetime> {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() { EndLifetime(); }

    bool IsDestroyed() const { return _life.IsCancellationRequested(); }
    CancellationToken DestroyCancellationToken() const { return _life.Token(); }

protected:
    /// As the free functions of these names, but the condition is not asked once this object's life has ended,
    /// so it may capture `this`.
    Task<void> WaitUntil(std::function<bool()> condition, const CancellationToken& token = {}) const;
    Task<void> WaitWhile(std::function<bool()> condition, const CancellationToken& token = {}) const;

    /// Unwinds the waiting member coroutines. An object that is not shared calls it first thing in its destructor
    /// if those coroutines touch members while they unwind.
    void EndLifetime() { _life.Cancel(); }

private:
    CancellationSource _life;
};

} // namespace VEXO::inline Engine
