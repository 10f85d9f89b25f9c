#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/ServerInfo/ServerInfoActions.h"
#include "Server/ServerInfoRecords.h"

namespace VEXO::Game {

/// What the game server has said about the services around it. It outlasts a logout.
struct ServerInfoState : Core::Store::BaseState {
    class Store;

    Ref<Server::ServerCommonInfoResponse> ServerCommonInfo;
};

class ServerInfoState::Store final : public Core::Store::BaseStore<ServerInfoState> {
    void OnActivated() override {
        Register([](const ServerInfoInitializedAction& action, ServerInfoState& state) {
            state.ServerCommonInfo = action.ServerCommonInfo;
        });
    }
    void OnReset() override {}
};

} // namespace VEXO::Game
