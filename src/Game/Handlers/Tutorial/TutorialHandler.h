#pragma once

#include "Game/Handlers/Tutorial/TutorialRegistry.h"
#include "Game/Store/Tutorial/TutorialState.h"

namespace VEXO::Game {

/// Chooses the guides that a tutorial shows.
class TutorialHandler {
public:
    static std::vector<std::int64_t> GetUncompletedForcedGuides(const TutorialGuideList& guideList,
                                                                const TutorialState& state);
    /// When the user asks, all of them again; then an id without a definition throws.
    static std::vector<TutorialGuideInfo> GetGuidesForTutorial(const TutorialGuideList& guideList,
                                                               const TutorialState& state, GuidePlayType playType);
};

} // namespace VEXO::Game
