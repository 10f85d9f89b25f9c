#pragma once

#include "Engine/Base/Ref.h"

namespace VEXO::Server {
struct MPlayGuide;
}

namespace VEXO::Game {

struct TutorialGuideUpdatedAction {
    Ref<Server::MPlayGuide> Guide;
};
/// The guide is over, or there was none to show.
struct TutorialGuideFinishedAction {};

// A screen has been drawn, so the guides that the user has yet to see there can begin.
struct PlayerManagementScreenUpdateFinished {};
struct PlayerBuyPopupScreenUpdateFinishedAction {};
struct PlayerSellPopupScreenUpdateFinishedAction {};

// The user asks to see a screen's guides again.
struct PlayerManagementHelpButtonPressedAction {};
struct PlayerBuyPopupHelpButtonClickedAction {};
struct PlayerSellPopupHelpButtonClickedAction {};

} // namespace VEXO::Game
