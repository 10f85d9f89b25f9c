#include "Game/Store/PlayerRole/PlayerRoleFlow.h"

#include "Game/Rest/Player/PlayerApi.h"

namespace VEXO::Game {

void PlayerRoleFlow::OnActivated() {
    Register([](const PlayerRoleSelectedAction& action) {
        const auto body = PlayerRoleHandler::PrepareRoleRequestData(action.PlayerRoleToDataMap, action.OvrMap);
        Core::ServiceLocator::Get<PlayerRoleApi>().UpdatePlayerRole(body, action.Preset, action.TeamId).Forget();
    });
}

} // namespace VEXO::Game
