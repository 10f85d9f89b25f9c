#pragma once

#include "Core/Store/BaseStore.h"

namespace VEXO::Game {

/// The login to the game server. It holds secrets: log nothing of it.
struct LoginState : Core::Store::BaseState {
    class Store;

    /// From the tap on the login button until the attempt succeeds, fails or is cancelled.
    bool LoggingInProgress = false;
    /// What the queue screen says, as markup.
    std::string LoginStatus;
    std::string Username;
    std::string Password;
    /// These two go with the login request, and stay for the session.
    std::string SecondPass;
    std::string Owner;
    /// The session's access token; empty while nobody is signed in.
    std::string Token;
};

class LoginState::Store final : public Core::Store::BaseStore<LoginState> {
public:
    Observable<bool> SelectLoginProgress(CancellationToken token = {}) const;
    Observable<std::string> SelectLoginStatus(CancellationToken token = {}) const;

private:
    void OnActivated() override;
};

} // namespace VEXO::Game
