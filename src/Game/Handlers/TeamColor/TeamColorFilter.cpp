/*
 * Turns the JSON conditions of a colour's row into two matching forms: a test for a card in
 * memory, and an SQL fragment with parameters for searching card rows. `ReadComparison` reads the
 * operator and its values, and the factory picks the filter for the condition's key, building both
 * forms from that one comparison. `TeamColorFilter` holds the results for one row and requires all
 * of them to be met. While it parses, the factory also collects the clubs and nations that are
 * named, and club conditions pass on the ids by which colours can be indexed.
 */
#include "Game/Handlers/TeamColor/TeamColorFilter.h"

#include "Core/Utils/DateTimeUtils.h"
#include "Game/ConstantData/TeamConstants.h"
#include "Game/Handlers/Players/PlayersHandler.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace VEXO::Game {

namespace {

namespace DateTimeUtils = Core::DateTimeUtils;
using CraftRewards = PlayerOvrCalculator::CraftRewards;
using Values = std::vector<std::int64_t>;
using Core::Database::Sql;

// Shared by the factory and `HasClubCondition`, which must agree on the key.
constexpr auto ClubKey = "teamid";

/// Which card values an operator accepts, relative to the condition's value.
struct Operator {
    std::string_view Name;
    // Includes the spaces, since it is put straight between the column and the parameter marks.
    std::string_view Sql;
    // Refers to the card's value: true if a card below the condition's value passes.
    bool AcceptsLess;
    bool AcceptsEqual;
    bool AcceptsGreater;
};

constexpr Operator Equal{"$eq", " = ", false, true, false};
// Compares like `Equal`. It differs in its SQL, where the values stand in brackets.
constexpr Operator In{"$in", " IN ", false, true, false};
constexpr std::array Operators = {
    Equal,
    In,
    Operator{"$gte", " >= ", false, true, true},
    Operator{"$lte", " <= ", true, true, false},
    Operator{"$gt", " > ", false, false, true},
    Operator{"$lt", " < ", true, false, false},
};

/// An operator with its values, of which one must pass.
struct Comparison {
    Operator Test;
    Values ConditionValues;

    // The order of the two numbers selects the flag. With `$gte` and 80, a card at 79 reads
    // `AcceptsLess` and fails, while 80 and 81 read the other two flags and pass.
    bool Passes(std::int64_t cardValue, std::int64_t value) const {
        return cardValue < value ? Test.AcceptsLess : cardValue > value ? Test.AcceptsGreater : Test.AcceptsEqual;
    }

    // An empty list of values is passed by no card.
    bool Passes(std::int64_t cardValue) const {
        return std::ranges::any_of(ConditionValues, [&](std::int64_t value) { return Passes(cardValue, value); });
    }

    // Looks for the value itself and ignores the operator.
    bool Contains(std::int64_t value) const { return std::ranges::count(ConditionValues, value) != 0; }

    // Fits a condition on a card's value to a column that holds a lower one. `$gte` 80 lowered by
    // 3 becomes `$gte` 77, and the original stays unchanged.
    Comparison LoweredBy(std::int64_t amount) const {
        Comparison lowered = *this;
        for (std::int64_t& value : lowered.ConditionValues)
            value -= amount;
        return lowered;
    }

