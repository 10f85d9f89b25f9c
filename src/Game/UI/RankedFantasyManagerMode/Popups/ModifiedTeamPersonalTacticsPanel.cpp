/*
 * Shows and edits the players' personal tactics for the editing copy of the squad, starting over
 * when another squad or tactic arrives. Enabling and both store subscriptions pass through
 * `LoadSquad`, which refreshes the squad and the positions together and stops the work when
 * something is lacking. The player list must be set before anything can load; the variant for a
 * running match sets it itself and adds the feed's report on the top player.
 */
#include "Game/UI/RankedFantasyManagerMode/Popups/ModifiedTeamPersonalTacticsPanel.h"

#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/PersonalTactics/PersonalTacticsState.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/UI/Players/PlayerDisplays.h"

namespace VEXO::Game::UI {
namespace {

/// For the players of the match in play, with what the feed reports of the selected one.
class ManagerModeMatchPersonalTacticsPanel final : public ModifiedTeamPersonalTacticsPanel {
    void Start() override {
        SetCurrentPlayersAndTeam(GetState<MatchupPlayersState>().OurPlayers);
        ModifiedTeamPersonalTacticsPanel::Start();
        // The match goes on while the panel is open: the player on top shows the feed's latest figures.
        Subscribe<MatchupPlayersState>(&ManagerModeMatchPersonalTacticsPanel::ShowTopPlayerInMatch);
    }

    void UpdateTopPlayerDisplay(const Ref<PlayerExpanded>& player, PlayerPosition position) override {
        ModifiedTeamPersonalTacticsPanel::UpdateTopPlayerDisplay(player, position);
        // Kept because a later update from the feed names no player: `ShowTopPlayerInMatch` then
        // refreshes this one.
        _topPlayer = player;
        ShowTopPlayerInMatch();
    }

    void ShowTopPlayerInMatch() const {
        if (!_topPlayer)
            return;
        const auto& reports = GetState<MatchupPlayersState>().AdditionalInfo;
        // The key pairs the side with the player's id, so the same id on the other side does not
        // match.
        const auto report = reports.find({GetState<MatchDerivativeState>().TeamSide, _topPlayer->Id});
        _topPlayerInMatch->SetActive(report != reports.end());
        if (report != reports.end())
            _topPlayerInMatch->RefreshMatchInfo(report->second);
    }

    Bound<TeamSquadPlayerInMatchDataSynchronizer> _topPlayerInMatch{this, "topPlayerInMatch"};
    Ref<PlayerExpanded> _topPlayer;
};
VEXO_COMPONENT(ManagerModeMatchPersonalTacticsPanel)

} // namespace

VEXO_COMPONENT(ModifiedTeamPersonalTacticsPanel)

void ModifiedTeamPersonalTacticsPanel::Start() {
    Subscribe<ModifiedTeamSquadDataState>(&ModifiedTeamPersonalTacticsPanel::OnSquadChanged);
    Subscribe<PersonalTacticsState>([this] {
        if (IsActiveAndEnabled() && LoadSquad())
            OnPersonalTacticsUpdate();
    });
}

void ModifiedTeamPersonalTacticsPanel::OnEnable() {
    if (HasStarted())
        Initialize();
}

void ModifiedTeamPersonalTacticsPanel::OnSquadChanged() {
    // Further edits to the same squad and tactic only reload the data. Starting over for them
    // would jump back to the first player. With squad 2 and tactic 0 on show, a change to tactic 1
    // does start over.
    if (IsActiveAndEnabled() && LoadSquad() &&
        _initializedFor != std::pair(TeamSquadData->Index, TeamSquadData->LatestTacticId()))
        Initialize();
}

void ModifiedTeamPersonalTacticsPanel::Initialize() {
    if (!LoadSquad())
        return;
    // Noted before the dispatch, so a squad change raised by it finds the pair equal and does not
    // start over again.
    _initializedFor = {TeamSquadData->Index, TeamSquadData->LatestTacticId()};
    // The store gets a clone, so edits to its list do not alter the squad's own positions.
    Dispatch(
        PersonalTacticsInitializedAction{TeamsHandler::ClonePositionsList(*TeamSquadData->LatestTactic()->Positions)});
    OnPersonalTacticsUpdate();
    SelectFirstPlayer();
}

bool ModifiedTeamPersonalTacticsPanel::LoadSquad() {
    TeamSquadData = GetState<ModifiedTeamSquadDataState>().ModifiedTeamSquadData;
    if (!TeamSquadData || !TeamSquadData->LatestTactic()->Positions || PlayersData.empty())
        return false;
    PlayerPositions = PlayerPositionHandler::GetPlayersPositionsInSquad(PlayersData, TeamSquadData);
    return true;
}

} // namespace VEXO::Game::UI
