#pragma once

#include "Engine/Base/Ref.h"

#include <string>

namespace VEXO::Server {
struct ServerCommonInfoResponse;
}

namespace VEXO::Game {

/// Starts the whole boot against this game server.
struct ServerSelectedAction {
    std::string Address;
};

struct ServerInfoInitializedAction {
    Ref<Server::ServerCommonInfoResponse> ServerCommonInfo;
};

struct ServerInfoInitializationFailedAction {};

} // namespace VEXO::Game