    /// True for a row in which any of the columns passes. The values are parameters.
    Sql ToSql(std::initializer_list<std::string_view> columns) const {
        // One mark for each value, and the values are added again for each column so that marks
        // and parameters keep the same order. `$in` with 5 and 7 over columns a and b gives "a IN
        // (?, ?) OR b IN (?, ?)" with 5, 7, 5, 7.
        std::vector<std::string_view> marks(ConditionValues.size(), "?");
        std::string values = fmt::to_string(fmt::join(marks, ", "));
        if (Test.Name == In.Name)
            values = "(" + values + ")";
        Sql tests;
        for (const std::string_view column : columns) {
            tests += {fmt::format("{}{}{}{}", tests.Text.empty() ? "" : " OR ", column, Test.Sql, values),
                      {ConditionValues.begin(), ConditionValues.end()}};
        }
        return tests;
    }
};

/// A list is always searched for the card's value, whatever its operator.
Comparison ReadComparison(const Json& condition) {
    // A bare number is short for `$eq`.
    if (condition.IsInteger())
        return {Equal, {condition.AsInt64()}};

    if (condition.IsObject() && condition.Size() > 0) {
        const auto& [name, operand] = condition.Members().front();
        const auto test = std::ranges::find(Operators, name, &Operator::Name);
        if (test == Operators.end())
            throw FormatError("The operator " + name + " is unknown.");
        if (operand.IsInteger())
            return {*test, {operand.AsInt64()}};
        if (operand.IsArray() || operand.IsNull())
            return {In, FromJson<Values>(operand)};
    }
    throw FormatError("Condition structure was not recognized, did the Server response structure changed?");
}

/// For a property that the card and its row hold alike.
template <class Property>
ParsedCondition PlainFilter(const Comparison& comparison, Property property, Sql sql) {
    // Captures copies, because the condition outlives the call that builds it. `std::invoke` lets
    // the property be either a member function of the card or a free function such as
    // `BodyShapeOf`.
    return {[=](const PlayerExpanded& player, const ConditionContext&) {
                return comparison.Passes(std::invoke(property, player));
            },
            std::move(sql)};
}

/// A value names either a card or, with all of his cards, a person.
ParsedCondition PlayerIdFilter(const Comparison& comparison) {
    const auto isMetBy = [=](const PlayerExpanded& player, const ConditionContext&) {
        // Goes through the values one by one because each decides for itself what it is compared
        // with: the card's own id counts only for a value that has the form of one.
        return std::ranges::any_of(comparison.ConditionValues, [&](std::int64_t id) {
            return (PlayersHandler::IsSpId(id) && comparison.Passes(player.SpId(), id)) ||
                   comparison.Passes(player.Id, id);
        });
    };
    return {isMetBy, comparison.ToSql({"spid", "playerid"})};
}

/// The stars count both with and without those that the card's grade adds.
ParsedCondition SkillMovesFilter(const Comparison& comparison, const CraftRewards& craftRewards) {
    const auto isMetBy = [=](const PlayerExpanded& player, const ConditionContext&) {
        // The card counts its stars from zero. A card with 3 has 4 stars, and meets `$gte` 5 only
        // if its grade adds at least one. A grade without a reward leaves just the first
        // comparison.
        const int stars = player.SkillMoves() + 1;
        const auto reward = craftRewards->ValueOr(std::to_string(player.Grade()));
        return comparison.Passes(stars) || (reward && comparison.Passes(stars + reward->SkillmovesLv));
    };
    return {isMetBy, comparison.ToSql({"skillmoves"})};
}

ParsedCondition ClubIdFilter(const Comparison& comparison) {
    const auto isMetBy = [=](const PlayerExpanded& player, const ConditionContext&) {
        return comparison.Passes(player.ClubTeamId()) ||
               std::ranges::any_of(player.ClubHistory,
                                   [&](const auto& spell) { return comparison.Passes(spell->TeamId); });
    };
    // Only equality limits a colour to the listed clubs. A range also accepts clubs that it does
    // not name, so its list stays empty and `ColorIndex` offers the colour to every card. The
    // index looks up the same current and former clubs that the test reads. If the test accepted a
    // further source, the index would have to search it too, or matching cards would be missed.
    const bool isEqualityOnly = !comparison.Test.AcceptsLess && !comparison.Test.AcceptsGreater;
    return {isMetBy, comparison.ToSql({"nationalteamid", "clubteamid", "teamid"}),
            isEqualityOnly ? comparison.ConditionValues : Values()};
}

/// The positions that a search finds for a value, which may name a group.
Values SearchedPositions(const Comparison& comparison) {
    using enum PlayerPosition;
    constexpr std::array<std::array<PlayerPosition, 3>, 3> GroupsWithFirstAndLast = {
        {{GROUP_FW, CF, LW}, {GROUP_MF, CDM, CAM}, {GROUP_DF, RWB, LWB}}};

    Values positions = comparison.ConditionValues;
    for (const auto [group, first, last] : GroupsWithFirstAndLast) {
        // A group's own number is replaced by its members. The loop below counts from the first to
        // the last inclusive, so the enumerators of a group must stay consecutive.
        if (std::erase(positions, static_cast<int>(group)) == 0)
            continue;
        for (int position = static_cast<int>(first); position <= static_cast<int>(last); ++position)
            positions.push_back(position);
    }
    return positions;
}

/// A position must be his first; a group may be that of any of his first three.
ParsedCondition PlayerPreferredPositionFilter(const Comparison& comparison) {
    const auto isMetBy = [=](const PlayerExpanded& player, const ConditionContext&) {
        const PlayerPosition first = player.PreferredPosition1();
        const bool isOutfield = first > PlayerPosition::GK && first <= PlayerPosition::LW;
        // For a goalkeeper, a value that names a group is not compared by number, so a range
        // operator cannot let him in through the group's number.
        const auto fitsFirst = [&](std::int64_t value) {
            return (isOutfield || !PlayerPositionHandler::IsPositionGroup(PlayerPosition(value))) &&
                   comparison.Passes(static_cast<int>(first), value);
        };
        // The second and third position may be `None`, which has no group to look up.
        const auto isInNamedGroup = [&](PlayerPosition position) {
            return position != PlayerPosition::None &&
                   comparison.Contains(static_cast<int>(PlayerPositionHandler::GetPositionGroup(position)));
        };
        return std::ranges::any_of(comparison.ConditionValues, fitsFirst) || isInNamedGroup(first) ||
               isInNamedGroup(player.PreferredPosition2()) || isInNamedGroup(player.PreferredPosition3());
    };
    const Comparison search{In, SearchedPositions(comparison)};
    return {isMetBy, search.ToSql({"preferredposition1", "preferredposition2", "preferredposition3"})};
}

int BodyShapeOf(const PlayerExpanded& player) {
    constexpr int Invalid = TeamColorConstants::ConditionPlayerBodyTypeInvalid;
    constexpr int Lean = TeamColorConstants::ConditionPlayerBodyTypeLean;
    constexpr int Regular = TeamColorConstants::ConditionPlayerBodyTypeRegular;
    constexpr int Stocky = TeamColorConstants::ConditionPlayerBodyTypeStocky;
    constexpr std::array ShapeByCode = {Invalid, Lean, Regular, Stocky, Lean, Regular, Stocky, Lean,   Regular,
                                        Stocky,  Lean, Lean,    Stocky, Lean, Lean,    Stocky, Regular};
    // The table covers the codes 0 to 16. Anything else, such as -1 or 17, gives the invalid shape
    // instead of reading outside the array.
    const int code = player.BodyTypeCode();
    return code >= 0 && code < std::ssize(ShapeByCode) ? ShapeByCode[code] : Invalid;
}

ParsedCondition PlayerBodyShapeFilter(const Comparison& comparison) {
    using namespace TeamColorConstants;
    Comparison search{In};
    for (const int shape :
         {ConditionPlayerBodyTypeLean, ConditionPlayerBodyTypeRegular, ConditionPlayerBodyTypeStocky}) {
        // The column has the three shapes once for each of three heights.
        if (comparison.Contains(shape))
            search.ConditionValues.insert(search.ConditionValues.end(), {shape, shape + 3, shape + 6});
    }
    return PlainFilter(comparison, BodyShapeOf, search.ToSql({"bodytypecode_9"}));
}

/// Team colours do not count.
int CurrentOvrOf(const PlayerExpanded& player, const ConditionContext& context) {
    // The result depends on the squad as well as the card, through the position he is rated at.
    // `FilterTeamColorsByPlayers` remembers that position for this reason.
    return context.OvrCalculator.GetFinalOvrForPosition(player, RatedPositionOf(player, context.Squad));
}

/// A row is at grade 0, and the market's cards start at grade 1.
std::int64_t GetOvrIncFromZeroToGradeOne(const CraftRewards& craftRewards) {
    // Without a reward for grade 1 nothing is added, and the searched values stay as they are.
    const auto reward = craftRewards->ValueOr("1");
    return reward ? reward->Ovr : 0;
}

ParsedCondition OvrFilter(const Comparison& comparison, const CraftRewards& craftRewards) {
    const auto isMetBy = [=](const PlayerExpanded& player, const ConditionContext& context) {
        return comparison.Passes(CurrentOvrOf(player, context));
    };
    // The test sees the card's full rating, but the column lacks what grade 1 adds. If that were
    // 3, a condition of `$gte` 90 would search for rows of 87 and above.
    return {isMetBy, comparison.LoweredBy(GetOvrIncFromZeroToGradeOne(craftRewards)).ToSql({"overallrating"})};
}

ParsedCondition AttributesFilter(const Comparison& comparison, PlayerAttributeId attribute,
                                 const CraftRewards& craftRewards) {
    const auto valueOf = [attribute](const PlayerExpanded& player) {
        return PlayerAttributeHandler::GetPlayerAttributeValue(player, attribute);
    };
    // Column names become part of the SQL text, unlike the values, so this one is taken from the
    // attribute and not from the row.
    const std::string column = PlayerAttributeHandler::PlayerAttributeIdToString(attribute);
    return PlainFilter(comparison, valueOf,
                       comparison.LoweredBy(GetOvrIncFromZeroToGradeOne(craftRewards)).ToSql({column}));
}

/// The values are years, and the column counts days.
ParsedCondition PlayerBirthDateFilter(const Comparison& comparison) {
    const auto firstDayOf = [](std::int64_t year) {
        // The clamp keeps the date valid for any number in the row, including the `year + 1` that
        // is asked for below.
        return DateTimeUtils::ConvertDate2Int(static_cast<int>(std::clamp<std::int64_t>(year, 1, 9999)), 1, 1);
    };
    const Operator& test = comparison.Test;
    Sql ranges;
    for (const std::int64_t year : comparison.ConditionValues) {
        Sql bounds(ranges.Text.empty() ? "" : " OR ");
        // Each year becomes a half-open range of days. `$eq` 1990 gives from 1 January 1990 to
        // before 1 January 1991, `$gt` 1990 only the lower bound of 1 January 1991, and `$lte`
        // 1990 only the upper bound of 1 January 1991. AND binds tighter than OR, so several years
        // need no brackets.
        if (!test.AcceptsLess)
            bounds += {"birthdate >= ?", {firstDayOf(test.AcceptsEqual ? year : year + 1)}};
        if (!test.AcceptsGreater) {
            bounds += {fmt::format("{}birthdate < ?", test.AcceptsLess ? "" : " AND "),
                       {firstDayOf(test.AcceptsEqual ? year + 1 : year)}};
        }
        ranges += bounds;
    }
    const auto yearOf = [](const PlayerExpanded& player) {
        return DateTimeUtils::ConvertInt2Date(player.Birthdate()).Year();
    };
    // Without values no card passes, and "0" makes the search find none either. An empty text
    // would be skipped by `GetSqlQueryForConditions` and so let every row through.
    return PlainFilter(comparison, yearOf, ranges.Text.empty() ? Sql("0") : ranges);
}

std::optional<DateTime> ReadDate(const std::optional<std::string>& text) {
    return text ? std::optional(DateTimeUtils::ParseSimpleDateString(*text)) : std::nullopt;
}

} // namespace

