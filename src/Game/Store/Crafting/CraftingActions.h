#pragma once

#include "Engine/Base/Ref.h"

namespace VEXO::Game {

struct PlayerExpanded;

/// The user wants to upgrade this card: crafting opens with it as the target.
struct PlayerManagementPlayerCraftButtonClickedAction {
    Ref<PlayerExpanded> TargetPlayer;
};

} // namespace VEXO::Game
