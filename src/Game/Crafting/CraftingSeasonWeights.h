#pragma once

#include "Game/Players/PlayerExpanded.h"
#include "Server/Static/CraftRows.h"

#include <unordered_map>

namespace VEXO::Game {

/// The weights of the cards' seasons in crafting's points, by season number, made once from the static values for a
/// run over many cards: a season that the table leaves out, or every season without the table, weighs 1.
class CraftingSeasonWeights {
public:
    explicit CraftingSeasonWeights(const Ref<Server::StaticPLAYERCRAFTSTATICVALUES>& values);

    std::int64_t Of(const PlayerExpanded& card) const;

private:
    std::unordered_map<std::int64_t, std::int64_t> _bySeason;
};

} // namespace VEXO::Game
