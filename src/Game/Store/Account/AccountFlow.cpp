#include "Game/Store/Account/AccountFlow.h"

#include "Core/UI/ApplicationActions.h"
#include "Engine/Device/Device.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Account/AccountApi.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/Login/LoginActions.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/Store/Socket/SocketActions.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Server/ErrorCodes.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {
namespace {

using Core::ServiceLocator;
using Core::Store::AnyAction;
using NameStatus = UserAccountNameCreationStatus;
using Server::ResourceEnums;

constexpr TimeSpan NoticeRetryPause = 250_ms;

constexpr std::pair<std::string_view, NameStatus> NameRefusals[] = {
    {"INVALID_NAME", NameStatus::Censored},   {"CENSORED", NameStatus::Censored},
    {"TOO_SHORT_NAME", NameStatus::TooShort}, {"TOO_LONG_NAME", NameStatus::TooLong},
    {"RESERVED_NAME", NameStatus::Reserved},  {"ACCOUNT_ALREADY_EXISTS", NameStatus::Created},
};

NameStatus ErrorStringToStatus(std::string_view reason) {
    for (const auto& [refusal, status] : NameRefusals) {
        if (refusal == reason)
            return status;
    }
    return NameStatus::Default;
}

/// The name screen shows these refusals itself.
ApiTask<> SendNameRequest(ApiRequest<> request) {
    using enum Server::ErrorCodeGameServer;
    return request
        .WithInterceptor(InterceptCodes(ACCOUNT_ALREADY_EXISTS, ACCOUNT_NAME_CENSORED, ACCOUNT_NAME_INVALID,
                                        ACCOUNT_NAME_UNAVAILABLE, ACCOUNT_NAME_TOO_SHORT, ACCOUNT_NAME_TOO_LONG))
        .Send();
}

} // namespace

void AccountFlow::OnActivated() {
    ConnectToResource<AccountUpdatedAction>(ResourceEnums::Account, &AccountState::Account);
    ConnectToResource<MobileCashExpiryHistoryUpdatedAction>(ResourceEnums::MobileCashExpiryHistory,
                                                            &AccountState::MobileCashExpiryHistory);
    ConnectToResource<VellCashExpiryHistoryUpdatedAction>(ResourceEnums::VELLCashExpiryHistory,
                                                          &AccountState::VellCashExpiryHistory);
    ConnectToResource<RawBanUpdatedAction>(ResourceEnums::RawBan, &AccountState::RawBan);

    Register<SocketDisconnectedAction>([this] { return SignOutWithNotice("$M_LOGIN_FORCE_LOGOUT"); });
    Register(&AccountFlow::OnValidateUserAccountNameRequested);
    Register(&AccountFlow::OnCreateUserAccountNameRequested);
    // The name screen takes no more input once the name is created.
    Register<CreateUserAccountNameSuccessfulAction>(
        [this] { NavigateWhenAllowed(ScreenNames::ClubTeamCreationScreen, /*cleanHistoryOnOpen=*/true); });
    Register<Core::UI::ApplicationQuitRequested>(&AccountFlow::OnApplicationQuitRequested);
    Register<Core::UI::ApplicationQuitConfirmedAction>([] { Device::Quit(); });
    // Were the platform left signed in, the login screen would run into a lasting failure again and again.
    Register<BootFailedAction>([this] { return SignOutWithNotice("$M_BOOT_FLOW_LOADING_FAILED"); });
    Register(&AccountFlow::OnRawBanUpdated);
}

Task<AnyAction> AccountFlow::OnValidateUserAccountNameRequested(ValidateUserAccountNameRequestedAction action) {
    const int check = ++_nameCheckCount;
    const auto result =
        co_await SendNameRequest(ServiceLocator::Get<AccountApi>().ValidateUserAccountName({action.UserAccountName}));
    if (check != _nameCheckCount)
        co_return std::nullopt;
    if (result.IsSuccess)
        co_return ValidateUserAccountNameSuccessfulAction{};
    if (result.Error->HasCode(Server::ErrorCodeGameServer::ACCOUNT_ALREADY_EXISTS)) {
        if (const std::string name = co_await NameGiven(); !name.empty())
            co_return LeadOnWith(name);
        co_return ValidateUserAccountNameErrorAction{NameStatus::Created};
    }
    co_return ValidateUserAccountNameErrorAction{ErrorStringToStatus(result.GetErrorReason())};
}