PlayerPosition RatedPositionOf(const PlayerExpanded& player, const TeamSquadData& squad) {
    // For a card outside the squad the index equals the number of ids, which the first check below
    // rejects before the positions are read.
    const auto index = std::ranges::find(squad.PlayerIds(), player.ServerPlayerId()) - squad.PlayerIds().begin();
    const bool isStarter = index < std::ssize(squad.PlayerIds()) && index < std::ssize(squad.Positions()) &&
                           squad.Positions()[index]->Pos < PlayerConstants::PitchPositionCount;
    return isStarter ? PlayerPositionHandler::GetPlayerPosition(player, squad) : player.PreferredPosition1();
}

// Missing rewards become an empty table, since the filters dereference it without a check. Both
// kinds are entered from the start, so callers find them even if no condition names a club or
// nation.
ParsedConditionFactory::ParsedConditionFactory(CraftRewards playerCraftReward)
    : _playerCraftReward(playerCraftReward ? playerCraftReward : MakeRef<CraftRewards::element_type>()),
      _handMade{{TeamColorCatchAllConditions::ClubId, {}}, {TeamColorCatchAllConditions::NationId, {}}} {}

ParsedCondition ParsedConditionFactory::CreateFilterBasedOnJson(const std::string& key, const Json& value) {
    const Comparison comparison = ReadComparison(value);
    // Notes every listed value, whatever the operator, and does so before the rest of the row is
    // known to parse. A caller that wants to discard the ids of a failed row needs a factory of
    // its own for each row.
    const auto noteHandMade = [&](TeamColorCatchAllConditions kind) {
        _handMade[kind].insert(comparison.ConditionValues.begin(), comparison.ConditionValues.end());
    };

    if (key == ClubKey) {
        noteHandMade(TeamColorCatchAllConditions::ClubId);
        return ClubIdFilter(comparison);
    }
    if (key == "nationid") {
        noteHandMade(TeamColorCatchAllConditions::NationId);
        return PlainFilter(comparison, &PlayerExpanded::Nationality, comparison.ToSql({"nationality"}));
    }
    if (key == "pid" || key == "pids")
        return PlayerIdFilter(comparison);
    if (key == "spid")
        return PlainFilter(comparison, &PlayerExpanded::SpId, comparison.ToSql({key}));
    if (key == "salary")
        return PlainFilter(comparison, &PlayerExpanded::Salary, comparison.ToSql({key}));
    if (key == "class") {
        // The division drops the part below the multiplier: with a multiplier of 1000, an id of
        // 5012 would belong to class 5.
        const std::string column = fmt::format("spid / {}", PlayerConstants::ClassIdMultiplier);
        return PlainFilter(comparison, &PlayerExpanded::ClassId, comparison.ToSql({column}));
    }
    // Rows have no grade to search by, so the empty SQL leaves this condition to the card test
    // alone.
    if (key == "grade")
        return PlainFilter(comparison, &PlayerExpanded::Grade, Sql());
    if (key == "skillmoves")
        return SkillMovesFilter(comparison, _playerCraftReward);
    if (key == "preferredposition")
        return PlayerPreferredPositionFilter(comparison);
    if (key == "bodyshape")
        return PlayerBodyShapeFilter(comparison);
    if (key == "birthdate")
        return PlayerBirthDateFilter(comparison);
    if (key == "ovr")
        return OvrFilter(comparison, _playerCraftReward);
    // Comes after the fixed keys, which therefore win over an attribute of the same name.
    if (const auto attribute = PlayerAttributeHandler::FindAttribute(key))
        return AttributesFilter(comparison, *attribute, _playerCraftReward);
    // An unknown key fails the whole colour rather than being ignored, which would make the colour
    // easier to reach than its row says.
    throw FormatError("Additional conditions were added, but this Factory class was not extended.");
}

