#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/Team/TeamActions.h"

namespace VEXO::Game {

class TeamApi;
class TeamSqlApi;
struct SaveTacticNameSuccessfulAction;

/// Keeps `TeamState` in step with the server. Team records are joined with the database, then the club's formation is
/// looked up, and then the squads are built; squad records only rebuild the squads. Of two deliveries that overlap,
/// the later one counts.
class TeamFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    Task<Core::Store::AnyAction> OnServerTeamUpdated(ServerTeamUpdatedAction action);
    Task<Core::Store::AnyAction> OnTeamsSqlInformationUpdated(ExpandedTeamsSqlDataUpdatedAction action);
    std::optional<ExpandedTeamsUpdatedAction> UpdateTeamsSquadDataList();
    void OnTeamPresetChanged(const ChangeTeamPresetAction& action);
    /// Asks the server to use the team's `preset`, and finds out what came of a choice whose answer was lost.
    Task<> ChoosePreset(std::string tid, int preset, std::int64_t tacticIndex);
    Task<PresetFormationsLoadedAction> OnPresetFormationsLoadRequested();

    Core::Inject<TeamSqlApi> _teamSqlApi;
    Core::Inject<TeamApi> _teamRestApi;
};

} // namespace VEXO::Game
