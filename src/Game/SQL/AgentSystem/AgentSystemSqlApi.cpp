/*
 * Translates an agent's request into SQL on a players table and runs it. `ConditionToSql` turns
 * each required attribute into a condition, `ConditionQuery` adds the spids, and `DoQueryImpl`
 * adds the blacklist, the order and the limit. `GetGradeInfoToMatchCondition` repeats that query
 * grade by grade until a card turns up. Grade-dependent bounds rest on the craft rewards given to
 * `Initialize`.
 */
#include "Game/SQL/AgentSystem/AgentSystemSqlApi.h"

#include "Core/Utils/DateTimeUtils.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/SQL/Players/PlayersSqlApi.h"

#include <algorithm>

namespace VEXO::Game {

using namespace PlayerConditions;
using Attribute = PlayerConditionAttribute;
using Limit = std::optional<std::int64_t>;

namespace {

constexpr int LowestGrade = 1;
constexpr int HighestGrade = 10;

// Only the attributes whose column has another name are listed; the rest use their own name as the
// column, so a new attribute needs an entry here when the two differ.
std::string ColumnOf(Attribute attribute) {
    static const OrderedMap<Attribute, std::string> renamed = {
        {Attribute::Pid, "playerid"},         {Attribute::Ovr, "overallrating"},
        {Attribute::SkillMove, "skillmoves"}, {Attribute::PreferredPosition, "preferredposition1"},
        {Attribute::Club, "clubteamid"},      {Attribute::League, "clubleagueid"},
    };
    return renamed.ValueOr(attribute, AgentSystemHandler::ConditionAttributeToString(attribute));
}

// Equality with the value, except that a position group becomes a range of position codes:
// `GROUP_MF` gives everything from `RDM` to `LAM`. The ranges therefore rely on the numeric order
// of `PlayerPosition`.
Sql ValueCondition(Attribute attribute, const Limit& value) {
    using enum PlayerPosition;
    static const OrderedMap<std::int64_t, std::pair<PlayerPosition, PlayerPosition>> groups = {
        {static_cast<int>(GROUP_FW), {RF, LW}},
        {static_cast<int>(GROUP_MF), {RDM, LAM}},
        {static_cast<int>(GROUP_DF), {SW, LWB}},
    };
    if (!value)
        throw ArgumentError("The condition on " + ColumnOf(attribute) + " has no value.");
    if (const auto* group = attribute == Attribute::PreferredPosition ? groups.TryGet(*value) : nullptr)
        return SqlMinMaxCondition(ColumnOf(attribute),
                                  {static_cast<int>(group->first), static_cast<int>(group->second)});

    Sql condition(ColumnOf(attribute) + " = ?", {*value});
    // With `AnyId` this asks that the nationality has a row in `nations`, on top of being equal to
    // the value.
    if (attribute == Attribute::Nationality)
        Require(condition, OfNation(AnyId));
    return condition;
}

// Lowers a bound by what the grade adds, because the stored figures are those of grade 0. With a
// bonus of 8, a bound of 100 becomes 92.
std::int64_t ApplyGradeDependentValueModifiers(std::int64_t value, AgentPcDependentGrade dependency,
                                               const Ref<Server::StaticPLAYERCRAFTREWARD>& reward) {
    if (dependency == AgentPcDependentGrade::None)
        return value;
    // Without a reward row for the grade the bound becomes 0, whatever was asked.
    if (!reward)
        return 0;
    const std::int64_t bonus = dependency == AgentPcDependentGrade::Ovr ? reward->Ovr : reward->SkillmovesLv;
    // Stops at 0 rather than going negative: a value of 5 with a bonus of 8 gives 8 - 8 = 0.
    return std::max(value, bonus) - bonus;
}

int DayOf(std::int64_t year, int month, int day) {
    return Core::DateTimeUtils::ConvertDate2Int(static_cast<int>(year), month, day);
}

} // namespace

Sql AgentSystemSqlApi::ConditionToSql(const AgentPlayerSearch& search, int grade) const {
    const auto reward = _playerCraftRewards->ValueOr(std::to_string(grade));
    // SQLite tests a row's conditions in their order, reading the row as far as the column asked about: the position,
    // an early column that turns most cards away, goes first.
    Sql position;
    Sql where;
    for (const auto& required : search.Condition->Attributes) {
        const Attribute attribute = AgentSystemHandler::StringToConditionAttribute(required->Attribute);
        const auto [valueType, dependency] = AgentSystemHandler::ConfigurationOf(attribute);
        if (valueType == AgentPcValueType::Value) {
            Require(attribute == Attribute::PreferredPosition ? position : where,
                    ValueCondition(attribute, required->Min));
        } else if (valueType == AgentPcValueType::Values) {
            // An empty list has to be skipped, since `InClasses` would turn it into a condition
            // that admits no card.
            if (required->Values && !required->Values->empty())
                Require(where, InClasses(*required->Values));
        } else if (attribute != Attribute::Grade) {
            // `Grade` sets no condition on the rows; its bounds choose the grades that
            // `GetGradeInfoToMatchCondition` tries. The user's filter counts only while an `Ovr`
            // attribute is being handled, so it does nothing for a condition without one.
            const bool isFiltered = attribute == Attribute::Ovr && search.OvrFilter;
            const bool isYear = valueType == AgentPcValueType::BirthYear;
            if (const Limit min = isFiltered ? search.OvrFilter->first : required->Min) {
                Require(where,
                        {ColumnOf(attribute) + " >= ?",
                         {isYear ? DayOf(*min, 1, 1) : ApplyGradeDependentValueModifiers(*min, dependency, reward)}});
            }
            // A latest birth year takes the whole of that year, up to its 31 December: ending it on its 1 January
            // would leave out nearly every player born in the very year that the request names.
            if (const Limit max = isFiltered ? search.OvrFilter->second : required->Max) {
                Require(where,
                        {ColumnOf(attribute) + " <= ?",
                         {isYear ? DayOf(*max, 12, 31) : ApplyGradeDependentValueModifiers(*max, dependency, reward)}});
            }
        }
    }
    // Appends the other conditions to the position, or takes their place if no position was asked
    // for.
    Require(position, where);
    // `DoQueryImpl` puts " AND " after the condition, so an empty one would break the statement;
    // "1" is true for every row.
    return position.Text.empty() ? Sql("1") : position;
}

Sql AgentSystemSqlApi::ConditionQuery(const AgentPlayerSearch& search, int grade, int limit,
                                      const std::vector<std::int64_t>& spids) const {
    Sql where = ConditionToSql(search, grade);
    Require(where, GetSpidCondition(spids));
    return DoQueryImpl(where, search.BlackList, search.IsLpTableReady, limit);
}

Task<Rows<SQLite::PlayerLp>> AgentSystemSqlApi::GetDbPlayersForCondition(AgentPlayerSearch search, int grade, int limit,
                                                                         std::vector<std::int64_t> spids) const {
    co_return co_await Query<SQLite::PlayerLp>(ConditionQuery(search, grade, limit, spids));
}

// Takes the search by value because the coroutine reads it again after each wait, when a caller's
// object might be gone.
Task<std::pair<GradeInfoStats, int>> AgentSystemSqlApi::GetGradeInfoToMatchCondition(AgentPlayerSearch search) const {
    int lowest = LowestGrade;
    int highest = HighestGrade;
    bool hasGradeDependentCondition = false;
    for (const auto& required : search.Condition->Attributes) {
        const Attribute attribute = AgentSystemHandler::StringToConditionAttribute(required->Attribute);
        hasGradeDependentCondition |=
            AgentSystemHandler::ConfigurationOf(attribute).GradeDependentMode != AgentPcDependentGrade::None;
        if (attribute == Attribute::Grade) {
            lowest = static_cast<int>(required->Min.value_or(LowestGrade));
            highest = static_cast<int>(required->Max.value_or(HighestGrade));
        }
    }

    // Without a grade-dependent condition each grade would give the same query, so only the lowest
    // is tried. Otherwise, for grades 3 to 5 with the first card at 4, the result is `NeedRetry`
    // with 4; a card at 3 would give `MatchFirstTime`. One row is enough to decide.
    for (int grade = lowest; grade <= (hasGradeDependentCondition ? highest : lowest); ++grade) {
        if (!(co_await GetDbPlayersForCondition(search, grade, 1)).empty())
            co_return {grade == lowest ? GradeInfoStats::MatchFirstTime : GradeInfoStats::NeedRetry, grade};
    }
    co_return {GradeInfoStats::NotMatched, -1};
}

// The empty blacklist leaves only the region's own column to turn cards away.
Task<Rows<SQLite::PlayerLp>> AgentSystemSqlApi::GetDbPlayersForExchange(std::vector<std::int64_t> unboundSpids,
                                                                        bool isLpTableReady, int limit) const {
    co_return co_await Query<SQLite::PlayerLp>(
        DoQueryImpl("spid IN " + Sql::List(unboundSpids), {}, isLpTableReady, limit));
}

// `where` must not be empty, and an OR at its top level needs brackets, because the AND that
// follows binds tighter.
Sql AgentSystemSqlApi::DoQueryImpl(const Sql& where, const Server::BlackList& blackList, bool isLpTableReady,
                                   int limit) {
    // SQLite reads a negative LIMIT as no limit at all, so it would return every matching card. A
    // limit of 0 passes and gives no rows.
    if (limit < 0)
        throw ArgumentError("Limit parameter should be gte 0");
    const std::string table = PlayersSqlApi::GetPlayersTableName(isLpTableReady);
    // The blacklist's column is near the row's end and it turns almost no card away, so it comes after the condition.
    return Sql("SELECT * FROM " + table + " WHERE ") + where + " AND " + GetBlackListCondition(blackList, table) +
           Sql(" ORDER BY overallrating ASC, spid LIMIT ?", {limit});
}

} // namespace VEXO::Game
