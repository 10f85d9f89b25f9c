#include "Core/Rest/Decorators.h"

#include "Core/DataBroker/DataBroker.h"
#include "Core/ServiceLocator.h"

namespace VEXO::Core::Rest {

Task<ResponseContext> HeadersDecorator::SendAsyncRequest(RequestContext context, CancellationToken token, Next next) {
    for (const auto& [name, value] : *_headers) {
        if (!context.RequestHeaders.try_emplace(name, value).second)
            throw ArgumentError("The request already has the header " + name + ".");
    }
    co_return co_await next(std::move(context), std::move(token));
}

Task<ResponseContext> QueueRequestsDecorator::SendAsyncRequest(RequestContext context, CancellationToken token,
                                                               Next next) {
    const CompletionSource<ResponseContext> completion;
    _queue.push_back({completion, std::move(context), std::move(token), std::move(next)});
    if (!_running)
        Drain().Forget();
    return completion.GetTask();
}

Task<> QueueRequestsDecorator::Drain() {
    _running = true;
    while (!_queue.empty()) {
        Entry entry = std::move(_queue.front());
        _queue.pop_front();
        try {
            entry.Completion.TrySetResult(co_await entry.Continuation(std::move(entry.Context), entry.Token));
        } catch (...) {
            entry.Completion.TrySetException(std::current_exception());
        }
    }
    _running = false;
}

DataBrokerDecorator::DataBrokerDecorator() : DataBrokerDecorator(ServiceLocator::GetShared<DataBroker>()) {}

Task<ResponseContext> DataBrokerDecorator::SendAsyncRequest(RequestContext context, CancellationToken token,
                                                            Next next) {
    const ResponseContext response = co_await next(std::move(context), token);
    if (response.IsSuccessful())
        co_await ProcessResponse(response, token);
    co_return response;
}

Task<> DataBrokerDecorator::ProcessResponse(const ResponseContext& response, const CancellationToken& token) const {
    std::int64_t timestamp = 0;
    std::vector<Json> resources;
    try {
        timestamp = FromJson<std::optional<std::int64_t>>(response.Body()["timestamp"]).value_or(0);
        resources = FromJson<std::vector<Json>>(response.Body()["resources"]);
    } catch (const JsonError&) {
        // The caller reads the same body, and makes a network error of it.
        return CompletedTask();
    }

    if (timestamp != 0 && !token.IsCancellationRequested())
        _dataBroker->SynchronizeTime(timestamp);
    return _dataBroker->ForwardData(std::move(resources), token);
}

bool UncertainOutcomeDecorator::IsUncertain(const ResponseContext& response) {
    if (const auto& error = response.Error(); error && error->Cause && IsCancellation(error->Cause))
        return false;
    try {
        // An envelope, even one of an error status, says what the server did.
        return !response.Body().IsObject() || !response.Body().Contains("result");
    } catch (const JsonError&) {
        return true;
    }
}

Task<ResponseContext> UncertainOutcomeDecorator::SendAsyncRequest(RequestContext context, CancellationToken token,
                                                                  Next next) {
    const bool isRead = context.HttpVerb == "GET";
    ResponseContext response = co_await next(std::move(context), token);
    if (!isRead && !token.IsCancellationRequested() && IsUncertain(response))
        _reload();
    co_return response;
}

} // namespace VEXO::Core::Rest
