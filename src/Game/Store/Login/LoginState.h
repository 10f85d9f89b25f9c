#pragma once

#include "Core/Store/BaseStore.h"

namespace VEXO::Game {

/// The login to the game server.
struct LoginState : Core::Store::BaseState {
    class Store;

    /// The session's access token; empty while nobody is signed in.
    std::string Token;
};

class LoginState::Store final : public Core::Store::BaseStore<LoginState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
