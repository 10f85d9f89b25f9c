#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/PlayerLock/PlayerLockActions.h"

// `Game::PlayerLockState` is the state of one card's lock; this one is the dialogue's.
namespace VEXO::Game::PlayerLock {

/// What the PIN pad asks for.
VEXO_ENUM(PlayerLockCertificationPopupState, SetNewPass, RecheckNewPass, VerifyPass);

/// The dialogue that locks or unlocks a card.
struct PlayerLockState : Core::Store::BaseState {
    class Store;

    Ref<Server::PlayerLockPasswordStatus> PlayerLockPasswordStatus;
    Ref<PlayerExpanded> PlayerContext;
    /// The PINs are held only between two steps of a dialogue, and are emptied however it ends.
    std::string CachedNewPassword;
    std::string CachedOldPassword;
    bool IsBusy = false;
    PlayerLockCertificationPopupState CertificationPopupState = PlayerLockCertificationPopupState::SetNewPass;
    std::optional<Game::PlayerLockInfoConfig> PlayerLockInfoConfig;

    /// None before the server has told.
    std::optional<LockPasswordStatus> PasswordStatus() const;
    bool IsVerified() const { return PlayerLockPasswordStatus && PlayerLockPasswordStatus->Verified == true; }
};

class PlayerLockState::Store final : public Core::Store::BaseStore<PlayerLockState> {
public:
    Observable<bool> SelectLoadingState(CancellationToken token = {}) const;
    Observable<PlayerLockCertificationPopupState> SelectCertificationPopupState(CancellationToken token = {}) const;
    /// With every change of the store, once there is one.
    Observable<Game::PlayerLockInfoConfig> SelectPlayerLockInfoPopupConfig(CancellationToken token = {}) const;
    Observable<std::int64_t> SelectLockPasswordFailedAttempts(CancellationToken token = {}) const;

private:
    void OnActivated() override;
};

} // namespace VEXO::Game::PlayerLock
