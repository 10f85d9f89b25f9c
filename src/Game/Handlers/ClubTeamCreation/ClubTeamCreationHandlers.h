#pragma once

#include "Engine/Base/Ref.h"
#include "Game/Teams/CandidateClub.h"
#include "SQLite/TeamRows.h"

#include <map>

namespace VEXO::SQLite {
struct PlayerLp;
}

namespace VEXO::Game {

class ColorTheme;
class PlayerOvrCalculator;

class ClubInformationHandler {
public:
    /// Throws `FormatError` when a row, a rating or the league is missing.
    static Ref<ClubInformation> ParseClubInformationData(std::int64_t newTeamId, const Ref<SQLite::Teams>& ratings,
                                                         const Ref<SQLite::CreationSortTeam>& league);
};

class ClubPlayersHandler {
public:
    /// By rating, then by player id, both descending. A bad link or row is logged and costs only that player.
    static std::vector<ClubPlayer> ParseClubPlayersData(const std::vector<Ref<SQLite::TeamPlayerLink>>& links,
                                                        const std::vector<Ref<SQLite::PlayerLp>>& teamPlayers,
                                                        const PlayerOvrCalculator& calculator);
};

class BackgroundColorHandler {
public:
    /// The colours of a team that is based on no club.
    static ClubTeamColors GroupRankColors(const ColorTheme& theme);

    /// White on black for a missing or partial row. The first answer for a club is kept.
    ClubTeamColors ParseTeamColorData(std::int64_t newTeamId, const Ref<SQLite::TeamFeColor>& row,
                                      const ColorTheme& theme);

private:
    std::map<std::int64_t, ClubTeamColors> _cachedTeamColors;
};

} // namespace VEXO::Game
