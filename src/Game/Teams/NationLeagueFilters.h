#pragma once

#include "Engine/Base/OrderedMap.h"

#include <cstdint>
#include <vector>

namespace VEXO::Game {

/// The nations and leagues by which a selection can be narrowed, in display order.
struct NationLeagueFilters {
    /// Only the nations that have a league.
    OrderedMap<std::int64_t, std::vector<std::int64_t>> NationToLeagueFilterIds;
    OrderedMap<std::int64_t, std::int64_t> LeagueToNationFilterIds;
    std::vector<std::int64_t> SortedLeagueFilterIds;
};

/// The nation and league to which a selection has been narrowed, with what they were chosen from.
struct NationLeagueChoice {
    static constexpr std::int64_t All = -1;

    NationLeagueFilters Lists;
    std::int64_t NationId = All;
    std::int64_t LeagueId = All;

    void Clear() { NationId = LeagueId = All; }
};

} // namespace VEXO::Game
