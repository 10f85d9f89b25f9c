/*
 * Turns raw replies into an `ApiResult`, reports failures, and finds out whether a change of
 * unknown outcome took place. `MapResponse` awaits the reply, `ReadOutcome` sorts it into success,
 * server refusal or network error, and `ProcessError` offers an error to the caller's interceptor
 * before the central handler. For a doubtful change, the `FindOutWhetherCarriedOut` functions
 * claim the notice, wait for the reloads and tell the notice what they found. The services for
 * uncertain outcomes are optional, and their absence is checked before each use.
 */
#include "Game/Rest/Api.h"

#include "Core/Rest/Decorators.h"
#include "Engine/Tasks/Waits.h"

namespace VEXO::Game {

namespace {

using Core::Rest::ResponseContext;
using Decoder = Ref<Server::BaseResponse> (*)(const ResponseContext&);

// The server answered and said no, so the reply stays in the result beside the error. `Failed`
// below leaves the data null, even when an envelope was read.
ApiResult<> Refused(Ref<Server::BaseResponse> reply, ErrorHandlingConfig config) {
    return {false, reply, RefOf(ApiError::From(ApiErrorType::Server, reply.Get(), nullptr, config))};
}

ApiResult<> Failed(const Server::BaseResponse* envelope, std::exception_ptr cause, ErrorHandlingConfig config) {
    return {false, nullptr, RefOf(ApiError::From(ApiErrorType::Network, envelope, std::move(cause), config))};
}

// An exception pointer shows its type only when rethrown. `cause` must not be null, since
// rethrowing a null one is undefined; the caller tests that first.
bool IsUnsafePath(const std::exception_ptr& cause) {
    try {
        std::rethrow_exception(cause);
    } catch (const Core::Rest::UnsafePathError&) {
        return true;
    } catch (...) {
        return false;
    }
}

/// An error status may come with anything, from our envelope to a proxy's web page.
Ref<Server::BaseResponse> TryReadEnvelope(const ResponseContext& response) {
    try {
        return FromJson<Ref<Server::BaseResponse>>(response.Body());
    } catch (const JsonError&) {
        return nullptr;
    }
}

ApiResult<> ReadReply(const ResponseContext& response, Decoder decode) {
    const ErrorHandlingConfig config = response.ErrorHandlingConfig();
    try {
        const auto reply = decode(response);
        return reply->Result ? ApiResult<>{true, reply} : Refused(reply, config);
    } catch (const std::exception&) {
        // Any reply that cannot be read, broken JSON too, is a network error that the user is told of, so that a
        // garbled answer can neither fail the caller's task nor pass unseen.
        return Failed(nullptr, std::current_exception(), config);
    }
}

ApiResult<> ReadOutcome(const ResponseContext& response, Decoder decode) {
    if (response.IsSuccessful())
        return ReadReply(response, decode);

    const auto cause = response.Error() ? response.Error()->Cause : nullptr;
    if (cause && IsUnsafePath(cause)) {
        // Nothing is wrong with the connection, so this must not look like a network error.
        const std::string refusal = Json{{"reason", ApiError::UnsafePathReason}}.Dump();
        // The refusal runs through the caller's own decoder, so that its data has the response
        // type that the caller expects, just as with a reply from the server.
        return ReadReply({{.Body = refusal}, std::nullopt, response.ErrorHandlingConfig()}, decode);
    }
    return Failed(TryReadEnvelope(response).Get(), cause, response.ErrorHandlingConfig());
}

} // namespace

ApiError ApiError::From(ApiErrorType type, const Server::BaseResponse* response, std::exception_ptr cause,
                        ErrorHandlingConfig handlingConfig) {
    ApiError error{.Type = type, .Cause = cause, .HandlingConfig = handlingConfig};
    if (cause)
        error.Message = MessageOf(cause);
    if (response) {
        error.Reason = response->Reason;
        error.Extra = response->Extra;
        // The envelope's message wins over the one from the cause, which stays when the envelope
        // has none. With neither, the message is left as it was created.
        error.Message = response->Message.value_or(error.Message);
        error.Code = response->Code();
        error.ThirdPartyCode = response->ThirdPartyCode();
        error.Hash = response->Hash;
    }
    return error;
}

ApiError ApiError::WithHandlingConfig(ErrorHandlingConfig handlingConfig) const {
    ApiError copy = *this;
    copy.HandlingConfig = handlingConfig;
    return copy;
}

// True only for a network error with no sign of an answer. A time-out with code 0 and an empty
// reason may have been carried out; the same error with a reason in its envelope was answered, so
// its outcome is known.
bool ApiError::MayHaveBeenCarriedOut() const {
    if (Type != ApiErrorType::Network || !Cause || IsCancellation(Cause) || Code != 0 || !Reason.empty() || IsUnsent)
        return false;
    // The queue's error for a request that it never sent is recognised by its text, so both sides
    // must use this one constant.
    return MessageOf(Cause) != Core::Rest::QueueRequestsDecorator::UnsentError;
}

namespace {

Task<bool> AwaitTheReloads(const std::function<bool()>& isCarriedOut, CancellationToken token) {
    // Whichever comes first ends the wait. The condition is asked again afterwards, because the
    // reloads can end without the change having shown up. `isCarriedOut` is held by reference
    // across the wait, so the caller must await this task while its function is alive.
    co_await WaitUntil([&] { return AreReloadsOver() || isCarriedOut(); }, std::move(token));
    co_return isCarriedOut();
}

/// The notice's change that a finding out is about; told that nothing is known unless `Tell` came first, as when the
/// flow is ended on the way.
class ClaimOnTheNotice {
public:
    ClaimOnTheNotice() {
        if (Core::ServiceLocator::IsRegistered<IUncertainOutcomeNotice>())
            _claim = Core::ServiceLocator::Get<IUncertainOutcomeNotice>().Claim();
    }
    // A copy would tell the notice twice about one claim.
    ClaimOnTheNotice(const ClaimOnTheNotice&) = delete;
    ClaimOnTheNotice& operator=(const ClaimOnTheNotice&) = delete;
    // A destructor cannot await, so the telling is left to run by itself. The service is looked up
    // again, as it may have gone since the claim was made.
    ~ClaimOnTheNotice() {
        if (_claim && Core::ServiceLocator::IsRegistered<IUncertainOutcomeNotice>())
            Core::ServiceLocator::Get<IUncertainOutcomeNotice>().Tell(_claim, std::nullopt).Forget();
    }

