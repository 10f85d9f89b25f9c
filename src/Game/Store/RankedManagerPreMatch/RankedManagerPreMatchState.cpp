/*
 * Keeps the temporary squads of a match by squad id until the user goes back or new match
 * information makes them obsolete, while the flow passes each created or updated squad on as
 * `ModifiedTeamSquadDataUpdatedAction`.
 */
#include "Game/Store/RankedManagerPreMatch/RankedManagerPreMatchState.h"

#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/SquadManagement/SquadManagementActions.h"

namespace VEXO::Game {

void RankedManagerPreMatchState::Store::OnActivated() {
    using PreMatch = RankedManagerPreMatchState;
    Register<PreMatchTemporarySquadCreatedAction, PreMatchTemporarySquadUpdatedAction>(
        [](const auto& action, PreMatch& state) {
            // The map starts as null and is null again after a reset, so the first squad has to
            // create it.
            if (!state.SquadIdToTemporarySquadsData)
                state.SquadIdToTemporarySquadsData = MakeRef<TemporarySquads>();
            // An update replaces the squad under its id; a plain insert would keep the old one.
            state.SquadIdToTemporarySquadsData->insert_or_assign(action.SquadId, action.TemporaryTeamSquadData);
        });
    Register<ManagerModePreMatchScreenNavigatedBack>([](PreMatch& state) { state = {}; });
    Register<MatchInformationReceivedAction>([](PreMatch& state) {
        if (!state.CurrentPreMatchScreen)
            state.SquadIdToTemporarySquadsData = nullptr;
    });
    Register([](const PreMatchScreenEnterAction& action, PreMatch& state) {
        state.CurrentPreMatchScreen = action.IsEntered;
    });
}

void RankedManagerPreMatchFlow::OnActivated() {
    Register<PreMatchTemporarySquadCreatedAction, PreMatchTemporarySquadUpdatedAction>(
        [](const Ref<TeamSquadData>& squad) { return ModifiedTeamSquadDataUpdatedAction{squad}; });
}

} // namespace VEXO::Game
