/*
 * Builds and runs the SQL for two player searches, the transfer market's and the draft pack's.
 * Filter calls add conditions to `_where` and return the object for chaining, while exclusions are
 * gathered apart and joined on only in `ToSql`. Nothing reaches the database before `Execute`. The
 * table holds ratings without any grade gain, so rating filters first lower the shown bounds by
 * the gain from the craft rewards.
 */
#include "Game/SQL/Players/PlayersQuery.h"

#include "Core/Utils/DateTimeUtils.h"
#include "Engine/Base/Strings.h"
#include "Game/ConstantData/ItemConstants.h"
#include "Game/ConstantData/TransferMarketConstants.h"
#include "Game/Handlers/Players/PlayerAttributeHandler.h"
#include "Game/Handlers/TeamColor/TeamColorFilter.h"
#include "Game/Logger/Loggers.h"
#include "Game/SQL/Players/PlayersSqlApi.h"
#include "Server/Static/TradeRows.h"

#include <algorithm>

namespace VEXO::Game {

using namespace PlayerConditions;
using Core::ServiceLocator;

namespace {

// Marks a side of a range, or a foot, on which nothing is asked. Test for it before any arithmetic
// or conversion, which would turn it into an ordinary bound.
constexpr int Open = FilterRange::Open;

Task<Rows<SQLite::PlayerLp>> ReadPlayers(Sql query) {
    return ServiceLocator::Get<Core::Database::IDatabaseProvider>().GetObjectsByQuery<SQLite::PlayerLp>(
        std::move(query));
}

} // namespace

// Members are initialised in the order of their declaration, so `_playersTable` has to stay
// declared above `_exclusions`, which reads it.
PlayersQuery::PlayersQuery(const Server::BlackList& blackList, CraftRewards playerCraftReward,
                           const Ref<Server::StaticTRADE_CONFIG>& staticTradeConfig, bool isLpTableReady)
    : _playersTable(PlayersSqlApi::GetPlayersTableName(isLpTableReady)),
      _playerCraftReward(std::move(playerCraftReward)),
      _exclusions(GetBlackListCondition(blackList, _playersTable)) {
    // Without aliases the blacklist condition stands alone.
    if (!staticTradeConfig || staticTradeConfig->PriceClassAlias.empty())
        return;
    std::vector<std::int64_t> aliased;
    for (const auto& alias : staticTradeConfig->PriceClassAlias)
        aliased.push_back(alias->Class);
    Require(_exclusions, "NOT " + InClasses(aliased));
}

// The text is not trimmed here, so one made of spaces still becomes a condition.
PlayersQuery& PlayersQuery::AddNameFilter(const std::string& input) {
    if (input.empty()) {
        Loggers::DefaultLogger.LogWarning("Empty input for name filter will cause the filter to be ignored");
        return *this;
    }
    return Where(BothNamesAndOneContains(input));
}

PlayersQuery& PlayersQuery::AddClassFilter(const std::vector<std::int64_t>& classes) {
    return classes.empty() ? *this : Where(InClasses(classes));
}

PlayersQuery& PlayersQuery::AddPositionFilter(const std::vector<PlayerPosition>& positions) {
    return positions.empty() ? *this : Where(InPositions(positions));
}

PlayersQuery& PlayersQuery::AddOvrAndCraftLevelFilter(FilterRange ovr, FilterRange craftLevel) {
    // The getters report the ranges as the user gave them; only the SQL condition works with
    // lowered ratings.
    _ovrFilterValue = ovr;
    _craftLevelFilterValue = craftLevel;
    return Where(SqlMinMaxCondition("overallrating", AtGradeZero(ovr, craftLevel)));
}

PlayersQuery& PlayersQuery::AddSalaryFilter(FilterRange salary) {
    return Where(SqlMinMaxCondition("salary", salary));
}

PlayersQuery& PlayersQuery::AddHeightFilter(FilterRange height) {
    return Where(SqlMinMaxCondition("height", height));
}

PlayersQuery& PlayersQuery::AddWeightFilter(FilterRange weight) {
    return Where(SqlMinMaxCondition("weight", weight));
}

// A value outside the enum is treated like `AcceptAll` and adds nothing.
PlayersQuery& PlayersQuery::AddBodyTypeFilter(BodyTypeFilter bodyType) {
    if (bodyType == BodyTypeFilter::AcceptAll || !IsEnumDefined(bodyType))
        return *this;
    // The unique types get two conditions: this one, and the ordinary build test below.
    if (bodyType >= BodyTypeFilter::LeanUnique)
        Where({"bodytypecode > ?", {PlayerConstants::MaxPlayerBodyType}});
    // The codes are lean, regular and stocky in each of three heights.
    const int build = (static_cast<int>(bodyType) - 1) % 3 + 1;
    // A body type of 5 gives (5 - 1) % 3 + 1 = 2, and so the codes 2, 5 and 8: one build in all
    // three heights.
    return Where("bodytypecode_9 IN " + Sql::List({build, build + 3, build + 6}));
}

PlayersQuery& PlayersQuery::AddDateOfBirthFilter(FilterRange birthdate) {
    using Core::DateTimeUtils::ConvertDate2Int;
    // Whole years count at both ends: 1990 to 1992 becomes 1 January 1990 to 31 December 1992. An
    // open side is passed on as it is, since it is not a year to convert.
    return Where(
        SqlMinMaxCondition("birthdate", {birthdate.Min == Open ? Open : ConvertDate2Int(birthdate.Min, 1, 1),
                                         birthdate.Max == Open ? Open : ConvertDate2Int(birthdate.Max, 12, 31)}));
}

PlayersQuery& PlayersQuery::AddSkillFilter(int skill) {
    return Where({"skillmoves=?", {skill}});
}

PlayersQuery& PlayersQuery::AddTraitsFilter(const std::vector<int>& traits) {
    using namespace PlayerConstants;
    // Each trait adds its own condition, which is why a card must have them all. A number outside
    // both ranges adds none.
    for (const int trait : traits) {
        // The first column uses the trait number itself as the bit, while the second counts from
        // its own start, so `Trait2StartBIT` tests bit 0 of `trait2`.
        if (trait >= Trait1StartBIT && trait <= Trait1EndBIT)
            Where({"trait1 & (1<<?)", {trait}});
        else if (trait >= Trait2StartBIT && trait <= Trait2EndBIT)
            Where({"trait2 & (1<<?)", {trait - Trait2StartBIT}});
    }
    return *this;
}

PlayersQuery& PlayersQuery::AddAttributeFilter(const OrderedMap<PlayerAttributeId, FilterRange>& attributes) {
    for (const auto& [attribute, shown] : attributes) {
        // Both ends are lowered by the same gain, that of grade 1.
        const FilterRange stored = AtGradeZero(shown, {1, 1});
        // The default range is replaced after the lowering, so the 0 put in its place is not
        // reduced by the gain.
        Where(SqlMinMaxCondition(PlayerAttributeHandler::PlayerAttributeIdToString(attribute),
                                 stored == FilterRange{} ? FilterRange{0, Open} : stored));
    }
    return *this;
}

// A card stores its preferred foot and one rating for the other foot, so a pair of ratings has to
// be turned into those two columns. A value below the maximum can only describe the weaker foot,
// which also settles which foot is preferred.
PlayersQuery& PlayersQuery::AddFootFilter(int leftValue, int rightValue) {
    using namespace TransferMarketConstants;
    const auto isWeak = [](int rating) { return rating != Open && rating != MaxFootAbility; };
    constexpr auto WeakFootIs = "(weakfootabilitytypecode=? AND preferredfoot=?)";

    // The preferred foot always has the top rating, so no card has two weaker feet; the constant 0
    // is false for every row.
    if (isWeak(leftValue) && isWeak(rightValue))
        return Where("0");
    // A left foot of 3 means a right-footed card whose weak foot is 3. The right value is then
    // open or 5, and either one already holds for such a card.
    if (isWeak(leftValue))
        return Where({WeakFootIs, {leftValue, RightFoot}});
    if (isWeak(rightValue))
        return Where({WeakFootIs, {rightValue, LeftFoot}});
    // Two equal values are either both open, which asks nothing, or both 5, which needs a weak
    // foot of 5.
    if (leftValue == rightValue)
        return leftValue == Open ? *this : Where({"weakfootabilitytypecode=?", {MaxFootAbility}});
    // One foot must be 5 and the other is open. For a right foot of 5, a right-footed card fits
    // whatever its weak foot, and a left-footed one fits if its weak foot is 5.
    return Where(
        {"(weakfootabilitytypecode=? OR preferredfoot=?)", {MaxFootAbility, leftValue == Open ? RightFoot : LeftFoot}});
}

PlayersQuery& PlayersQuery::AddTeamColorBoostFilter(const TeamColorFilter& teamColorFilter) {
    // A club condition tests "teamid" against every spell, and needs a row even for a player who has none.
    const std::string spells = " LEFT OUTER JOIN (SELECT player_history.teamid, player_history.playerid as "
                               "playerid_history FROM player_history"
                               " INNER JOIN player_history_use ON player_history.playerid = player_history_use." +
                               ServiceLocator::Get<DatabaseLocalization>().GetHistoryPlayerIdColumnName() +
                               ") ON playerid = playerid_history";
    // The join can yield a card once for each club spell; testing `spid IN` keeps it to one row in
    // the result. `WHERE 1` gives the team colour conditions something to follow. The join is made
    // only when a club condition needs it.
    return Where(Sql("spid IN (SELECT spid FROM " + _playersTable + (teamColorFilter.HasClubCondition() ? spells : "") +
                     " WHERE 1") +
                 teamColorFilter.GetSqlQueryForConditions() + Sql(")"));
}

PlayersQuery& PlayersQuery::AddConfederationNationFilter(std::int64_t confederationId, std::int64_t nationId) {
    // `OfNation` takes the nation first, the reverse of this method's order. Both are plain
    // integers, so the compiler would not notice a swap.
    return Where(OfNation(nationId, confederationId));
}

PlayersQuery& PlayersQuery::AddTeamsAndLeagueFilter(const std::vector<std::int64_t>& selectedTeamsIds,
                                                    std::int64_t selectedLeagueId) {
    // A negative league id does not count as a league. With one or more clubs, the league is
    // ignored.
    if (selectedTeamsIds.empty() && selectedLeagueId >= 0)
        return Where({"(nationalleagueid=? OR clubleagueid=?)", {selectedLeagueId, selectedLeagueId}});
    return Where(PlayedFor(selectedTeamsIds));
}

// The text goes into the SQL as it stands, in both the inner and the outer query, so it must be a
// valid column list from code and not null.
PlayersQuery& PlayersQuery::SetOrder(const char* order) {
    _order = order;
    return *this;
}

PlayersQuery& PlayersQuery::SetLimit(int limit) {
    _limit = limit;
    return *this;
}

Sql PlayersQuery::ToSql() const {
    // Sorting only the ids keeps the wide rows out of the sorter.
    Sql where = _where;
    // The exclusions go onto a copy, so `_where` stays unchanged and the query can be built again
    // or given more filters.
    Require(where, _exclusions);
    const Sql found = Sql("SELECT spid FROM " + _playersTable + " WHERE ") + where +
                      Sql(" ORDER BY " + _order + " LIMIT ?", {_limit});
    // The order is repeated because `IN` does not carry over the order of the inner query.
    return Sql("SELECT * FROM " + _playersTable + " WHERE spid IN (") + found + Sql(") ORDER BY " + _order);
}

Task<Rows<SQLite::PlayerLp>> PlayersQuery::Execute() const {
    return ReadPlayers(ToSql());
}

PlayersQuery& PlayersQuery::Where(const Sql& condition) {
    Require(_where, condition);
    return *this;
}

// The bounds cross over: the lowest stored rating that can reach the minimum does so at the
// highest grade, and the highest one that stays within the maximum does so at the lowest grade.
// For 100 to 105 with gains of 3 at the lowest grade and 9 at the highest, the stored range is 91
// to 102.
FilterRange PlayersQuery::AtGradeZero(FilterRange shown, FilterRange grades) const {
    const auto lowered = [this](int bound, int grade) {
        return bound == Open ? Open : bound - GetOvrIncFromZeroToGrade(_playerCraftReward, grade);
    };
    return {lowered(shown.Min, grades.Max), lowered(shown.Max, grades.Min)};
}

// No trade configuration is taken here, so classes with a price alias are not excluded as they are
// in the market's search.
PlayerDraftPackSearchQuery::PlayerDraftPackSearchQuery(const Server::BlackList& blackList,
                                                       CraftRewards playerCraftReward, bool useLivePerformance)
    : _playersTable(PlayersSqlApi::GetPlayersTableName(useLivePerformance)),
      _playerCraftReward(std::move(playerCraftReward)),
      _exclusions(GetBlackListCondition(blackList, _playersTable)) {}

PlayerDraftPackSearchQuery& PlayerDraftPackSearchQuery::AddLicenseCondition() {
    // The text after `AND` must be a condition, so `_exclusions` may not be empty at this point.
    _exclusions = ServiceLocator::Get<DatabaseLocalization>().GetLicenseColumnName() + "=1 AND " + _exclusions;
    return *this;
}

PlayerDraftPackSearchQuery&
PlayerDraftPackSearchQuery::AddPlayerClassFilter(const std::vector<std::int64_t>& classList) {
    return Where(InClasses(classList));
}

PlayerDraftPackSearchQuery& PlayerDraftPackSearchQuery::AddSpIdsFilter(const std::vector<std::int64_t>& spIds) {
    return Where("spid IN " + Sql::List(spIds));
}

PlayerDraftPackSearchQuery&
PlayerDraftPackSearchQuery::AddPositionFilter(const std::vector<PlayerPosition>& positions) {
    return positions.empty() ? *this : Where(InPositions(positions));
}

// `OvrFilterValue` keeps the range as given, before it is brought within the limits. With limits
// of 80 to 120, a range open below and ending at 100, and a gain of 3, the stored ratings searched
// are 77 to 97.
PlayerDraftPackSearchQuery& PlayerDraftPackSearchQuery::AddOvrFilter(FilterRange ovr, int minOvr, int maxOvr) {
    OvrFilterValue = ovr;
    const auto [min, max] = ValidateMinMax(ovr, minOvr, maxOvr);
    const int gain = GetOvrIncFromZeroToGrade(_playerCraftReward, 1);
    return Where(SqlMinMaxCondition("overallrating",
                                    {(min == Open ? minOvr : min) - gain, (max == Open ? maxOvr : max) - gain}));
}

PlayerDraftPackSearchQuery& PlayerDraftPackSearchQuery::AddSalaryFilter(FilterRange salary) {
    using namespace ItemConstants;
    // An open side stays open here, whereas the rating filter replaces it with the limit.
    return Where(SqlMinMaxCondition(
        "salary", ValidateMinMax(salary, MinSalaryForDesignatedPlayerSearch, MaxSalaryForDesignatedPlayerSearch)));
}

PlayerDraftPackSearchQuery& PlayerDraftPackSearchQuery::AddTeamsAndLeagueFilter(std::int64_t selectedTeamId,
                                                                                std::int64_t selectedLeagueId) {
    // A club takes precedence over a league, which is used only when no club is chosen.
    if (selectedTeamId != AnyId || selectedLeagueId == AnyId)
        return Where(PlayedFor({selectedTeamId}));
    return Where({"playerid IN (SELECT teamplayerlinks.playerid FROM teamplayerlinks JOIN leagueteamlinks "
                  "ON teamplayerlinks.teamid=leagueteamlinks.teamid WHERE leagueteamlinks.leagueid=?)",
                  {selectedLeagueId}});
}

PlayerDraftPackSearchQuery& PlayerDraftPackSearchQuery::AddConfederationNationFilter(std::int64_t nationId) {
    return Where(OfNation(nationId));
}

PlayerDraftPackSearchQuery& PlayerDraftPackSearchQuery::AddNameFilter(const std::string& input) {
    // Trimming comes first, so blank input adds no condition.
    const std::string text = Strings::Trim(input);
    return text.empty() ? *this : Where(BothNamesAndOneContains(text));
}

FilterRange PlayerDraftPackSearchQuery::ValidateMinMax(FilterRange range, int minLimit, int maxLimit) {
    // `std::clamp` is undefined when its lower limit is above the upper one, so crossed limits are
    // refused before the loop.
    if (range != FilterRange{} && minLimit > maxLimit)
        throw ArgumentError("The lower limit is above the upper one.");
    for (int* bound : {&range.Min, &range.Max}) {
        if (*bound != Open)
            *bound = std::clamp(*bound, minLimit, maxLimit);
    }
    // With limits of 20 to 40, a range of 50 to 10 is clamped to 40 and 20, then swapped to 20 to
    // 40. An open maximum is left in place, since swapping it would turn "at least" into "at
    // most".
    if (range.Max != Open && range.Min > range.Max)
        std::swap(range.Min, range.Max);
    return range;
}

Sql PlayerDraftPackSearchQuery::ToSql() const {
    Sql where = _where;
    Require(where, _exclusions);
    // Only ids are selected, so one query is enough and the wide rows are not sorted.
    return Sql("SELECT spid FROM " + _playersTable + " WHERE ") + where +
           " ORDER BY overallrating DESC, spid LIMIT 500";
}

Task<Rows<SQLite::PlayerLp>> PlayerDraftPackSearchQuery::Execute() const {
    return ReadPlayers(ToSql());
}

PlayerDraftPackSearchQuery& PlayerDraftPackSearchQuery::Where(const Sql& condition) {
    Require(_where, condition);
    return *this;
}

} // namespace VEXO::Game
