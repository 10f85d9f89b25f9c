#include "Game/UI/RankedFantasyManagerMode/Facts/MatchFactRows.h"

#include "Game/ConstantData/MatchConstants.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"

#include <array>

namespace VEXO::Game::UI {
namespace {

using Info = PlayersInMatchInfo;

/// A row of the table: a total of the players, the share of another total that it makes, or else the possession.
struct Fact {
    const char* LabelKey;
    int Info::* Total = nullptr;
    int Info::* OutOf = nullptr;

    bool IsPercents() const { return !Total || OutOf; }
};

constexpr std::array Facts = {
    Fact{"$M_MANAGER_MATCHFACT_POSSESSION"},
    Fact{"$M_MANAGER_MATCHFACT_SHOTS", &Info::ShotAttempts},
    Fact{"$M_MANAGER_MATCHFACT_SHOTSONTARGET", &Info::ShotsOnGoal},
    Fact{"$M_MANAGER_MATCHFACT_SHOTACCURAY", &Info::Goal, &Info::ShotAttempts},
    Fact{"$M_MANAGER_MATCHFACT_PASSACCURAY", &Info::PassCompleted, &Info::PassAttempts},
    Fact{"$M_MANAGER_MATCHFACT_TAKCLES", &Info::Tackle},
    Fact{"$M_MANAGER_MATCHFACT_CORNERS", &Info::Corners},
    Fact{"$M_MANAGER_MATCHFACT_OFFSIDES", &Info::Offside},
    Fact{"$M_MANAGER_MATCHFACT_FOULS", &Info::Foul},
    Fact{"$M_MANAGER_MATCHFACT_YELLOWCARDS", &Info::YellowCard},
    Fact{"$M_MANAGER_MATCHFACT_REDCARDS", &Info::RedCard},
    Fact{"$M_MANAGER_MATCHFACT_INJURIES", &Info::Injury},
};

int ValueOf(const Fact& fact, const MatchupPlayersState& players, int side) {
    if (!fact.Total) {
        const bool isHome = side == MatchupConstants::HomeSide;
        return (isHome ? players.AdditionalHomeInfo : players.AdditionalAwayInfo).SidePossessionOverall;
    }
    const int total = players.TotalOf(side, fact.Total);
    return fact.OutOf ? CalculatePercent(players.TotalOf(side, fact.OutOf), total) : total;
}

MatchFactRow RowOf(const char* labelKey, int myData, int opponentData, bool isPercents) {
    const char* unit = isPercents ? "%" : "";
    const bool isToLeft = myData > opponentData;
    const double whole = std::max(isPercents ? 100 : myData + opponentData, 1);
    return {.LabelKey = labelKey,
            .Left = std::to_string(myData) + unit,
            .Right = std::to_string(opponentData) + unit,
            .Progress = (isToLeft ? myData : opponentData) / whole,
            .IsToLeft = isToLeft};
}

} // namespace

int FirstColumnSide(bool usersFirst, bool isUserAtHome) {
    return !usersFirst || isUserAtHome ? MatchupConstants::HomeSide : MatchupConstants::AwaySide;
}

std::vector<MatchFactRow> MatchFactRows(const MatchupPlayersState& players, int firstSide) {
    const int secondSide =
        firstSide == MatchupConstants::HomeSide ? MatchupConstants::AwaySide : MatchupConstants::HomeSide;
    std::vector<MatchFactRow> rows;
    for (const Fact& fact : Facts)
        rows.push_back(RowOf(fact.LabelKey, ValueOf(fact, players, firstSide), ValueOf(fact, players, secondSide),
                             fact.IsPercents()));
    return rows;
}

int CalculatePercent(int attempted, int completed) {
    if (attempted == 0)
        return 0;
    // In whole numbers: a float quotient would show 53 of 100 as 52%.
    return static_cast<int>(std::int64_t{completed} * 100 / attempted);
}

} // namespace VEXO::Game::UI
