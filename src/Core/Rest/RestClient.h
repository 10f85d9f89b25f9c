#pragma once

#include "Core/Rest/RestPath.h"
#include "Core/Serializer/Serializer.h"
#include "Core/Utils/DecoratedHandler.h"
#include "Engine/Json/SlicedParse.h"
#include "Engine/Net/Http.h"

namespace VEXO::Core::Rest {

/// Which failures of a request the central error handler keeps from the user.
struct ErrorHandlingConfig {
    bool SuppressNetworkErrors = false;
    bool SuppressServerErrors = false;

    static constexpr ErrorHandlingConfig Default() { return {}; }
    static constexpr ErrorHandlingConfig SuppressServer() { return {.SuppressServerErrors = true}; }
    static constexpr ErrorHandlingConfig SuppressAll() { return {true, true}; }

    bool operator==(const ErrorHandlingConfig&) const = default;
};

/// No connection, a time-out, or a status of 400 or more.
struct WebRequestError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The request was not sent, because its path is not safe.
struct UnsafePathError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct RestError {
    /// A `WebRequestError`, an `UnsafePathError` or `OperationCanceled`.
    std::exception_ptr Cause;
};

class ResponseContext;

/// A request on its way down the decorators.
struct RequestContext {
    /// The full address.
    std::string Path;
    std::string HttpVerb;
    /// The body; there is none while it is missing.
    Json Value;
    TimeSpan Timeout;
    Rest::ErrorHandlingConfig ErrorHandlingConfig;
    HttpHeaders RequestHeaders;
    bool IsPathSafe = true;
    /// The reply's records are read as soon as it arrives, and reach the stores only once this has ended; the reply,
    /// a failure or a refusal included, is handed on only then too, so that it is told by the step that takes it, and
    /// not told at all without one.
    Task<> RecordsHeldUntil = CompletedTask();
    /// Told of the reply as soon as it has arrived and been read, before any decorator has handled it: a request sent
    /// ahead of its step hears there how it went, while its records still wait for `RecordsHeldUntil`.
    std::function<void(const ResponseContext&)> Answered;
    /// A request that changes nothing on the server, and whose reply only its caller reads: a queue lets the next
    /// request go as soon as this one's reply has arrived, while it is still read and handed on.
    bool IsLookup = false;
    /// A change that only tells the server what the player has been shown, such as a guide's start: nothing the
    /// player sees hangs on what came of it, so a lost answer leaves nothing to find out.
    bool IsReport = false;
    /// A request that changes nothing on the server though its verb is not GET, for the body that it carries, such as
    /// a page of the inbox or a preview of proceeds: a lost answer leaves nothing to find out. Unlike a lookup, it
    /// keeps the queue until its reply has been handed on.
    bool IsRead = false;
    /// See `HttpRequest::IsAside`.
    bool IsAside = false;
    /// Told as soon as the exchange has ended, and how, its reply in or not, before the reply is read: a queue, or a
    /// caller that has the next request go meanwhile. Not told of a request that never reached the network.
    std::function<void(HttpResponse::Outcome)> Exchanged;
};

/// The outcome of an exchange, whatever the network or the server did.
class ResponseContext {
public:
    ResponseContext(HttpResponse response, std::optional<RestError> error, Rest::ErrorHandlingConfig errorHandling);
    /// For a response that others share, such as the keepers of its body's room.
    static ResponseContext Sharing(Ref<const HttpResponse> response, std::optional<RestError> error,
                                   Rest::ErrorHandlingConfig errorHandling);

    /// 0 when no response arrived.
    int StatusCode() const { return _response->Status; }
    /// The body's text, also that of an error response.
    const std::string& Data() const { return _response->Body; }
    const HttpResponse& Raw() const { return *_response; }
    const std::optional<RestError>& Error() const { return _error; }
    Rest::ErrorHandlingConfig ErrorHandlingConfig() const { return _errorHandling; }

    /// 304 is a success too.
    bool IsSuccessful() const { return !_error && _response->IsSuccessful(); }

