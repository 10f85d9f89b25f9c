#pragma once

#include "Core/UI/IScreenManager.h"

namespace VEXO::Game {

/// Picks one of the owned crests as the image of the user's profile. The choice and its saving are the profile's.
struct ProfileImageSelectionPopupConfig {
    static constexpr const char* PopupName = "ProfileImageSelectionPopup";
};

} // namespace VEXO::Game
