#pragma once

#include "Engine/Base/Ref.h"

#include <cstdint>

namespace VEXO::Server {
struct MPlayGuide;
}

namespace VEXO::Game {

struct PlayerExpanded;

struct TutorialGuideUpdatedAction {
    Ref<Server::MPlayGuide> Guide;
};
/// The guide is over, or there was none to show.
struct TutorialGuideFinishedAction {};

// A screen has been drawn, so the guides that the user has yet to see there can begin.
struct PlayerManagementScreenUpdateFinished {};
struct PlayerBuyPopupScreenUpdateFinishedAction {};
/// The sale popup has been laid out for this card.
struct PlayerSellPopupScreenUpdateFinishedAction {
    Ref<PlayerExpanded> Player;
    std::int64_t Grade = 1;
};

// The user asks to see a screen's guides again.
struct PlayerManagementHelpButtonPressedAction {};
struct PlayerBuyPopupHelpButtonClickedAction {};
struct PlayerSellPopupHelpButtonClickedAction {};

} // namespace VEXO::Game
