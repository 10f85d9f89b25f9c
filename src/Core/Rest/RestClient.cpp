#include "Core/Rest/RestClient.h"

#include "Engine/Base/ScopeExit.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tasks/WorkerPool.h"

#include <cmath>

namespace VEXO::Core::Rest {

namespace {

/// Below this a reply is parsed where it is read: handing it to a worker and back would cost more than the parse.
constexpr std::size_t WorkerParseBytes = 16 * 1024;

/// From this size on a reply is parsed in slices on several workers, such as a large account's list of cards.
constexpr std::size_t SlicedParseBytes = 1024 * 1024;

/// The size of the slices in which such a reply is parsed.
constexpr std::size_t SliceBytes = 256 * 1024;

/// Once this much of a reply has arrived, its slices are parsed while the rest arrives. A shorter one arrives in too
/// little time for that to gain, and its slices would only be held beside the whole text.
constexpr std::size_t ReadAheadBytes = 4 * 1024 * 1024;

/// Freeing the tree of a large body takes about as long as parsing it, which the main thread must not wait for.
std::shared_ptr<const Json> Hold(Json body, std::size_t bytes) {
    if (bytes < WorkerParseBytes)
        return std::make_shared<const Json>(std::move(body));
    return {new Json(std::move(body)), [](const Json* tree) {
                if (!FrameLoop::IsMainThread()) {
                    delete tree;
                    return;
                }
                WorkerPool::Shared().RunAside([tree] { delete tree; });
            }};
}

/// Ends when the reply that arrived last has been read and handed on.
Task<>& LastReplyRead() {
    static Task<> read = CompletedTask();
    return read;
}

std::optional<RestError> ErrorOf(const HttpResponse& response) {
    if (response.IsSuccessful())
        return std::nullopt;
    if (response.Result == HttpResponse::Outcome::Canceled)
        return RestError{std::make_exception_ptr(OperationCanceled{})};
    return RestError{std::make_exception_ptr(WebRequestError(response.Error))};
}

} // namespace

ResponseContext::ResponseContext(HttpResponse response, std::optional<RestError> error,
                                 Rest::ErrorHandlingConfig errorHandling)
    : _response(RefOf(std::move(response))), _error(std::move(error)), _errorHandling(errorHandling) {}

ResponseContext ResponseContext::Sharing(Ref<const HttpResponse> response, std::optional<RestError> error,
                                         Rest::ErrorHandlingConfig errorHandling) {
    ResponseContext context({}, std::move(error), errorHandling);
    context._response = std::move(response);
    return context;
}

const Json& ResponseContext::Body() const {
    if (!_body)
        _body = Hold(Json::Parse(Data()), Data().size());
    return *_body;
}

Task<> ResponseContext::ParseOnWorker(std::shared_ptr<SlicedParser> slices) {
    if (_body || _response->Body.size() < WorkerParseBytes)
        co_return;
    // The worker shares the response, which nobody changes after it arrived.
    std::optional<Json> parsed = co_await RunOnWorker([response = _response, slices]() -> std::optional<Json> {
        if (response->Body.size() < SlicedParseBytes)
            return Json::TryParse(response->Body);
        // Its long lists stay text in the response, and their records are read from there.
        std::shared_ptr<const void> owner = response.Shared();
        try {
            return slices ? slices->Finish(response->Body, std::move(owner))
                          : ParseInSlices(response->Body, SliceBytes, std::move(owner));
        } catch (const JsonError&) {
            return std::nullopt;
        }
    });
    if (parsed)
        _body = Hold(std::move(*parsed), _response->Body.size());
}

RestRequest::RestRequest(Ref<RestClient> client, RequestContext context, CancellationToken token)
    : _client(std::move(client)), _requestContext(std::move(context)), _baseCancellationToken(std::move(token)) {}

RestRequest& RestRequest::WithCancellation(CancellationToken token) {
    _cancellationToken = std::move(token);
    return *this;
}

RestRequest& RestRequest::WithErrorHandling(ErrorHandlingConfig config) {
    _requestContext.ErrorHandlingConfig = config;
    return *this;
}

RestRequest& RestRequest::AsLookup() {
    _requestContext.IsLookup = true;
    return *this;
}

RestRequest& RestRequest::AsReport() {
    _requestContext.IsReport = true;
    return *this;
}

RestRequest& RestRequest::AsRead() {
    _requestContext.IsRead = true;
    return *this;
}

RestRequest& RestRequest::Aside() {
    _requestContext.IsAside = true;
    return *this;
}

RestRequest& RestRequest::WhenExchanged(std::function<void(HttpResponse::Outcome)> exchanged) {
    _requestContext.Exchanged = std::move(exchanged);
    return *this;
}

RestRequest& RestRequest::HoldingRecordsUntil(Task<> release, std::function<void(const ResponseContext&)> answered) {
    _requestContext.RecordsHeldUntil = std::move(release);
    _requestContext.Answered = std::move(answered);
    return *this;
}

Task<ResponseContext> RestRequest::Send() const {
    return _client->Execute(_requestContext, CancellationToken::Either(_baseCancellationToken, _cancellationToken));
}

RestClient::RestClient(std::string basePath, TimeSpan timeout, RestDecorators decorators)
    : AbstractDecoratedHandler(std::move(decorators)), BasePath(std::move(basePath)), _timeout(timeout) {}

RestRequest RestClient::GetAsync(const RestPath& path, CancellationToken token) {
    return Prepare("GET", path, {}, std::move(token));
}

RestRequest RestClient::DeleteAsync(const RestPath& path, CancellationToken token) {
    return Prepare("DELETE", path, {}, std::move(token));
}

RestRequest RestClient::PostAsync(const RestPath& path, Json value, CancellationToken token) {
    return Prepare("POST", path, std::move(value), std::move(token));
}

RestRequest RestClient::PutAsync(const RestPath& path, Json value, CancellationToken token) {
    return Prepare("PUT", path, std::move(value), std::move(token));
}

RestRequest RestClient::PatchAsync(const RestPath& path, Json value, CancellationToken token) {
    return Prepare("PATCH", path, std::move(value), std::move(token));
}

RestRequest RestClient::Prepare(std::string verb, const RestPath& path, Json value, CancellationToken token) {
    RequestContext context{.Path = BasePath + path.Text(),
                           .HttpVerb = std::move(verb),
                           .Value = std::move(value),
                           .Timeout = _timeout,
                           .IsPathSafe = path.IsSafe()};
    return {std::static_pointer_cast<RestClient>(shared_from_this()), std::move(context), std::move(token)};
}

/// A member coroutine, so that a client made for one request lives until it is answered.
Task<ResponseContext> RestClient::Execute(RequestContext context, CancellationToken token) {
    co_return co_await InvokeRecursive(std::move(context), std::move(token));
}

Task<ResponseContext> RestClient::SendAsyncRequest(RequestContext context, CancellationToken token) {
    if (!context.IsPathSafe) {
        const RestError error{std::make_exception_ptr(UnsafePathError("The path of the request is not safe."))};
        ResponseContext refusal({}, error, context.ErrorHandlingConfig);
        if (context.Answered)
            context.Answered(refusal);
        co_return refusal;
    }

    HttpRequest request{.Method = context.HttpVerb,
                        .Url = context.Path,
                        .Headers = context.RequestHeaders,
                        .ContentType = "application/json",
                        .Timeout = TimeSpan::FromSeconds(std::trunc(context.Timeout.TotalSeconds())),
                        .IsAside = context.IsAside};
    if (context.Value.HasValue())
        request.Body = context.Value.Dump();
    // A large reply is read as it arrives, and its slices are parsed on workers meanwhile, from the reply's own room.
    const auto slices = std::make_shared<SlicedParser>(SliceBytes, /*keepsText=*/true);
    request.OnArrived = [slices](std::string_view body, const std::shared_ptr<const void>& keeper) {
        if (body.empty() || body.size() >= ReadAheadBytes)
            slices->Read(body, keeper);
    };

    Ref<const HttpResponse> response = co_await Http::SendShared(std::move(request), std::move(token));
    if (context.Exchanged)
        context.Exchanged(response->Result);
    auto error = ErrorOf(*response);
    ResponseContext answer =
        ResponseContext::Sharing(std::move(response), std::move(error), context.ErrorHandlingConfig);
    // Replies are handed on in the order of their arrival, which is the order in which the server gave them: a large
    // one read on a worker must not be overtaken by a small one that came after it, whose records are newer.
    const CompletionSource<> read;
    Task<> earlier = std::exchange(LastReplyRead(), read.GetTask());
    const ScopeExit handedOn([read] { read.TrySetResult(); });
    co_await answer.ParseOnWorker(slices);
    if (!earlier.IsCompleted()) {
        co_await earlier;
        // The earlier reply goes on from there, and hands its records on before this one does: its caller runs on
        // within this call, and this one after the events waiting now. Waiting for a frame instead would let the
        // replies of many requests in flight out one a frame.
        co_await AfterWaitingEvents();
    }
    if (context.Answered)
        context.Answered(answer);
    co_return answer;
}

} // namespace VEXO::Core::Rest
