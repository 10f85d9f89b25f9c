#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/GameConfig.h"
#include "Game/Store/ServerInfo/ServerInfoActions.h"

namespace VEXO::Game {

/// Points the client at the selected game server, and from what that says sets up the push channel, the CDN, the crash
/// reports and the client log. After a failure, of which the user has been told, it tries again.
class ServerInfoFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    Task<Core::Store::AnyAction> OnServerSelected(ServerSelectedAction action);
    /// The server to which the CDN sends this version while a store reviews it; empty when there is none.
    Task<std::string> GetAppleServerInfo() const;
    void InitCrashReport(const Server::ServerCommonInfoResponse& info) const;
    void InitClientLog(const Server::ServerCommonInfoResponse& info, bool isReviewServer) const;

    Core::Inject<GameConfig> _gameConfig;
    std::string _selectedAddress;
};

} // namespace VEXO::Game
