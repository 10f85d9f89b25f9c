/*
 * Works out which team colours the opponent's eleven earns. When a match's information has been
 * processed, the store drops the last opponent's colours while the flow filters the new cards; the
 * filtered colours then come back as an action. The derivative store waits for them and for the
 * players, and simulates the boost anew when its inputs differ.
 */
#include "Game/Store/OpposingTeamColorBoost/OpposingTeamColorBoosting.h"

#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"

namespace VEXO::Game {

void OpposingTeamColorBoostingState::Store::OnActivated() {
    // Until the new opponent's cards have been filtered, the last opponent's colours would be simulated for them.
    Register<MatchInformationProcessedAction>(
        [](OpposingTeamColorBoostingState& state) { state.PlayerIdsToUnlockableTeamColors.reset(); });
    Register([](const OpposingTeamColorsParsedAction& action, OpposingTeamColorBoostingState& state) {
        state.PlayerIdsToUnlockableTeamColors = action.PlayerIdsToUnlockableTeamColors;
    });
}

void OpposingTeamColorBoostingFlow::OnActivated() {
    Register(&OpposingTeamColorBoostingFlow::OnOpposingTeamChanged);
}

// The action is taken by value, because the coroutine still needs it after it has been suspended.
Task<OpposingTeamColorsParsedAction>
OpposingTeamColorBoostingFlow::OnOpposingTeamChanged(MatchInformationProcessedAction action) {
    co_return OpposingTeamColorsParsedAction{
        co_await FilterTeamColorsForTeam(action.OpponentTeam, action.OpponentPlayers, _filtering.Renew())};
}

void OpposingTeamColorBoostingDerivativeState::Store::OnActivated() {
    AddDependency<OpposingTeamColorBoostingState, MatchupPlayersState>();
}

void OpposingTeamColorBoostingDerivativeState::Store::OnRawDataUpdated() {
    const auto& players = GetState<MatchupPlayersState>();
    const auto& unlockable = GetState<OpposingTeamColorBoostingState>().PlayerIdsToUnlockableTeamColors;
    // Either store may be ready first. Until both are, the earlier result is left in place.
    if (!players.DataProcessed || !unlockable)
        return;

    // The ids are compared along with the squad, so a changed eleven is noticed even within the
    // same squad object.
    Inputs inputs{players.OpponentTeam, players.OpponentTeam->PlayerIds(), *unlockable};
    if (inputs == _simulated)
        return;
    _simulated = std::move(inputs);
    _state.SimulatedTeamColorBoostData = _teamColorBoostingCalculator->TrySimulateTeamColorBoosting(
        _state.CatchAllConditionsIdsToTeamColorIds, *unlockable,
        GetState<TeamColorBoostingState>().AlreadyHandMadeCatchAllConditions, players.OpponentTeam,
        players.OpponentPlayers);
}

} // namespace VEXO::Game
