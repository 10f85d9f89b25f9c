/*
 * Lists the item codes of an opened pack's cards in result order, repeats kept, empty when there
 * are no players.
 */
#include "Game/Store/Items/ItemsActions.h"

namespace VEXO::Game {

std::vector<std::int64_t> PlayerPackOpenSuccessfulAction::GetData() const {
    std::vector<std::int64_t> spids;
    for (const auto& player : Players)
        spids.push_back(player->ItemCode);
    return spids;
}

// The multi-open record inherits this, so its `TimedData` never adds codes.
std::vector<std::int64_t> PlayerTeamPackOpenSuccessfulAction::GetData() const {
    std::vector<std::int64_t> spids;
    for (const auto& player : Players)
        spids.push_back(player->ItemCode);
    return spids;
}

} // namespace VEXO::Game
