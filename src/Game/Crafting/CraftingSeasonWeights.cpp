#include "Game/Crafting/CraftingSeasonWeights.h"

#include <charconv>

namespace VEXO::Game {

CraftingSeasonWeights::CraftingSeasonWeights(const Ref<Server::StaticPLAYERCRAFTSTATICVALUES>& values) {
    if (!values)
        return;
    for (const auto& [key, weight] : values->TpcraftlvWeight) {
        std::int64_t season = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), season);
        // Only the key that a season number's own text is ("7", not "07") names that season.
        if (error == std::errc() && end == key.data() + key.size() && std::to_string(season) == key)
            _bySeason.try_emplace(season, weight);
    }
}

std::int64_t CraftingSeasonWeights::Of(const PlayerExpanded& card) const {
    const auto found = _bySeason.find(card.SeasonId());
    return found == _bySeason.end() ? 1 : found->second;
}

} // namespace VEXO::Game
