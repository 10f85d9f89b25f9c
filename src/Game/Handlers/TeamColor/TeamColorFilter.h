#pragma once

#include "Core/Database/Sqlite.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Server/Static/TeamColorRows.h"

#include <functional>
#include <set>

namespace VEXO::Game {

/// A club or a nation without a colour of its own is served by one catch-all colour for each of these.
VEXO_ENUM(TeamColorCatchAllConditions, ClubId, NationId);

/// The clubs and the nations that do have a colour of their own.
using HandMadeCatchAllConditions = OrderedMap<TeamColorCatchAllConditions, std::set<std::int64_t>>;

/// What a condition on the rating needs beside the card.
struct ConditionContext {
    const TeamSquadData& Squad;
    const PlayerOvrCalculator& OvrCalculator;
};

/// Where a rating condition rates the card: a starter at his place in the squad, anyone else at his best. Of the
/// squad, a condition reads nothing else.
PlayerPosition RatedPositionOf(const PlayerExpanded& player, const TeamSquadData& squad);

/// One property of a colour's conditions.
struct ParsedCondition {
    std::function<bool(const PlayerExpanded&, const ConditionContext&)> IsMetBy;
    /// The nearest test on a row of the players table, without its parentheses; empty when a row cannot tell.
    /// Its text consists of known column names only, and the condition's values are its parameters.
    Core::Database::Sql Sql;
    /// When not empty, only a card that plays or has played for one of these clubs can meet the condition.
    std::vector<std::int64_t> Clubs;
};

/// Reads the conditions of one table of colours, and notes the clubs and nations that they name.
class ParsedConditionFactory {
public:
    explicit ParsedConditionFactory(PlayerOvrCalculator::CraftRewards playerCraftReward);

    /// The value is an integer, or an object whose first member is an operator with an integer or a list of them.
    /// Throws `FormatError` for anything else, and for an unknown key or operator.
    ParsedCondition CreateFilterBasedOnJson(const std::string& key, const Json& value);

    const HandMadeCatchAllConditions& AlreadyHandMadeCatchAllConditions() const { return _handMade; }

private:
    PlayerOvrCalculator::CraftRewards _playerCraftReward;
    HandMadeCatchAllConditions _handMade;
};

/// A team colour with its conditions parsed. It never changes, so any thread may use it.
class TeamColorFilter {
public:
    /// Throws `FormatError` for a row without conditions, or with a condition or a date that cannot be read.
    TeamColorFilter(Ref<Server::StaticTEAMCOLORBOOSTS> serverTeamColorData, ParsedConditionFactory& conditionFactory);

    const Server::StaticTEAMCOLORBOOSTS& ServerTeamColorData() const { return *_row; }
    const std::optional<DateTime>& EndDate() const { return _endDate; }

    /// When not empty, a card that never played for one of these clubs meets no condition of the colour.
    const std::vector<std::int64_t>& RequiredClubs() const { return _requiredClubs; }
    /// At least one; a colour is never made without.
    bool HasConditions() const { return !_subConditions.empty(); }
    /// Whether the card meets every condition.
    bool CheckIfPlayerFulfilsTheCondition(const PlayerExpanded& player, const ConditionContext& context) const;
    /// From its start on, and before its end.
    bool CheckIfTeamColorIsActive(DateTime currentTime) const;
    /// Before its start, or after its end.
    bool IsTimeLimit(DateTime currentTime) const;

    /// To be appended to a WHERE clause: " AND (...)" for each condition that a row can answer.
    Core::Database::Sql GetSqlQueryForConditions() const;
    /// If so, the query must join the players' club history, which has the column `teamid`.
    bool HasClubCondition() const;

private:
    Ref<Server::StaticTEAMCOLORBOOSTS> _row;
    std::vector<ParsedCondition> _subConditions;
    std::vector<std::int64_t> _requiredClubs;
    std::optional<DateTime> _startDate;
    std::optional<DateTime> _endDate;
};

} // namespace VEXO::Game
