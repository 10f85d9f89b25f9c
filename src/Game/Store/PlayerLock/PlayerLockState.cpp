/*
 * Holds what the lock dialogue knows between its steps: the card, the server's PIN status, the
 * PINs typed so far and what the pad asks for. A reset moves the pad from `VerifyPass` through
 * `SetNewPass` to `RecheckNewPass`, while a first PIN starts at `SetNewPass`. The handlers only
 * record; the calls and popups belong to the flow, which reads this state.
 */
#include "Game/Store/PlayerLock/PlayerLockState.h"

namespace VEXO::Game::PlayerLock {

namespace {

using Mode = PlayerLockCertificationPopupState;

void ForgetPasswords(PlayerLockState& state) {
    state.CachedOldPassword.clear();
    state.CachedNewPassword.clear();
}

// Clears what an earlier dialogue left behind before the new card is taken in.
void OnInitiated(const InitiatePlayerLockFlowAction& action, PlayerLockState& state) {
    ForgetPasswords(state);
    state.IsBusy = false;
    state.PlayerContext = action.Player;

    // A missing status counts as `None`. With `Block` the mode stays as it was, since the flow
    // answers with a message instead of the pad.
    const auto status = state.PasswordStatus().value_or(LockPasswordStatus::None);
    if (status == LockPasswordStatus::None)
        state.CertificationPopupState = Mode::SetNewPass;
    else if (status == LockPasswordStatus::Normal)
        state.CertificationPopupState = Mode::VerifyPass;
}

} // namespace

std::optional<LockPasswordStatus> PlayerLockState::PasswordStatus() const {
    if (!PlayerLockPasswordStatus)
        return std::nullopt;
    // The cast needs `LockPasswordStatus` to keep the server's numbering.
    return LockPasswordStatus(PlayerLockPasswordStatus->Status);
}

void PlayerLockState::Store::OnActivated() {
    Register([](const LockPasswordStatusUpdatedAction& action, PlayerLockState& state) {
        state.PlayerLockPasswordStatus = action.Data;
    });
    Register(OnInitiated);
    Register([](const PlayerLockInfoAction& action, PlayerLockState& state) {
        ForgetPasswords(state);
        state.PlayerLockInfoConfig = action.Config;
    });
    Register([](const VerifyResetLockPasswordAccessAction& action, PlayerLockState& state) {
        // Cached before the server has confirmed it; a failed verification empties it again.
        state.CachedOldPassword = action.Password;
        state.IsBusy = true;
    });
    // The old PIN is kept here, because the recheck needs it to send a reset.
    Register<VerifyResetLockPasswordAccessSuccessAction>([](PlayerLockState& state) {
        state.CertificationPopupState = Mode::SetNewPass;
        state.IsBusy = false;
    });
    // The mode is left alone, so the pad asks for the same PIN again.
    Register<LockPasswordVerificationFailureAction>([](PlayerLockState& state) {
        ForgetPasswords(state);
        state.IsBusy = false;
    });
    Register([](const SetNewLockPasswordAction& action, PlayerLockState& state) {
        state.CachedNewPassword = action.Password;
        state.CertificationPopupState = Mode::RecheckNewPass;
    });
    Register<RecheckNewLockPasswordAction>([](PlayerLockState& state) { state.IsBusy = true; });
    Register<PlayerLockStatusChangeSuccessAction, PlayerLockFlowErrorAction, PlayerLockAnswerLostAction,
             PlayerLockCertificationPopupClosedAction>(ForgetPasswords);
}

Observable<bool> PlayerLockState::Store::SelectLoadingState(CancellationToken token) const {
    return SelectReactiveDistinct(&PlayerLockState::IsBusy, std::move(token));
}

Observable<Mode> PlayerLockState::Store::SelectCertificationPopupState(CancellationToken token) const {
    return SelectReactiveDistinct(&PlayerLockState::CertificationPopupState, std::move(token));
}

Observable<PlayerLockInfoConfig>
PlayerLockState::Store::SelectPlayerLockInfoPopupConfig(CancellationToken token) const {
    // Empty configs are filtered out first, which makes the dereference below valid.
    return SelectReactiveNotNull(&PlayerLockState::PlayerLockInfoConfig, std::move(token))
        .Select([](const auto& config) { return *config; });
}

Observable<std::int64_t> PlayerLockState::Store::SelectLockPasswordFailedAttempts(CancellationToken token) const {
    // Gives 0 both before a status has arrived and when the status has no count.
    const auto failedCountOf = [](const PlayerLockState& state) {
        return state.PlayerLockPasswordStatus ? state.PlayerLockPasswordStatus->FailedCount.value_or(0) : 0;
    };
    return SelectReactiveDistinct(failedCountOf, std::move(token));
}

} // namespace VEXO::Game::PlayerLock
