#include "Core/Rest/Decorators.h"

#include "Core/DataBroker/DataBroker.h"
#include "Core/ServiceLocator.h"
#include "Engine/Tasks/Waits.h"

namespace VEXO::Core::Rest {

namespace {

/// The path of a full address, without its scheme, host or query: "http://host:1/agent/submit/a?x=1" gives
/// "/agent/submit/a".
std::string PathOf(std::string_view address) {
    if (const auto scheme = address.find("://"); scheme != std::string_view::npos) {
        const auto path = address.find('/', scheme + 3);
        address = path == std::string_view::npos ? std::string_view("/") : address.substr(path);
    }
    return std::string(address.substr(0, address.find('?')));
}

} // namespace

Task<ResponseContext> HeadersDecorator::SendAsyncRequest(RequestContext context, CancellationToken token, Next next) {
    for (const auto& [name, value] : *_headers) {
        if (!context.RequestHeaders.try_emplace(name, value).second)
            throw ArgumentError("The request already has the header " + name + ".");
    }
    co_return co_await next(std::move(context), std::move(token));
}

Task<ResponseContext> SessionDecorator::SendAsyncRequest(RequestContext context, CancellationToken token, Next next) {
    const std::string* sent = context.RequestHeaders.TryGet(_authorizationHeader);
    const std::optional<std::string> session = sent ? std::optional(*sent) : std::nullopt;
    ResponseContext response = co_await next(std::move(context), std::move(token));
    if (response.StatusCode() != UnauthorizedStatus)
        co_return response;
    const std::string* current = _headers->TryGet(_authorizationHeader);
    if (session && current && *current == *session)
        co_return response;
    co_return ResponseContext(response.Raw(), RestError{std::make_exception_ptr(OperationCanceled{})},
                              response.ErrorHandlingConfig());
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
        const bool isLookup = entry.Context.IsLookup;
        const CompletionSource<HttpResponse::Outcome> exchanged;
        const CompletionSource<> heard;
        if (isLookup) {
            entry.Context.Exchanged = [exchanged,
                                       told = std::move(entry.Context.Exchanged)](HttpResponse::Outcome outcome) {
                if (told)
                    told(outcome);
                exchanged.TrySetResult(outcome);
            };
        }
        Pass(std::move(entry), exchanged, heard).Forget();
        if (co_await exchanged.GetTask() != HttpResponse::Outcome::TimedOut)
            continue;
        // Those waiting now, and not what the caller sends as it hears of the time-out, which goes out. A change's
        // caller hears first: its lost answer decides how the player is told of those that failed with it.
        std::deque<Entry> waiting = std::exchange(_queue, {});
        if (!isLookup)
            co_await heard.GetTask();
        FailUnsent(std::move(waiting));
    }
    _running = false;
}

Task<> QueueRequestsDecorator::Pass(Entry entry, CompletionSource<HttpResponse::Outcome> exchanged,
                                    CompletionSource<> heard) {
    auto outcome = HttpResponse::Outcome::Failed;
    try {
        const ResponseContext response = co_await entry.Continuation(std::move(entry.Context), entry.Token);
        outcome = response.Raw().Result;
        if (outcome == HttpResponse::Outcome::TimedOut)
            exchanged.TrySetResult(outcome);
        entry.Completion.TrySetResult(response);
    } catch (...) {
        entry.Completion.TrySetException(std::current_exception());
    }
    exchanged.TrySetResult(outcome);
    heard.TrySetResult();
}

void QueueRequestsDecorator::FailUnsent(std::deque<Entry> waiting) {
    for (Entry& entry : waiting) {
        // One whose caller gave up meanwhile ends as it would have at its turn.
        entry.Completion.TrySetResult(
            entry.Token.IsCancellationRequested()
                ? ResponseContext({.Result = HttpResponse::Outcome::Canceled, .Error = "Request canceled"},
                                  RestError{std::make_exception_ptr(OperationCanceled{})},
                                  entry.Context.ErrorHandlingConfig)
                : ResponseContext({.Result = HttpResponse::Outcome::TimedOut, .Error = UnsentError},
                                  RestError{std::make_exception_ptr(WebRequestError(UnsentError))},
                                  entry.Context.ErrorHandlingConfig));
    }
}

DataBrokerDecorator::DataBrokerDecorator() : DataBrokerDecorator(ServiceLocator::GetShared<DataBroker>()) {}

Task<ResponseContext> DataBrokerDecorator::SendAsyncRequest(RequestContext context, CancellationToken token,
                                                            Next next) {
    Task<> release = context.RecordsHeldUntil;
    const ResponseContext response = co_await next(std::move(context), token);
    if (response.IsSuccessful())
        co_await ProcessResponse(response, token, release);
    // A reply without records, a refusal among them, is held as long as one with records.
    if (!release.IsCompleted()) {
        try {
            co_await WithCancellation(std::move(release), token);
        } catch (...) {
            // Nobody took the reply: its failure is not told.
            co_return ResponseContext({.Result = HttpResponse::Outcome::Canceled, .Error = "Request canceled"},
                                      RestError{std::make_exception_ptr(OperationCanceled{})},
                                      response.ErrorHandlingConfig());
        }
    }
    co_return response;
}

