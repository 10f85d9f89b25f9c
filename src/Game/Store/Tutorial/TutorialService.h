#pragma once

#include "Core/UI/HeldPopup.h"
#include "Game/Navigation/TutorialPopups.h"
#include "Game/Tutorial/TutorialGuideInfo.h"

namespace VEXO::Game {

/// Plays guides as popups.
class TutorialService : Core::UI::NavigationAccess {
public:
    /// Covers the screen until the guides are over: the backdrop goes when what this gives goes, however the guides
    /// end, unless `HideBlackscreen` took it away before.
    static Core::UI::HeldPopup<TutorialBlackScreenConfig> ShowBlackscreen();
    /// Takes the backdrop away, also from under popups that were opened over it.
    static void HideBlackscreen();
    /// Whether a step of any guide is on display.
    static bool IsStepOpen();
    /// Whether the last step that was opened really appeared.
    static Task<bool> DisplayGuide(TutorialGuideInfo guide);
};

} // namespace VEXO::Game
