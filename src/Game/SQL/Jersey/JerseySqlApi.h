#pragma once

#include "Game/SQL/SqlApi.h"
#include "SQLite/TeamRows.h"

namespace VEXO::Game {

class JerseySqlApi final : public SqlApi {
public:
    /// This season's home, away and third kits of a league, or else of a nation, or else (`AnyId` twice) of all.
    Task<Rows<SQLite::FilterJersey>> ReadJerseysFromDatabase(std::int64_t nationId, std::int64_t leagueId) const;
};

} // namespace VEXO::Game
