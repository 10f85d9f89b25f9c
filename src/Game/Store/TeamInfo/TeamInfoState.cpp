/*
 * Keeps the parts of another user's team as they arrive and derives from them what the details
 * screen shows. `TeamProfileSquads` has the length and order of the profile team's `Squadids`, so
 * one index means the same squad in both. A new profile empties these places at once, while the
 * expanded team and the cards stay until their own actions replace them. The lookups therefore
 * compare ids before they join a record with a built squad.
 */
#include "Game/Store/TeamInfo/TeamInfoState.h"

#include "Game/Handlers/Teams/TeamsHandler.h"

#include <algorithm>

namespace VEXO::Game {

namespace {

/// Drops the squads received so far, even when the team is the same.
void OnTeamInfoTeamProfileReceived(const TeamInfoTeamProfileReceivedAction& action, TeamInfoState& state) {
    // Set first, because `ProfileTeam()` reads it: the places below are counted for the new team.
    state.TeamProfile = action.Data;
    state.TeamProfileSquads = ServerSquadList(state.ProfileTeam() ? state.ProfileTeam()->Squadids.size() : 0);
}

/// A squad that the team does not list is dropped.
void OnTeamInfoTeamProfileTeamSquadListReceived(const TeamInfoTeamProfileTeamSquadListReceivedAction& action,
                                                TeamInfoState& state) {
    if (!action.Data || !state.ProfileTeam())
        return;
    const auto& ids = state.ProfileTeam()->Squadids;
    // The record goes to the place of its id: with the ids {11, 12, 13}, a record with id 12 goes
    // to place 1.
    if (const auto id = std::ranges::find(ids, action.Data->Id); id != ids.end())
        state.TeamProfileSquads.at(id - ids.begin()) = action.Data;
}

} // namespace

Ref<Server::TeamSquadList> TeamInfoState::FindSquadList(int index) const {
    return index >= 0 && index < std::ssize(TeamProfileSquads) ? TeamProfileSquads[index] : nullptr;
}

Ref<TeamSquadData> TeamInfoState::FindSquad(int index) const {
    const auto record = FindSquadList(index);
    // `ProfileTeam()` is not null here: a record was found, and there are places for records only
    // when the profile has a team.
    if (!record || !TeamExpanded || record->Tid != ProfileTeam()->Id)
        return nullptr;
    const auto squad = TeamExpanded->FindSquad(index);
    // An expanded team left from the profile before can have another squad at this index; the
    // differing id rejects it.
    return squad && squad->Id() == record->Id ? squad : nullptr;
}

void TeamInfoState::Store::OnActivated() {
    Register(&OnTeamInfoTeamProfileReceived);
    Register(&OnTeamInfoTeamProfileTeamSquadListReceived);
    Register([](const TeamInfoDefaultFormationReceivedAction& action, TeamInfoState& state) {
        state.DefaultFormation = action.Formation;
    });
    Register([](const TeamInfoTeamProfilePlayersUpdatedAction& action, TeamInfoState& state) {
        state.TeamProfilePlayers = action.PlayersExpanded;
    });
    Register([](const TeamInfoTeamProfileTeamExpandedUpdatedAction& action, TeamInfoState& state) {
        state.TeamExpanded = action.TeamExpanded;
    });
    Register([](const TeamInfoTeamProfileTeamSquadDataUpdatedAction& action, TeamInfoState& state) {
        if (state.TeamExpanded)
            state.TeamExpanded->TeamSquadDataList = action.TeamSquadData;
    });
}

// The reference points into `squad`, so it must not outlive it.
const Ref<Server::Tactic>& TeamDetailsMenuState::TacticOf(const TeamSquadData& squad) const {
    return squad.Tactics.at(TeamsHandler::GetDefaultTacticKey(TacticIndex));
}

void TeamDetailsMenuState::Store::OnActivated() {
    Register([](const TeamInfoTeamDetailsOpenAction& action, TeamDetailsMenuState& state) {
        // Clears the squad and tactic indices too, so that a new team does not open at those of
        // the one before.
        state = {};
        state.TeamIndex = action.TeamIndex;
    });
    // The tactic index stays: from tactic 2 of squad 0, a switch to squad 1 asks for tactic 2
    // there.
    Register([](const TeamInfoSwitchSquadRequestedAction& action, TeamDetailsMenuState& state) {
        state.SquadIndex = action.SquadIndex;
    });
    Register([](const TeamInfoSwitchTacticRequestedAction& action, TeamDetailsMenuState& state) {
        state.TacticIndex = action.TacticIndex;
    });
}

void CurrentTeamInfoDerivativeState::Store::OnActivated() {
    AddDependency<TeamInfoState, TeamDetailsMenuState>();
}

void CurrentTeamInfoDerivativeState::Store::OnRawDataUpdated() {
    const auto& info = GetState<TeamInfoState>();
    const auto& menu = GetState<TeamDetailsMenuState>();
    // Emptied first, so that the early return leaves nothing of an earlier team.
    _state = {};
    if (!info.DefaultFormation || !info.FindSquadList(menu.SquadIndex))
        return;

    _state.CurrentTeamProfile = info.TeamProfile;
    _state.CurrentTeam = info.TeamExpanded;
    _state.CurrentTeamPlayers = info.TeamProfilePlayers;
    _state.CurrentTeamSquad = info.FindSquad(menu.SquadIndex);
    if (_state.CurrentTeamSquad)
        _state.CurrentTeamTactic = menu.TacticOf(*_state.CurrentTeamSquad);
}

} // namespace VEXO::Game
