/*
 * Fills the captain's panel and the row of competency segments from values their owner passes in.
 * Both widgets keep nothing between calls.
 */
#include "Game/UI/PlayerRole/PlayerRoleWidgets.h"

#include "Game/UI/Players/PlayerAttributeDisplays.h"

namespace VEXO::Game::UI {

void CaptainRoleContainer::Setup(const PlayerExpanded& player, bool isLeader, const std::string& ovrText,
                                 std::optional<Color> ovrColor) const {
    _captainImage->SetSprite(isLeader ? *_leadershipSprite : *_noLeadershipSprite);
    _captainImage->SetColor(isLeader ? *_leadershipColor : *_noLeadershipColor);
    _leadershipText->SetColor(isLeader ? *_leadershipColor : *_noLeadershipColor);
    _ovrText->SetText(ovrText);
    // Without a colour the text keeps the one it had, including one set by an earlier call.
    if (ovrColor)
        _ovrText->SetColor(*ovrColor);
    _livePerformanceIcon->GetNode().SetActive(_livePerformanceIcon->SetData(player, false));
}

void CompetencyContainer::Setup(int level) const {
    // Clamped to the row: with five segments, 7 fills all five and -1 none.
    const int filled = std::min(std::max(level, 0), static_cast<int>(_segments->size()));
    for (int index = 0; index < std::ssize(*_segments); ++index)
        _segments->at(index).SetColor(index < filled ? *_filledColor : *_emptyColor);
}

VEXO_COMPONENT(CaptainRoleContainer)
VEXO_COMPONENT(CompetencyContainer)

} // namespace VEXO::Game::UI
