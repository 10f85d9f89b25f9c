#include "Game/Store/Settings/SettingsState.h"

#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"
#include "Game/Rest/Account/AccountApi.h"
#include "Game/Store/Account/AccountState.h"

namespace VEXO::Game {
namespace {

/// "true" in any case and with any space around it; everything else, an absent value included, is false.
bool ParseSwitch(const std::string* text) {
    return text != nullptr && Unicode::ToLower(Strings::Trim(*text)) == "true";
}

AccountApi& Api() {
    return Core::ServiceLocator::Get<AccountApi>();
}

} // namespace

void SettingsDerivativeState::Store::OnActivated() {
    AddDependency<AccountState>();
}

void SettingsDerivativeState::Store::OnRawDataUpdated() {
    const Ref<Server::Account>& account = GetState<AccountState>().Account.Get();
    if (!account)
        return;
    const auto& option = account->Option;
    const auto* mobile = option ? option->Categorymobile.Get() : nullptr;
    const auto* personal = option ? option->Categorypersonalinfo.Get() : nullptr;
    _state.PushForTrade = ParseSwitch(mobile ? &mobile->Pushfortrade : nullptr);
    _state.PushForMatch = ParseSwitch(mobile ? &mobile->Pushformatch : nullptr);
    _state.MiitLeaderboardExposure = ParseSwitch(personal ? &personal->Subpersonalinfoleaderboard : nullptr);
    _state.MiitInfoExposure = ParseSwitch(personal ? &personal->Subpersonalinfouser : nullptr);
}

void SettingsFlow::OnActivated() {
    Register(&SettingsFlow::OnTransferMarketNotificationSave);
    Register(&SettingsFlow::OnMatchEndNotificationSave);
    Register(&SettingsFlow::OnMiitLeaderboardExposureSave);
    Register(&SettingsFlow::OnMiitInfoExposureSave);
}

Task<Core::Store::AnyAction>
SettingsFlow::OnTransferMarketNotificationSave(TransferMarketNotificationSaveAction action) {
    if ((co_await Api().SaveTransferMarketNotification(action.Value)).IsSuccess)
        co_return TransferMarketNotificationUpdateSuccessfulAction{action.Value};
    co_return TransferMarketNotificationSaveFailedAction{};
}

Task<Core::Store::AnyAction> SettingsFlow::OnMatchEndNotificationSave(MatchEndNotificationSaveAction action) {
    if ((co_await Api().SaveMatchEndNotification(action.Value)).IsSuccess)
        co_return MatchEndNotificationUpdateSuccessfulAction{action.Value};
    co_return MatchEndNotificationSaveFailedAction{};
}

Task<Core::Store::AnyAction> SettingsFlow::OnMiitLeaderboardExposureSave(MiitLeaderboardExposureSaveAction action) {
    if ((co_await Api().SaveMiitLeaderboardExposure(action.Value)).IsSuccess)
        co_return MiitLeaderboardExposureSaveSuccessfulAction{action.Value};
    co_return MiitLeaderboardExposureSaveFailedAction{};
}

Task<Core::Store::AnyAction> SettingsFlow::OnMiitInfoExposureSave(MiitInfoExposureSaveAction action) {
    if ((co_await Api().SaveMiitInfoExposure(action.Value)).IsSuccess)
        co_return MiitInfoExposureSaveSuccessfulAction{action.Value};
    co_return MiitInfoExposureSaveFailedAction{};
}

} // namespace VEXO::Game
