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
struct PlayerReleaseConfirmationToggleValueChangedAction {
    bool ToggleValue = false;
};
struct PlayersReleaseConfirmedAction {};
struct PlayersReleasePopupClosedAction {};

} // namespace VEXO::Game
