#include "Game/SQL/Players/PlayersSqlApi.h"

#include "Engine/Base/Strings.h"
#include "Game/ConstantData/PlayerConstants.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

namespace VEXO::Game {

namespace {

using namespace Core::Database;

struct WeeklyForm {
    std::int64_t Spid;
    std::int64_t Value;
    std::int64_t Change;
};

bool IsAsciiLetterOrDigit(char character) {
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'z') ||
           (character >= 'A' && character <= 'Z');
}

void CopyPlayersTable(Connection& connection) {
    const auto table = ReadRows<SQLite::SQLiteMaster>(
                           connection, "SELECT * FROM sqlite_master WHERE type = 'table' AND tbl_name = 'players'")
                           .First();
    if (!table)
        throw InvalidOperationError("The database has no players table.");

    Transaction transaction(connection);
    connection.Execute(
        Strings::Replace(table->Sql, "CREATE TABLE players", " CREATE TABLE liveperformance.players_lp"));
    connection.Execute("INSERT INTO liveperformance.players_lp SELECT * FROM players");
    connection.Execute("ALTER TABLE players_lp ADD currweeklp int default 0");
    connection.Execute("ALTER TABLE players_lp ADD lpweekdiff int default 0");
    // The cards that a week has written, so that finding the cards in form reads these rows instead of every row.
    connection.Execute("CREATE TABLE liveperformance.players_lp_written (spid INTEGER PRIMARY KEY)");
    transaction.Commit();
}

/// Only the rows that a week has written can differ from the players table.
constexpr const char* WrittenRows = "spid IN (SELECT spid FROM players_lp_written)";

/// Its parameters are the spid, the week's value and its change. A row that an earlier week wrote is raised from the
/// players table's; any other still holds the players table's abilities, and is raised from its own, which spares a
/// search of the other table for each row (most rows of a login's week).
std::string WeeklyUpdateText(bool isWrittenBefore) {
    const auto& columns = PlayerConstants::LivePerformanceAttrs;
    std::string raised;
    if (isWrittenBefore) {
        raised = fmt::format("({}) = (SELECT {} + ?2 FROM players WHERE players.spid = ?1), ",
                             Strings::Join(columns, ", "), Strings::Join(columns, " + ?2, "));
    } else {
        for (const char* column : columns)
            raised += fmt::format("{0} = {0} + ?2, ", column);
    }
    return "UPDATE players_lp SET " + raised + "currweeklp = ?2, lpweekdiff = ?3 WHERE spid = ?1";
}

/// Returns the number of rows that the last statement with any effect changed.
int WriteWeek(Connection& connection, const std::vector<WeeklyForm>& week) {
    Transaction transaction(connection);
    int changedRows = connection.Execute(fmt::format(
        "UPDATE players_lp SET lpweekdiff = 0 WHERE {} AND lpweekdiff != 0 AND currweeklp = 0", WrittenRows));
    std::unordered_set<std::int64_t> written;
    for (Statement rows = connection.Prepare("SELECT spid FROM players_lp_written"); rows.Step();)
        written.insert(rows.IntegerCell(0));
    Statement update = connection.Prepare(WeeklyUpdateText(false));
    Statement updateWritten = connection.Prepare(WeeklyUpdateText(true));
    Statement remember = connection.Prepare("INSERT OR IGNORE INTO players_lp_written (spid) VALUES (?)");
    for (const WeeklyForm& form : week) {
        Statement& statement = written.contains(form.Spid) ? updateWritten : update;
        if (const int changed = statement.Run({form.Spid, form.Value, form.Change}); changed > 0) {
            changedRows = changed;
            remember.Run({form.Spid});
            written.insert(form.Spid);
        }
    }
    transaction.Commit();
    return changedRows;
}

} // namespace

Task<Rows<SQLite::PlayerLp>> PlayersSqlApi::ReadPlayersFromDatabase(const std::vector<std::int64_t>& spids,
                                                                    bool useLivePerformance) const {
    const Sql select = "SELECT * FROM " + GetPlayersTableName(useLivePerformance) + " WHERE spid IN ";
    return Query<SQLite::PlayerLp>(select + Sql::List(spids));
}

Task<Rows<SQLite::PlayerLp>> PlayersSqlApi::ReadSearchPlayerDatabase(std::int64_t spid, bool useLivePerformance) const {
    return Query<SQLite::PlayerLp>(
        {"SELECT * FROM " + GetPlayersTableName(useLivePerformance) + " WHERE spid = ?", {spid}});
}

