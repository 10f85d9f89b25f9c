#pragma once

#include "Core/Database/Rows.h"
#include "Engine/Tasks/Task.h"
#include "Game/ConstantData/PlayerConstants.h"
#include "SQLite/PlayerRows.h"

#include <cstdint>
#include <string>

namespace VEXO::Game {

/// What the player rules read of the local database. `PlayersSqlApi` answers it, registered under this type as well as
/// its own, so that the rules stand below the queries.
class IPlayerQueries {
public:
    /// The players table with this week's live performance, or the one without it.
    static std::string GetPlayersTableName(bool useLivePerformance) {
        return useLivePerformance ? PlayerConstants::PlayerLivePerformanceTableName
                                  : PlayerConstants::PlayerNonLivePerformanceTableName;
    }

    virtual Task<Core::Database::Rows<SQLite::PlayerLp>> ReadSearchPlayerDatabase(std::int64_t spid,
                                                                                  bool useLivePerformance) const = 0;
    /// His club in the version of an action shot. A version with anything but letters and digits has no rows.
    virtual Task<Core::Database::Rows<SQLite::PlayerClubHistory>>
    ReadPlayerClubTeamLeagueHistory(std::int64_t playerId, const std::string& version) const = 0;

protected:
    ~IPlayerQueries() = default;
};

} // namespace VEXO::Game
