/*
 * Shares one state between a source and its tokens: Cancel sets an atomic flag, then invokes and
 * clears the callbacks. A token combined from two sets no flag of its own but asks both parts,
 * which may be combinations too. A token without a state is never cancelled.
 */
#include "Engine/Tasks/Cancellation.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/Errors.h"

#include <atomic>

namespace VEXO::inline Engine {

struct Detail::CancellationState {
    std::atomic<bool> IsCanceled = false;
    Event<> Canceled;
    /// Set for a token made by `Either`, which has no flag of its own.
    CancellationToken First;
    CancellationToken Second;
    bool IsCombination = false;
};

CancellationToken CancellationToken::Either(const CancellationToken& first, const CancellationToken& second) {
    if (!first._state || !second._state)
        return first._state ? first : second;
    auto state = std::make_shared<Detail::CancellationState>();
    state->First = first;
    state->Second = second;
    state->IsCombination = true;
    return CancellationToken(std::move(state));
}

bool CancellationToken::IsCancellationRequested() const {
    if (!_state)
        return false;
    return _state->IsCanceled || _state->First.IsCancellationRequested() || _state->Second.IsCancellationRequested();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw OperationCanceled{};
}

Subscription CancellationToken::OnCanceled(std::function<void()> callback) const {
    if (!_state)
        return {};
    if (IsCancellationRequested()) {
        callback();
        return {};
    }
    if (!_state->IsCombination)
        return _state->Canceled.Subscribe([callback = std::move(callback)] { Console::Guarded(callback); });

    // Both parts may be cancelled, so the two subscriptions share one callback, emptied before it
    // is called; it runs once at most.
    const auto once = [pending = std::make_shared<std::function<void()>>(std::move(callback))] {
        if (const auto call = std::exchange(*pending, nullptr))
            call();
    };
    return Subscription::Both(_state->First.OnCanceled(once), _state->Second.OnCanceled(once));
}

CancellationSource::CancellationSource() : _state(std::make_shared<Detail::CancellationState>()) {}

void CancellationSource::Cancel() {
    // Keeps the state alive if a callback destroys or renews this source.
    const auto state = _state;
    if (state->IsCanceled.exchange(true))
        return;
    state->Canceled.Invoke();
    state->Canceled.Clear();
}

CancellationToken CancellationSource::Renew() {
    // The new state is in place before the old one is cancelled, so a callback that asks for
    // Token() gets a live token.
    CancellationSource previous = std::exchange(*this, {});
    const CancellationToken fresh = Token();
    previous.Cancel();
    return fresh;
}

} // namespace VEXO::inline Engine
