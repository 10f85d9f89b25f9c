#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/TeamInfo/TeamInfoActions.h"

namespace VEXO::Game {

/// Another user's team, whose parts arrive in any order. Views read `CurrentTeamInfoDerivativeState`.
struct TeamInfoState : Core::Store::BaseState {
    class Store;

    Ref<Server::TeamProfile> TeamProfile;
    Ref<Game::TeamExpanded> TeamExpanded;
    PlayerList TeamProfilePlayers;
    /// A place for each of the team's squad ids, which is null until that squad has been received.
    ServerSquadList TeamProfileSquads;
    /// That of the club on which the team is based.
    Ref<SQLite::Formation> DefaultFormation;

    /// The profile's team, or null.
    Ref<Server::Team> ProfileTeam() const { return TeamProfile ? TeamProfile->Team : nullptr; }
    /// Null for a squad that has not been received.
    Ref<Server::TeamSquadList> FindSquadList(int index) const;
    /// Null as well for one that has not been built yet, or that says that it is another team's.
    Ref<TeamSquadData> FindSquad(int index) const;
};

class TeamInfoState::Store final : public Core::Store::BaseStore<TeamInfoState> {
    void OnActivated() override;
};

/// Which team, squad and tactic of the other user are shown.
struct TeamDetailsMenuState : Core::Store::BaseState {
    class Store;

    Game::TeamIndex TeamIndex{};
    int SquadIndex = 0;
    int TacticIndex = 0;

    /// The shown tactic; the first one when the index names none.
    const Ref<Server::Tactic>& TacticOf(const TeamSquadData& squad) const;
};

class TeamDetailsMenuState::Store final : public Core::Store::BaseStore<TeamDetailsMenuState> {
    void OnActivated() override;
};

/// What the team details show. All is empty until the profile, the default formation and the shown squad's record are
/// there; the team, the players, the squad and the tactic may follow later still.
struct CurrentTeamInfoDerivativeState : Core::Store::BaseState {
    class Store;

    Ref<Server::TeamProfile> CurrentTeamProfile;
    Ref<TeamExpanded> CurrentTeam;
    PlayerList CurrentTeamPlayers;
    Ref<TeamSquadData> CurrentTeamSquad;
    Ref<Server::Tactic> CurrentTeamTactic;
};

class CurrentTeamInfoDerivativeState::Store final
    : public Core::Store::BaseDerivativeStore<CurrentTeamInfoDerivativeState> {
    void OnActivated() override;
    void OnRawDataUpdated() override;
};

} // namespace VEXO::Game
