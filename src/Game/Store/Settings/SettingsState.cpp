/*
 * Derives the four switches from the account record and saves a changed one on the server. The
 * store recomputes them when the account state it depends on is updated. The flow does not write
 * them itself: it sends the wanted value and reports the outcome as an action. All four handlers
 * go through Save, which settles a save whose answer was lost by watching the derived switch for
 * the wanted value.
 */
#include "Game/Store/Settings/SettingsState.h"

#include "Engine/Base/ScopeExit.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"
#include "Game/Rest/Account/AccountApi.h"
#include "Game/Store/Account/AccountState.h"

#include <algorithm>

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
    // Without an account record the switches keep the values they have. With a record that lacks
    // its options or a category, the switches concerned become false.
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

// The call in `save` and the field in `held` must belong to the same switch. `held` is both the
// mark that blocks further flips and the field by which a lost answer is judged, so a mismatched
// pair would block and check the wrong switch.
Task<std::optional<bool>> SettingsFlow::Save(ApiTask<> (AccountApi::*save)(bool), bool SettingsDerivativeState::* held,
                                             bool value) {
    // A flip is not saved while a lost answer of the same switch is looked into: the two could be carried out in
    // either order. Quick flips otherwise each send their own save.
    if (std::ranges::count(_lookedInto, held) > 0)
        co_return std::nullopt;
    const auto result = co_await (Api().*save)(value);
    // Success and a definite failure are answered at once; only a failure that the server may
    // still have carried out goes further.
    if (result.IsSuccess || !result.Error->MayHaveBeenCarriedOut())
        co_return result.IsSuccess;
    // A save whose answer was lost was made once the account that the reloads bring holds the value; the popup's
    // switch follows that account either way.
    _lookedInto.push_back(held);
    // Runs on every way out, a thrown cancellation included. A mark left behind would make each
    // later flip of this switch return nothing.
    const ScopeExit done([this, held] { std::erase(_lookedInto, held); });
    // Reads the store anew on each call, because the value changes only when a reloaded account
    // arrives. After a lost save of true, it holds once the field is true.
    const auto isHeld = [this, held, value] { return GetState<SettingsDerivativeState>().*held == value; };
    co_return co_await FindOutWhetherCarriedOut(isHeld, FlowCancellationToken());
}

Task<Core::Store::AnyAction>
SettingsFlow::OnTransferMarketNotificationSave(TransferMarketNotificationSaveAction action) {
    const auto saved = co_await Save(&AccountApi::SaveTransferMarketNotification,
                                     &SettingsDerivativeState::PushForTrade, action.Value);
    // Nothing was sent in this case, so neither success nor failure is reported. The earlier save
    // that is still being looked into reports its own outcome.
    if (!saved)
        co_return std::nullopt;
    if (*saved)
        co_return TransferMarketNotificationUpdateSuccessfulAction{action.Value};
    co_return TransferMarketNotificationSaveFailedAction{};
}

Task<Core::Store::AnyAction> SettingsFlow::OnMatchEndNotificationSave(MatchEndNotificationSaveAction action) {
    const auto saved =
        co_await Save(&AccountApi::SaveMatchEndNotification, &SettingsDerivativeState::PushForMatch, action.Value);
    if (!saved)
        co_return std::nullopt;
    if (*saved)
        co_return MatchEndNotificationUpdateSuccessfulAction{action.Value};
    co_return MatchEndNotificationSaveFailedAction{};
}

Task<Core::Store::AnyAction> SettingsFlow::OnMiitLeaderboardExposureSave(MiitLeaderboardExposureSaveAction action) {
    const auto saved = co_await Save(&AccountApi::SaveMiitLeaderboardExposure,
                                     &SettingsDerivativeState::MiitLeaderboardExposure, action.Value);
    if (!saved)
        co_return std::nullopt;
    if (*saved)
        co_return MiitLeaderboardExposureSaveSuccessfulAction{action.Value};
    co_return MiitLeaderboardExposureSaveFailedAction{};
}

Task<Core::Store::AnyAction> SettingsFlow::OnMiitInfoExposureSave(MiitInfoExposureSaveAction action) {
    const auto saved =
        co_await Save(&AccountApi::SaveMiitInfoExposure, &SettingsDerivativeState::MiitInfoExposure, action.Value);
    if (!saved)
        co_return std::nullopt;
    // Carries the value that was asked for; the derived switch itself changes only with the
    // account record.
    if (*saved)
        co_return MiitInfoExposureSaveSuccessfulAction{action.Value};
    co_return MiitInfoExposureSaveFailedAction{};
}

} // namespace VEXO::Game
