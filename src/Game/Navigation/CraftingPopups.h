#pragma once

#include "Core/UI/IScreenManager.h"
#include "Game/Crafting/CraftType.h"
#include "Server/CraftRecords.h"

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

    CraftType InitialTypeOpened = CraftType::Protection;
};

/// The protection of the target's grade: items and BP.
struct CraftLevelProtectionPopupConfig {
    static constexpr const char* PopupName = "CraftLevelProtectionPopup";
};

/// The BP-protection discount event that applies to the target: its classes, grades, discount, end and uses left.
struct CraftBpProtectionEventTargetInfoPopupConfig {
    static constexpr const char* PopupName = "CraftBpProtectionEventTargetInfoPopup";

    std::string Title;
    Ref<Server::CraftBpProtection> CraftBpProtection;
    /// Local time.
    DateTime DueDate;
    /// Uses so far.
    std::int64_t Count = 0;
    std::int64_t TargetClassId = 0;
};

} // namespace VEXO::Game
