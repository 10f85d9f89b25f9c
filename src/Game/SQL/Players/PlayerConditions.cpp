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

const std::string ClassOfRow = fmt::format("spid / {}", PlayerConstants::ClassIdMultiplier);

Sql NamedIn(const char* nameTable, const std::string& text) {
    const std::string pattern = "%" + AddEscape(text) + "%";
    return {fmt::format(R"(SELECT id FROM {} WHERE {} LIKE ? ESCAPE '\' OR {} LIKE ? ESCAPE '\')", nameTable,
                        LanguageColumn(), DatabaseLocalization::GetWorldwideColumnName()),
            {pattern, pattern}};
}

} // namespace

void Require(Sql& where, const Sql& condition) {
    if (!condition.Text.empty())
        where += " AND " + condition;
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
    return "playerid IN (" + NamedIn("playernameshort", text) + " UNION " + NamedIn("playernamefull", text) + ")";
}

Sql HasNames() {
    return "EXISTS (SELECT 1 FROM playernameshort JOIN playernamefull USING (id) WHERE id=playerid)";
}

Sql InClasses(const std::vector<std::int64_t>& classes) {
    return Sql(ClassOfRow + " IN ") + Sql::List(classes);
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
    return "preferredposition1 IN " + Sql::List(codes);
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
