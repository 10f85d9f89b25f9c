/*
 * Records the progress of the club choice by copying the values of each action into the state.
 * Requests set the nation or league chosen, and the answers set the list below it, so a choice is
 * visible before its list arrives. The state also numbers the loads of clubs for the flow.
 */
#include "Game/Store/ClubTeamCreation/ClubTeamCreationState.h"

#include "Game/Handlers/ClubTeamCreation/ClubTeamCreationHandlers.h"
#include "Game/Theme/ColorTheme.h"

namespace VEXO::Game {

void ClubTeamCreationState::Store::OnActivated() {
    using State = ClubTeamCreationState;

    Register([](const SetTeamAction& action, State& state) {
        state.CurrentTeamInformation = action.NewTeamInformation;
        state.CurrentClubPlayers = action.NewTeamPlayers;
        state.CurrentTeamColors = action.NewTeamColors;
    });
    // Counts requests, not finished loads: the flow compares the number before and after its read.
    Register<RequestClubAndPlayerInformationAction>([](State& state) { ++state.CurrentRequestId; });
    // Back to no choice at all, which differs from -1, the choice of every nation.
    Register<ClubTeamCreationScreenOpenedAction>([](State& state) { state.CurrentNation.reset(); });
    Register([](const SuggestedClubSelectedAction& action, State& state) { state.SuggestedTeamId = action.TeamId; });
    Register([](const RequestNationChangeAction& action, State& state) { state.CurrentNation = action.NationId; });
    Register([](const SetNationAction& action, State& state) {
        state.CurrentNationLeagueIds = action.CurrentNationLeagueIds;
    });
    Register([](const RequestLeagueChangeAction& action, State& state) { state.CurrentLeague = action.LeagueId; });
    Register([](const SetLeagueAction& action, State& state) {
        state.CurrentLeagueClubTeamIds = action.CurrentLeagueClubTeamIds;
    });
    Register([](const SetNationIdsAction& action, State& state) { state.NationIds = action.NationIds; });
    Register(
        [](const ShowClubTeamCreationPopupAction& action, State& state) { state.CurrentPopupType = action.PopupType; });
}

// Gives the colors a default until the first `SetTeamAction` replaces them.
void ClubTeamCreationState::Store::InitializeRuntimeState() {
    static_cast<ClubTeamCreationState&>(UntypedState()).CurrentTeamColors =
        BackgroundColorHandler::GroupRankColors(Core::ServiceLocator::Get<ColorTheme>());
}

} // namespace VEXO::Game
