/*
 * Picks guides from a tutorial's list, either all of them or just the forced ones not yet
 * completed, and looks up their definitions in the guide book, keeping the list's order.
 */
#include "Game/Handlers/Tutorial/TutorialHandler.h"

#include "Core/Utils/Collections.h"

#include <algorithm>

namespace VEXO::Game {

std::vector<std::int64_t> TutorialHandler::GetUncompletedForcedGuides(const TutorialGuideList& guideList,
                                                                      const TutorialGuideBook& book) {
    auto ids = guideList;
    std::erase_if(ids, [&book](std::int64_t id) {
        // An id without a definition is dropped here, which is why the lookup in
        // GetGuidesForTutorial cannot throw for forced guides.
        const auto* guide = Core::TryGetValueAndLog(book.Guides, id);
        return !guide || std::ranges::count(guide->GuideType, GuidePlayType::Forced) == 0;
    });
    // GuideStatus is dereferenced unchecked, so it must be set; completed ids outside the list are
    // ignored.
    for (const auto completed : book.GuideStatus->Guides) {
        if (const auto found = std::ranges::find(ids, completed); found != ids.end())
            ids.erase(found);
    }
    return ids;
}

std::vector<TutorialGuideInfo> TutorialHandler::GetGuidesForTutorial(const TutorialGuideList& guideList,
                                                                     const TutorialGuideBook& book,
                                                                     GuidePlayType playType) {
    const auto ids = playType == GuidePlayType::Select ? guideList : GetUncompletedForcedGuides(guideList, book);
    std::vector<TutorialGuideInfo> guides;
    for (const auto id : ids)
        guides.push_back(book.Guides.at(id));
    return guides;
}

} // namespace VEXO::Game
