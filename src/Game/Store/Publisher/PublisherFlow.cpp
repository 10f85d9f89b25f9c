/*
 * Carries the game's publisher actions to the platform SDK in _gameSdk and turns its answers back
 * into actions, popups and toasts. A start runs from the SDK's initialisation through the platform
 * sign-in to the game's own login; on the Dorvane edition a server list and a version check come
 * between the two logins. The sign-in result travels as PubLoginCompleteAction, which
 * PublisherState stores and which later steps here read back from the state. Handlers that wait
 * for the platform or for a popup are coroutines, so anything they need after a wait has to be
 * held by value or read again.
 */
#include "Game/Store/Publisher/PublisherFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Core/Utils/PlatformUtil.h"
#include "Engine/Device/Device.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/AccountPopups.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Rest/Login/LoginApi.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/Login/LoginActions.h"
#include "Game/Store/ServerInfo/ServerInfoState.h"
#include "Server/ErrorCodes.h"

namespace VEXO::Game {
namespace {

using Core::ServiceLocator;

/// Lets the popup leave, and keeps a refused popup from making a busy loop.
constexpr TimeSpan RetryPause = 500_ms;

// Puts the platform's number behind the localized general error text, so code 17 ends in " (17)".
std::string DescribeCode(int code) {
    return LocalizeKey("COMMON_ERROR_INFO") + " (" + std::to_string(code) + ")";
}

// Takes a bare key and localizes it here, unlike the popup texts below, which are passed on with a
// leading $.
void ShowToast(const std::string& key) {
    ServiceLocator::Get<INotificationManager>().ShowNotification(LocalizeKey(key), /*isSuccess=*/false);
}

} // namespace

// Registrations that name their action bind handlers that need none of its data; the others take
// the action type from the handler's parameter.
void PublisherFlow::OnActivated() {
    Register<PubInitRequestAction>(&PublisherFlow::OnPubInitRequest);
    Register(&PublisherFlow::OnPubLoginRequest);
    Register<PubLoginCompleteAction>(&PublisherFlow::OnPubLoginComplete);
    Register<LoginCancelledAction>(&PublisherFlow::OnLoginCancelled);
    Register<PubLogoutRequestAction>(&PublisherFlow::OnPubLogoutRequest);
    Register<PubServerListRequestAction>(&PublisherFlow::OnPubServerListRequest);
    // The popup is not waited for. The Dorvane sign-in goes on only when the next version check is
    // completed.
    Register<PubServerListCompleteAction>([] { OpenPopup(DorvaneServerSelectPopupConfig{}).Forget(); });
    Register<AppVersionCheckingCompletedAction>([this] {
        // That partner's users choose a server, whose version is then checked, between the two logins. The version
        // check of the start, before anyone has signed in, is the partner's start-up, which shows its login screen.
        if (Edition() != SDK::Dorvane)
            return;
        // The platform's session tells the two checks apart: with one, the server has been chosen
        // and the game login follows; without one, this is the check of the start.
        if (_gameSdk->IsLoggedIn())
            DispatchLoginRequest();
        else
            Dispatch(BootStartedAction{});
    });
    Register<PubRemoveAccountRequestAction>(&PublisherFlow::OnPubRemoveAccountRequest);
    Register<PubCustomerSupport>(&PublisherFlow::OnPubCustomerSupport);
    Register(&PublisherFlow::OnPubWebPage);
    Register(&PublisherFlow::OnPubNoticeBanner);
    Register<PubCustomerOneOne>(&PublisherFlow::OnPubCustomerOneOne);
    Register<PubGuestBindRequest>(&PublisherFlow::OnPubGuestBindRequest);
    Register([this](const PubZoneIdUpdatedAction& action) { _gameSdk->SetZoneId(action.ZoneId); });
    Register<PubDorvaneServicePageAction>(&PublisherFlow::OnPubDorvaneServicePage);
    Register<CreateUserAccountNameSuccessfulAction>([this] { _gameSdk->EventTrackingCharacterCreate(); });
    RegisterBilling();

    // RemoveAccount returns no result to its caller below, so the end of a removal is picked up
    // here. The callback captures this, which is why the subscription is stored in a member of the
    // flow.
    _sdkEvents.push_back(_gameSdk->RemoveAccountCb.Subscribe([this](const std::string&) {
        if (Edition() == SDK::Dorvane)
            Dispatch(LogoutConfirmedAction{});
    }));
}

// May be requested again at any time. Once the platform has been initialised, a further request
// skips the set-up and only announces completion and, if there is one, the existing session.
Task<> PublisherFlow::OnPubInitRequest() {
    if (!_isInitialized) {
        const auto& config = ServiceLocator::Get<GameConfig>();
        // Region and environment are handed over before Init, so that Init already runs with them.
        _gameSdk->SetRegion(config.Region);
        _gameSdk->SetReleaseEnv(config.IsReleaseEnv);
        if (const InitResult result = co_await _gameSdk->Init(); !result.IsSuccess()) {
            co_await ShowGenericPopup("", DescribeCode(result.ErrorCode));
            // The login screen has no controls until this succeeds, so the popup is its retry button.
            Timer(RetryPause, [] { return PubInitRequestAction{}; });
            co_return;
        }
        // Set only after a success, so a retry goes through the whole set-up again.
        _isInitialized = true;
    }
    Dispatch(PubInitCompleteAction{true});
    // A session that the platform still holds needs no button: its result is passed on as if the
    // user had just signed in.
    if (_gameSdk->IsLoggedIn()) {
        _gameSdk->PurchaseInit();
        DispatchPubLoginComplete();
    }
}

// Each request ends in either PubLoginCompleteAction or PubLoginFailAction.
Task<> PublisherFlow::OnPubLoginRequest(PubLoginRequestAction action) {
    using enum PubLoginRequestAction::LoginType;
    // Any type other than Guest and Apple uses the platform's general Login.
    const CommonResult result = co_await (action.Type == Guest   ? _gameSdk->GuestLogin()
                                          : action.Type == Apple ? _gameSdk->AppleLogin()
                                                                 : _gameSdk->Login());
    if (result.IsSuccess()) {
        DispatchPubLoginComplete();
        co_return;
    }
    // A user who backs out sees no error, but the fail action is dispatched all the same. After a
    // real error it waits until the popup is closed.
    if (result.ErrorCode != CommonResult::UserCancel)
        co_await ShowGenericPopup("", DescribeCode(result.ErrorCode));
    Dispatch(PubLoginFailAction{});
}

// Reads the result from the platform and not from the login call, so a fresh sign-in and a session
// found at initialisation share this path.
void PublisherFlow::DispatchPubLoginComplete() {
    PubLoginCompleteAction action;
    _gameSdk->GetLoginResult(action.AccountInfo, action.IsGuestMode);
    Dispatch(action);
}

// On Dorvane the way to DispatchLoginRequest is longer: server list, selection popup, version
// check, and then the handler in OnActivated.
void PublisherFlow::OnPubLoginComplete() {
    if (Edition() == SDK::Dorvane)
        Dispatch(PubServerListRequestAction{});
    else
        DispatchLoginRequest();
}

// Relies on the store having taken in PubLoginCompleteAction, since the guest flag comes from the
// state. A guest goes straight to the login, while a member passes a login check first.
void PublisherFlow::DispatchLoginRequest() {
    if (GetState<PublisherState>().IsGuestMode)
        Dispatch(LoginRequestedAction{});
    else
        Dispatch(LoginCheckRequestedAction{});
}

// Without this logout the platform would stay signed in, and the next initialisation request would
// carry on to the login by itself.
Task<> PublisherFlow::OnLoginCancelled() {
    co_await Core::UI::WithLoadingOverlay(_gameSdk->Logout());
}

// Also the way out for a guest binding that the server refused.
Task<> PublisherFlow::OnPubLogoutRequest() {
    co_await _gameSdk->Logout();
    Dispatch(LogoutSuccessfulAction{});
}

Task<> PublisherFlow::OnPubServerListRequest() {
    // The state starts with an empty list, so the first request asks the platform. A filled list
    // is announced again as it is, which reopens the selection popup without a new query.
    if (const auto& state = GetState<PublisherState>(); state.ServerList && !state.ServerList->empty()) {
        Dispatch(PubServerListCompleteAction{state.ServerList, state.IsReviewServer});
        co_return;
    }
    const ServerListResult result = co_await _gameSdk->GetServerList();
    if (result.IsSuccess() && result.ServerList)
        Dispatch(PubServerListCompleteAction{result.ServerList, result.IsReviewServer});
    else
        co_await ShowGenericPopup("", std::to_string(result.ErrorCode));
}

Task<> PublisherFlow::OnPubRemoveAccountRequest() {
    const auto answer =
        co_await OpenPopup(GenericInfoPopupConfig{.PopupTitle = "$M_DROP_OUT_ACCOUNT_TITLE",
                                                  .PopupDescription = "$M_DROP_OUT_ACCOUNT_DESC",
                                                  .EnabledButtons = InfoButtons::Confirm | InfoButtons::Cancel});
    // Only the confirm button deletes: closing the question any other way keeps the account.
    if (answer.IsConfirmed())
        _gameSdk->RemoveAccount();
}

// The support page can end in the removal of the account, and only those two results need an
// answer here: a removal logs the user out, a failed one is explained. Other codes are passed
// over.
Task<> PublisherFlow::OnPubCustomerSupport() {
    const CommonResult result = co_await _gameSdk->CustomerSupport();
    if (result.ErrorCode == CommonResult::UnregisteredUserSuccess) {
        Dispatch(LogoutConfirmedAction{});
    } else if (result.ErrorCode == CommonResult::UnregisteredUserFail) {
        const std::string error = EnumName(Server::ErrorCodeETC::KV_MOX_REMOVE_ACCOUNT_ERROR);
        co_await ShowGenericPopup("$COMMON_ERROR_INFO", "(" + error + ", " + result.ErrorText + ")");
    }
}

// The device's browser comes first. The platform's own page is the substitute for a device without
// one, and the toast appears only when that fails too.
Task<> PublisherFlow::OnPubWebPage(PubWebPageAction action) {
    if (Device::OpenUrl(action.Url) != Device::UrlOpening::NoBrowser)
        co_return;
    const CommonResult shown = co_await _gameSdk->ShowWebPage(action.Url);
    if (shown.ErrorCode != CommonResult::Success)
        ShowToast("M_COMMON_PAGE_CANNOT_OPEN");
}

Task<> PublisherFlow::OnPubCustomerOneOne() {
    const auto account = NamedAccount();
    if (!account)
        co_return;
    // An account without a level record is reported as level 0.
    const std::int64_t level = account->Levelinfo ? account->Levelinfo->Level : 0;
    if (!(co_await _gameSdk->ShowCustomerOneOne(account->Name, level)).IsSuccess())
        co_await ShowGenericPopup("$M_CUSTOMER_ONE_ONE_FAIL_TITLE", "$M_CUSTOMER_ONE_ONE_FAIL_INFO");
}

// Turns a guest into a member in two stages: PrepareBinding collects the ids and tokens of both
// accounts, then the server joins them. Both outcomes of the second stage end in a logout, because
// the running session still belongs to the guest.
Task<> PublisherFlow::OnPubGuestBindRequest() {
    if (Edition() == SDK::Dorvane)
        co_return;
    const auto body = co_await PrepareBinding();
    if (!body)
        co_return;

    const Core::Inject<LoginApi> loginApi;
    if (!(co_await loginApi->BindGuestAccount(*body)).IsSuccess) {
        ShowToast("M_OPTION_BINDING_SERVER_ERROR");
        // The platform is now signed in as the member and the game as the guest, whose payments would go astray.
        co_await loginApi->Logout();
        // Signs the platform out as well, after which its handler announces the game's logout.
        Dispatch(PubLogoutRequestAction{});
        co_return;
    }
    ShowToast("M_OPTION_BINDING_FINISH");
    // Waited for, so the user reads the result before the session ends. The server's logout is
    // sent before the platform restarts with the new account, and the game is told last.
    co_await ShowGenericPopup("", "$M_OPTION_BINDING_POPUP_COMPLETE");
    co_await loginApi->Logout();
    co_await _gameSdk->RestartWithNewAccount();
    Dispatch(LogoutSuccessfulAction{});
}

Task<Ref<Server::BindGuestAccountRequest>> PublisherFlow::PrepareBinding() {
    // A copy, because the state may change during the waits below and the guest's credentials are
    // needed at the very end.
    const PublisherState::PublisherAccountInfo guest = GetState<PublisherState>().AccountInfo;
    const GetNewUserSnResult member = co_await _gameSdk->GetNewUserSn();
    if (!member.IsSuccess()) {
        ShowToast("M_OPTION_BINDING_MOX_ERROR");
        co_return nullptr;
    }

    // Selmir names the member by open id and token. The other path uses KalvorSn as decimal text,
    // so 1042 becomes "1042", and sends no token.
    const bool isSelmir = Edition() == SDK::Selmir;
    const std::string pubId = isSelmir ? member.SelmirOpenId : std::to_string(member.KalvorSn);
    const auto pubToken = isSelmir ? std::optional(member.SelmirAccessToken) : std::nullopt;
    // Asked before LoginWithNewAccount, so a refusal ends the binding without that call.
    if (!(co_await ServiceLocator::Get<LoginApi>().CheckBindAccount(pubId, pubToken)).IsSuccess) {
        ShowToast("M_OPTION_BINDING_CHECK_FALSE");
        co_return nullptr;
    }
    // Selmir's request is complete with what GetNewUserSn returned; the other path still needs the
    // new id and token from a second platform call.
    if (isSelmir) {
        co_return RefOf(Server::BindGuestAccountRequest{.PubId = pubId,
                                                        .GuestId = guest.Selmir.OpenID,
                                                        .GuestToken = guest.Selmir.AccessToken,
                                                        .PubToken = member.SelmirAccessToken});
    }

    const LoginWithNewAccountResult login = co_await _gameSdk->LoginWithNewAccount();
    if (!login.IsSuccess()) {
        ShowToast("M_OPTION_BINDING_MOX_ERROR");
        co_return nullptr;
    }
    co_return RefOf(Server::BindGuestAccountRequest{
        .PubId = pubId, .MobileId = guest.Kalvor.Guid, .NewMobileId = login.BindGuid, .Token = login.BindZeToken});
}

void PublisherFlow::OnPubNoticeBanner(const PubNoticeBanner& action) {
    // std::exchange returns the old value, so the first request for this placement passes and
    // later ones stop here. Other placements leave the flag untouched and go through each time.
    if (action.PlacementId == PubNoticeBanner::FirstBanner && std::exchange(_showFirstBanner, true))
        return;
    _gameSdk->GetPromotion(action.PlacementId).Forget();
}

void PublisherFlow::OnPubDorvaneServicePage() {
    const auto info = GetState<ServerInfoState>().ServerCommonInfo;
    const auto account = GetState<AccountState>().Account.Get();
    // The tests run from left to right, so each pointer is checked before it is followed. Without
    // a redirect page or an account id nothing opens.
    if (!info || !info->PublisherInfo || info->PublisherInfo->H5Redirect.empty() || !account || account->Id.empty())
        return;
    const bool isIos = Core::PlatformUtil::GetTargetPlatform() == Core::PlatformUtil::TargetPlatform::IOS;
    _gameSdk->DorvaneShowWeb(info->PublisherInfo->H5Redirect, account->Id, isIos, /*isEncode=*/true);
}

SDK PublisherFlow::Edition() {
    return ServiceLocator::Get<GameConfig>().SDK;
}

Ref<Server::Account> PublisherFlow::NamedAccount() const {
    const auto account = GetState<AccountState>().Account.Get();
    return account && !account->Name.empty() ? account : nullptr;
}

// The strings are taken by value, since a coroutine may outlive its caller's. An empty title
// selects the default one, and with isShow false the task ends at once, so a caller can await it
// either way.
Task<> PublisherFlow::ShowGenericPopup(std::string title, std::string description, bool isShow) {
    if (!isShow)
        co_return;
    co_await OpenPopup(
        GenericInfoPopupConfig{.PopupTitle = title.empty() ? GenericInfoPopupConfig::DefaultTitle : title,
                               .PopupDescription = description,
                               .EnabledButtons = InfoButtons::Confirm});
}

} // namespace VEXO::Game
