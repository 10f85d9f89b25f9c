#pragma once

#include "Engine/Base/Ref.h"

#include <cstdint>
#include <optional>

namespace VEXO::Game {

struct SimulatedTeamColorBoostData;
struct TeamSquadData;

/// Rates or shows a card as if these values were its own. Team colours enter a rating in no other way.
struct PlayerInfoOverrides {
    std::optional<std::int64_t> Grade;
    std::optional<std::int64_t> Level;
    /// The squad that the card is shown in. The calculator does not read it.
    Ref<TeamSquadData> SquadData;
    /// Raises every attribute by this much, and wins over `TeamColorBoostData`.
    std::optional<std::int64_t> TeamColorBoost;
    Ref<SimulatedTeamColorBoostData> TeamColorBoostData;
};

} // namespace VEXO::Game
