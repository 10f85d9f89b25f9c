#include "Game/SQL/Players/PlayerConditions.h"

#include "Game/Localization/Localization.h"
#include "Server/PlayerRecords.h"

#include <fmt/core.h>

#include <algorithm>

namespace VEXO::Game {

using Core::ServiceLocator;

int GetOvrIncFromZeroToGrade(const CraftRewards& playerCraftReward, int grade) {
    const auto reward = playerCraftReward->ValueOr(std::to_string(grade));
    return reward ? static_cast<int>(reward->Ovr) : 0;
}

namespace PlayerConditions {

namespace {

/// That the row's name in the selected language, or its worldwide form, is like the pattern: two marks for it.
std::string Like(const char* nameTable) {
    return fmt::format(R"({0}.{1} LIKE ? ESCAPE '\' OR {0}.{2} LIKE ? ESCAPE '\')", nameTable, LanguageColumn(),
                       DatabaseLocalization::GetWorldwideColumnName());
}

std::vector<Core::Database::SqlValue> Containing(const std::string& text) {
    const std::string pattern = "%" + AddEscape(text) + "%";
    return {pattern, pattern, pattern, pattern};
}

/// That the column's value divided by `width` is one of the values, as ranges of the column: neighbouring values
/// make one range. No values admit nothing.
Sql InRanges(const std::string& column, std::vector<std::int64_t> values, std::int64_t width) {
    std::ranges::sort(values);
    Sql ranges;
    for (auto first = values.begin(); first != values.end();) {
        auto last = first;
        while (std::next(last) != values.end() && *std::next(last) <= *last + 1)
            ++last;
        ranges += Sql(ranges.Text.empty() ? "" : " OR ") +
                  Sql(column + " BETWEEN ? AND ?", {*first * width, (*last + 1) * width - 1});
        first = std::next(last);
    }
    return ranges.Text.empty() ? Sql("0") : "(" + ranges + ")";
}

} // namespace

void Require(Sql& where, const Sql& condition) {
    if (condition.Text.empty())
        return;
    where = where.Text.empty() ? condition : where + " AND " + condition;
}

Sql GetBlackListCondition(const Server::BlackList& blackList, const std::string& table) {
    Sql condition =
        fmt::format("{}.{}!=1", table, ServiceLocator::Get<DatabaseLocalization>().GetBlacklistColumnName());
    if (!blackList.ClassIds.empty())
        Require(condition, "NOT " + InClasses(blackList.ClassIds));
    if (!blackList.SpIds.empty())
        Require(condition, "NOT " + GetSpidCondition(blackList.SpIds));
    return condition;
}

Sql GetSpidCondition(const std::vector<std::int64_t>& spids) {
    return spids.empty() ? Sql() : "spid IN " + Sql::List(spids);
}

Sql SqlMinMaxCondition(const std::string& column, FilterRange range) {
    if (range.Min == FilterRange::Open)
        return range.Max == FilterRange::Open ? Sql() : Sql(column + "<=?", {range.Max});
    if (range.Max == FilterRange::Open)
        return {column + ">=?", {range.Min}};
    return {column + " BETWEEN ? AND ?", {range.Min, range.Max}};
}

Sql NameContains(const std::string& text) {
    return {"playerid IN (SELECT id FROM playernameshort WHERE " + Like("playernameshort") +
                " UNION SELECT id FROM playernamefull WHERE " + Like("playernamefull") + ")",
            Containing(text)};
}

Sql BothNamesAndOneContains(const std::string& text) {
    // One join of the name tables, where a test of each card for its names would look both up again for every card.
    return {"playerid IN (SELECT id FROM playernameshort JOIN playernamefull USING (id) WHERE " +
                Like("playernameshort") + " OR " + Like("playernamefull") + ")",
            Containing(text)};
}

Sql InClasses(const std::vector<std::int64_t>& classes) {
    return InRanges("spid", classes, PlayerConstants::ClassIdMultiplier);
}

Sql InPositions(const std::vector<PlayerPosition>& positions) {
    using enum PlayerPosition;
    constexpr std::array Centres = {CB, CDM, CM, CAM, CF, ST};

    std::vector<std::int64_t> codes;
    for (const auto position : positions) {
        const int code = static_cast<int>(position);
        const auto line = std::ranges::find_if(
            Centres, [code](PlayerPosition centre) { return std::abs(static_cast<int>(centre) - code) <= 1; });
        if (line == Centres.end()) {
            codes.push_back(code);
            continue;
        }
        for (const int side : {-1, 0, 1})
            codes.push_back(static_cast<int>(*line) + side);
    }
    return InRanges("preferredposition1", codes, 1);
}

Sql PlayedFor(const std::vector<std::int64_t>& teamIds) {
    return Sql("playerid IN (SELECT player_history.playerid FROM player_history INNER JOIN player_history_use "
               "ON player_history.playerid = player_history_use." +
               ServiceLocator::Get<DatabaseLocalization>().GetHistoryPlayerIdColumnName() +
               " WHERE player_history.teamid IN ") +
           Sql::List(teamIds) + ")";
}

Sql OfNation(std::int64_t nationId, std::int64_t confederationId) {
    const std::string nations = "nationality IN (SELECT nationid FROM nations";
    if (nationId != AnyId)
        return {nations + " WHERE nations.nationid=?)", {nationId}};
    if (confederationId != AnyId)
        return {nations + " WHERE nations.confederation=?)", {confederationId}};
    return nations + ")";
}

std::string LanguageColumn() {
    return ServiceLocator::Get<Localization>().GetCurrentLocale().CustomFormatterCode;
}

// Only LIKE's own wildcards and its escape mark are escaped, and the pattern declares the mark, so that whatever the
// user types is matched as itself: a hyphen, a point or an apostrophe in a name ("Jean-Pierre", "St. John") finds
// that name, and a typed "%" or "_" is no wildcard.
std::string AddEscape(std::string_view source) {
    std::string escaped;
    for (const char character : source) {
        if (character == '%' || character == '_' || character == '\\')
            escaped += '\\';
        escaped += character;
    }
    return escaped;
}

} // namespace PlayerConditions

} // namespace VEXO::Game
