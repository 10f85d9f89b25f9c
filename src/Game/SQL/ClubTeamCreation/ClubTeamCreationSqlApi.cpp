/*
 * Reads the nations, leagues and teams offered when a club is created, then the chosen team's
 * players, ratings, league and colours. The list queries start from a fixed SELECT and gain a
 * filter and an order according to the arguments. Column names that depend on the region come from
 * `_databaseLocalization` and are joined into the text, since SQL can bind values but not names.
 */
#include "Game/SQL/ClubTeamCreation/ClubTeamCreationSqlApi.h"

#include "Server/PlayerRecords.h"

namespace VEXO::Game {

Task<Rows<SQLite::CreationSortNation>> ClubTeamCreationSqlApi::ReadNationsFromDatabase() const {
    return Query<SQLite::CreationSortNation>(NationsWithLeaguesQuery);
}

Task<Rows<SQLite::League>> ClubTeamCreationSqlApi::ReadLeaguesFromDatabase(std::int64_t nationId) const {
    // The LEFT JOIN keeps a league that has no row in `creation_sortleague`, as long as no nation
    // is asked for.
    Sql query = "SELECT leagues.leagueid, leagues.countryid, leagues.level FROM leagues "
                "LEFT JOIN creation_sortleague ON creation_sortleague.leagueid = leagues.leagueid";
    if (nationId != AnyId)
        query += {" WHERE nationid = ?", {nationId}};
    return Query<SQLite::League>(query + " ORDER BY leaguesortid");
}

Task<Rows<SQLite::TeamsJoinCreationSortTeam>>
ClubTeamCreationSqlApi::ReadTeamsFromDatabase(std::int64_t leagueId) const {
    // Here the INNER JOIN drops every team without a row in `creation_sortteam`.
    Sql query = "SELECT teams.teamid, rivalteam, overallrating, leagueid, attackrating, midfieldrating, defenserating "
                "FROM teams INNER JOIN creation_sortteam ON teams.teamid = creation_sortteam.teamid WHERE ";
    // Without a league the region's recommended column does the filtering, and `teamsortid` only
    // settles equal ratings.
    if (leagueId == AnyId)
        query += _databaseLocalization->GetRecommendedTeamColumnName() + " = 1 ORDER BY overallrating DESC, teamsortid";
    else
        query += {"leagueid = ? ORDER BY teamsortid", {leagueId}};
    return Query<SQLite::TeamsJoinCreationSortTeam>(std::move(query));
}

Task<Rows<SQLite::TeamPlayerLink>>
ClubTeamCreationSqlApi::ReadTeamPlayerLinks(std::int64_t teamId, const Server::BlockedPlayerInfo& blacklistedPlayers,
                                            bool checkLicense) const {
    // `playerid` and `spid` carry their table's name because the licence check joins `players`,
    // which has columns of the same names.
    Sql query = "SELECT teamplayerlinks.playerid, teamplayerlinks.spid, jerseynumber, position FROM teamplayerlinks";
    // The join has to be added before the WHERE clause.
    if (checkLicense)
        query += QueryPlayersAddLicenseCheck(blacklistedPlayers);
    return Query<SQLite::TeamPlayerLink>(query + Sql(" WHERE teamid = ?", {teamId}));
}

// Two separate queries, so that a missing row in one table does not cost the caller the other's
// data.
Task<ClubTeamCreationSqlApi::TeamInfo> ClubTeamCreationSqlApi::GetTeamInfo(std::int64_t teamId) const {
    TeamInfo info;
    info.Ratings = co_await QueryFirst<SQLite::Teams>(
        {"SELECT overallrating, attackrating, midfieldrating, defenserating FROM teams WHERE teamid = ?", {teamId}});
    info.League = co_await QueryFirst<SQLite::CreationSortTeam>(
        {"SELECT leagueid FROM creation_sortteam WHERE teamid = ?", {teamId}});
    co_return info;
}

Task<Ref<SQLite::TeamFeColor>> ClubTeamCreationSqlApi::GetTeamColors(std::int64_t teamId) const {
    return QueryFirst<SQLite::TeamFeColor>({"SELECT * FROM teamfecolor WHERE teamid = ?", {teamId}});
}

Sql ClubTeamCreationSqlApi::QueryPlayersAddLicenseCheck(const Server::BlockedPlayerInfo& blacklistedPlayers) const {
    Sql join = " INNER JOIN players ON teamplayerlinks.spid = players.spid AND players." +
               _databaseLocalization->GetLicenseColumnName() + " = 1";
    // Without a `LicenseOff` list the region's licence column decides alone.
    if (blacklistedPlayers.LicenseOff)
        join += " AND players.spid NOT IN " + Sql::List(blacklistedPlayers.LicenseOff->SpIds);
    return join;
}

} // namespace VEXO::Game
