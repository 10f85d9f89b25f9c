#pragma once

#include "Core/UI/IScreenManager.h"
#include "Game/Crafting/CraftType.h"

namespace VEXO::Game {

/// The user's cards that may be upgraded; a tap makes one the target.
struct CraftingTargetPlayerHalfPopupConfig {
    static constexpr const char* PopupName = "TargetPlayerCraftingSelectionHalfPopup";
};

/// The cards that may be spent on the target.
struct CraftingMaterialPlayerHalfPopupConfig {
    static constexpr const char* PopupName = "MaterialPlayersCraftingSelectionHalfPopup";
};

/// The protection or retry items of the user, of one kind, to choose from.
struct AdditionalCraftingItemSelectionHalfPopupConfig {
    static constexpr const char* PopupName = "AdditionalCraftingItemSelectionHalfPopup";

    CraftType Type = CraftType::Protection;
};

/// The protection of the target's grade: items and BP.
struct CraftLevelProtectionPopupConfig {
    static constexpr const char* PopupName = "CraftLevelProtectionPopup";
};

} // namespace VEXO::Game
