/*
 * Holds the reducers and lookups for the user's teams. New squad lists, a new formation and a
 * renamed tactic all lead to the same rebuild, which writes the squads into the teams already in
 * the store, so whoever else holds those teams sees them change. Storing a team list rebuilds
 * nothing: new teams go without squads until an action that rebuilds follows, normally the one
 * that brings their formation.
 */
#include "Game/Store/Team/TeamState.h"

#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Store/SquadManagement/SquadManagementActions.h"

#include <algorithm>

namespace VEXO::Game {

namespace {

/// Each team's squads follow the squad lists and the club's formation; they are rebuilt in place here, and nowhere
/// else. The flow's `UpdateTeamsSquadDataList` then tells the crests, kits and colours.
void RebuildTeamsSquadDataList(TeamState& state) {
    // Squads without positions take theirs from the formation, so until it is known the teams keep
    // what they have.
    if (!state.ClubTeamFormation)
        return;
    for (const auto& team : state.Teams()) {
        team->TeamSquadDataList = TeamsHandler::GetTeamsSquadData(team->SquadIds(), *state.TeamSquadLists,
                                                                  state.ClubTeamFormation, team->DbTeamTactic);
    }
}

/// A renamed tactic keeps its squad; one that the list lacks is made.
void OnSaveTacticNameSuccessful(const SaveTacticNameSuccessfulAction& action, TeamState& state) {
    for (const auto& squad : *state.TeamSquadLists) {
        if (squad->Id != action.SquadId)
            continue;
        // For `TacticId` 3 the key is "3". A missing key is added with a null tactic, which has to
        // be filled before the name is written.
        auto& tactic = squad->Tactics[std::to_string(action.TacticId)];
        if (!tactic)
            tactic = MakeRef<Server::Tactic>();
        tactic->Name = action.Name;
    }
    // The teams' squads are built from these records, so the new name reaches them through a
    // rebuild.
    RebuildTeamsSquadDataList(state);
}

} // namespace

Ref<TeamExpanded> TeamState::FindTeam(TeamType type) const {
    // The type's value is the position in the list: with one team, 1 gives null. The unsigned cast
    // turns a negative value into a huge one, so a single comparison covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < Teams().size() ? Teams()[index] : nullptr;
}

Ref<TeamExpanded> TeamState::FindTeam(const std::string& tid) const {
    const auto team = std::ranges::find(Teams(), tid, &TeamExpanded::Tid);
    return team == Teams().end() ? nullptr : *team;
}

Ref<TeamSquadData> TeamState::FindSquad(const std::string& tid, std::int64_t index) const {
    const auto team = FindTeam(tid);
    return team ? team->FindSquad(index) : nullptr;
}

void TeamState::Store::OnActivated() {
    Register([](const ServerTeamUpdatedAction& action, TeamState& state) { state.ServerTeams = action.ServerTeam; });
    // The announcement from `UpdateTeamsSquadDataList` carries the list that the store held, so
    // storing it again does not make `SelectExpandedTeams` emit; only the list joined with the
    // database is new to it.
    Register<ExpandedTeamsUpdatedAction, ExpandedTeamsSqlDataUpdatedAction>(
        [](const auto& action, TeamState& state) { state.ExpandedTeams = action.ExpandedTeams; });
    Register([](const TeamSquadListsUpdatedAction& action, TeamState& state) {
        // A null delivery becomes an empty list, because the rebuild and the renaming read the
        // list without a null check.
        state.TeamSquadLists = action.TeamSquadLists ? action.TeamSquadLists : MakeRef<ServerSquadList>();
        RebuildTeamsSquadDataList(state);
    });
    Register([](const ClubTeamFormationUpdatedAction& action, TeamState& state) {
        state.ClubTeamFormation = action.Formation;
        RebuildTeamsSquadDataList(state);
    });
    Register(&OnSaveTacticNameSuccessful);
    Register([](const PresetFormationsLoadedAction& action, TeamState& state) {
        state.PresetFormations = action.Formations;
    });
    // A loaded theme is kept under its club's id and also made current. A found one was in the
    // cache already, so the reducer below only makes it current.
    Register([](const TeamInfoColorThemeLoadSuccessAction& action, TeamState& state) {
        state.CurrentClubTeamTheme = state.TeamThemeDictionary[action.TeamId] = action.TeamTheme;
    });
    Register([](const TeamInfoColorThemeFoundAction& action, TeamState& state) {
        state.CurrentClubTeamTheme = action.TeamTheme;
    });
}

Observable<Ref<TeamList>> TeamState::Store::SelectExpandedTeams(CancellationToken token) const {
    return SelectReactiveDistinct(&TeamState::ExpandedTeams, std::move(token));
}

Observable<Ref<ServerSquadList>> TeamState::Store::SelectTeamSquadLists(CancellationToken token) const {
    return SelectReactiveDistinct(&TeamState::TeamSquadLists, std::move(token));
}

Observable<Ref<ServerTeamList>> TeamState::Store::SelectTeam(CancellationToken token) const {
    return SelectReactive(&TeamState::ServerTeams, std::move(token));
}

Observable<Ref<SQLite::Formation>> TeamState::Store::SelectClubTeamFormation(CancellationToken token) const {
    return SelectReactiveNotNull(&TeamState::ClubTeamFormation, std::move(token));
}

Observable<std::vector<Ref<SQLite::Formation>>>
TeamState::Store::SelectPresetFormations(CancellationToken token) const {
    return SelectReactive(&TeamState::PresetFormations, std::move(token));
}

} // namespace VEXO::Game
