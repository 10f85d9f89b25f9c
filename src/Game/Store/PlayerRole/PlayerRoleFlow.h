#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Handlers/PlayerRole/PlayerRoleHandler.h"

namespace VEXO::Game {

/// A role has a new holder. It carries all of the squad's roles.
struct PlayerRoleSelectedAction {
    PlayerOvrs OvrMap;
    PlayerRoles PlayerRoleToDataMap;
    int Preset = 0;
    std::string TeamId;
};

/// Saves a squad's roles. The squad itself changes when the server's answer arrives.
class PlayerRoleFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;
};

} // namespace VEXO::Game
