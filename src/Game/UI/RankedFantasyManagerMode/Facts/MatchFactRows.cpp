/*
 * Turns the match statistics of two sides into the rows of a comparison table. Data for a side
 * comes either from summing the live records of its players or from a finished set of server
 * facts, and both are brought into the same structure. MatchFactRows then runs the fixed list of
 * facts over the two sides, and RowOf formats each pair and works out the bar. Nothing is kept
 * between calls but that list, so equal input gives equal rows in equal order.
 */
#include "Game/UI/RankedFantasyManagerMode/Facts/MatchFactRows.h"

#include "Game/ConstantData/MatchConstants.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Server/MatchFactRecords.h"

#include <array>
#include <functional>

namespace VEXO::Game::UI {
namespace {

using Data = MobileManagerMatchFactData;

/// A row of the table: what it reads of a side, and whether that is a percentage.
struct Fact {
    const char* LabelKey;
    // Several of these read their list with at(), which throws on a list that is too short, so a
    // side needs two entries in shots, passes and cards and one in tackles.
    std::function<std::int64_t(const Data&)> ValueOf;
    bool IsPercents = false;
};

const std::array<Fact, 12>& Facts() {
    // Built on the first call and shared afterwards. Its order is the order of the table, and its
    // fixed length lets ManagerModeMatchFacts create its rows once and refill them by index.
    static const std::array<Fact, 12> facts = {
        Fact{"$M_MANAGER_MATCHFACT_POSSESSION", [](const Data& side) { return side.Possession; }, true},
        Fact{"$M_MANAGER_MATCHFACT_SHOTS", [](const Data& side) { return side.Shots.at(0); }},
        Fact{"$M_MANAGER_MATCHFACT_SHOTSONTARGET", [](const Data& side) { return side.Shotsongoal; }},
        Fact{"$M_MANAGER_MATCHFACT_SHOTACCURAY",
             [](const Data& side) { return CalculatePercent(side.Shots.at(0), side.Shots.at(1)); }, true},
        Fact{"$M_MANAGER_MATCHFACT_PASSACCURAY",
             [](const Data& side) { return CalculatePercent(side.Passes.at(0), side.Passes.at(1)); }, true},
        Fact{"$M_MANAGER_MATCHFACT_TAKCLES", [](const Data& side) { return side.Tackles.at(0); }},
        Fact{"$M_MANAGER_MATCHFACT_CORNERS", [](const Data& side) { return side.Corner; }},
        Fact{"$M_MANAGER_MATCHFACT_OFFSIDES", [](const Data& side) { return side.Offsides; }},
        Fact{"$M_MANAGER_MATCHFACT_FOULS", [](const Data& side) { return side.Fouls; }},
        Fact{"$M_MANAGER_MATCHFACT_YELLOWCARDS", [](const Data& side) { return side.Cards.at(0); }},
        Fact{"$M_MANAGER_MATCHFACT_REDCARDS", [](const Data& side) { return side.Cards.at(1); }},
        Fact{"$M_MANAGER_MATCHFACT_INJURIES", [](const Data& side) { return side.Injury; }},
    };
    return facts;
}

// The parameter myData is the first column's value, which is the user's only if that side was put
// first.
MatchFactRow RowOf(const char* labelKey, std::int64_t myData, std::int64_t opponentData, bool isPercents) {
    const char* unit = isPercents ? "%" : "";
    const bool isToLeft = myData > opponentData;
    // Percentages are measured against 100, since two accuracies need not add up to it; counts are
    // measured against their sum. Shots of 3 and 1 give 3 / 4 = 0.75 to the left. At 0 and 0 the
    // floor of 1 avoids a division by zero and the bar is empty.
    const double whole = static_cast<double>(std::max<std::int64_t>(isPercents ? 100 : myData + opponentData, 1));
    return {.LabelKey = labelKey,
            .Left = std::to_string(myData) + unit,
            .Right = std::to_string(opponentData) + unit,
            .Progress = static_cast<double>(isToLeft ? myData : opponentData) / whole,
            .IsToLeft = isToLeft};
}

// Pads a short list with zeros and drops what follows the second entry: {7} becomes {7, 0}.
std::vector<std::int64_t> FirstTwo(const std::vector<std::int64_t>& counts) {
    return {counts.empty() ? 0 : counts[0], counts.size() < 2 ? 0 : counts[1]};
}

} // namespace

int FirstColumnSide(bool usersFirst, bool isUserAtHome) {
    // The away side comes first only when the user's side is wanted first and the user plays away.
    return !usersFirst || isUserAtHome ? MatchupConstants::HomeSide : MatchupConstants::AwaySide;
}

MobileManagerMatchFactData CreateSideDataFromServerData(const MatchupPlayersState& players, int side) {
    Data data;
    for (const auto& [playerId, index] : players.IdMapOf(side)) {
        // Records are keyed by side and player together; a player without one adds nothing to the
        // sums.
        const auto info = players.AdditionalInfo.find({side, playerId});
        if (info == players.AdditionalInfo.end())
            continue;
        const PlayersInMatchInfo& player = info->second;
        data.Shotsongoal += player.ShotsOnGoal;
        data.Corner += player.Corners;
        data.Fouls += player.Foul;
        data.Offsides += player.Offside;
        data.Injury += player.Injury;
        // Slot 0 holds the attempts and slot 1 the successes, the order in which CalculatePercent
        // takes them. Cards use the slots for yellow and red.
        data.Shots[0] += player.ShotAttempts;
        data.Shots[1] += player.Goal;
        data.Passes[0] += player.PassAttempts;
        data.Passes[1] += player.PassCompleted;
        data.Tackles[0] += player.Tackle;
        data.Cards[0] += player.YellowCard;
        data.Cards[1] += player.RedCard;
    }
    const bool isHome = side == MatchupConstants::HomeSide;
    // Possession belongs to the side as a whole, so it is read from the side's record and not
    // summed over players.
    data.Possession = (isHome ? players.AdditionalHomeInfo : players.AdditionalAwayInfo).SidePossessionOverall;
    return data;
}

MobileManagerMatchFactData CreateSideDataFromFacts(const Server::MobileManagerMatchFactSide& facts) {
    return {.Shotsongoal = facts.Shotsongoal,
            .Possession = facts.Possession,
            .Corner = facts.Corner,
            .Fouls = facts.Fouls,
            .Offsides = facts.Offsides,
            .Injury = facts.Injury,
            .Shots = FirstTwo(facts.Shots),
            .Passes = FirstTwo(facts.Passes),
            .Tackles = FirstTwo(facts.Tackles),
            .Cards = FirstTwo(facts.Cards)};
}

std::vector<MatchFactRow> MatchFactRows(const MobileManagerMatchFactData& first,
                                        const MobileManagerMatchFactData& second) {
    std::vector<MatchFactRow> rows;
    for (const Fact& fact : Facts())
        rows.push_back(RowOf(fact.LabelKey, fact.ValueOf(first), fact.ValueOf(second), fact.IsPercents));
    return rows;
}

std::vector<MatchFactRow> MatchFactRows(const MatchupPlayersState& players, int firstSide) {
    // An empty state passes through here as well and gives every row with zeros, which is how the
    // view gets its labels before any data.
    const int secondSide =
        firstSide == MatchupConstants::HomeSide ? MatchupConstants::AwaySide : MatchupConstants::HomeSide;
    return MatchFactRows(CreateSideDataFromServerData(players, firstSide),
                         CreateSideDataFromServerData(players, secondSide));
}

// Attempts come first. The division drops the fraction, so 2 of 3 gives 66, and a side without
// attempts gets 0 instead of dividing by zero.
int CalculatePercent(std::int64_t attempted, std::int64_t completed) {
    if (attempted == 0)
        return 0;
    // In whole numbers: a float quotient would show 53 of 100 as 52%.
    return static_cast<int>(completed * 100 / attempted);
}

} // namespace VEXO::Game::UI
