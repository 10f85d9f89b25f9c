/*
 * Fills a badge from the static row found under the grade; the row gives the plate's colour, while
 * the number's picture follows from the grade alone.
 */
#include "Game/UI/CommonComponents/Grade2.h"

#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/Resources/ResourcesUtils.h"

namespace VEXO::Game::UI {

VEXO_COMPONENT(Grade2)

void Grade2::SetData(std::int64_t grade, bool isInteractable) const {
    // Done before the lookup, so it takes effect even when no row is found.
    SetButtonInteractivity(isInteractable);
    const auto row = GetState<StaticDataState>().PlayerCraftIcon->ValueOr(std::to_string(grade));
    if (!row)
        return;
    _level->SetSprite(ResourcesUtils::GetCraftIcon(grade));
    _background->SetSprite(ResourcesUtils::GetCraftIconBg(row->Color));
}

void Grade2::SetLevelColor(Color color) const {
    _level->SetColor(color);
    _background->SetColor(color);
}

} // namespace VEXO::Game::UI
