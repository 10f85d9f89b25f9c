#pragma once

#include "Game/Handlers/Tutorial/TutorialRegistry.h"
#include "Game/Tutorial/TutorialGuideInfo.h"

namespace VEXO::Game {

/// Chooses the guides that a tutorial shows.
class TutorialHandler {
public:
    static std::vector<std::int64_t> GetUncompletedForcedGuides(const TutorialGuideList& guideList,
                                                                const TutorialGuideBook& book);
    /// When the user asks, all of them again; then an id without a definition throws.
    static std::vector<TutorialGuideInfo> GetGuidesForTutorial(const TutorialGuideList& guideList,
                                                               const TutorialGuideBook& book, GuidePlayType playType);
};

} // namespace VEXO::Game
