#pragma once

#include "Game/Tutorial/TutorialGuideInfo.h"

namespace VEXO::Game {

/// Lies under a tutorial's steps, so that nothing can be tapped between two of them.
struct TutorialBlackScreenConfig {
    static constexpr const char* PopupName = "TutorialBlackScreen";
};

/// A step that points at the screen below.
struct TutorialRealScreenConfig {
    static constexpr const char* PopupName = "TutorialRealScreen";

    TutorialStepInfo StepInfo;
    bool IsGuiderGuide = false;
};

/// A step with an illustration.
struct TutorialImagePopupScreenConfig {
    static constexpr const char* PopupName = "TutorialImagePopupScreen";

    TutorialStepInfo StepInfo;
};

} // namespace VEXO::Game
