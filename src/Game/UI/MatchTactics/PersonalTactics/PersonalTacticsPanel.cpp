/*
 * Feeds the shared panel logic with the player's own squad and keeps a working copy of its slots
 * in `PersonalTacticsState`. Each change of team or players refreshes the inherited data, but the
 * working copy is made anew only when its source differs. Saving and resetting are dispatched as
 * actions.
 */
#include "Game/UI/MatchTactics/PersonalTactics/PersonalTacticsPanel.h"

#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/PersonalTactics/PersonalTacticsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/UI/MatchTactics/RollbackConfirmation.h"

namespace VEXO::Game::UI {

VEXO_COMPONENT(PersonalTacticsPanel)

void PersonalTacticsPanel::Start() {
    PersonalTacticsPanelCommonLogic::Start();
    _resetButton->OnClick([this] { ShowResetConfirmationPopup().Forget(); });
    Subscribe<CurrentTeamDerivativeState, PlayersState>(&PersonalTacticsPanel::OnDataUpdate);
    Subscribe<PersonalTacticsState>(
        [this] { _resetButton->SetInteractable(GetState<PersonalTacticsState>().ModifiedStatus); });
}

void PersonalTacticsPanel::OnDataUpdate() {
    const auto& current = GetState<CurrentTeamDerivativeState>();
    // Without a squad or stored positions the panel keeps what it last showed.
    // `CloneStoredPositions` relies on this check, as it calls `value()` on the positions.
    if (!current.Squad || !current.Squad->LatestTactic()->Positions)
        return;
    TeamSquadData = current.Squad;
    Team = current.Team;
    PlayersData = PlayersHandler::GetRegisteredPlayers(GetState<PlayersState>().Cards());
    PlayerPositions = PlayerPositionHandler::GetPlayersPositionsInSquad(PlayersData, TeamSquadData);

    const PositionList positions = CloneStoredPositions();
    const Json seed{
        {"squad", TeamSquadData->Id()}, {"slot", TeamSquadData->LatestTacticId()}, {"positions", positions}};
    // An update that changes only players gives the same seed, so unsaved edits survive. Going
    // from slot 1 to slot 2 gives a new one: the copy is replaced and the selection returns to the
    // first player.
    if (std::exchange(_seed, seed) != seed) {
        Dispatch(PersonalTacticsInitializedAction{positions});
        SelectFirstPlayer();
    }
    // Runs even with an unchanged seed, because the players may have changed. It reads the
    // positions from the store, so it must follow the dispatch above.
    OnPersonalTacticsUpdate();
}

PositionList PersonalTacticsPanel::CloneStoredPositions() const {
    return TeamsHandler::ClonePositionsList(TeamSquadData->LatestTactic()->Positions.value());
}

void PersonalTacticsPanel::SaveData() const {
    if (Team && TeamSquadData)
        Dispatch(PersonalTacticsSaveRequestedAction{Team, TeamSquadData});
}

Task<> PersonalTacticsPanel::ShowResetConfirmationPopup() {
    // The positions are cloned after the answer, so the reset uses the squad as it is then, not as
    // it was when the popup opened.
    if (TeamSquadData && (co_await OpenPopup(RollbackConfirmation())).IsConfirmed())
        Dispatch(PersonalTacticsResetAction{CloneStoredPositions()});
}

} // namespace VEXO::Game::UI
