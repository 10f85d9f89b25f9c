#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/Login/LoginActions.h"
#include "Game/Store/Socket/SocketActions.h"

namespace VEXO::Core {
class SocketIOProvider;
}

namespace VEXO::Server {
struct SocketMessage;
}

namespace VEXO::Game {

/// Runs the push channel of the signed-in user: it connects after each login, authenticates on every connection, and
/// routes the server's messages. Nothing that goes wrong on the channel is fatal; it is logged and dropped.
class SocketFlow final : public Core::Store::BaseFlow {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;

    Task<> OnLoginSuccessful(LoginSuccessfulAction action);
    void OnSocketConnected(const SocketConnectedAction& action);
    Task<AnyAction> OnSocketMessageReceived(SocketMessageReceivedAction action);

    Task<> OnPushAll(Ref<Server::SocketMessage> message);
    Task<KickOutAction> OnAccountBanned();

    Core::Inject<Core::SocketIOProvider> _socketProvider;
    Core::Inject<Core::DataBroker> _dataBroker;
};

} // namespace VEXO::Game