// The dates are read through `_row`, which must therefore be declared before them, as members are
// initialised in the order of their declaration. The row must not be null.
TeamColorFilter::TeamColorFilter(Ref<Server::StaticTEAMCOLORBOOSTS> serverTeamColorData,
                                 ParsedConditionFactory& conditionFactory)
    : _row(std::move(serverTeamColorData)), _startDate(ReadDate(_row->StartDate)), _endDate(ReadDate(_row->EndDate)) {
    for (const auto& [key, value] : _row->Conditions.Members())
        _subConditions.push_back(conditionFactory.CreateFilterBasedOnJson(key, value));
    if (!HasConditions())
        throw FormatError("There were no conditions, did the server send wrong data?");
    // A card must meet every condition, so the clubs of any single one are enough to find it. The
    // shortest list gives the fewest index entries: of lists with five and two clubs, the two are
    // kept.
    for (const ParsedCondition& condition : _subConditions) {
        if (!condition.Clubs.empty() && (_requiredClubs.empty() || condition.Clubs.size() < _requiredClubs.size()))
            _requiredClubs = condition.Clubs;
    }
}

bool TeamColorFilter::CheckIfPlayerFulfilsTheCondition(const PlayerExpanded& player,
                                                       const ConditionContext& context) const {
    return std::ranges::all_of(_subConditions,
                               [&](const ParsedCondition& condition) { return condition.IsMetBy(player, context); });
}

