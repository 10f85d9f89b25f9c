#pragma once

#include "Core/Rest/RestClient.h"

#include <deque>

namespace VEXO::Core {
class DataBroker;
}

namespace VEXO::Core::Rest {

/// Adds the headers as they are at the moment when the request passes.
class HeadersDecorator final : public RestDecorator {
public:
    explicit HeadersDecorator(Ref<const HttpHeaders> headers) : _headers(std::move(headers)) {}

    Task<ResponseContext> SendAsyncRequest(RequestContext context, CancellationToken token, Next next) override;

private:
    Ref<const HttpHeaders> _headers;
};

/// Keeps a refusal of authorization to the session that it concerns. A request that went out with no session, or
/// under one that has ended by the time it is refused, is answered as if the end of its session had cancelled it: its
/// caller fails quietly, and the session that holds now goes on. Follows the decorator that adds `headers`.
class SessionDecorator final : public RestDecorator {
public:
    static constexpr int UnauthorizedStatus = 401;

    SessionDecorator(Ref<const HttpHeaders> headers, std::string authorizationHeader)
        : _headers(std::move(headers)), _authorizationHeader(std::move(authorizationHeader)) {}

    Task<ResponseContext> SendAsyncRequest(RequestContext context, CancellationToken token, Next next) override;

private:
    Ref<const HttpHeaders> _headers;
    std::string _authorizationHeader;
};

/// Lets one request at a time through the rest of the chain, in the order of sending. A failure or a cancellation
/// concerns only its own request, but for one: a request that the server leaves unanswered until its time-out fails
/// every request waiting behind it at that moment, at once and unsent, as timed out too. Each of those would otherwise
/// wait for its own time-out in turn, and a screen that sent several would hold the user for their sum; a request sent
/// afterwards goes out as usual. The next goes once a request has come back through the chain, or, after a lookup
/// (`RequestContext::IsLookup`), once its reply has arrived: the server still has one request at a time.
class QueueRequestsDecorator final : public RestDecorator, public Lifetime {
public:
    /// The error of a request failed for the time-out of the one before it.
    static constexpr const char* UnsentError =
        "Request timeout: not sent, as the server left the one before unanswered";

    Task<ResponseContext> SendAsyncRequest(RequestContext context, CancellationToken token, Next next) override;

private:
    struct Entry {
        CompletionSource<ResponseContext> Completion;
        RequestContext Context;
        CancellationToken Token;
        Next Continuation;
    };

    Task<> Drain();
    /// Takes the request through the rest of the chain; `exchanged` ends by then at the latest, with how the exchange
    /// ended, and before the caller hears of a time-out; `heard` ends once the caller has.
    static Task<> Pass(Entry entry, CompletionSource<HttpResponse::Outcome> exchanged, CompletionSource<> heard);
    /// Fails the requests that waited behind one that timed out.
    static void FailUnsent(std::deque<Entry> waiting);

    std::deque<Entry> _queue;
    bool _running = false;
};

/// Hands a reply's clock and resource records to the data broker, so that the stores are up to date by the time the
/// caller sees the reply, even one that refuses the request.
class DataBrokerDecorator final : public RestDecorator {
public:
    /// Uses the registered broker.
    DataBrokerDecorator();
    explicit DataBrokerDecorator(Ref<DataBroker> dataBroker) : _dataBroker(std::move(dataBroker)) {}

    Task<ResponseContext> SendAsyncRequest(RequestContext context, CancellationToken token, Next next) override;

private:
    Task<> ProcessResponse(const ResponseContext& response, const CancellationToken& token, Task<> release) const;

    Ref<DataBroker> _dataBroker;
};

/// Calls `reload` after a request that may have changed something on the server but whose outcome the client cannot
/// know: no answer, a time-out, an error that no envelope explains, a reply that is not JSON, or a cancellation on its
/// way. A read (a GET, or a lookup by another verb), a report, a refusal, a request cancelled before it went out and
/// one that never reached the server (`HttpResponse::IsUnsent`) leave nothing to reload.
///
/// A reload that fails is tried again, after each of `backoff` in turn and then after its last, until one succeeds;
/// any successful answer meanwhile shows that the server is back, and brings the next try forward. Uncertain outcomes
/// that come while a reload runs are covered by one more reload after it.
///
/// A server may still carry out a request after the client gave up waiting for it, and so after the reload. Once the
/// reloads have succeeded, one more follows after each of `settles` in turn, so that the client comes to hold what the
/// server did as late as their sum after the last reload, without the player doing anything.
class UncertainOutcomeDecorator final : public RestDecorator {
public:
    /// `reload` tells whether the client now holds what the server holds, or has nothing to reload.
    using Reload = std::function<Task<bool>()>;

    explicit UncertainOutcomeDecorator(Reload reload, std::vector<TimeSpan> backoff = DefaultBackoff(),
                                       std::vector<TimeSpan> settles = DefaultSettles());
    ~UncertainOutcomeDecorator() override;

    Task<ResponseContext> SendAsyncRequest(RequestContext context, CancellationToken token, Next next) override;

    /// No reload runs or is owed: whatever the server did of the requests whose outcome was unknown, the client holds
    /// it now, or will never hear of it by a reload. Asked after such a request's answer, it is false until then.
    bool IsSettled() const;

    static bool IsUncertain(const ResponseContext& response);
    static std::vector<TimeSpan> DefaultBackoff();
    /// 10 s after the last reload, and 30 s after that: by then a server that got a request late has had longer for it
    /// than the client waits for an answer.
    static std::vector<TimeSpan> DefaultSettles();

private:
    struct Reloading;

    static Task<> RunReloads(std::shared_ptr<Reloading> reloading);

    std::shared_ptr<Reloading> _reloading;
};

} // namespace VEXO::Core::Rest
