/*
 * Derives the current team with its selected squad, and the club team, from the team list and the
 * game mode.
 */
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"

#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/Team/TeamState.h"

namespace VEXO::Game {

void CurrentTeamDerivativeState::Store::OnActivated() {
    AddDependency<TeamState, MenuState>();
}

void CurrentTeamDerivativeState::Store::OnRawDataUpdated() {
    const TeamList& teams = GetState<TeamState>().Teams();
    // Team and Squad are replaced together, so the squad is that of the team beside it.
    if (const auto team = TeamsHandler::TryToRetrieveCurrentSelectedTeam(teams, GetState<MenuState>().GameMode)) {
        _state.Team = team;
        _state.Squad = team->SelectedTeamSquadData();
    }
    if (const auto club = TeamsHandler::TryToRetrieveCurrentSelectedTeam(teams, GameMode::ClubTeam))
        _state.ClubTeam = club;
}

} // namespace VEXO::Game
