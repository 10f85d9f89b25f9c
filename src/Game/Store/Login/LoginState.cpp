/*
 * Reducers follow a login from the publisher's sign-in to the access token, and collect on the way
 * what LoginFlow sends with its login request. The progress flag and the status text are offered
 * as observables for screens to follow. Every outcome of the attempt goes through one helper, so
 * the typed credentials do not outlive it.
 */
#include "Game/Store/Login/LoginState.h"

#include "Game/Localization/Localization.h"
#include "Game/Store/Login/LoginActions.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/Store/SecondaryCertification/SecondaryCertificationActions.h"

namespace VEXO::Game {
namespace {

// Owner, SecondPass and Token are left alone, because success and failure treat them differently.
void EndAttempt(LoginState& state) {
    state.LoggingInProgress = false;
    state.Username.clear();
    state.Password.clear();
    state.LoginStatus.clear();
}

} // namespace

void LoginState::Store::OnActivated() {
    // A login without a check (the developer screen's, a guest's) does not raise the flag itself: a publisher login has
    // raised it already, and the developer screen turns its own button off.
    Register<PubLoginRequestAction>([](LoginState& state) { state.LoggingInProgress = true; });
    // Lowering the flag is enough, since a publisher login that fails here has not yet stored
    // credentials or a status.
    Register<PubLoginFailAction>([](LoginState& state) { state.LoggingInProgress = false; });
    Register([](const LoginCheckRequestedAction& action, LoginState& state) {
        state.LoggingInProgress = true;
        state.Username = action.Username;
        state.Password = action.Password;
        state.LoginStatus = LocalizeKey("LOGIN_WAIT");
    });
    Register([](const LoginCheckSuccessfulAction& action, LoginState& state) { state.Owner = action.Owner; });
    Register([](const SecondaryVerifySuccessAction& action, LoginState& state) { state.SecondPass = action.Password; });
    // Unlike success, this also drops the second password and the owner, so that the next attempt
    // starts without them.
    Register<LoginFailedAction, LoginCancelledAction>([](LoginState& state) {
        EndAttempt(state);
        state.SecondPass.clear();
        state.Owner.clear();
    });
    Register([](const LoginWaitingDetailsReceivedAction& action, LoginState& state) {
        // Each answer about the queue replaces the text, so the number shown is as old as the last
        // question.
        state.LoginStatus = LocalizeKey("M_LOGIN_QUEUE", {action.RemainingWaitTime});
    });
    Register([](const LoginSuccessfulAction& action, LoginState& state) {
        EndAttempt(state);
        state.Token = action.Token;
    });
    // The stored password must follow a change, or a later login request from this state would
    // carry the old one.
    Register(
        [](const SecondaryChangeSuccessAction& action, LoginState& state) { state.SecondPass = action.NewPassword; });
}

Observable<bool> LoginState::Store::SelectLoginProgress(CancellationToken token) const {
    return SelectReactive(&LoginState::LoggingInProgress, token);
}

Observable<std::string> LoginState::Store::SelectLoginStatus(CancellationToken token) const {
    return SelectReactive(&LoginState::LoginStatus, token);
}

} // namespace VEXO::Game
