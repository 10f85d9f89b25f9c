/*
 * Switches which condition is shown: requesting the ranked main screen or showing the match
 * loading screen selects the ranked context, and leaving ranked mode brings back the club's.
 */
#include "Game/Store/PlayerCondition/PlayerConditionState.h"

#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Menu/MenuActions.h"

namespace VEXO::Game {

void PlayerConditionState::Store::OnActivated() {
    using Context = Game::CurrentPlayerConditionContext;
    Register<ManagerModeRankedMatchMainScreenRequestedAction, MatchLoadingScreenShowed>(
        [](PlayerConditionState& state) { state.CurrentPlayerConditionContext = Context::GroupRanked; });
    Register<LeavingManagerModeRankedAction>(
        [](PlayerConditionState& state) { state.CurrentPlayerConditionContext = Context::Club; });
}

} // namespace VEXO::Game
