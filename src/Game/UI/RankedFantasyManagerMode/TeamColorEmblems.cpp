/*
 * Pairs each emblem with the boost category at the same position and shows that category's first
 * colour; without simulated data the emblems stay as they are.
 */
#include "Game/UI/RankedFantasyManagerMode/TeamColorEmblems.h"

namespace VEXO::Game::UI {

VEXO_COMPONENT(TeamColorEmblems)

void TeamColorEmblems::SetData(const TeamColorBoostingCommonDerivativeState& colors) const {
    if (!colors.SimulatedTeamColorBoostData)
        return;
    const auto& categories = colors.SimulatedTeamColorBoostData->TeamColorBoostInfo;
    for (std::size_t index = 0; index < _emblems->size(); ++index) {
        const auto& emblem = _emblems->at(index);
        emblem->SetActive(index < categories.size() && !categories[index].Data.empty());
        // An emblem is hidden when its category is absent or empty, and front() must not be called
        // then.
        if (!emblem->IsActiveSelf())
            continue;
        const TeamColorBoostInfo& color = categories[index].Data.front();
        emblem->SetData(color.Level, color.TeamColorBoostId, colors.CatchAllConditionsIdsToTeamColorIds);
    }
}

} // namespace VEXO::Game::UI
