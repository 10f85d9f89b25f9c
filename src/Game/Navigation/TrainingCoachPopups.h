#pragma once

#include "Engine/Base/Enum.h"

#include <map>
#include <vector>

namespace VEXO::Game {

VEXO_ENUM(TraitType, Player, Trainer);

/// Explains a list of a player's or a coach's traits.
struct TraitInfoPopupConfig {
    static constexpr const char* PopupName = "TraitInfoPopup";

    std::vector<int> TraitIds;
    /// By trait id; empty for traits without levels.
    std::map<int, int> TraitLevels;
    Game::TraitType TraitType{};
};

} // namespace VEXO::Game