Task<AnyAction> AccountFlow::OnCreateUserAccountNameRequested(CreateUserAccountNameRequestedAction action) {
    const auto result =
        co_await SendNameRequest(ServiceLocator::Get<AccountApi>().CreateUserAccountName({action.UserAccountName}));
    if (result.IsSuccess)
        co_return LeadOnWith(action.UserAccountName);
    if (result.Error->HasCode(Server::ErrorCodeGameServer::ACCOUNT_ALREADY_EXISTS)) {
        if (const std::string name = co_await NameGiven(); !name.empty())
            co_return LeadOnWith(name);
        co_return CreateUserAccountNameErrorAction{NameStatus::Created};
    }
    if (result.Error->MayHaveBeenCarriedOut()) {
        LeadOnOnceTheNameIsFound().Forget();
        // The name passed its check: it may be sent again at once, and should the lost one have taken it, the second
        // is refused as already given and leads on all the same.
        co_return CreateUserAccountNameErrorAction{NameStatus::Valid};
    }
    co_return CreateUserAccountNameErrorAction{ErrorStringToStatus(result.GetErrorReason())};
}

std::string AccountFlow::HeldName() const {
    const auto& account = GetState<AccountState>().Account;
    return account.Get() ? account.Get()->Name : std::string();
}

AnyAction AccountFlow::LeadOnWith(std::string name) const {
    // A lost creation can be found out and sent again, so that two may end well: the first leads on.
    if (GetState<AccountState>().NameCreationStatus == NameStatus::Created)
        return std::nullopt;
    return CreateUserAccountNameSuccessfulAction{std::move(name)};
}

/// The server names an account once, and refuses any name to an account that has one: an earlier creation whose answer
/// was lost gave it. The account as the server holds it tells the name, or nothing where it cannot be had.
Task<std::string> AccountFlow::NameGiven() {
    co_await ServiceLocator::Get<AccountApi>().ReloadAccount();
    co_return HeldName();
}

Task<> AccountFlow::LeadOnOnceTheNameIsFound() {
    if (co_await FindOutWhetherCarriedOut([this] { return !HeldName().empty(); }, FlowCancellationToken())) {
        if (AnyAction next = LeadOnWith(HeldName()))
            Dispatch(std::move(next));
    }
}

Task<AnyAction> AccountFlow::OnApplicationQuitRequested() {
    const auto answer = co_await OpenPopup(GenericInfoPopupConfig{
        .PopupTitle = "$M_MAIN_QUIT_TITLE",
        .PopupDescription = "$M_MAIN_QUIT_DESCRIPTION",
        .EnabledButtons = InfoButtons::Confirm | InfoButtons::Cancel,
        // The back key that asked the question also takes it back.
        .IsAndroidBackButtonAllowed = true,
    });
    if (answer.IsConfirmed())
        co_return Core::UI::ApplicationQuitConfirmedAction{};
    co_return Core::UI::ApplicationQuitCancelledAction{};
}

Task<AnyAction> AccountFlow::OnRawBanUpdated(RawBanUpdatedAction action) {
    const Ref<Server::RawBan_Login> ban = action.RawBan ? action.RawBan->Login : nullptr;
    if (!ban || !ban->BannedAt || !ban->UnbannedAt ||
        *ban->UnbannedAt <= GetStore<SyncTimeState::Store>().SynchronizedDate())
        co_return std::nullopt;
    co_await Screens().OpenPopup(GenericInfoPopupConfig::Message("$M_ACCOUNT_BAN_POPUP"),
                                 PopupStrategy::HideAndRemoveFromHistory, /*blocksNavigation=*/true, /*force=*/true);
    co_return KickOutAction{};
}

/// The notice waits its turn behind another one, so that the user is never signed out without a word.
Task<AnyAction> AccountFlow::SignOutWithNotice(std::string description) {
    const CancellationToken session = FlowCancellationToken();
    const auto notice = GenericInfoPopupConfig::Message(std::move(description));
    while (!(co_await OpenPopup(notice, PopupStrategy::Keep, /*blocksNavigation=*/true)).PopupWasShown)
        co_await Delay(NoticeRetryPause, session);
    session.ThrowIfCancellationRequested();
    co_return PubLogoutRequestAction{};
}

} // namespace VEXO::Game
