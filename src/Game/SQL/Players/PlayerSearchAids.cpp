/*
 * Offers two aids for the player search: name suggestions for typed text, and the bounds that
 * numeric filters may span. Suggestions run in two stages: SQL picks the persons and their best
 * ratings, then memory work drops, sorts and shortens the rows. The bounds all pass through one
 * reader, which keeps each successful answer by column, while callers turn stored values into
 * shown ones. A failed read travels as the `DefaultOnError` value, which has to reach the caller
 * unconverted.
 */
#include "Game/SQL/Players/PlayerSearchAids.h"

#include "Core/Utils/DateTimeUtils.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"
#include "Engine/Json/Record.h"
#include "Game/ConstantData/TransferMarketConstants.h"
#include "Game/Handlers/Players/PlayerAttributeHandler.h"
#include "Game/Logger/Loggers.h"
#include "Game/SQL/Players/PlayersSqlApi.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_set>

namespace VEXO::Game {

using namespace PlayerConditions;

namespace {

constexpr std::size_t MaximumNumberOfEntriesToReturn = 30;

struct PlayerEntry {
    std::int64_t PlayerId = 0;
    int Ovr = 0;
    std::string ShortName;
    static const Schema& Keys();
};
VEXO_RECORD(PlayerEntry, Key("playerid", &PlayerEntry::PlayerId), Key("overallrating", &PlayerEntry::Ovr),
            Key("shortname", &PlayerEntry::ShortName))

struct MinMaxIntResponse {
    int Min = 0;
    int Max = 0;
    static const Schema& Keys();
};
VEXO_RECORD(MinMaxIntResponse, Key("min", &MinMaxIntResponse::Min), Key("max", &MinMaxIntResponse::Max))

} // namespace

// The blacklist condition stands only in the outer query, so a card it rejects cannot supply a
// rating, though it can still take one of the 50 places. The rows come back in no set order;
// `Suggest` sorts them.
Sql AutocompletePlayersName::LoadPlayerNamesSql(const std::string& text, const Server::BlackList& blackList,
                                                bool useLivePerformance) {
    // The persons are those behind the 50 strongest cards that match; their ratings come from all of their cards.
    const std::string table = PlayersSqlApi::GetPlayersTableName(useLivePerformance);
    const Sql persons = Sql("SELECT playerid FROM " + table + " WHERE ") + NameContains(text) +
                        " ORDER BY overallrating DESC, spid LIMIT 50";
    return Sql(fmt::format("SELECT playerid, MAX(overallrating) AS overallrating, "
                           "(SELECT {} FROM playernameshort WHERE id=playerid) AS shortname FROM {} WHERE ",
                           LanguageColumn(), table)) +
           GetBlackListCondition(blackList, table) + " AND playerid IN (" + persons + ") GROUP BY playerid";
}

Task<std::vector<AutocompleteEntry>>
AutocompletePlayersName::GetAutocompleteEntries(const std::string& input, const Server::BlackList& blackList,
                                                bool useLivePerformance,
                                                std::optional<std::vector<std::int64_t>> whiteListIds) const {
    // Only the search text is trimmed: for " mes " the query looks for "mes", while the
    // suggestions carry " mes " back as their `QueryInput`.
    if (Strings::IsBlank(input))
        return TaskFromResult(std::vector<AutocompleteEntry>());
    return Suggest(input, LoadPlayerNamesSql(Strings::Trim(input), blackList, useLivePerformance),
                   std::move(whiteListIds));
}

// The parameters are taken by value because a coroutine outlives its caller's arguments once it is
// suspended at the query.
Task<std::vector<AutocompleteEntry>>
AutocompletePlayersName::Suggest(std::string input, Sql query,
                                 std::optional<std::vector<std::int64_t>> whiteListIds) const {
    std::vector<AutocompleteEntry> entries;
    for (const auto& row : co_await Query<PlayerEntry>(std::move(query))) {
        // No whitelist lets everyone through, but a whitelist that is present and empty lets
        // nobody through.
        if (!Strings::IsBlank(row->ShortName) &&
            (!whiteListIds || std::ranges::count(*whiteListIds, row->PlayerId) > 0))
            entries.push_back({row->ShortName, row->Ovr, input});
    }
    std::ranges::stable_sort(entries, [](const AutocompleteEntry& left, const AutocompleteEntry& right) {
        return left.Ovr != right.Ovr ? left.Ovr > right.Ovr : Unicode::CollateIgnoreCase(left.Name, right.Name) < 0;
    });
    // A suggestion only fills in the name, so men who share one are offered it once, at the best rating among them.
    std::unordered_set<std::string> offered;
    // This relies on the sort above: the first entry of a name is its best. Of "Silva" at 90 and
    // "Silva" at 85, the 85 goes. Names must match exactly, case included.
    std::erase_if(entries, [&](const AutocompleteEntry& entry) { return !offered.insert(entry.Name).second; });
    // The minimum keeps `resize` from padding a short list with blank entries.
    entries.resize(std::min(entries.size(), MaximumNumberOfEntriesToReturn));
    co_return entries;
}

Task<FilterRange> PlayerSearchFilterLimits::GetMinMaxOVR(CraftRewards playerCraftReward, bool isLpTableReady) {
    // The stored rating is kept and the grade-1 gain added at each call, so an early call before the craft rewards
    // have come does not fix a bound without the gain for the rest of the run.
    const FilterRange stored = co_await Read("overallrating", "ovr", isLpTableReady);
    // Adding the gain to the error value would make it look like a real range.
    if (stored == DefaultOnError)
        co_return stored;
    // With a stored minimum of 40 and a gain of 3, the range starts at 43. The upper end is a
    // constant, so the stored maximum is not used.
    co_return FilterRange{stored.Min + GetOvrIncFromZeroToGrade(playerCraftReward, 1),
                          TransferMarketConstants::MaxOvrFilterValue};
}

Task<FilterRange> PlayerSearchFilterLimits::GetMinMaxBirthdate(bool isLpTableReady) {
    using Core::DateTimeUtils::ConvertInt2Date;
    const FilterRange days = co_await Read("birthdate", "birthdate", isLpTableReady);
    // The error value's upper end is the largest int, not a date, so it must not reach the
    // conversion.
    if (days == DefaultOnError)
        co_return days;
    co_return FilterRange{ConvertInt2Date(days.Min).Year(), ConvertInt2Date(days.Max).Year()};
}

Task<FilterRange> PlayerSearchFilterLimits::GetMinMaxAttribute(PlayerAttributeId attribute, bool isLpTableReady) {
    if (attribute == PlayerAttributeId::None)
        return TaskFromResult(DefaultOnError);
    // The attribute's names are worked out before `Read` is entered, so an `ArgumentError` raised
    // there is caught here and becomes the default range.
    try {
        return Read(PlayerAttributeHandler::PlayerAttributeIdToString(attribute), EnumName(attribute), isLpTableReady);
    } catch (const ArgumentError& error) {
        Loggers::DefaultLogger.LogError(error.what());
        return TaskFromResult(DefaultOnError);
    }
}

// The column is written into the SQL text, since a parameter cannot name one; it must come from
// code, not from user input. It is also the only cache key, so once a range is known,
// `isLpTableReady` has no effect on it.
Task<FilterRange> PlayerSearchFilterLimits::Read(std::string column, std::string filterName, bool isLpTableReady) {
    if (const auto known = _rangesByColumn.find(column); known != _rangesByColumn.end())
        co_return known->second;

    const auto row = co_await QueryFirst<MinMaxIntResponse>(fmt::format(
        "SELECT MIN({0}) as min, MAX({0}) as max FROM {1} WHERE {2} = 0", column,
        PlayersSqlApi::GetPlayersTableName(isLpTableReady), _databaseLocalization->GetBlacklistColumnName()));
    // Only a real answer is kept. After a failure the next call asks the database again.
    if (row)
        co_return _rangesByColumn[column] = {row->Min, row->Max};
    Loggers::DefaultLogger.LogError(fmt::format("failed to get min max {0} filter values from database", filterName));
    co_return DefaultOnError;
}

} // namespace VEXO::Game
