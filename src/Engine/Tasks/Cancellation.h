#pragma once

#include "Engine/Base/Event.h"

#include <memory>

namespace VEXO::inline Engine {

namespace Detail {
struct CancellationState;
}

/// Tells work that it is no longer wanted. A default token is never cancelled.
/// A worker may ask `IsCancellationRequested`; everything else belongs to the main thread.
class CancellationToken {
public:
    CancellationToken() = default;

    /// A token that is cancelled when either of the two is.
    static CancellationToken Either(const CancellationToken& first, const CancellationToken& second);

    bool IsCancellationRequested() const;
    /// Throws `OperationCanceled`.
    void ThrowIfCancellationRequested() const;
    /// Calls `callback` inside the cancelling call, or at once when that has already happened.
    Subscription OnCanceled(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<Detail::CancellationState> _state;
};

/// Hands out tokens and cancels them. Copies share one source. Destroying it cancels nothing.
class CancellationSource {
public:
    CancellationSource();

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return Token().IsCancellationRequested(); }
    void Cancel();
    /// Cancels the tokens handed out so far and returns a fresh one: the usual first step of restarting a job.
    CancellationToken Renew();

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

} // namespace VEXO::inline Engine
