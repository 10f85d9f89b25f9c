#include "Game/SQL/TransferMarket/TransferMarketSqlApi.h"

namespace VEXO::Game {

Task<Rows<SQLite::League>> TransferMarketSqlApi::LoadLeagueList(std::int64_t nationId) const {
    return Query<SQLite::League>(
        "SELECT leagues.leagueid FROM leagues"
        " LEFT JOIN creation_sortleague ON creation_sortleague.leagueid=leagues.leagueid WHERE " +
        IsListedLeagueOf(nationId) + " ORDER BY CASE WHEN leaguesortid IS NULL THEN 1 ELSE 0 END, leaguesortid;");
}

Task<Rows<SQLite::Teams>> TransferMarketSqlApi::LoadTeamsList(std::int64_t nationId, std::int64_t leagueId) const {
    return Query<SQLite::Teams>(
        "SELECT leagueteamlinks.teamid FROM leagueteamlinks"
        " JOIN leagues ON (leagueteamlinks.leagueid=leagues.leagueid)"
        " LEFT JOIN creation_sortteam ON creation_sortteam.teamid=leagueteamlinks.teamid WHERE " +
        IsListedLeagueOf(nationId) +
        Sql(" AND (leagueteamlinks.leagueid=? OR ?=-1)"
            " AND leagueteamlinks.teamid NOT IN (SELECT teamid FROM blacklist_club WHERE " +
                _databaseLocalization->GetBlacklistColumnName() + "=1)",
            {leagueId, leagueId}) +
        " ORDER BY CASE WHEN teamsortid IS NULL THEN 1 ELSE 0 END, teamsortid");
}

Task<Rows<SQLite::CreationSortNation>> TransferMarketSqlApi::LoadNationsList(std::int64_t continentId) const {
    if (continentId == AnyId)
        return Query<SQLite::CreationSortNation>("SELECT nationid FROM nations WHERE confederation BETWEEN 2 AND 7");
    return Query<SQLite::CreationSortNation>({"SELECT nationid FROM nations WHERE confederation=?", {continentId}});
}

Sql TransferMarketSqlApi::IsListedLeagueOf(std::int64_t nationId) const {
    return {"leagues.isvisible=1 AND (leagues.countryid=? OR ?=-1)"
            " AND leagues.leagueid NOT IN (SELECT leagueid FROM blacklist_league WHERE " +
                _databaseLocalization->GetBlacklistColumnName() + "=1)",
            {nationId, nationId}};
}

} // namespace VEXO::Game
