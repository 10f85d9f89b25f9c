#pragma once

#include "Core/Rest/RestProvider.h"
#include "Core/ServiceLocator.h"
#include "Server/BaseResponse.h"

// The framework of the feature clients. An endpoint either sends at once or leaves the sending to its caller:
//
//     ApiTask<> PlayerApi::RegisterPlayer(const std::string& playerId) {
//         return GetResult(Provider().PushPutAsync(Path("/players/registry/{}", playerId)));
//     }
//     ApiRequest<> SurveyApi::GetSurveys() {
//         return As(Provider().SendGetAsync("/survey"));
//     }
namespace VEXO::Game {

using Core::Rest::ErrorHandlingConfig;
using Core::Rest::Path;
using Core::Rest::RestPath;

enum class ApiErrorType {
    /// The exchange failed or was cancelled, or its reply could not be read.
    Network,
    /// The reply says "result": false.
    Server,
};

/// One failed call. A network error has the envelope's details too when an error status came with an envelope.
struct ApiError {
    /// The reason of a server error that stands for a request which was not sent because its path is not safe.
    static constexpr const char* UnsafePathReason = "INVALID_REQUEST";

    ApiErrorType Type = ApiErrorType::Network;
    std::exception_ptr Cause;
    ErrorHandlingConfig HandlingConfig;
    bool IsIntercepted = false;
    std::string Reason;
    Json Extra;
    /// The envelope's message, or else the cause's.
    std::string Message;
    int Code = 0;
    std::vector<std::string> ThirdPartyCode;
    std::int64_t Hash = 0;
    /// Of a change whose outcome is not known: its verb and path, as `ResponseContext::UncertainChange` has them.
    std::string UncertainChange;
    /// The request never reached the server, as `HttpResponse::IsUnsent` tells.
    bool IsUnsent = false;

    static ApiError From(ApiErrorType type, const Server::BaseResponse* response, std::exception_ptr cause,
                         ErrorHandlingConfig handlingConfig);

    /// A copy to hand to the central handler under another preset.
    ApiError WithHandlingConfig(ErrorHandlingConfig handlingConfig) const;

    /// The request went out, and no answer says what came of it: no answer at all, a time-out, or one broken off. The
    /// server may have carried it out, then or later. A refusal, a cancellation and a request never sent may not.
    bool MayHaveBeenCarriedOut() const;

    /// `error.HasCode(ErrorCodeGameServer::ITEM_IS_EXPIRED, ErrorCodeGameServer::RESTRICTED_ITEM)`
    template <class... Codes>
    bool HasCode(Codes... codes) const {
        return ((Code == static_cast<int>(codes)) || ...);
    }
};

/// Sees every failure of its call first. True keeps a server error from the central handler; for a network error the
/// answer is ignored.
using ApiErrorInterceptor = std::function<bool(const ApiError&)>;

/// An interceptor that takes these codes and does nothing else.
template <class... Codes>
ApiErrorInterceptor InterceptCodes(Codes... codes) {
    return [=](const ApiError& error) { return error.HasCode(codes...); };
}

/// Decides what the user sees of a failed call. The call's result is delivered only after that is over.
class IApiErrorHandler : public Core::IService {
public:
    virtual Task<> HandleError(ApiError apiError) = 0;
};

/// The one notice of the changes whose answers were lost: from the moment one is given up on, it tells the player that
/// it may have gone through and that the game is finding out; it goes by itself once each has been found carried out,
/// and says so of one that was not. `FindOutWhetherCarriedOut` tells it, each call of the oldest change not yet being
/// found out.
class IUncertainOutcomeNotice : public Core::IService {
public:
    /// Of a change, named by the text key `action`, whose outcome is not known.
    virtual void Doubt(std::string action) = 0;
    /// The same of a change named by its verb and path, as `ApiError::UncertainChange` has them.
    virtual void DoubtRequest(std::string_view change) = 0;
    /// Takes the oldest change not yet being found out, if any, for `Tell`: an id, or 0.
    virtual int Claim() = 0;
    /// What finding out came to: carried out, not, or nothing known, as of a flow that was ended first. Ends once the
    /// notice is out of the way of what the caller shows next.
    virtual Task<> Tell(int claim, std::optional<bool> isCarriedOut) = 0;
    /// Whether a change is still being found out.
    virtual bool IsFindingOut() const = 0;
};

/// Tells the registered notice, if any, of a change whose answer was lost and whose call keeps its failures from the
/// central handler.
void DoubtOutcome(std::string action);

/// A success has `Data`, a failure `Error`; a server error has both.
template <class T = Server::BaseResponse>
struct ApiResult {
    bool IsSuccess = false;
    Ref<T> Data;
    Ref<ApiError> Error;

    std::string GetErrorReason() const { return Error ? Error->Reason : std::string(); }

