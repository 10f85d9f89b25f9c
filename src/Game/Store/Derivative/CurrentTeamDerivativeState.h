#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Teams/TeamModel.h"

namespace VEXO::Game {

/// The team and the stored squad that the user is working on. Each member is null until its team first has squads,
/// and keeps its value while newer teams are still being built.
struct CurrentTeamDerivativeState : Core::Store::BaseState {
    class Store;

    /// That of the game mode.
    Ref<TeamExpanded> Team;
    Ref<TeamSquadData> Squad;
    Ref<TeamExpanded> ClubTeam;
};

class CurrentTeamDerivativeState::Store final : public Core::Store::BaseDerivativeStore<CurrentTeamDerivativeState> {
    void OnActivated() override;
    void OnRawDataUpdated() override;
};

} // namespace VEXO::Game
