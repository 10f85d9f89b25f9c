#pragma once

#include "Core/UI/IScreenManager.h"
#include "Game/Tutorial/TutorialGuideInfo.h"

namespace VEXO::Game {

/// Plays guides as popups.
class TutorialService : Core::UI::NavigationAccess {
public:
    /// Ends when the backdrop has been closed, or at once when it is refused.
    static Task<> ShowBlackscreen();
    static void HideBlackscreen();
    /// Whether the last step that was opened really appeared.
    static Task<bool> DisplayGuide(TutorialGuideInfo guide);
};

} // namespace VEXO::Game
