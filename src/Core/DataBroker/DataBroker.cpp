/*
 * Sorts incoming JSON records by resource and hands them to the handlers registered for it, batch
 * after batch. `ForwardData` queues a batch behind the former one of each resource it touches, and
 * starts `ProcessResources` for every handler. Each of these prepares a value and returns a
 * `Flush` that consumes it, or null for nothing to do. The flushes run together once all are
 * ready, and only then may the next batch in those queues go on.
 */
#include "Core/DataBroker/DataBroker.h"

#include "Core/Logger/Loggers.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tasks/WorkerPool.h"

#include <algorithm>

namespace VEXO::Core {

namespace {

std::shared_ptr<void> Apply(std::shared_ptr<void> value, const Shape& type, const std::vector<Json>& records) {
    // Records are applied in order to the same value, so a later one builds on the earlier ones.
    for (const Json& record : records)
        ResourceSerializer::Apply(value.get(), type, record);
    return value;
}

/// False when the session ended first. A release that failed has told its failure elsewhere, and releases all the
/// same: what its handlers lack makes them skip their records.
Task<bool> IsReleased(Task<> release, CancellationToken token) {
    try {
        co_await WithCancellation(std::move(release), token);
    } catch (const OperationCanceled&) {
        co_return false;
    } catch (const std::exception&) {
    }
    co_return !token.IsCancellationRequested();
}

void WarnSkipped(const std::exception& error) {
    Loggers::BackendLogger.LogWarning(
        std::string("[DataBroker] Error during resource processing - skipping resource [error=") + error.what() + "]");
}

} // namespace

void DataBroker::AddResourceHandler(const ResourceName& resourceName, ResourceHandler handler) {
    // The first handler also creates the queue, and `ForwardData` drops records of resources that
    // have none.
    _queues[resourceName.Text].Handlers.push_back(RefOf(std::move(handler)));
}

void DataBroker::SynchronizeTime(std::int64_t timestamp) const {
    if (_timestampListener)
        _timestampListener(timestamp);
}

Task<> DataBroker::ForwardData(std::vector<Json> records, CancellationToken token, Task<> release) {
    OrderedMap<std::string, std::vector<Json>> batch;
    for (Json& record : records) {
        if (const std::string name = record.Get("resource").ToString(); _queues.contains(name))
            batch[name].push_back(std::move(record));
    }

    // The batch takes its place in every queue before any handler runs, so two batches cannot wait for each other.
    const CompletionSource<> released;
    std::vector<Task<>> predecessors;
    for (const auto& [name, group] : batch)
        predecessors.push_back(std::exchange(_queues.at(name).Released, released.GetTask()));

    std::vector<Task<Flush>> results;
    auto turn = predecessors.begin();
    for (auto& [name, group] : batch) {
        // The last handler takes the records themselves, so that whoever ends with them frees them.
        const std::vector handlers = _queues.at(name).Handlers;
        for (std::size_t index = 0; index < handlers.size(); ++index) {
            results.push_back(ProcessResources(handlers[index], index + 1 < handlers.size() ? group : std::move(group),
                                               *turn, token, release));
        }
        ++turn;
    }

    std::exception_ptr failure;
    const std::vector<Flush> flushes = co_await WhenAll(std::move(results));
    try {
        // The flushes run without a wait between them, so that the batch shows as a whole. The
        // token is read before each, as an earlier one may have ended the session.
        for (const Flush& flush : flushes) {
            if (flush && !token.IsCancellationRequested())
                flush();
        }
    } catch (...) {
        // The remaining flushes are skipped, but the exception is held back until the queues are
        // released.
        failure = std::current_exception();
        Loggers::BackendLogger.LogException(failure);
    }
    // Needed after a failure too: later batches in these queues would otherwise wait for ever.
    released.TrySetResult();
    if (failure)
        std::rethrow_exception(failure);
}

Task<DataBroker::Flush> DataBroker::ProcessResources(Ref<ResourceHandler> handler, std::vector<Json> records,
                                                     Task<> turn, CancellationToken token, Task<> release) {
    // After this the former batches of the resource are consumed, so `Get` returns a value that
    // includes them.
    co_await turn;
    if (token.IsCancellationRequested())
        co_return nullptr;

    const bool isReplaced = std::ranges::any_of(records, ResourceSerializer::ReplacesWholeValue);
    // With no `Process` to await, patches can be applied inside the flush itself.
    if (!isReplaced && !handler->Process) {
        if (!co_await IsReleased(std::move(release), token))
            co_return nullptr;
        // Patching at the last moment cannot overwrite what a reducer has changed meanwhile.
        co_return [handler, records] {
            Value value;
            try {
                value = Apply(handler->Get(), *handler->Type, records);
            } catch (const std::exception& error) {
                return WarnSkipped(error);
            }
            handler->Consume(value);
        };
    }

    try {
        Value value;
        Value ahead;
        if (isReplaced) {
            // Whatever precedes the first replacing record would be lost with the old value. Of
            // patch, replace, patch the last two remain, and they are applied to a fresh value
            // from `Create`.
            records.erase(records.begin(), std::ranges::find_if(records, ResourceSerializer::ReplacesWholeValue));
            // The records are freed on the worker too, unless another handler still reads them.
            value = co_await RunOnWorker(
                [create = handler->Create, type = handler->Type, records = std::move(records)]() mutable {
                    auto applied = Apply(create(), *type, records);
                    records = {};
                    return applied;
                });
            // While the release is still pending, the handler can begin work on the new value.
            // Otherwise `ahead` stays empty, and `Process` has to cope with that.
            if (handler->Ahead && !release.IsCompleted() && !token.IsCancellationRequested())
                ahead = handler->Ahead(value);
            if (!co_await IsReleased(std::move(release), token))
                co_return nullptr;
        } else {
            if (!co_await IsReleased(std::move(release), token))
                co_return nullptr;
            // Patches need the current value, so they wait for the release before `Get` is called;
            // a replacement could be built ahead of it.
            value = Apply(handler->Get(), *handler->Type, records);
        }
        if (handler->Process && !token.IsCancellationRequested())
            value = co_await WithCancellation(handler->Process(value, ahead), token);
        // Consuming is left to `ForwardData`, so that no handler shows its value before the others
        // of the batch are ready.
        co_return [handler, value] { handler->Consume(value); };
    } catch (const std::exception& error) {
        // A failure costs this handler its records and no more: the null below is skipped among
        // the flushes.
        WarnSkipped(error);
    } catch (const OperationCanceled&) {
    }
    co_return nullptr;
}

} // namespace VEXO::Core
