#pragma once

#include "Core/Database/Rows.h"
#include "Engine/Tasks/Task.h"
#include "SQLite/Formation.h"
#include "SQLite/TeamRows.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VEXO::Game {

/// What the team and manager rules read of the local database. `TeamSqlApi` answers it, registered under this type as
/// well as its own, so that the rules stand below the queries.
class ITeamQueries {
public:
    virtual Task<Core::Database::Rows<SQLite::Formation>>
    GetManagerTeamFormations(const std::vector<std::int64_t>& formationIds) const = 0;
    /// Null for a team without one.
    virtual Task<Ref<SQLite::TeamTactic>> GetTeamTactic(std::int64_t teamId) = 0;

protected:
    ~ITeamQueries() = default;
};

} // namespace VEXO::Game
