#pragma once

#include "Game/Navigation/ScreenNames.h"

#include <string>

namespace VEXO::Bench {

/// The screens that the hub leads to and that need nothing but the account to open.
inline const std::string TouredScreens[] = {
    Game::ScreenNames::SquadManagementScreen,
    Game::ScreenNames::PlayerManagementScreen,
    Game::ScreenNames::MatchTacticsScreen,
    Game::ScreenNames::FantasyManagementScreen,
    Game::ScreenNames::ManagerSelectionMainScreen,
    Game::ScreenNames::ChallengesScreen,
    Game::ScreenNames::SeasonInformationScreen,
    Game::ScreenNames::SeasonRewardsScreen,
    Game::ScreenNames::ManagerModeOwnerRankingScreen,
    Game::ScreenNames::ManagerModeChampionRankingsScreen,
    Game::ScreenNames::ClubTeamMainScreen,
    Game::ScreenNames::ClubManagementScreen,
    Game::ScreenNames::CrestsJerseysScreen,
    Game::ScreenNames::GameModeSelectionScreen,
};

} // namespace VEXO::Bench
