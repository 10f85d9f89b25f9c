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

/// Market cards of rows already read: card i is row i at grade i, carrying the market's base price of that pair when
/// the server has a summary of it; a pair whose summary could not be fetched has none. A grade without a craft reward
/// fails.
Task<PlayerList> DatabasePlayerToExpandedPlayer(DatabasePlayerList rows, std::vector<std::int64_t> grades);
Task<Ref<PlayerExpanded>> DatabasePlayerToExpandedPlayer(Ref<SQLite::PlayerLp> row, std::int64_t grade);

} // namespace VEXO::Game

template <>
struct std::hash<VEXO::Game::SpidGrade> {
    std::size_t operator()(const VEXO::Game::SpidGrade& pair) const noexcept {
        return std::hash<std::int64_t>{}(pair.Spid * 31 + pair.Grade);
    }
};
