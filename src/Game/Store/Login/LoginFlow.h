#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/GameConfig.h"
#include "Game/Rest/Login/LoginApi.h"
#include "Game/Store/Login/LoginActions.h"

namespace VEXO::Game {

/// Logs in to the game server once the publisher's platform has signed the user in: the check, the second password, the
/// login and, when the server is full, the queue. It also logs out again. A logout ends every wait.
class LoginFlow final : public Core::Store::BaseFlow {
public:
    /// The pause between two questions about the queue.
    static TimeSpan GetWaitingInterval(int numberInQueue);

private:
    using AnyAction = Core::Store::AnyAction;

    static constexpr int MaxSessionRetry = 1;

    void OnActivated() override;

    Server::LoginCheckRequest CreateLoginCheckData() const;
    Task<AnyAction> OnLoginCheckRequested(LoginCheckRequestedAction action);
    Task<bool> ConfirmTakeover();

    /// A reply that cannot be used fails the login with a message.
    Task<AnyAction> FailOnError(Task<AnyAction> step);
    Task<AnyAction> OnLoginRequested();
    Task<AnyAction> OnLoginRefused(Ref<ApiError> error);

    Task<AnyAction> OnLoginWaitingQueueEntered(LoginWaitingQueueEnteredAction action);
    Task<AnyAction> OnLoginWaitResponseReceived(LoginWaitingDetailsReceivedAction action);
    Task<> LeaveQueueScreen();

    Task<AnyAction> OnLogoutRequested();
    Task<AnyAction> OnLogoutConfirmed();
    Task<AnyAction> OnKickOut();

    Core::Inject<LoginApi> _loginApi;
    Core::Inject<GameConfig> _gameConfig;
    /// Only a successful login fills it up again.
    int _sessionLockedRetryTime = MaxSessionRetry;
};

} // namespace VEXO::Game
