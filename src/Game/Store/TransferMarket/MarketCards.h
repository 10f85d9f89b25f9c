#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Tasks/Task.h"
#include "Game/Players/PlayerExpanded.h"

#include <utility>

namespace VEXO::Game {

/// A player at a grade.
struct SpidGrade {
    std::int64_t Spid = 0;
    std::int64_t Grade = 0;
    bool operator==(const SpidGrade&) const = default;
};
/// Cards by (spid, grade), in the order in which the pairs were first named.
using MarketCardMap = OrderedMap<SpidGrade, Ref<PlayerExpanded>>;

/// Builds cards of players whom the user does not own, one for each pair. A pair without a row in the database or
/// without a craft reward for its grade is logged and left out, so one bad pair never keeps the others from showing.
/// With `getBasePrices` each card carries its market base price; a failed price request only logs.
Task<MarketCardMap> CreateExpandedDummyPlayersFromSpIds(std::vector<SpidGrade> pairs, bool getBasePrices);

} // namespace VEXO::Game

template <>
struct std::hash<VEXO::Game::SpidGrade> {
    std::size_t operator()(const VEXO::Game::SpidGrade& pair) const noexcept {
        return std::hash<std::int64_t>{}(pair.Spid * 31 + pair.Grade);
    }
};
