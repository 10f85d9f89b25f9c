#pragma once

#include "Game/SQL/SqlApi.h"
#include "SQLite/TeamRows.h"

namespace VEXO::Server {
struct BlockedPlayerInfo;
}

namespace VEXO::Game {

/// The lists through which a user picks the team that his club starts from, in display order, and that team's details.
class ClubTeamCreationSqlApi final : public SqlApi {
public:
    /// Either row is null when the database lacks it.
    struct TeamInfo {
        /// Only the four ratings.
        Ref<SQLite::Teams> Ratings;
        /// Only the league.
        Ref<SQLite::CreationSortTeam> League;
    };

    Task<Rows<SQLite::CreationSortNation>> ReadNationsFromDatabase() const;
    /// `AnyId` gives every league.
    Task<Rows<SQLite::League>> ReadLeaguesFromDatabase(std::int64_t nationId) const;
    /// `AnyId` gives the teams recommended for the region, the strongest first.
    Task<Rows<SQLite::TeamsJoinCreationSortTeam>> ReadTeamsFromDatabase(std::int64_t leagueId) const;
    /// The licence check leaves out those whom the region has no licence for, or the server has switched off.
    Task<Rows<SQLite::TeamPlayerLink>> ReadTeamPlayerLinks(std::int64_t teamId,
                                                           const Server::BlockedPlayerInfo& blacklistedPlayers,
                                                           bool checkLicense) const;
    Task<TeamInfo> GetTeamInfo(std::int64_t teamId) const;
    Task<Ref<SQLite::TeamFeColor>> GetTeamColors(std::int64_t teamId) const;

private:
    Sql QueryPlayersAddLicenseCheck(const Server::BlockedPlayerInfo& blacklistedPlayers) const;
};

} // namespace VEXO::Game
