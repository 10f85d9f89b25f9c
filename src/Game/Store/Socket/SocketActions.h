#pragma once

#include "Engine/Json/Json.h"

namespace VEXO::Game {

/// The push channel has connected, or reconnected.
struct SocketConnectedAction {
    /// The access token of the login that opened it.
    std::string Token;
};

/// `Data` holds the arguments of the server's "auth" event.
struct SocketAuthenticatedAction {
    Json Data;
};

/// `Message` holds the arguments of one "msg" event.
struct SocketMessageReceivedAction {
    Json Message;
};

/// The server has ordered the connection closed. A connection that merely drops is not announced.
struct SocketDisconnectedAction {};

} // namespace VEXO::Game
