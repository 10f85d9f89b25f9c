#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Game/Players/IPlayerQueries.h"
#include "Game/SQL/SqlApi.h"
#include "SQLite/PlayerRows.h"

namespace VEXO::Game {

/// Reads cards and careers, and keeps `players_lp`: the in-memory copy of the players table to which each week's
/// live performance is added.
class PlayersSqlApi final : public SqlApi, public IPlayerQueries {
public:
    /// By spid in decimal: this week's value, then its change since last week.
    using WeeklyTable = OrderedMap<std::string, std::vector<std::int64_t>>;
    using ClubHistories = OrderedMap<std::int64_t, std::vector<Ref<SQLite::ClubHistory>>>;

    /// In no particular order; an unknown spid has no row.
    Task<Rows<SQLite::PlayerLp>> ReadPlayersFromDatabase(const std::vector<std::int64_t>& spids,
                                                         bool useLivePerformance) const;
    Task<Rows<SQLite::PlayerLp>> ReadSearchPlayerDatabase(std::int64_t spid, bool useLivePerformance) const override;

    /// A person's spells, the latest first; none unless the region uses his history.
    Task<Rows<SQLite::ClubHistory>> ReadPlayerClubHistoryDatabase(std::int64_t playerId) const;
    /// The same for many. Every id asked for has an entry.
    Task<ClubHistories> ReadPlayerClubHistories(std::vector<std::int64_t> playerIds) const;
    Task<Rows<SQLite::PlayerClubHistory>> ReadPlayerClubTeamLeagueHistory(std::int64_t playerId,
                                                                          const std::string& version) const override;

    /// Makes `players_lp`, once after each connect. A failure leaves nothing behind, so it can be tried again.
    Task<> CloneDB(std::string inMemoryDBPath) const;
    /// Indexes `players_lp` by person, for the searches by name and by team. Every query is right without it, so the
    /// loading leaves it until the game is in the hub; doing it again changes nothing.
    Task<> IndexByPlayer() const;
    /// The rows of `players_lp` that differ from the players table, with only their spid and form read. A row follows
    /// from its base row and its form, so a card whose form matches its row's here, or that has none of either, is up
    /// to date.
    Task<Rows<SQLite::PlayerLp>> ReadWeeklyForms() const;
    /// Sets each listed card to its base abilities plus the week's value, all or nothing; other cards keep what they
    /// had. Malformed entries are skipped. The result is 0 when nothing was written. The table is read before this
    /// returns, so that it need not outlive the call.
    Task<int> UpdateDB(const WeeklyTable& playerLps) const;
};

} // namespace VEXO::Game
