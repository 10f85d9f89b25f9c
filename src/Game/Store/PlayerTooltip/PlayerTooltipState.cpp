/*
 * Opens the tooltip popup on request and keeps the card and the choices made for it: the flow
 * opens the popup, while the store records the request and later the confirmed choices.
 */
#include "Game/Store/PlayerTooltip/PlayerTooltipState.h"

#include "Game/Navigation/PlayerPopups.h"

namespace VEXO::Game {

namespace {

template <class Action>
void TakeChoices(const Action& action, PlayerTooltipState& state) {
    state.Grade = action.Grade;
    state.AdaptationLevel = action.Level;
    state.TeamColorBoostOverride = action.TeamColorBoostOverride;
}

} // namespace

void PlayerTooltipState::Store::OnActivated() {
    Register([](const PlayerInfoTooltipPopupRequestedAction& action, PlayerTooltipState& state) {
        state.PlayerExpanded = action.PlayerExpanded;
        TakeChoices(action, state);
    });
    // Confirming changes the choices alone: the card stays the one requested, and the action's ids
    // are not read here.
    Register(TakeChoices<PlayerInfoTooltipPopupConfirmedAction>);
}

void PlayerTooltipState::Flow::OnActivated() {
    Register<PlayerInfoTooltipPopupRequestedAction>([] { OpenPopup(PlayerInfoTooltipPopupConfig{}).Forget(); });
}

} // namespace VEXO::Game