    /// Of a change that went out and whose answer does not say what came of it: its verb and path, such as
    /// "POST /agent/submit/65e1". Empty for any other exchange.
    const std::string& UncertainChange() const { return _uncertainChange; }
    void SetUncertainChange(std::string change) { _uncertainChange = std::move(change); }

    /// The body, which is parsed only once. Throws `JsonError`.
    const Json& Body() const;
    /// Parses a large body on a worker, so that `Body` has only to hand it over, finishing what `slices` read of it as
    /// it arrived. A body that is not JSON is left to `Body`, which throws as before.
    Task<> ParseOnWorker(std::shared_ptr<SlicedParser> slices = nullptr);

    /// Throws `SerializerException` for an empty body or null, and `JsonError` for one that does not fit.
    template <class T>
    Ref<T> GetResponseAs() const {
        if (const Ref<T> value = Serializer::Convert<T>(Body()))
            return value;
        throw SerializerException("Could not deserialize response into " + NameOf(typeid(T)));
    }

private:
    Ref<const HttpResponse> _response;
    std::optional<RestError> _error;
    Rest::ErrorHandlingConfig _errorHandling;
    std::string _uncertainChange;
    /// Shared by the copies, so that the last one frees it: a large body on a worker, as it was parsed there.
    mutable std::shared_ptr<const Json> _body;
};

using RestDecorator = IAsyncDecorator<RequestContext, ResponseContext>;
using RestDecorators = std::vector<Ref<RestDecorator>>;

class RestClient;

/// A prepared request. It owns its body, and nothing goes out before `Send`.
class [[nodiscard]] RestRequest {
public:
    RestRequest(Ref<RestClient> client, RequestContext context, CancellationToken token);

    /// A second token, besides the one it was prepared with.
    RestRequest& WithCancellation(CancellationToken token);
    RestRequest& WithErrorHandling(ErrorHandlingConfig config);
    /// For a request sent ahead of the moment its records may be applied: see `RequestContext::RecordsHeldUntil` and
    /// `RequestContext::Answered`.
    RestRequest& HoldingRecordsUntil(Task<> release, std::function<void(const ResponseContext&)> answered = {});
    /// See `RequestContext::IsLookup`.
    RestRequest& AsLookup();
    /// See `RequestContext::IsReport`.
    RestRequest& AsReport();
    /// See `RequestContext::IsRead`.
    RestRequest& AsRead();
    /// See `HttpRequest::IsAside`.
    RestRequest& Aside();
    /// See `RequestContext::Exchanged`.
    RestRequest& WhenExchanged(std::function<void(HttpResponse::Outcome)> exchanged);

    /// Fails only when a decorator does.
    Task<ResponseContext> Send() const;

    const RequestContext& Context() const { return _requestContext; }

private:
    Ref<RestClient> _client;
    RequestContext _requestContext;
    CancellationToken _baseCancellationToken;
    CancellationToken _cancellationToken;
};

/// Runs requests through its decorators and then makes one HTTP exchange. Create it with `MakeRef`.
class RestClient final : public AbstractDecoratedHandler<RequestContext, ResponseContext> {
public:
    RestClient(std::string basePath, TimeSpan timeout, RestDecorators decorators = {});

    RestRequest GetAsync(const RestPath& path, CancellationToken token = {});
    RestRequest DeleteAsync(const RestPath& path, CancellationToken token = {});
    RestRequest PostAsync(const RestPath& path, Json value, CancellationToken token = {});
    RestRequest PutAsync(const RestPath& path, Json value, CancellationToken token = {});
    RestRequest PatchAsync(const RestPath& path, Json value, CancellationToken token = {});

    /// The prefix of the requests that are prepared from now on.
    std::string BasePath;

private:
    friend class RestRequest;

    RestRequest Prepare(std::string verb, const RestPath& path, Json value, CancellationToken token);
    Task<ResponseContext> Execute(RequestContext context, CancellationToken token);
    Task<ResponseContext> SendAsyncRequest(RequestContext context, CancellationToken token) override;

    TimeSpan _timeout;
};

} // namespace VEXO::Core::Rest
