#include "Game/SQL/Team/TeamSqlApi.h"

#include "Game/ConstantData/TeamConstants.h"
#include "Game/Handlers/Teams/FormationsHandler.h"
#include "Game/Logger/Loggers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace VEXO::Game {

namespace {

constexpr float ChannelMaximum = 255;

Color ColorFromBytes(int red, int green, int blue) {
    return {red / ChannelMaximum, green / ChannelMaximum, blue / ChannelMaximum};
}

/// The nearest colour with 8-bit channels; halves go to the even neighbour.
Color RoundToBytes(Color color) {
    for (float* channel : {&color.R, &color.G, &color.B, &color.A})
        *channel = std::nearbyint(std::clamp(*channel, 0.0f, 1.0f) * ChannelMaximum) / ChannelMaximum;
    return color;
}

Sql AndInCountry(std::optional<std::int64_t> nationId) {
    return nationId ? Sql(" AND leagues.countryid = ?", {*nationId}) : Sql();
}

} // namespace

Task<Rows<SQLite::ManagerJoinsManagerSystem>> TeamSqlApi::GetManagers() const {
    return Query<SQLite::ManagerJoinsManagerSystem>(
        "SELECT managersystem.managerid, leagueid, formationname_1, formationname_2, formationname_3, islicensekr, "
        "islicenseth, islicensevn, islicensecn, managereffect_1, managereffect_2, manager.teamid "
        "FROM managersystem LEFT JOIN manager ON manager.managerid = managersystem.managerid");
}

Task<std::int64_t> TeamSqlApi::GetManagerIdByTeam(std::int64_t teamId) const {
    const auto row = co_await QueryFirst<SQLite::ManagerJoinsManagerSystem>(
        {"SELECT managerid FROM manager WHERE teamid = ?", {teamId}});
    co_return row && row->ManagerId ? *row->ManagerId : ManagerConstants::NoneManagerId;
}

Task<Rows<SQLite::CreationSortNation>> TeamSqlApi::GetManagerSelectionNationFilterIds() const {
    return Query<SQLite::CreationSortNation>(NationsWithLeaguesQuery);
}

Task<Rows<SQLite::League>> TeamSqlApi::GetManagerSelectionLeagueFilterIds(std::optional<std::int64_t> nationId) const {
    return QuerySelectableLeagues("leagues.leagueid", AndInCountry(nationId));
}

Task<Rows<SQLite::ManagerAbility>> TeamSqlApi::GetManagerSelectionAbilityIdsToStringKeys() const {
    return Query<SQLite::ManagerAbility>("SELECT * FROM managerability");
}

Task<Rows<SQLite::CreationSortNation>> TeamSqlApi::GetCrestsJerseysSelectionNationFilterIds() const {
    return Query<SQLite::CreationSortNation>("SELECT nationid FROM nations");
}

Task<Rows<SQLite::League>>
TeamSqlApi::GetCrestsJerseysSelectionLeagueFilterIds(std::optional<std::int64_t> nationId) const {
    return Query<SQLite::League>("SELECT leagueid FROM leagues WHERE teamfilterorder <> 0" + AndInCountry(nationId) +
                                 " ORDER BY teamfilterorder");
}

Task<Rows<SQLite::CreationSortNation>> TeamSqlApi::GetDesignatedPlayerPackNationFilterIds() const {
    return Query<SQLite::CreationSortNation>("SELECT nationid FROM nations WHERE confederation BETWEEN 2 AND 7");
}

Task<Rows<SQLite::League>> TeamSqlApi::GetDesignatedPlayerPackLeagueFilterIds() const {
    return QuerySelectableLeagues("leagues.leagueid, leagues.countryid, leagues.level", {});
}

Task<Rows<SQLite::FilterTeam>> TeamSqlApi::GetDesignatedPlayerPackTeamFilterIds(std::int64_t leagueId) const {
    std::string text = fmt::format("SELECT leagueteamlinks.teamid FROM leagueteamlinks "
                                   "LEFT JOIN creation_sortteam ON creation_sortteam.teamid = leagueteamlinks.teamid "
                                   "WHERE leagueteamlinks.leagueid = ? "
                                   "AND leagueteamlinks.teamid NOT IN (SELECT teamid FROM blacklist_club WHERE {} = 1) "
                                   "ORDER BY teamsortid NULLS LAST",
                                   _databaseLocalization->GetBlacklistColumnName());
    return Query<SQLite::FilterTeam>({std::move(text), {leagueId}});
}

