/*
 * Keeps the three list choices of the tactic being edited and lets observers follow each one
 * separately. The initializing action writes all three together, while each update action writes
 * one and leaves the other two alone. Values are stored as they come, so whoever dispatches must
 * send an index that fits its list.
 */
#include "Game/Store/TeamTactic/TeamTacticStylesState.h"

namespace VEXO::Game {

void TeamTacticStylesState::Store::OnActivated() {
    Register([](const TeamTacticStylesInitializedAction& action, TeamTacticStylesState& state) {
        state.DefensiveStyle = action.DefensiveStyle;
        state.OffensiveStyle = action.OffensiveStyle;
        state.TeamMentality = action.TeamMentality;
    });
    Register([](const TeamTacticDefensiveStyleUpdatedAction& action, TeamTacticStylesState& state) {
        state.DefensiveStyle = action.DefensiveStyle;
    });
    Register([](const TeamTacticOffensiveStyleUpdatedAction& action, TeamTacticStylesState& state) {
        state.OffensiveStyle = action.OffensiveStyle;
    });
    Register([](const TeamTacticTeamMentalityUpdatedAction& action, TeamTacticStylesState& state) {
        state.TeamMentality = action.TeamMentality;
    });
}

Observable<int> TeamTacticStylesState::Store::SelectDefensiveStyle(CancellationToken token) const {
    // After a 2, an update that writes 2 again emits nothing, nor does a change of another field.
    return SelectReactiveDistinct(&TeamTacticStylesState::DefensiveStyle, std::move(token));
}

Observable<int> TeamTacticStylesState::Store::SelectOffensiveStyle(CancellationToken token) const {
    return SelectReactiveDistinct(&TeamTacticStylesState::OffensiveStyle, std::move(token));
}

Observable<int> TeamTacticStylesState::Store::SelectTeamMentality(CancellationToken token) const {
    return SelectReactiveDistinct(&TeamTacticStylesState::TeamMentality, std::move(token));
}

} // namespace VEXO::Game
