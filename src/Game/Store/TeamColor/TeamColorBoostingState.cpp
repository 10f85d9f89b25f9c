#include "Game/Store/TeamColor/TeamColorBoostingState.h"

#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/PlayerSwap/PlayerSwapActions.h"
#include "Game/Store/Players/PlayerOvrCalculationFlow.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"

#include <algorithm>

namespace VEXO::Game {

namespace {

/// False while the colours are still those of an earlier list of cards.
bool IsFiltered(const PlayerList& players, const TeamColorBoostingCommonState& colors) {
    return !players.empty() && std::ranges::all_of(players, [&](const auto& player) {
        return colors.PlayerIdsToUnlockableTeamColors.contains(player->ServerPlayerId());
    });
}

/// Nothing can be weighed before the rating formulas, whose arrival simulates again.
bool AreFormulasIn(const PlayerOvrCalculationState& ratings) {
    return !ratings.PositionAttributeFormulas.empty();
}

} // namespace

// The rating formulas weigh the colours, and may come after them.
void TeamColorBoostingDerivativeState::Store::OnActivated() {
    AddDependency<TeamState, MenuState, TeamColorBoostingState, ModifiedTeamSquadDataState,
                  PlayerOvrCalculationState>();
    Register([this](const PlayerSwapSucceededAction& action) { _isFieldPlayerSwap = action.IsFieldPlayerSwap; });
}

void TeamColorBoostingDerivativeState::Store::OnRawDataUpdated() {
    const auto& colors = GetState<TeamColorBoostingState>();
    // Only registered cards are filtered, since only they can be in a squad.
    const PlayerList& players = *GetState<PlayersState>().RegisteredCards;
    const auto team =
        TeamsHandler::TryToRetrieveCurrentSelectedTeam(GetState<TeamState>().Teams(), GetState<MenuState>().GameMode);
    if (!team || !IsFiltered(players, colors))
        return;
    if (!AreFormulasIn(GetState<PlayerOvrCalculationState>())) {
        _state.SimulatedTeamColorBoostData = nullptr;
        return;
    }

    const auto copy = GetState<ModifiedTeamSquadDataState>().CopyOfTeam(team->Tid());
    const Ref<Game::SimulatedTeamColorBoostData> simulated = _teamColorBoostingCalculator->TrySimulateTeamColorBoosting(
        _state.CatchAllConditionsIdsToTeamColorIds, colors.PlayerIdsToUnlockableTeamColors,
        colors.AlreadyHandMadeCatchAllConditions, copy ? copy : team->SelectedTeamSquadData(), players);
    // Every change of the menu simulates again; the same colours stay the same record, so that what is made of them
    // (the rows of thousands of cards) is kept.
    const Ref<Game::SimulatedTeamColorBoostData>& earlier = _state.SimulatedTeamColorBoostData;
    if (std::exchange(_isFieldPlayerSwap, false) || !simulated || !earlier || !(*simulated == *earlier))
        _state.SimulatedTeamColorBoostData = simulated;
}

void TeamInfoTeamColorBoostingDerivativeState::Store::OnActivated() {
    AddDependency<TeamInfoState, TeamDetailsMenuState, TeamInfoTeamColorBoostingState, PlayerOvrCalculationState>();
}

void TeamInfoTeamColorBoostingDerivativeState::Store::OnRawDataUpdated() {
    const auto& colors = GetState<TeamInfoTeamColorBoostingState>();
    const auto& info = GetState<TeamInfoState>();
    const auto& menu = GetState<TeamDetailsMenuState>();
    const auto squad = info.FindSquad(menu.SquadIndex);

    _state.SimulatedTeamColorBoostData = nullptr;
    if (!squad || !IsFiltered(info.TeamProfilePlayers, colors) || !AreFormulasIn(GetState<PlayerOvrCalculationState>()))
        return;
    _state.SimulatedTeamColorBoostData = _teamColorBoostingCalculator->TrySimulateTeamColorBoosting(
        _state.CatchAllConditionsIdsToTeamColorIds, colors.PlayerIdsToUnlockableTeamColors,
        colors.AlreadyHandMadeCatchAllConditions, squad, info.TeamProfilePlayers, menu.TacticOf(*squad));
}

} // namespace VEXO::Game
