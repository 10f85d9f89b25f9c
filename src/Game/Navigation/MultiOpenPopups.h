#pragma once

#include "Core/UI/IScreenManager.h"
#include "Game/Navigation/ScreenNames.h"

namespace VEXO::Game {

/// The progress ring of a batch opening. It closes itself when the batch fails, or once every request is answered.
struct MultiOpenLoadingScreenConfig {
    static constexpr const char* PopupName = ScreenNames::MultiOpenLoadingScreen;

    struct Result : Core::UI::PopupResult {
        bool OpenMultiOpenAnimationScreen = false;
    };
};

/// The batch's opening animation, which ends the batch when it has played.
struct MultiOpenAnimationScreenConfig {
    static constexpr const char* PopupName = ScreenNames::MultiOpenAnimationScreen;
};

} // namespace VEXO::Game
