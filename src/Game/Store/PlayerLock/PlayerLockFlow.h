#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Rest/Api.h"
#include "Game/Store/PlayerLock/PlayerLockState.h"

#include <map>

namespace VEXO::Game {

class INotificationManager;
class PlayerLockApi;
struct PlayersUpdatedAction;
struct PlayerUnlockNotificationTimerExpiredAction;

/// Leads the user through locking and unlocking a card, and through choosing the PIN for it.
///
/// The server answers a wrong or blocked PIN with a success: only the status that comes with the answer tells.
class PlayerLockFlow final : public Core::Store::BaseFlow {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;

    PlayerLockInfoAction OnInitiatePlayerLockFlow() const;
    AnyAction OnNewLockPasswordRecheckRequested(const RecheckNewLockPasswordAction& action) const;
    Task<AnyAction> ConfirmContextualCommand(ConfirmContextualCommandAction action);
    Task<AnyAction> CreateLockPassword(CreateLockPasswordAction action);
    Task<AnyAction> ResetLockPassword(ResetLockPasswordAction action);
    Task<AnyAction> VerifyResetLockPasswordAccess(VerifyResetLockPasswordAccessAction action);

    /// `isSaved`, where it is given, finds a PIN whose answer was lost in the stores.
    Task<AnyAction> ApplyNewPassword(ApiTask<> saving, std::string password, std::function<bool()> isSaved);
    Task<AnyAction> ChangeLockStatus(std::string password, AnyAction onSuccess);
    ApiTask<> ExecuteContextualLockStatusChangeCall(const std::string& password) const;
    /// What the server made of the PIN in the call that has just ended.
    AnyAction OutcomeOf(const ApiResult<>& result, AnyAction onSuccess) const;

    const PlayerLock::PlayerLockState& Dialogue() const { return GetState<PlayerLock::PlayerLockState>(); }
    const PlayerExpanded& Card() const;
    /// Of the card as the stores hold it now: that of `Game::PlayerLockState`.
    int LockStateOf(const std::string& cardId) const;

    Core::Inject<PlayerLockApi> _lockApi;
    bool _isChanging = false;
};

/// Shows a toast when a card's wait to be unlocked is over.
class PlayersUnlockNotificationsFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;
    void InitializeRuntimeState() override { _timers.clear(); }

    void OnPlayersUpdated(const PlayersUpdatedAction& action);
    void InitializeUnlockNotificationTimer(const PlayerExpanded& player, DateTime now);
    void OnUnlockNotificationTimerExpired(const PlayerUnlockNotificationTimerExpiredAction& action);

    /// By card id.
    std::map<std::string, CancellationSource> _timers;
    Core::Inject<INotificationManager> _notifications;
};

} // namespace VEXO::Game
