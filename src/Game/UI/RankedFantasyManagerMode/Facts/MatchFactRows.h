#pragma once

#include <string>
#include <vector>

namespace VEXO::Game {
struct MatchupPlayersState;
}

namespace VEXO::Game::UI {

/// One row of the facts table: both columns' values, and a bar that grows from the side that leads.
struct MatchFactRow {
    std::string LabelKey;
    std::string Left;
    std::string Right;
    /// The leader's share of the bar's length: of 100 for a percentage, else of both values together.
    double Progress = 0;
    /// The first column leads. A tie counts for the second.
    bool IsToLeft = false;

    bool operator==(const MatchFactRow&) const = default;
};

/// Which of a match's sides takes the first column: the user's when `usersFirst`, and otherwise the home side.
int FirstColumnSide(bool usersFirst, bool isUserAtHome);

/// Every row of the table, from what the feed has reported of both sides' players, with `firstSide` first.
std::vector<MatchFactRow> MatchFactRows(const MatchupPlayersState& players, int firstSide);

/// The whole percent that `completed` makes of `attempted`, rounded down. 0 of nothing.
int CalculatePercent(int attempted, int completed);

} // namespace VEXO::Game::UI
