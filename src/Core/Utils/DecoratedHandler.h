#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Tasks/Task.h"

#include <functional>
#include <vector>

namespace VEXO::Core {

/// One link of a chain of request steps. It may work before and after `next`, hand on another context, call `next`
/// more than once, or answer by itself. Failures and cancellations pass back through the chain unchanged.
template <class Context, class Result>
class IAsyncDecorator {
public:
    using Next = std::function<Task<Result>(Context, CancellationToken)>;

    virtual ~IAsyncDecorator() = default;
    virtual Task<Result> SendAsyncRequest(Context context, CancellationToken token, Next next) = 0;
};

/// Runs a request through its decorators in their order, and last through its own `SendAsyncRequest`.
/// A request that moves on after the handler is gone ends as cancelled.
template <class Context, class Result>
class AbstractDecoratedHandler : public Lifetime {
public:
    using Decorator = IAsyncDecorator<Context, Result>;

    explicit AbstractDecoratedHandler(std::vector<Ref<Decorator>> decorators) : _decorators(std::move(decorators)) {}

protected:
    /// Enters the chain.
    Task<Result> InvokeRecursive(Context context, CancellationToken token, std::size_t index = 0) {
        if (index == _decorators.size())
            return SendAsyncRequest(std::move(context), std::move(token));
        const auto next = [this, index, life = DestroyCancellationToken()](Context context, CancellationToken token) {
            life.ThrowIfCancellationRequested();
            return InvokeRecursive(std::move(context), std::move(token), index + 1);
        };
        return _decorators[index]->SendAsyncRequest(std::move(context), std::move(token), next);
    }

    /// The work at the end of the chain.
    virtual Task<Result> SendAsyncRequest(Context context, CancellationToken token) = 0;

private:
    const std::vector<Ref<Decorator>> _decorators;
};

} // namespace VEXO::Core
