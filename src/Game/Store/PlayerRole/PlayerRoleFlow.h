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

/// Saves a squad's roles. The squad itself changes when the server's answer arrives. A save whose answer was lost and
/// that the reloads show not made closes the role popup, whose pick would claim it.
class PlayerRoleFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;
    Task<> Save(PlayerRoleSelectedAction action);

    /// Counts the saves, so that one whose answer was lost knows whether another has begun since.
    int _saves = 0;
};

} // namespace VEXO::Game
