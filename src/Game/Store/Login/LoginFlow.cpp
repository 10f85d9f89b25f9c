/*
 * Each login step is a handler that ends by returning the next action, so the sequence check,
 * second password, login, queue and admission is a chain of actions rather than one long
 * coroutine. Waiting is done by returning an action that leads back to the same step after a
 * delay. Owner and second password travel through LoginState, while the queue's refresh token
 * travels inside the actions. Failures end in LoginFailedAction, which also takes the user off the
 * queue screen.
 */
#include "Game/Store/Login/LoginFlow.h"

#include "Core/CrashReport/CrashReportProvider.h"
#include "Core/Utils/PlatformUtil.h"
#include "Core/Utils/ValidationUtils.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Unicode.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/ServerInfo/ServerInfoApi.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/Login/LoginState.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/Store/Publisher/PublisherState.h"
#include "Game/Store/SecondaryCertification/SecondaryCertificationActions.h"
#include "Server/ErrorCodes.h"

namespace VEXO::Game {

using Core::ServiceLocator;
using Core::Store::AnyAction;
using Server::ErrorCodeGameServer;

// The pause grows with the queue: 999 gives 1 second, 1,000 gives 10 seconds, and 10,000 gives
// 1,000 seconds, almost 17 minutes.
TimeSpan LoginFlow::GetWaitingInterval(int numberInQueue) {
    if (numberInQueue < 1'000)
        return 1_s;
    return numberInQueue < 10'000 ? 10_s : 1000_s;
}

void LoginFlow::OnActivated() {
    Register(&LoginFlow::OnLoginCheckRequested);
    Register([](const LoginCheckSuccessfulAction& action) -> AnyAction {
        // Without a second password the login request follows at once. Otherwise the popup opens,
        // and the login goes on only when SecondaryVerifySuccessAction arrives.
        if (action.StatusType == Server::SecondPassStatus::Disabled)
            return LoginRequestedAction{};
        return SecondaryPopupOpenAction{};
    });
    Register<SecondaryVerifySuccessAction>([] { return LoginRequestedAction{}; });
    // The wrapper awaits the step, so an exception thrown anywhere inside it, even after a
    // suspension, becomes a failed login instead of leaving the chain without a next action.
    Register<LoginRequestedAction>([this] { return FailOnError(OnLoginRequested()); });
    Register(&LoginFlow::OnLoginWaitingQueueEntered);
    Register([this](const LoginWaitingDetailsReceivedAction& action) {
        return FailOnError(OnLoginWaitResponseReceived(action));
    });
    Register<LoginFailedAction>(&LoginFlow::LeaveQueueScreen);
    Register<LogoutRequestedAction>(&LoginFlow::OnLogoutRequested);
    Register<LogoutConfirmedAction>(&LoginFlow::OnLogoutConfirmed);
    Register<KickOutAction>(&LoginFlow::OnKickOut);
}

Server::LoginCheckRequest LoginFlow::CreateLoginCheckData() const {
    Server::LoginCheckRequest request{.ClientOS = Unicode::ToLower(Core::PlatformUtil::GetPlatformName()),
                                      .Market = Core::PlatformUtil::GetPlatformMarket()};
    // The names bind by position, so they must follow the order of the members in AccountInfo.
    const auto& [dorvane, kalvor, selmir] = GetState<PublisherState>().AccountInfo;
    // Only the fields of the configured SDK are filled in; the others keep the defaults of the
    // request. The client system and market are sent in every case.
    if (_gameConfig->SDK == SDK::Kalvor) {
        request.LoginID = kalvor.HiddenLoginId;
        request.PubToken = request.ZeToken = kalvor.ZeToken;
        request.ZeSN = kalvor.Guid;
        request.Age = kalvor.Age;
        request.ZebCode = kalvor.ZebCode;
        request.KalvorSN = std::to_string(kalvor.KalvorSn);
        request.KalvorID = request.UserID = kalvor.KalvorID;
    } else if (_gameConfig->SDK == SDK::Dorvane) {
        request.Openkey = dorvane.AccessToken;
        request.OpenId = dorvane.OpenId;
        request.Pf = dorvane.Pf;
        request.PayToken = dorvane.PayToken;
        request.Pfkey = dorvane.PfKey;
        request.Auth_type = dorvane.AuthType;
    } else if (_gameConfig->SDK == SDK::Selmir) {
        request.OpenId = "SelmirSdk:" + selmir.OpenID;
        request.PubToken = selmir.AccessToken;
        request.LoginID = selmir.OpenID;
    }
    return request;
}

Task<AnyAction> LoginFlow::OnLoginCheckRequested(LoginCheckRequestedAction action) {
    // Taken before the first await, so that the wait below belongs to the session in which the
    // check began.
    const CancellationToken session = FlowCancellationToken();
    const auto result = co_await _loginApi->LoginCheck(CreateLoginCheckData());
    if (!result.IsSuccess)
        co_return LoginFailedAction{};
    const Server::LoginCheckResponse& check = *result.Data;
    if (check.Waiting) {
        // Bound to the session, as the queue's wait is: a wait that outlives a logout must not sign in again.
        co_await Delay(TimeSpan::FromMilliseconds(check.RetryMs), session);
        // Returning the same action runs the whole check again, with a newly built request.
        co_return action;
    }
    // The popup is opened only for a duplicate login, because the second operand is not evaluated
    // otherwise. Declining gives LoginCancelledAction, which shows no error.
    if (check.IsDuplication && !co_await ConfirmTakeover())
        co_return LoginCancelledAction{};
    co_return LoginCheckSuccessfulAction{check.Status, check.Owner, check.Fail};
}

Task<bool> LoginFlow::ConfirmTakeover() {
    co_await WaitForNavigationAvailable();
    const GenericInfoPopupConfig question{
        .PopupDescription = "$M_LOCKEDLOGIN_ERROR_POPUP_DES",
        .ConfirmButtonText = "$M_LOCKEDLOGIN_ERROR_POPUP_BUTTON1",
        .CancelButtonText = "$M_LOCKEDLOGIN_ERROR_POPUP_BUTTON3",
        .IsErrorPopup = true,
        .EnabledButtons = InfoButtons::Confirm | InfoButtons::Cancel,
    };
    co_return (co_await OpenPopup(question, PopupStrategy::Keep, /*blocksNavigation=*/true)).IsConfirmed();
}

// Only exceptions are handled here. A step that returns LoginFailedAction itself passes through
// unchanged, so the message below does not appear on top of one that the step has already shown.
Task<AnyAction> LoginFlow::FailOnError(Task<AnyAction> step) {
    try {
        co_return co_await std::move(step);
    } catch (const std::exception& error) {
        Loggers::DefaultLogger.LogError(std::string("Login failed: ") + error.what());
    }
    co_await WaitForNavigationAvailable();
    co_await OpenPopup(GenericInfoPopupConfig::Message("$M_COMMON_SERVER_INFO_ERROR"));
    co_return LoginFailedAction{};
}

Task<AnyAction> LoginFlow::OnLoginRequested() {
    // Owner comes from the preceding check and SecondPass from the popup, so both must be in the
    // state before LoginRequestedAction is handled.
    const LoginState& state = GetState<LoginState>();
    ServiceLocator::Get<Core::CrashReportProvider>().SetUserName(state.Owner);
    const auto result = co_await _loginApi->Login(
        state.Owner, state.SecondPass, _gameConfig->UseNinjaLogin,
        [this](Server::LoginRequest& request) { GetStore<PublisherState::Store>().AddLoginData(request); });
    if (!result.IsSuccess)
        co_return co_await OnLoginRefused(result.Error);

    // Being queued counts as success here too, so the retry is restored before the queue is
    // entered.
    _sessionLockedRetryTime = MaxSessionRetry;
    if (result.Data->IsWaiting)
        co_return LoginWaitingQueueEnteredAction{result.Data->RefreshToken};
    co_return LoginSuccessfulAction{result.Data->AccessToken};
}

Task<AnyAction> LoginFlow::OnLoginRefused(Ref<ApiError> error) {
    // With one retry, the first locked session lowers the counter from 1 to 0 and logs in again
    // after 1 to 3 seconds. A second one in a row skips this branch and is reported as an error.
    if (error->HasCode(ErrorCodeGameServer::SESSION_LOCKED) && _sessionLockedRetryTime > 0) {
        --_sessionLockedRetryTime;
        co_await Delay(TimeSpan::FromMilliseconds(Random::Shared().Range(1000, 3000)), FlowCancellationToken());
        co_return LoginRequestedAction{};
    }
    if (error->HasCode(ErrorCodeGameServer::CLIENT_VERSION_OUTDATED)) {
        // If no version can be fetched, control falls through to the general error handling below,
        // so the login still ends with a failure.
        if (const auto version = co_await ServiceLocator::Get<PatchApi>().GetClientVersion())
            co_return AppVersionCheckingUpdateRequiredAction{version};
    }
    co_await ServiceLocator::Get<IApiErrorHandler>().HandleError(
        error->WithHandlingConfig(ErrorHandlingConfig::Default()));
    co_return LoginFailedAction{};
}

Task<AnyAction> LoginFlow::OnLoginWaitingQueueEntered(LoginWaitingQueueEnteredAction action) {
    co_await WaitForNavigationAvailable();
    Navigate(ScreenNames::LoginQueueStatus);
    const auto queue = co_await _loginApi->LoginWaiting();
    if (!queue.IsSuccess)
        co_return LoginFailedAction{};
    // The first answer is only passed on, whether or not the user still has to wait: the next
    // handler asks again at once and decides. Meanwhile the queue screen gets its first number.
    co_return LoginWaitingDetailsReceivedAction{queue.Data->Remain, action.RefreshToken};
}

Task<AnyAction> LoginFlow::OnLoginWaitResponseReceived(LoginWaitingDetailsReceivedAction action) {
    const CancellationToken session = FlowCancellationToken();
    const auto queue = co_await _loginApi->LoginWaiting();
    if (!queue.IsSuccess)
        co_return LoginFailedAction{};
    if (queue.Data->Waiting) {
        co_await Delay(GetWaitingInterval(queue.Data->Remain), session);
        // This leads back to this handler after the pause. The refresh token is carried along each
        // time, because it is needed once the waiting is over.
        co_return LoginWaitingDetailsReceivedAction{queue.Data->Remain, action.RefreshToken};
    }

    // The queue has let the user in, and the refresh token from the login reply is now exchanged
    // for the access token.
    const auto admission = co_await _loginApi->RefreshToken(action.RefreshToken);
    if (!admission.IsSuccess)
        co_return LoginFailedAction{};
    const Server::RefreshTokenResponse& token = *admission.Data;
    // Both checks throw, and FailOnError turns that into a message and a failed login. They must
    // precede SetAuthorizationToken, so that an incomplete reply never replaces the authorization
    // in use.
    Core::ValidationUtils::ThrowWhenNull(token.TokenType, "TokenType", "TokenType cannot be null");
    Core::ValidationUtils::ThrowWhenNull(token.AccessToken, "AccessToken", "AccessToken cannot be null");
    LoginApi::SetAuthorizationToken(token.TokenType, token.AccessToken);
    co_return LoginSuccessfulAction{token.AccessToken};
}

/// The queue screen has no button, so a login that fails there must not stay on it.
Task<> LoginFlow::LeaveQueueScreen() {
    co_await WaitForNavigationAvailable();
    // A failure before the queue leaves another screen on top, and then nothing needs to be done.
    // The check comes after the wait because a navigation still under way could change the top
    // screen.
    if (Screens().GetTopScreenName() == ScreenNames::LoginQueueStatus)
        Dispatch(PubLogoutRequestAction{});
}

Task<AnyAction> LoginFlow::OnLogoutRequested() {
    const GenericInfoPopupConfig question{
        .PopupDescription = "$M_MAIN_ESC_DESCRIPTION",
        .EnabledButtons = InfoButtons::Confirm | InfoButtons::Cancel | InfoButtons::Close,
        .IsAndroidBackButtonAllowed = true,
    };
    if ((co_await OpenPopup(question, PopupStrategy::Keep, /*blocksNavigation=*/true)).IsConfirmed())
        co_return LogoutConfirmedAction{};
    co_return LogoutCanceledAction{};
}

// The publisher's logout is requested only after the game server has accepted its own. A refusal
// ends in LogoutFailedAction and leaves the publisher's sign-in alone.
Task<AnyAction> LoginFlow::OnLogoutConfirmed() {
    if ((co_await _loginApi->Logout()).IsSuccess)
        co_return PubLogoutRequestAction{};
    co_return LogoutFailedAction{};
}

Task<AnyAction> LoginFlow::OnKickOut() {
    // The result is ignored on purpose: unlike a logout by the user, this one goes on to the
    // publisher's logout even if the server call fails.
    co_await _loginApi->Logout();
    co_return PubLogoutRequestAction{};
}

} // namespace VEXO::Game
