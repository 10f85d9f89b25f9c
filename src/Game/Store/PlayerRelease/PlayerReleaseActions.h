#pragma once

#include "Game/Players/PlayerExpanded.h"

namespace VEXO::Game {

struct PlayerScrollItemReleaseButtonClickedAction {
    Ref<PlayerExpanded> Player;
};
struct PlayerReleasePopupOpenedAction {
    std::string SelectedPlayerServerId;
};
struct PlayerReleasePopupPlayerItemClickedAction {
    Ref<PlayerExpanded> Player;
};
struct PlayerReleasePopupAddPlayerToReleaseListAction {
    std::string ServerPlayerId;
};
struct PlayerReleasePopupRemovePlayerFromReleaseListAction {
    std::string ServerPlayerId;
};
/// A tapped card stays out: a question about it was turned down, or could not be asked. The list takes taps again.
struct PlayerReleasePopupPlayerLeftOutAction {
    std::string ServerPlayerId;
};
struct PlayerReleaseConfirmationToggleValueChangedAction {
    bool ToggleValue = false;
};
struct PlayersReleaseConfirmedAction {};
struct PlayersReleasePopupClosedAction {};

} // namespace VEXO::Game
