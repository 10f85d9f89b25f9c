#pragma once

#include "Game/Players/PlayerExpanded.h"

namespace VEXO::Game {

/// The values of `Server::PlayerLockPasswordStatus::Status`.
VEXO_ENUM(LockPasswordStatus, None, Normal, Block);

/// What the lock's info popup says.
VEXO_ENUM(PlayerLockInfoPopupType, NoPass, Lock, UnlockWaiting, Unlock, BlockedInfo, LockPasswordRecheckFailureInfo,
          LockCreateSuccessInfo);

struct PlayerLockInfoConfig {
    PlayerLockInfoPopupType PopupType{};
    /// In whole minutes, for `UnlockWaiting`.
    int TimeToUnlock = 0;
};

struct InitiatePlayerLockFlowAction {
    Ref<PlayerExpanded> Player;
};
struct PlayerLockInfoAction {
    PlayerLockInfoConfig Config;
    /// The message replaces the PIN pad.
    bool ForgetPreviousScreen = false;
};

struct SetNewLockPasswordAction {
    std::string Password;
};
struct RecheckNewLockPasswordAction {
    std::string Password;
};
struct CreateLockPasswordAction {
    std::string Password;
};
struct ResetLockPasswordAction {
    std::string OldPassword;
    std::string NewPassword;
};
/// Locks or unlocks the dialogue's card with the current PIN.
struct ConfirmContextualCommandAction {
    std::string Password;
};
/// The current PIN was typed in order to replace it.
struct VerifyResetLockPasswordAccessAction {
    std::string Password;
};
/// The PIN pad has gone, for whatever reason.
struct PlayerLockCertificationPopupClosedAction {};

struct VerifyResetLockPasswordAccessSuccessAction {};
struct LockPasswordVerificationFailureAction {};
struct PlayerLockStatusChangeSuccessAction {};
struct PlayerLockFlowErrorAction {
    /// A key, or the server's message.
    std::string ErrorDescriptionKey;
};
/// A change of a PIN or a lock went out and brought back no answer: the pad is done with, and what the server did is
/// looked into once the user has been told.
struct PlayerLockAnswerLostAction {};
struct LockPasswordStatusUpdatedAction {
    Ref<Server::PlayerLockPasswordStatus> Data;
};

} // namespace VEXO::Game
