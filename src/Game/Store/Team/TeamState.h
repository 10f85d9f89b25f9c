#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/Team/TeamActions.h"

namespace VEXO::Game {

/// The user's teams and squads.
///
/// Each delivery of team records replaces the expanded teams by new ones, which get their squads a few frames later.
/// A view that wants only complete teams reads `CurrentTeamDerivativeState`.
struct TeamState : Core::Store::BaseState {
    class Store;

    /// Null until the server has sent them.
    Ref<ServerTeamList> ServerTeams;
    /// Never null. The teams' squads are rebuilt in place.
    Ref<TeamList> ExpandedTeams = MakeRef<TeamList>();
    /// The squads of both teams; never null.
    Ref<ServerSquadList> TeamSquadLists = MakeRef<ServerSquadList>();
    /// That of the club on which the club team is based; the default of every squad without positions.
    Ref<SQLite::Formation> ClubTeamFormation;
    std::vector<Ref<SQLite::Formation>> PresetFormations;
    /// By the club's id.
    OrderedMap<std::int64_t, TeamTheme> TeamThemeDictionary;
    TeamTheme CurrentClubTeamTheme;

    /// The content of `ExpandedTeams`.
    const TeamList& Teams() const { return *ExpandedTeams; }
    /// Null when there is no such team.
    Ref<TeamExpanded> FindTeam(TeamType type) const;
    Ref<TeamExpanded> FindTeam(const std::string& tid) const;
    /// The saved squad of the team of that id; null when there is none, or while the team's squads are being built.
    Ref<TeamSquadData> FindSquad(const std::string& tid, std::int64_t index) const;
};

class TeamState::Store final : public Core::Store::BaseStore<TeamState> {
public:
    /// These two emit once for each list.
    Observable<Ref<TeamList>> SelectExpandedTeams(CancellationToken token = {}) const;
    Observable<Ref<ServerSquadList>> SelectTeamSquadLists(CancellationToken token = {}) const;

    /// These emit after every reducer, which is how changes made in place reach the selectors that combine them.
    Observable<Ref<ServerTeamList>> SelectTeam(CancellationToken token = {}) const;
    /// Never null.
    Observable<Ref<SQLite::Formation>> SelectClubTeamFormation(CancellationToken token = {}) const;
    Observable<std::vector<Ref<SQLite::Formation>>> SelectPresetFormations(CancellationToken token = {}) const;

private:
    void OnActivated() override;
};

} // namespace VEXO::Game