Task<> DataBrokerDecorator::ProcessResponse(const ResponseContext& response, const CancellationToken& token,
                                            Task<> release) const {
    std::int64_t timestamp = 0;
    std::vector<Json> resources;
    try {
        timestamp = FromJson<std::optional<std::int64_t>>(response.Body()["timestamp"]).value_or(0);
        resources = FromJson<std::vector<Json>>(response.Body()["resources"]);
    } catch (const JsonError&) {
        // The caller reads the same body, and makes a network error of it.
        return CompletedTask();
    }

    // A cancelled request is dropped like its records, clock and all: after a logout, the reply of the ended session
    // must not make the fresh clock look known again.
    if (timestamp != 0 && !token.IsCancellationRequested())
        _dataBroker->SynchronizeTime(timestamp);
    return _dataBroker->ForwardData(std::move(resources), token, std::move(release));
}

bool UncertainOutcomeDecorator::IsUncertain(const ResponseContext& response) {
    if (const auto& error = response.Error(); error && error->Cause && IsCancellation(error->Cause))
        return false;
    if (response.Raw().IsUnsent)
        return false;
    try {
        // An envelope, even one of an error status, says what the server did.
        return !response.Body().IsObject() || !response.Body().Contains("result");
    } catch (const JsonError&) {
        return true;
    }
}

/// Shared with the running reloads, which may outlive the decorator by a frame.
struct UncertainOutcomeDecorator::Reloading {
    Reload Run;
    std::vector<TimeSpan> Backoff;
    std::vector<TimeSpan> Settles;
    bool IsRunning = false;
    bool IsWanted = false;
    /// The next of the late reloads, which are owed once the server has had time to carry out what it got late; past
    /// the last, none is owed.
    std::size_t NextLate = Settles.size();
    /// Ends the wait before the next try.
    std::optional<CancellationSource> Wait;
    /// Ends the wait before the late reload, when a new outcome is unknown.
    std::optional<CancellationSource> Settling;
    CancellationSource Life;
};

UncertainOutcomeDecorator::UncertainOutcomeDecorator(Reload reload, std::vector<TimeSpan> backoff,
                                                     std::vector<TimeSpan> settles)
    : _reloading(std::make_shared<Reloading>(std::move(reload), std::move(backoff), std::move(settles))) {
    if (_reloading->Backoff.empty())
        throw ArgumentError("A reload needs at least one wait before it is tried again.");
}

UncertainOutcomeDecorator::~UncertainOutcomeDecorator() {
    _reloading->Life.Cancel();
}

std::vector<TimeSpan> UncertainOutcomeDecorator::DefaultBackoff() {
    return {1_s, 2_s, 4_s, 8_s, 16_s, 30_s};
}

std::vector<TimeSpan> UncertainOutcomeDecorator::DefaultSettles() {
    return {10_s, 30_s};
}

bool UncertainOutcomeDecorator::IsSettled() const {
    return !_reloading->IsRunning;
}

Task<ResponseContext> UncertainOutcomeDecorator::SendAsyncRequest(RequestContext context, CancellationToken token,
                                                                  Next next) {
    const bool isRead = context.HttpVerb == "GET" || context.IsLookup || context.IsReport || context.IsRead;
    const std::string verb = context.HttpVerb;
    const std::string address = context.Path;
    const bool wasCanceledBeforeSending = token.IsCancellationRequested();
    ResponseContext response = co_await next(std::move(context), token);
    Reloading& reloading = *_reloading;
    // Cancelled on its way, as by a caller that waits less long than the client does, a change may still have been
    // carried out. At a logout the authorization is gone already, and the reload finds nothing to do.
    const bool isCanceledOnItsWay = !wasCanceledBeforeSending && token.IsCancellationRequested();
    if (!isRead && !wasCanceledBeforeSending && (isCanceledOnItsWay || IsUncertain(response))) {
        response.SetUncertainChange(verb + " " + PathOf(address));
        reloading.IsWanted = true;
        reloading.NextLate = 0;
        if (reloading.Settling)
            reloading.Settling->Cancel();
        if (!reloading.IsRunning)
            RunReloads(_reloading).Forget();
    } else if (response.IsSuccessful() && reloading.Wait) {
        reloading.Wait->Cancel();
    }
    co_return response;
}

Task<> UncertainOutcomeDecorator::RunReloads(std::shared_ptr<Reloading> reloading) {
    reloading->IsRunning = true;
    std::size_t failures = 0;
    while (!reloading->Life.IsCancellationRequested()) {
        if (!reloading->IsWanted) {
            if (reloading->NextLate >= reloading->Settles.size())
                break;
            const TimeSpan settle = reloading->Settles[reloading->NextLate++];
            reloading->Settling.emplace();
            try {
                co_await Delay(settle,
                               CancellationToken::Either(reloading->Settling->Token(), reloading->Life.Token()));
            } catch (const OperationCanceled&) {
                // A new unknown outcome wants a reload now, and a late one after it; or the end.
            }
            reloading->Settling.reset();
            reloading->IsWanted = true;
            continue;
        }
        reloading->IsWanted = false;
        bool isDone = false;
        try {
            isDone = co_await reloading->Run();
        } catch (const std::exception&) {
            isDone = false;
        }
        if (isDone) {
            failures = 0;
            continue;
        }
        reloading->IsWanted = true;
        const TimeSpan wait = reloading->Backoff[std::min(failures++, reloading->Backoff.size() - 1)];
        reloading->Wait.emplace();
        try {
            co_await Delay(wait, CancellationToken::Either(reloading->Wait->Token(), reloading->Life.Token()));
        } catch (const OperationCanceled&) {
            // Woken early, by a healthy answer or by the end.
        }
        reloading->Wait.reset();
    }
    reloading->IsRunning = false;
}

} // namespace VEXO::Core::Rest
