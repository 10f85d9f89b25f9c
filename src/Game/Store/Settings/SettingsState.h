#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Game/Rest/Api.h"

#include <optional>
#include <vector>

namespace VEXO::Game {

class AccountApi;

struct TransferMarketNotificationSaveAction {
    bool Value = false;
};
struct TransferMarketNotificationUpdateSuccessfulAction {
    bool Value = false;
};
struct TransferMarketNotificationSaveFailedAction {};
struct MatchEndNotificationSaveAction {
    bool Value = false;
};
struct MatchEndNotificationUpdateSuccessfulAction {
    bool Value = false;
};
struct MatchEndNotificationSaveFailedAction {};
struct MiitLeaderboardExposureSaveAction {
    bool Value = false;
};
struct MiitLeaderboardExposureSaveSuccessfulAction {
    bool Value = false;
};
struct MiitLeaderboardExposureSaveFailedAction {};
struct MiitInfoExposureSaveAction {
    bool Value = false;
};
struct MiitInfoExposureSaveSuccessfulAction {
    bool Value = false;
};
struct MiitInfoExposureSaveFailedAction {};

/// The account's four server-saved switches, as the last account record has them. A switch that the record lacks,
/// or holds as anything but "true" or "false", is off.
struct SettingsDerivativeState : Core::Store::BaseState {
    class Store;

    bool PushForTrade = false;
    bool PushForMatch = false;
    bool MiitLeaderboardExposure = false;
    bool MiitInfoExposure = false;
};

class SettingsDerivativeState::Store final : public Core::Store::BaseDerivativeStore<SettingsDerivativeState> {
    void OnActivated() override;
    void OnRawDataUpdated() override;
};

/// Saves a switch on the server. The switch then follows the account record that comes back.
class SettingsFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;
    /// Whether the value was saved; nothing while a lost save of the same switch is looked into.
    Task<std::optional<bool>> Save(ApiTask<> (AccountApi::*save)(bool), bool SettingsDerivativeState::* held,
                                   bool value);
    Task<Core::Store::AnyAction> OnTransferMarketNotificationSave(TransferMarketNotificationSaveAction action);
    Task<Core::Store::AnyAction> OnMatchEndNotificationSave(MatchEndNotificationSaveAction action);
    Task<Core::Store::AnyAction> OnMiitLeaderboardExposureSave(MiitLeaderboardExposureSaveAction action);
    Task<Core::Store::AnyAction> OnMiitInfoExposureSave(MiitInfoExposureSaveAction action);

    /// The switches whose lost saves are being looked into.
    std::vector<bool SettingsDerivativeState::*> _lookedInto;
};

} // namespace VEXO::Game
