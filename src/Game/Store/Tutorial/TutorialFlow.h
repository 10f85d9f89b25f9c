#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Tutorial/TutorialGuideInfo.h"

namespace VEXO::Game {

struct TutorialPlayersPreFetchedAction;

/// Shows a screen's guides when it announces itself, and reports each to the server. Unless the user logs out, every
/// request ends with `TutorialGuideFinishedAction`, also when there was nothing to show.
class TutorialFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    template <class Trigger>
    void ShowOn(const char* tutorialName, GuidePlayType playType);
    Task<> ShowTutorial(std::string tutorialName, GuidePlayType playType);
    Task<> ShowGuides(std::vector<TutorialGuideInfo> guides, GuidePlayType playType);
    /// A guide shown to its end is done for the rest of the session, whatever becomes of its report: what waits for a
    /// forced guide to be done, such as the sale popup's way out, would otherwise wait for good on a report lost.
    void CountAsSeen(std::int64_t guideId);
    Task<std::optional<TutorialPlayersPreFetchedAction>> PreFetchPlayers();
};

} // namespace VEXO::Game