Task<std::string> TeamSqlApi::GetFormationName(std::int64_t formationId) const {
    const auto formations = co_await QueryFormations({"formationid = ?", {formationId}});
    co_return formations.empty() ? "" : formations.front()->FormationName;
}

Task<Ref<SQLite::Formation>> TeamSqlApi::GetTeamFormation(std::int64_t teamId) const {
    const auto formations = co_await QueryFormations({"teamid = ?", {teamId}});
    co_return formations.First();
}

Task<Rows<SQLite::Formation>> TeamSqlApi::GetPresetFormations() const {
    return QueryFormations("teamid = -1");
}

Task<Rows<SQLite::Formation>>
TeamSqlApi::GetManagerTeamFormations(const std::vector<std::int64_t>& formationIds) const {
    return QueryFormations("formationid IN " + Sql::List(formationIds));
}

Task<Rows<SQLite::Teams>> TeamSqlApi::GetTeams() const {
    return Query<SQLite::Teams>("SELECT * FROM teams");
}

Task<Rows<SQLite::FilterTeam>> TeamSqlApi::ReadTeamsFromDatabase(std::int64_t nationId, std::int64_t leagueId) const {
    Sql query = "SELECT teams.teamid, leagueteamlinks.leagueid FROM teams "
                "INNER JOIN leagueteamlinks ON teams.teamid = leagueteamlinks.teamid";
    if (leagueId != AnyId)
        query += {" WHERE leagueid = ?", {leagueId}};
    else if (nationId != AnyId)
        query += {" INNER JOIN leagues ON leagueteamlinks.leagueid = leagues.leagueid WHERE countryid = ?", {nationId}};
    return Query<SQLite::FilterTeam>(std::move(query));
}

Task<Ref<SQLite::TeamTactic>> TeamSqlApi::GetTeamTactic(std::int64_t teamId) {
    if (teamId == -1)
        co_return nullptr;
    if (_tacticCache.contains(teamId))
        co_return _tacticCache.at(teamId);

    const auto tactic = co_await QueryFirst<SQLite::TeamTactic>(
        {"SELECT offensivestyle, offensivewidth, defensivedepth, defensivestyle, defensivewidth, playersinboxcorner, "
         "playersinboxcross, playersinboxfk FROM teams WHERE teamid = ?",
         {teamId}});
    _tacticCache[teamId] = tactic;
    if (_tacticCache.size() > MaxTacticCache) {
        const std::int64_t oldest = _tacticCache.begin()->first;
        _tacticCache.erase(oldest);
    }
    co_return tactic;
}

Task<TeamTheme> TeamSqlApi::GetTeamTheme(std::int64_t teamId, TeamTheme groupRankTheme) const {
    if (teamId < 1) {
        groupRankTheme.BackgroundColor = RoundToBytes(groupRankTheme.BackgroundColor);
        groupRankTheme.FontColor = RoundToBytes(groupRankTheme.FontColor);
        co_return groupRankTheme;
    }

    const auto row = co_await QueryFirst<SQLite::TeamTheme>({"SELECT * FROM teamfecolor WHERE teamid = ?", {teamId}});
    if (!row) {
        Loggers::DefaultLogger.LogError(fmt::format("No team theme for teamId:{}", teamId));
        co_return TeamTheme{};
    }
    co_return TeamTheme{ColorFromBytes(row->BackgroundColorR, row->BackgroundColorG, row->BackgroundColorB),
                        ColorFromBytes(row->FontColorR, row->FontColorG, row->FontColorB), row->UseLightTeamCrest != 0,
                        row->UseLightLeagueCrest != 0};
}

Task<Rows<SQLite::Formation>> TeamSqlApi::QueryFormations(Sql condition) const {
    auto formations = co_await Query<SQLite::Formation>("SELECT * FROM formations WHERE " + condition);
    formations.IsMissing = false;
    for (const auto& formation : formations)
        formation->FormationName = FormationsHandler::GetFormationName(*formation);
    co_return formations;
}

Task<Rows<SQLite::League>> TeamSqlApi::QuerySelectableLeagues(const std::string& columns, const Sql& condition) const {
    const Sql select = fmt::format("SELECT {} FROM leagues "
                                   "LEFT JOIN creation_sortleague ON creation_sortleague.leagueid = leagues.leagueid "
                                   "WHERE leagues.isvisible = 1 "
                                   "AND leagues.leagueid NOT IN (SELECT leagueid FROM blacklist_league WHERE {} = 1)",
                                   columns, _databaseLocalization->GetBlacklistColumnName());
    return Query<SQLite::League>(select + condition + " ORDER BY leaguesortid NULLS LAST");
}

} // namespace VEXO::Game
