/*
 * Reads kits together with their team's league; the join leaves out a team without a league link
 * and repeats a kit for each further link.
 */
#include "Game/SQL/Jersey/JerseySqlApi.h"

namespace VEXO::Game {

Task<Rows<SQLite::FilterJersey>> JerseySqlApi::ReadJerseysFromDatabase(std::int64_t nationId,
                                                                       std::int64_t leagueId) const {
    Sql query = "SELECT teamtechid, teamkittypetechid, leagueteamlinks.leagueid FROM teamkits"
                " INNER JOIN leagueteamlinks ON teamkits.teamtechid=leagueteamlinks.teamid"
                " WHERE year=0 AND teamkittypetechid IN (0, 1, 3)";
    // The league takes precedence: when both are given, `nationId` is ignored.
    if (leagueId != AnyId)
        query += {" AND leagueid=?", {leagueId}};
    else if (nationId != AnyId)
        query += {" AND leagueid IN (SELECT leagues.leagueid FROM leagues WHERE leagues.countryid=?)", {nationId}};
    return Query<SQLite::FilterJersey>(std::move(query));
}

} // namespace VEXO::Game