    template <class Base>
        requires(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>)
    operator ApiResult<Base>() const {
        return {IsSuccess, Data, Error};
    }
};

template <class T = Server::BaseResponse>
using ApiTask = Task<ApiResult<T>>;

/// Whether the account's reloads after the changes whose answers were lost are over, so that the stores hold what the
/// server did of them.
bool AreReloadsOver();

/// After a call that `MayHaveBeenCarriedOut`: waits, as long as the client still reloads what the server holds, until
/// `isCarriedOut` finds the call's work in the stores, and tells whether it did. The stores hold the server's books
/// after each reload, so that a work found there was done, whenever the server did it; one never found was not, or
/// will be told by no reload.
Task<bool> FindOutWhetherCarriedOut(std::function<bool()> isCarriedOut, CancellationToken token);

/// The same for a call whose work the account's reloads do not bring, such as prizes drawn from a board: `reread` asks
/// the feature's own reads, whose answers the stores then hold. It goes once at once and, where that did not find the
/// work, once more when the reloads have settled, for a server that carried the call out late.
Task<bool> FindOutWhetherCarriedOut(std::function<bool()> isCarriedOut, std::function<Task<>()> reread,
                                    CancellationToken token);

/// Offers the error to the interceptor and then to the registered `IApiErrorHandler`.
Task<> ProcessError(Ref<ApiError> error, ApiErrorInterceptor errorInterceptor = {});

/// `GetResult` for a reply that `decode` reads.
ApiTask<> MapResponse(Task<Core::Rest::ResponseContext> response, ApiErrorInterceptor errorInterceptor,
                      Ref<Server::BaseResponse> (*decode)(const Core::Rest::ResponseContext&));

template <std::derived_from<Server::BaseResponse> T = Server::BaseResponse>
ApiTask<T> GetResult(Task<Core::Rest::ResponseContext> response, ApiErrorInterceptor errorInterceptor = {}) {
    const auto decode = [](const Core::Rest::ResponseContext& context) -> Ref<Server::BaseResponse> {
        return context.GetResponseAs<T>();
    };
    const ApiResult<> result = co_await MapResponse(std::move(response), std::move(errorInterceptor), decode);
    co_return ApiResult<T>{result.IsSuccess, std::static_pointer_cast<T>(result.Data.Shared()), result.Error};
}

/// Sends the request at once. Nothing is ever retried.
template <std::derived_from<Server::BaseResponse> T = Server::BaseResponse>
ApiTask<T> GetResult(const Core::Rest::RestRequest& request, ApiErrorInterceptor errorInterceptor = {}) {
    return GetResult<T>(request.Send(), std::move(errorInterceptor));
}

/// A call that its caller can still configure: `co_await api.GetSurveys().WithInterceptor(...).Send()`.
template <class T = Server::BaseResponse>
class [[nodiscard]] ApiRequest {
public:
    explicit ApiRequest(Core::Rest::RestRequest request) : _request(std::move(request)) {}

    ApiRequest& WithCancellation(CancellationToken token) {
        _request.WithCancellation(std::move(token));
        return *this;
    }
    ApiRequest& WithErrorHandling(ErrorHandlingConfig config) {
        _request.WithErrorHandling(config);
        return *this;
    }
    ApiRequest& WithInterceptor(ApiErrorInterceptor errorInterceptor) {
        _errorInterceptor = std::move(errorInterceptor);
        return *this;
    }

    ApiTask<T> Send() const { return GetResult<T>(_request, _errorInterceptor); }

private:
    Core::Rest::RestRequest _request;
    ApiErrorInterceptor _errorInterceptor;
};

template <class T = Server::BaseResponse>
ApiRequest<T> As(Core::Rest::RestRequest request) {
    return ApiRequest<T>(std::move(request));
}

/// What a read sent ahead of the step that takes it is given. Its records, and its failure too, reach the stores and
/// the user only once `RecordsHeldUntil` has ended, and never without it; `Answered` hears as soon as the reply is in
/// whether the call succeeded, so that the next read can follow. It goes out at once, whatever its channel: held on the
/// queued one, it would keep the requests behind it waiting until its step.
struct ReadAhead {
    Task<> RecordsHeldUntil;
    std::function<void(bool isSuccess)> Answered;
};

/// Base of the feature clients.
class BaseApi {
protected:
    static Core::Rest::RestProvider& Provider() { return Core::ServiceLocator::Get<Core::Rest::RestProvider>(); }

    /// Holds the request's records as `ahead` says, and tells `ahead` whether its call succeeded.
    static Core::Rest::RestRequest& HoldAhead(Core::Rest::RestRequest& request, const ReadAhead& ahead);
    /// A GET on the immediate channel, held when it is read ahead.
    static Core::Rest::RestRequest SendGet(const RestPath& path, const std::optional<ReadAhead>& ahead);
    /// A GET on the queued channel, unless it is read ahead.
    static Core::Rest::RestRequest PushGet(const RestPath& path, const std::optional<ReadAhead>& ahead);
};

} // namespace VEXO::Game
