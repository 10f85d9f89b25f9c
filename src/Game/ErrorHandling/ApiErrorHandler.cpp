#include "Game/ErrorHandling/ApiErrorHandler.h"

#include "Core/Store/StoreRegistry.h"
#include "Core/UI/ApplicationActions.h"
#include "Core/UI/HeldPopup.h"
#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Device/Device.h"
#include "Engine/Tasks/Waits.h"
#include "Game/ErrorHandling/ErrorFormatter.h"
#include "Game/Logger/Loggers.h"
#include "Game/Rest/ServerInfo/ServerInfoApi.h"
#include "Game/Store/Login/LoginActions.h"
#include "Server/ErrorCodes.h"

namespace VEXO::Game {

namespace {

using Core::ServiceLocator;
using Server::ErrorCodeGameServer;
using Server::ErrorCodeIsland;

constexpr std::string_view ReasonBlockCashout = "BLOCK_CASHOUT";
constexpr std::string_view ReasonHttpTimeout = "timeout_error";
constexpr TimeSpan NoticeRetryDelay = 500_ms;

template <class Config>
auto OpenBlocking(Config config) {
    return ServiceLocator::Get<Core::UI::IScreenManager>().OpenPopup(
        std::move(config), Core::UI::PreviousPopupHandlingStrategy::Keep, /*blocksNavigation=*/true, /*force=*/true);
}

GenericInfoPopupConfig DismissibleNotice(std::string description) {
    return {.PopupDescription = std::move(description),
            .IsErrorPopup = true,
            .EnabledButtons = InfoButtons::Confirm | InfoButtons::Close,
            .IsAndroidBackButtonAllowed = true};
}

bool IsWithoutAnswer(const ApiError& apiError) {
    return apiError.Type == ApiErrorType::Network && apiError.Code == 0 && apiError.Reason.empty() && apiError.Cause &&
           !IsCancellation(apiError.Cause);
}

IUncertainOutcomeNotice* UncertainOutcomes() {
    return ServiceLocator::IsRegistered<IUncertainOutcomeNotice>() ? &ServiceLocator::Get<IUncertainOutcomeNotice>()
                                                                   : nullptr;
}

void LogCauseAndRemoveOverlays(const ApiError& apiError) {
    if (apiError.Cause)
        Loggers::DefaultLogger.LogError(ErrorFormatter::GetFormattedException(apiError.Cause));
    ServiceLocator::Get<Core::UI::LoadingOverlayService>().ForceRemoveAllOverlays();
}

} // namespace

Task<> ApiErrorHandler::HandleError(ApiError apiError) {
    // Not enough BP (30000292) and not enough gems (30000790) are left out of the codes that start the wait for the
    // connection on purpose: a player short of money is not offline, and pinging until the server answers would
    // never tell them why the purchase failed. They get the server's message, as any other refusal
    // (`ErrorHandlingTest.EachFailureGetsItsNoticeAndThenItsEnding` pins it).
    if (apiError.Type == ApiErrorType::Network ||
        apiError.HasCode(ErrorCodeIsland::GATEWAY_REMOTE_IP_NOT_ALLOWED, ErrorCodeGameServer::ACCOUNT_ALREADY_EXISTS,
                         ErrorCodeGameServer::BLOCK_CASHOUT))
        return HandleNetworkError(std::move(apiError));
    return apiError.HandlingConfig.SuppressServerErrors ? CompletedTask() : HandleServerError(std::move(apiError));
}

Task<> ApiErrorHandler::HandleServerError(ApiError apiError) {
    LogCauseAndRemoveOverlays(apiError);
    co_await OpenBlocking(DismissibleNotice(ErrorFormatter::GetFormattedApiError(apiError)));
}

Task<> ApiErrorHandler::HandleNetworkError(ApiError apiError) {
    if (apiError.Cause && IsCancellation(apiError.Cause))
        co_return;
    LogCauseAndRemoveOverlays(apiError);

    if (apiError.Reason == ReasonBlockCashout)
        co_return;
    if (apiError.Reason == ReasonHttpTimeout)
        co_await OpenBlocking(DismissibleNotice("$M_POPUP_ERROR_TIME_OUT"));
    else if (apiError.HasCode(ErrorCodeIsland::GATEWAY_SESSION_EXPIRED, ErrorCodeGameServer::ACCOUNT_ALREADY_EXISTS))
        co_await EndSession("$M_LOGIN_FORCE_LOGOUT", LogoutSuccessfulAction{});
    else if (apiError.HasCode(ErrorCodeIsland::GATEWAY_REMOTE_IP_NOT_ALLOWED))
        co_await EndSession("$M_LOGIN_SERVER_MAINTAINCE", Core::UI::ApplicationQuitConfirmedAction{});
    else if (apiError.HandlingConfig.SuppressNetworkErrors)
        co_return;
    else if (const auto notice = UncertainOutcomes();
             notice && !apiError.UncertainChange.empty() && apiError.MayHaveBeenCarriedOut())
        // It may have gone through: its notice says so, and its flow, which finds out, goes on at once.
        notice->DoubtRequest(apiError.UncertainChange);
    else if (!(notice && notice->IsFindingOut() && IsWithoutAnswer(apiError)))
        // While the game finds out, a request that got no answer, or was not sent for the one before it, is told by the
        // same notice: the game is checking with the server.
        co_await WaitForNetworkConnection();
}

Task<> ApiErrorHandler::EndSession(std::string description, Core::Store::AnyAction action) {
    if (_sessionEnd.IsCompleted())
        _sessionEnd = NotifyAndDispatch(std::move(description), std::move(action));
    return _sessionEnd;
}

Task<> ApiErrorHandler::NotifyAndDispatch(std::string description, Core::Store::AnyAction action) {
    co_await Insist(
        {.PopupDescription = std::move(description), .IsErrorPopup = true, .EnabledButtons = InfoButtons::Confirm});
    ServiceLocator::Get<Core::Store::StoreRegistry>().Dispatch(std::move(action));
}

Task<> ApiErrorHandler::Insist(GenericInfoPopupConfig notice) {
    for (;;) {
        if (_isWaitingForNetworkConnection)
            co_await WithdrawCoveredQuestion();
        if ((co_await OpenBlocking(notice)).PopupWasShown)
            co_return;
        co_await DelayRealtime(NoticeRetryDelay);
    }
}

Task<> ApiErrorHandler::WithdrawCoveredQuestion() {
    if (const auto open = _screenManager->OpenConfig<GenericInfoPopupConfig>(); open && !open->IsErrorPopup)
        co_await _screenManager->CloseAnyPopup(&typeid(GenericInfoPopupConfig), GenericInfoPopupConfig::Result{});
}

Task<> ApiErrorHandler::WaitForNetworkConnection() {
    if (std::exchange(_isWaitingForNetworkConnection, true))
        co_return;
    const ScopeExit endWait([this] { _isWaitingForNetworkConnection = false; });
    const auto isNavigating = [this] { return _screenManager->IsNavigating(); };

    // It goes when the wait ends in any way, not only once the server has answered again.
    const Core::UI::HeldPopup overlay(ModalOverlayConfig{}, Core::UI::PreviousPopupHandlingStrategy::Keep,
                                      /*blocksNavigation=*/true, /*force=*/true);
    co_await WaitWhile(isNavigating);

    for (bool isRestored = false; !isRestored;) {
        co_await Insist(DismissibleNotice("$M_SEVER_ERROR_MESSAGE_2"));
        if (Device::InternetReachability() != Device::Reachability::NotReachable) {
            const auto ping = ServiceLocator::Get<ServerInfoApi>().Ping();
            isRestored = (co_await Core::UI::WithLoadingOverlay(ping.Send())).IsSuccess;
        }
    }

    co_await WaitWhile(isNavigating);
    // The caller goes on once the overlay is off, so that where it leads next is not refused for a change of screen.
    co_await overlay.Close();
}

} // namespace VEXO::Game
