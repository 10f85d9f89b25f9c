#pragma once

#include "Game/Rest/Api.h"
#include "Server/ServerInfoRecords.h"

namespace VEXO::Game {

/// Asks the chosen server about itself.
class ServerInfoApi final : public BaseApi {
public:
    ApiTask<Server::ServerCommonInfoResponse> GetCommonInfo();
    ApiTask<Server::ServerInfoLogConfigResponse> GetInfoLogConfig();
    /// Fails silently.
    ApiRequest<> Ping();
};

/// Asks whether this version of the client may still play.
class PatchApi final : public BaseApi {
public:
    /// Shows nothing, and throws when the request fails or the server refuses this version.
    Task<Ref<Server::ClientVersionResponse>> GetClientVersion();
};

} // namespace VEXO::Game
