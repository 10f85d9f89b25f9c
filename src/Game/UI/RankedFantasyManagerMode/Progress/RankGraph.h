#pragma once

#include "Game/Store/Rank/RankState.h"
#include "Game/UI/Graph/Graph.h"

namespace VEXO::Game::UI {

/// What the rank graph shows of a season: a column for each recent cycle, and a row for each division around them.
struct RankGraphWindow {
    /// `size` is the last column and the last row, both counted from 0.
    static RankGraphWindow Of(const ManagerModeDivisionHistory& history, GraphPoint size);

    /// Oldest first, ending with the cycle under way. Empty until a cycle has been finished.
    std::vector<Server::GroupRankedDivisionChange> RecentChanges;
    /// One for each of them. A division beyond the rows lies on the nearest.
    std::vector<GraphPoint> Points;
    /// The division of the bottom row, and the cycle of the first column.
    int LowestGraphDivisionIndex = 0;
    std::int64_t LowestGraphRoundIndex = 0;
};

} // namespace VEXO::Game::UI
