#pragma once

#include "Core/UI/IScreenManager.h"
#include "Game/Tutorial/TutorialGuideInfo.h"

namespace VEXO::Game {

/// Plays guides as popups.
class TutorialService : Core::UI::NavigationAccess {
public:
    /// Ends when the backdrop has been closed, or at once when it is refused.
    static Task<> ShowBlackscreen();
    /// Takes the backdrop away, also from under popups that were opened over it.
    static void HideBlackscreen();
    /// Whether a step of any guide is on display.
    static bool IsStepOpen();
    /// Whether the last step that was opened really appeared.
    static Task<bool> DisplayGuide(TutorialGuideInfo guide);
};

} // namespace VEXO::Game
