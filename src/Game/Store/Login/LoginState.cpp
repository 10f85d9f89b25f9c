#include "Game/Store/Login/LoginState.h"

#include "Game/Store/Login/LoginActions.h"

namespace VEXO::Game {

void LoginState::Store::OnActivated() {
    Register([](const LoginSuccessfulAction& action, LoginState& state) { state.Token = action.Token; });
}

} // namespace VEXO::Game
