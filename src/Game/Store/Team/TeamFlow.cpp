/*
 * Carries a delivery of team records through a chain of actions: the records are expanded, the
 * first team's formation is fetched, and the rebuilt squads are announced. Each step after the
 * first is started by the action that the step before it returned, and relies on the store having
 * taken that action in. The steps that wait for data check afterwards that the store still holds
 * the list they began with. Preset choices and preset formations are handled apart from this
 * chain.
 */
#include "Game/Store/Team/TeamFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Rest/Team/TeamApi.h"
#include "Game/SQL/Team/TeamSqlApi.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/Team/TeamState.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {

using Core::Store::AnyAction;

void TeamFlow::OnActivated() {
    Register(&TeamFlow::OnServerTeamUpdated);
    // New squad lists and a renamed tactic change the squads without new team records, so they
    // enter the chain at its last step.
    Register<TeamSquadListsUpdatedAction, ClubTeamFormationUpdatedAction, SaveTacticNameSuccessfulAction>(
        &TeamFlow::UpdateTeamsSquadDataList);
    Register(&TeamFlow::OnTeamPresetChanged);
    Register(&TeamFlow::OnTeamsSqlInformationUpdated);
    Register<LoadPresetFormationsRequestedAction>(&TeamFlow::OnPresetFormationsLoadRequested);
    ConnectToResource<ServerTeamUpdatedAction>(Server::ResourceEnums::Teams, &TeamState::ServerTeams);
    ConnectToResource<TeamSquadListsUpdatedAction>(Server::ResourceEnums::TeamSquadLists, &TeamState::TeamSquadLists);
}

Task<AnyAction> TeamFlow::OnServerTeamUpdated(ServerTeamUpdatedAction action) {
    const auto teams = MakeRef<TeamList>();
    for (const auto& record : action.ServerTeam ? *action.ServerTeam : ServerTeamList())
        teams->push_back(co_await TeamsHandler::ExpandTeam(record));
    // Another list in the store means that a newer delivery came while this one was being
    // expanded; that delivery has a run of its own, so this result is dropped.
    if (GetState<TeamState>().ServerTeams != action.ServerTeam)
        co_return std::nullopt;
    co_return ExpandedTeamsSqlDataUpdatedAction{teams};
}

Task<AnyAction> TeamFlow::OnTeamsSqlInformationUpdated(ExpandedTeamsSqlDataUpdatedAction action) {
    // Without teams this stays null, and with a null formation the squads are neither rebuilt nor
    // announced.
    Ref<SQLite::Formation> formation;
    if (!action.ExpandedTeams->empty())
        formation = co_await _teamSqlApi->GetTeamFormation(action.ExpandedTeams->front()->TeamId());
    if (GetState<TeamState>().ExpandedTeams != action.ExpandedTeams)
        co_return std::nullopt;
    co_return ClubTeamFormationUpdatedAction{formation};
}

// The team store's reducers have rebuilt the squads by now; this announces them.
std::optional<ExpandedTeamsUpdatedAction> TeamFlow::UpdateTeamsSquadDataList() {
    const auto& state = GetState<TeamState>();
    if (!state.ClubTeamFormation)
        return std::nullopt;
    // This is the list the store already holds, since the squads were written into its teams.
    return ExpandedTeamsUpdatedAction{state.ExpandedTeams};
}

void TeamFlow::OnTeamPresetChanged(const ChangeTeamPresetAction& action) {
    const TeamExpanded& team = *action.TeamExpanded;
    // `SquadManagementFlow` saves the edits, and then asks again.
    if (GetState<ModifiedTeamSquadDataState>().HasEditsOf(team.SelectedTeamSquadData()))
        return;
    // The team must have a squad at `NewPreset`, because that squad's latest tactic goes along
    // with the request.
    ChoosePreset(team.Tid(), action.NewPreset, team.FindSquad(action.NewPreset)->LatestTacticId()).Forget();
}

// `tid` is taken by value because the task goes on after its caller has returned.
Task<> TeamFlow::ChoosePreset(std::string tid, int preset, std::int64_t tacticIndex) {
    const auto result =
        co_await Core::UI::WithLoadingOverlay(_teamRestApi->UpdateRegularPresetIndex(tid, preset, tacticIndex));
    // A choice whose answer was lost was made once the team that the reloads bring uses the preset; the notice of the
    // lost answer then goes, or says that the choice was not made and may be made again.
    if (!result.IsSuccess && result.Error->MayHaveBeenCarriedOut()) {
        // The team is looked up on each call, since a reload replaces the team objects and a
        // captured one would keep showing the old preset.
        const auto isChosen = [this, &tid, preset] {
            const auto team = GetState<TeamState>().FindTeam(tid);
            return team && team->SelectedSquad() == preset;
        };
        co_await FindOutWhetherCarriedOut(isChosen, FlowCancellationToken());
    }
}

Task<PresetFormationsLoadedAction> TeamFlow::OnPresetFormationsLoadRequested() {
    co_return PresetFormationsLoadedAction{co_await _teamSqlApi->GetPresetFormations()};
}

} // namespace VEXO::Game
