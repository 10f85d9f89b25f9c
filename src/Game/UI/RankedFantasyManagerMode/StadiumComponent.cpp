/*
 * Fills a stadium's photo, name and level marks from its id and levels, then plays the animation.
 */
#include "Game/UI/RankedFantasyManagerMode/StadiumComponent.h"

namespace VEXO::Game::UI {

VEXO_COMPONENT(StadiumLevelIndicator)
VEXO_COMPONENT(StadiumComponent)

void StadiumComponent::SetData(std::int64_t stadiumId, std::int64_t currentLevel, std::int64_t maxLevel) {
    _stadiumImage->SetSpriteAsync(CdnManager::GetStadiumPhotoLarge(stadiumId));
    _stadiumName->SetTable(LocalizationTables::StadiumNames).SetKey(std::to_string(stadiumId));
    // With level 2 of 3 and five marks, two are reached, the third is shown unreached and two are
    // hidden.
    std::int64_t level = 0;
    for (const auto& indicator : *_levelIndicators) {
        ++level;
        indicator->SetActive(level <= maxLevel);
        indicator->SetColor(level <= currentLevel);
    }
    _animation->Play();
}

} // namespace VEXO::Game::UI
