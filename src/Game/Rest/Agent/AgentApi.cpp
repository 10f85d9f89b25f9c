#include "Game/Rest/Agent/AgentApi.h"

#include "Engine/Base/ScopeExit.h"
#include "Engine/Tasks/Waits.h"

namespace VEXO::Game {
namespace {

constexpr TimeSpan PinTimeout = 5_s;

/// A request given up on after `limit` has gone out all the same: its failure is told as a time-out, whose outcome is
/// unknown, and not as a cancellation by the caller.
template <class T>
ApiTask<T> SendWithin(TimeSpan limit, ApiRequest<T> request) {
    CancellationSource timeout;
    CancellationSource timer;
    const ScopeExit stopTimer([&timer] { timer.Cancel(); });
    StartTimer(limit, TimeBase::Realtime, [timeout]() mutable { timeout.Cancel(); }, timer.Token());
    ApiResult<T> result = co_await request.WithCancellation(timeout.Token()).Send();
    if (!result.IsSuccess && result.Error && timeout.IsCancellationRequested() && IsCancellation(result.Error->Cause)) {
        ApiError timedOut = *result.Error;
        timedOut.Cause = std::make_exception_ptr(Core::Rest::WebRequestError("Request timeout"));
        // The central handler heard of a cancellation, which it tells nobody: the notice of a change being found out is
        // told here, unless the caller tells it.
        const bool isTold = !timedOut.UncertainChange.empty() && !timedOut.HandlingConfig.SuppressNetworkErrors &&
                            Core::ServiceLocator::IsRegistered<IUncertainOutcomeNotice>();
        if (isTold)
            Core::ServiceLocator::Get<IUncertainOutcomeNotice>().DoubtRequest(timedOut.UncertainChange);
        result.Error = RefOf(std::move(timedOut));
    }
    co_return result;
}

} // namespace

ApiTask<> AgentApi::GetCategory() {
    return GetResult(Provider().SendGetAsync("/agent/category"));
}

ApiTask<> AgentApi::GetRequests() {
    return GetResult(Provider().PushGetAsync(Path("/agent").Query("types[]", std::vector{0, 1, 3})));
}

ApiTask<> AgentApi::GetExchangePlayers() {
    return GetResult(Provider().PushGetAsync(Path("/agent").Query("types[]", 2)));
}

ApiTask<> AgentApi::SavePinInfo(const std::vector<Server::AgentSavePinRequest>& saveInfos) {
    return SendWithin(PinTimeout, As(Provider().SendPostAsync("/agent/pin", saveInfos)));
}

ApiTask<Server::ExtendedBaseResponse>
AgentApi::SubmitRequest(const std::string& requestId, const std::string& livePerformanceVersion,
                        const Server::AgentSubmitRequest::AgentSubmitRequestData& materials, TimeSpan timeout) {
    const RestPath path = Path("/agent/submit/{}", requestId).Query("lpver", livePerformanceVersion);
    return SendWithin(
        timeout, As<Server::ExtendedBaseResponse>(
                     Provider().SendPostAsync(path, materials).WithErrorHandling(ErrorHandlingConfig::SuppressAll())));
}

ApiTask<> AgentApi::CheckMulti() {
    return GetResult(Provider().PushPutAsync("/agent/check/multi", Json::Object{}));
}

} // namespace VEXO::Game