Task<Rows<SQLite::ClubHistory>> PlayersSqlApi::ReadPlayerClubHistoryDatabase(std::int64_t playerId) const {
    std::string text = fmt::format("SELECT A.playerid, B.teamid, A.joinedyear, A.endyear, A.loan "
                                   "FROM player_history A INNER JOIN teams B ON A.teamid = B.teamid "
                                   "WHERE A.playerid IN (SELECT {0} FROM player_history_use WHERE {0} = ? LIMIT 1) "
                                   "ORDER BY history_order DESC",
                                   _databaseLocalization->GetHistoryPlayerIdColumnName());
    return Query<SQLite::ClubHistory>({std::move(text), {playerId}});
}

Task<PlayersSqlApi::ClubHistories> PlayersSqlApi::ReadPlayerClubHistories(std::vector<std::int64_t> playerIds) const {
    const Sql select =
        fmt::format("SELECT player_history.* FROM player_history INNER JOIN player_history_use "
                    "ON player_history.playerid = player_history_use.{} WHERE player_history.playerid IN ",
                    _databaseLocalization->GetHistoryPlayerIdColumnName());
    Sql query = select + Sql::List(playerIds) + " ORDER BY player_history.playerid, player_history.history_order DESC";
    // Grouped on the database's thread: a large account's players have tens of thousands of spells.
    co_return co_await _databaseProvider->Evaluate<ClubHistories>(
        [query = std::move(query), playerIds = std::move(playerIds)](Connection& connection) {
            ClubHistories histories;
            for (const auto& spell : ReadRows<SQLite::ClubHistory>(connection, query))
                histories[spell->PlayerId].push_back(spell);
            for (const std::int64_t playerId : playerIds)
                histories.try_emplace(playerId);
            return histories;
        },
        Core::Database::IDatabaseProvider::Lane::Shipped);
}

Task<Rows<SQLite::PlayerClubHistory>> PlayersSqlApi::ReadPlayerClubTeamLeagueHistory(std::int64_t playerId,
                                                                                     const std::string& version) const {
    // The version comes from the server and names a table, which no parameter can do.
    if (version.empty() || !std::ranges::all_of(version, IsAsciiLetterOrDigit))
        return TaskFromResult(Rows<SQLite::PlayerClubHistory>{});
    return Query<SQLite::PlayerClubHistory>(
        {"SELECT clubleagueid, clubteamid FROM player_club_history_" + version + " WHERE playerid = ?", {playerId}});
}

Task<> PlayersSqlApi::CloneDB(std::string inMemoryDBPath) const {
    return _databaseProvider->WithDirectConnection([path = std::move(inMemoryDBPath)](Connection& connection) {
        connection.Execute({"ATTACH DATABASE ? AS liveperformance", {path}});
        try {
            // A scratch copy: rolled back from memory, and never waited on to reach the disk. Its pages are four
            // times the shipped file's, so that the copy writes a quarter as many pages through the same room of
            // cache; the searches that read every row read fewer too.
            connection.Execute("PRAGMA liveperformance.page_size = 16384");
            connection.Execute("PRAGMA liveperformance.journal_mode = MEMORY");
            connection.Execute("PRAGMA liveperformance.synchronous = OFF");
            connection.Execute("PRAGMA liveperformance.cache_size = " + std::to_string(-Core::Database::PageCacheKb));
            CopyPlayersTable(connection);
        } catch (...) {
            connection.Execute("DETACH DATABASE liveperformance");
            throw;
        }
    });
}

Task<> PlayersSqlApi::IndexByPlayer() const {
    return _databaseProvider->WithDirectConnection([](Connection& connection) {
        connection.Execute(
            "CREATE INDEX IF NOT EXISTS liveperformance.players_lp_by_playerid ON players_lp (playerid)");
    });
}

Task<Rows<SQLite::PlayerLp>> PlayersSqlApi::ReadWeeklyForms() const {
    // A form of 0 with no change adds nothing to the base row.
    return Query<SQLite::PlayerLp>(fmt::format(
        "SELECT spid, currweeklp, lpweekdiff FROM players_lp WHERE {} AND (currweeklp != 0 OR lpweekdiff != 0)",
        WrittenRows));
}

Task<int> PlayersSqlApi::UpdateDB(const WeeklyTable& playerLps) const {
    if (playerLps.empty())
        return TaskFromResult(0);

    std::vector<WeeklyForm> week;
    for (const auto& [key, values] : playerLps) {
        const std::optional<std::int64_t> spid = Strings::TryParseInt64(key);
        if (spid && std::to_string(*spid) == key && values.size() >= 2)
            week.push_back({*spid, values[0], values[1]});
    }
    // In the order of the rows, which are kept by spid, so that each page of the copy is written while it is at hand.
    std::ranges::sort(week, {}, &WeeklyForm::Spid);
    return _databaseProvider->Evaluate<int>(
        [week = std::move(week)](Connection& connection) { return WriteWeek(connection, week); });
}

} // namespace VEXO::Game
