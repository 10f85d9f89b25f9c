#pragma once

#include "Game/SQL/SqlApi.h"
#include "SQLite/TeamRows.h"

namespace VEXO::Game {

/// The choices of the market's search filters, less what the region hides. Only the rows' ids are filled, and every
/// argument may be `AnyId`.
class TransferMarketSqlApi final : public SqlApi {
public:
    Task<Rows<SQLite::League>> LoadLeagueList(std::int64_t nationId) const;
    Task<Rows<SQLite::Teams>> LoadTeamsList(std::int64_t nationId, std::int64_t leagueId) const;
    Task<Rows<SQLite::CreationSortNation>> LoadNationsList(std::int64_t continentId) const;

private:
    Sql IsListedLeagueOf(std::int64_t nationId) const;
};

} // namespace VEXO::Game
