/*
 * Translates between a button's index and its override, both ways.
 */
#include "Game/UI/PlayerInformation/TeamColorChoices.h"

#include "Engine/Base/Errors.h"

#include <algorithm>

namespace VEXO::Game::UI {

std::optional<std::size_t> TeamColorChoices::IndexOf(const std::optional<std::int64_t>& boostOverride) const {
    if (!boostOverride)
        return CurrentSquadIndex();
    // Tested before the search, so 0 means "none" even if the table held a 0.
    if (*boostOverride == 0)
        return 0;
    const auto value = std::ranges::find(_compareValues, *boostOverride);
    if (value == _compareValues.end())
        return std::nullopt;
    // With values 3 and 6, an override of 6 is found at 1 and gives button 2.
    return static_cast<std::size_t>(value - _compareValues.begin()) + 1;
}

std::optional<std::int64_t> TeamColorChoices::OverrideOf(std::size_t index) const {
    if (index >= Count())
        throw ArgumentError("There is no team-colour choice " + std::to_string(index));
    if (index == 0)
        return 0;
    if (index == CurrentSquadIndex())
        return std::nullopt;
    return _compareValues[index - 1];
}

} // namespace VEXO::Game::UI
