#pragma once

#include "Engine/Base/ScopeExit.h"
#include "Engine/Tasks/Waits.h"

#include <functional>
#include <memory>

namespace VEXO::inline Engine {

/// One piece of work, such as a request, that whoever asks for it while it is under way awaits together. The first
/// to ask starts it; it is cancelled once none of them waits for it any more; whoever asks after it has ended starts
/// it anew. Each waiter's own cancellation ends only its own wait, at once.
template <class T>
class SharedWork {
public:
    using Starter = std::function<Task<T>(CancellationToken)>;

    bool IsUnderWay() const {
        return _run && !_run->Work->IsCompleted() && !_run->Cancellation.IsCancellationRequested();
    }

    /// Awaits the work under way, or what `start` starts, with a token that ends once nothing waits for it.
    Task<T> Join(const Starter& start, CancellationToken token) {
        if (!IsUnderWay()) {
            auto run = std::make_shared<Run>();
            run->Work.emplace(start(run->Cancellation.Token()));
            _run = std::move(run);
        }
        return Await(_run, std::move(token));
    }

private:
    struct Run {
        CancellationSource Cancellation;
        std::optional<Task<T>> Work;
        int Waiting = 0;
    };

    static Task<T> Await(std::shared_ptr<Run> run, CancellationToken token) {
        ++run->Waiting;
        const ScopeExit leave([run] {
            if (--run->Waiting == 0 && !run->Work->IsCompleted())
                run->Cancellation.Cancel();
        });
        co_return co_await WithCancellation(*run->Work, std::move(token));
    }

    std::shared_ptr<Run> _run;
};

} // namespace VEXO::inline Engine