// A missing date leaves that side open, so a colour without dates is active at any time.
bool TeamColorFilter::CheckIfTeamColorIsActive(DateTime currentTime) const {
    return (!_startDate || DateTimeUtils::IsAfter(currentTime, *_startDate)) &&
           (!_endDate || DateTimeUtils::IsBefore(currentTime, *_endDate));
}

// True before the start or after the end. A colour without dates is never outside its time.
bool TeamColorFilter::IsTimeLimit(DateTime currentTime) const {
    return (_startDate && DateTimeUtils::IsBefore(currentTime, *_startDate)) ||
           (_endDate && DateTimeUtils::IsBefore(*_endDate, currentTime));
}

// Begins with AND, so it must follow an existing condition. The brackets are needed because a
// fragment may contain OR, which binds weaker: " AND (a = ? OR b = ?) AND (salary <= ?)".
Sql TeamColorFilter::GetSqlQueryForConditions() const {
    Sql query;
    for (const ParsedCondition& condition : _subConditions) {
        if (!condition.Sql.Text.empty())
            query += Sql(" AND (") + condition.Sql + Sql(")");
    }
    return query;
}

// Asks the row itself, so it is also true for a club range, for which `RequiredClubs` is empty.
bool TeamColorFilter::HasClubCondition() const {
    return _row->Conditions.Contains(ClubKey);
}

} // namespace VEXO::Game
