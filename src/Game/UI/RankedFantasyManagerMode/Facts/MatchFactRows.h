#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VEXO::Server {
struct MobileManagerMatchFactSide;
}

namespace VEXO::Game {
struct MatchupPlayersState;
}

namespace VEXO::Game::UI {

/// One side's facts, as the table compares them.
struct MobileManagerMatchFactData {
    std::int64_t Shotsongoal = 0;
    /// In percent.
    std::int64_t Possession = 0;
    std::int64_t Corner = 0;
    std::int64_t Fouls = 0;
    std::int64_t Offsides = 0;
    std::int64_t Injury = 0;
    /// Attempts, then goals.
    std::vector<std::int64_t> Shots{0, 0};
    /// Attempts, then completed.
    std::vector<std::int64_t> Passes{0, 0};
    /// Tackles; the second count is the server's alone.
    std::vector<std::int64_t> Tackles{0, 0};
    /// Yellow, then red.
    std::vector<std::int64_t> Cards{0, 0};

    bool operator==(const MobileManagerMatchFactData&) const = default;
};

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

/// A side's totals of what the feed has reported of the players in its line-up.
MobileManagerMatchFactData CreateSideDataFromServerData(const MatchupPlayersState& players, int side);
/// A side of a finished match's facts. A count that its lists lack is 0.
MobileManagerMatchFactData CreateSideDataFromFacts(const Server::MobileManagerMatchFactSide& facts);

/// Every row of the table, `first` in the first column.
std::vector<MatchFactRow> MatchFactRows(const MobileManagerMatchFactData& first,
                                        const MobileManagerMatchFactData& second);
/// The same from what the feed has reported of both sides' players, with `firstSide` first.
std::vector<MatchFactRow> MatchFactRows(const MatchupPlayersState& players, int firstSide);

/// The whole percent that `completed` makes of `attempted`, rounded down. 0 of nothing.
int CalculatePercent(std::int64_t attempted, std::int64_t completed);

} // namespace VEXO::Game::UI
