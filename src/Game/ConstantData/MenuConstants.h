#pragma once

#include "Engine/Base/Enum.h"
#include "Game/ConstantData/TeamConstants.h"

namespace VEXO::Game {

VEXO_ENUM(MenuTab, Shop, Transfer, Main, ClubManagement, Item);
/// Any mode but `ClubTeam` shows the fantasy team.
VEXO_ENUM(GameMode, None, FantasyTeam, ClubTeam);

struct GameModeContext {
    Game::GameMode GameMode = GameMode::None;
    /// A ranked match is being resumed at boot, so the change must not navigate.
    bool ReenteringManagerMode = false;
};

/// The place of the mode's team in the account's list of teams.
inline int TeamIndexOf(GameMode gameMode) {
    return gameMode == GameMode::ClubTeam ? TeamConstants::TeamIdxClub : TeamConstants::TeamIdxGroup;
}

} // namespace VEXO::Game
