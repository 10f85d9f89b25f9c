#pragma once

#include "Core/Store/Action.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Rest/Api.h"

namespace VEXO::Game {

/// Where every failed call ends that its caller did not take. The user sees nothing, a notice, a notice followed by
/// a logout or a quit, or a blocking wait that lasts until the server answers a ping. A change that went out and got
/// no answer may have been carried out: it has the notice of `IUncertainOutcomeNotice` in place of the wait.
class ApiErrorHandler final : public IApiErrorHandler, public Lifetime {
public:
    ~ApiErrorHandler() override { EndLifetime(); }

    Task<> HandleError(ApiError apiError) override;

private:
    Task<> HandleNetworkError(ApiError apiError);
    Task<> HandleServerError(ApiError apiError);
    Task<> WaitForNetworkConnection();

    /// Calls that fail together share one notice and one action.
    Task<> EndSession(std::string description, Core::Store::AnyAction action);
    Task<> NotifyAndDispatch(std::string description, Core::Store::AnyAction action);
    /// Waits its turn when another notice is open.
    Task<> Insist(GenericInfoPopupConfig notice);
    /// Every popup but a notice lies under the overlay of the wait for a connection. A question there could never be
    /// answered, and would keep the notices, which are of its kind, from showing: it is withdrawn unanswered.
    Task<> WithdrawCoveredQuestion();

    Core::Inject<Core::UI::IScreenManager> _screenManager;
    bool _isWaitingForNetworkConnection = false;
    Task<> _sessionEnd = CompletedTask();
};

} // namespace VEXO::Game