    Task<> Tell(bool isCarriedOut) {
        // Zeroing the claim before telling keeps the destructor from telling it again: claim 7 is
        // passed on once and 0 remains, which means that there is nothing to tell.
        const int claim = std::exchange(_claim, 0);
        if (!claim || !Core::ServiceLocator::IsRegistered<IUncertainOutcomeNotice>())
            return CompletedTask();
        return Core::ServiceLocator::Get<IUncertainOutcomeNotice>().Tell(claim, isCarriedOut);
    }

private:
    int _claim = 0;
};

} // namespace

void DoubtOutcome(std::string action) {
    if (Core::ServiceLocator::IsRegistered<IUncertainOutcomeNotice>())
        Core::ServiceLocator::Get<IUncertainOutcomeNotice>().Doubt(std::move(action));
}

bool AreReloadsOver() {
    // Without the decorator there are no reloads to wait for; answering false here would leave the
    // waiting flows hanging.
    return !Core::ServiceLocator::IsRegistered<Core::Rest::UncertainOutcomeDecorator>() ||
           Core::ServiceLocator::Get<Core::Rest::UncertainOutcomeDecorator>().IsSettled();
}

Task<bool> FindOutWhetherCarriedOut(std::function<bool()> isCarriedOut, CancellationToken token) {
    // Claimed before the first wait, so that a flow ended during it still releases the notice
    // through the destructor.
    ClaimOnTheNotice claim;
    const bool isDone = co_await AwaitTheReloads(isCarriedOut, std::move(token));
    co_await claim.Tell(isDone);
    co_return isDone;
}

Task<bool> FindOutWhetherCarriedOut(std::function<bool()> isCarriedOut, std::function<Task<>()> reread,
                                    CancellationToken token) {
    ClaimOnTheNotice claim;
    co_await reread();
    // A change already visible after the first reread skips the wait. Otherwise a second reread
    // follows the reloads, as the first may have come too early to show it. `token` ends only the
    // wait, not the rereads.
    bool isDone = isCarriedOut() || co_await AwaitTheReloads(isCarriedOut, token);
    if (!isDone) {
        co_await reread();
        isDone = isCarriedOut();
    }
    co_await claim.Tell(isDone);
    co_return isDone;
}

Core::Rest::RestRequest& BaseApi::HoldAhead(Core::Rest::RestRequest& request, const ReadAhead& ahead) {
    return request.HoldingRecordsUntil(
        ahead.RecordsHeldUntil, [answered = ahead.Answered](const ResponseContext& reply) {
            const Ref<Server::BaseResponse> envelope = reply.IsSuccessful() ? TryReadEnvelope(reply) : nullptr;
            if (answered)
                answered(envelope && envelope->Result);
        });
}

Core::Rest::RestRequest BaseApi::SendGet(const RestPath& path, const std::optional<ReadAhead>& ahead) {
    Core::Rest::RestRequest request = Provider().SendGetAsync(path);
    if (ahead)
        HoldAhead(request, *ahead);
    return request;
}

Core::Rest::RestRequest BaseApi::PushGet(const RestPath& path, const std::optional<ReadAhead>& ahead) {
    return ahead ? SendGet(path, ahead) : Provider().PushGetAsync(path);
}

Task<> ProcessError(Ref<ApiError> error, ApiErrorInterceptor errorInterceptor) {
    // The interceptor sees network errors too, but its yes counts only for a server error, so a
    // network error still reaches the central handler. The mark is set on the shared error, where
    // the caller can read it from the result.
    if (errorInterceptor && errorInterceptor(*error) && error->Type == ApiErrorType::Server)
        error->IsIntercepted = true;
    if (!error->IsIntercepted)
        co_await Core::ServiceLocator::Get<IApiErrorHandler>().HandleError(*error);
}

ApiTask<> MapResponse(Task<ResponseContext> response, ApiErrorInterceptor errorInterceptor, Decoder decode) {
    const ResponseContext answer = co_await std::move(response);
    const ApiResult<> result = ReadOutcome(answer, decode);
    // Filled in before `ProcessError`, so that the interceptor and the handler already see which
    // change is in doubt and whether the request went out; `MayHaveBeenCarriedOut` depends on the
    // latter.
    if (result.Error && result.Error->Type == ApiErrorType::Network) {
        result.Error->UncertainChange = answer.UncertainChange();
        result.Error->IsUnsent = answer.Raw().IsUnsent;
    }
    if (result.Error)
        co_await ProcessError(result.Error, std::move(errorInterceptor));
    co_return result;
}

} // namespace VEXO::Game
