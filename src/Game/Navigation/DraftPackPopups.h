#pragma once

#include "Core/UI/IScreenManager.h"

namespace VEXO::Game {

/// Toggles the positions of a draft pack's player search; it applies them itself.
struct DesignatedPlayerSearchPositionFilterPopupConfig {
    static constexpr const char* PopupName = "DesignatedPlayerSearchPositionFilterPopup";
};

} // namespace VEXO::Game
