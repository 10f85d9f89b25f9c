#include "Game/Store/PlayerInfo/PreviewPlayerInfoState.h"

#include "Game/Navigation/PlayerPopups.h"
#include "Game/Store/PlayerTooltip/PlayerTooltipState.h"

namespace VEXO::Game {

void PreviewPlayerInfoState::Store::OnActivated() {
    Register([](const ShowPlayerInformationPopupAction& action, PreviewPlayerInfoState& state) {
        state.Player = action.Player;
        state.Overrides = action.Overrides;
    });
    Register([](const PlayerInfoTooltipPopupConfirmedAction& action, PreviewPlayerInfoState& state) {
        state.Overrides.Grade = action.Grade;
        state.Overrides.Level = action.Level;
        state.Overrides.TeamColorBoost = action.TeamColorBoostOverride;
    });
    // An order's card is shown as it is: the grade, level or squad that an earlier card was previewed with are not
    // this card's.
    Register([](const PlayerInfoRequestedFromTransferOrderAction& action, PreviewPlayerInfoState& state) {
        state.Player = action.Player;
        state.Overrides = {};
    });
}

void PreviewPlayerInfoState::Flow::OnActivated() {
    Register<ShowPlayerInformationPopupAction>([] { OpenPopup(PlayerInfoPopupConfig{}).Forget(); });
    Register<PlayerInfoRequestedFromTransferOrderAction>(
        [] { OpenPopup(PlayerInfoPopupConfig{}, PopupStrategy::HideAndKeepInHistory).Forget(); });
}

} // namespace VEXO::Game
