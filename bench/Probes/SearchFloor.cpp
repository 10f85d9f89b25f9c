// vexo-search-floor DATABASE SEARCH [--rows]: the least that one of the market's searches must do, in a process of
// its own that shares no code, allocator setting or thread with the game. It opens the database file that the build
// writes, read-only and as it is, with Debian's SQLite at its defaults, and runs a hand-written statement that finds
// the rows that the game's search finds, in the same order, and reads every cell of them that the game reads. SEARCH
// is one of the benchmark's searches, with English names and the Korean region's blacklist, as the benchmark's game has
// them:
//
//   market  a name with "an", a rating from 60 to 110, a salary from 5 to 30
//   screen  the search screen's filters: a rating from 80, the forwards, the continent 2
//   names   the suggestions for "an": each name once, with the best rating of its cards, the best 30
//   draft   a draft pack's search as its screen runs it: the pack's class 300, the forwards, a rating from 80, only
//           the cards licensed in the region, and only their spids
//   agent   an agent's request's candidates: a forward of the nation 1 rated 75 to 90 at grade 1, the weakest 50
//
// It runs the search once to warm the caches, as a search in a game that has been played is warm, then again on the
// clock, the statement's preparing included, and writes `ms N` and `rows N`. With `--rows` it writes instead one line
// a row: the card's spid, or for `names` the rating, a tab and the name.
//
// It fails with a message when the database is missing or a statement fails.

#include "bench/Probes/Measures.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

/// The columns of `players` that the game reads into a card's row: all but the national league and the blacklists.
const std::string PlayerColumns =
    "spid, clubteamid, clubleagueid, nationalteamid, playerid, preferredposition1, preferredposition2, "
    "preferredposition3, preferredposition4, acceleration, aggression, agility, balance, ballcontrol, composure, "
    "crossing, curve, dribbling, finishing, freekickaccuracy, gkdiving, gkhandling, gkkicking, gkpositioning, "
    "gkreflexes, headingaccuracy, jumping, longpassing, longshots, marking, penalties, positioning, reactions, "
    "shortpassing, shotpower, slidingtackle, sprintspeed, stamina, standingtackle, strength, interceptions, vision, "
    "volleys, salary, height, weight, bodytypecode, bodytypecode_9, nationality, clubjerseynumber, preferredfoot, "
    "weakfootabilitytypecode, birthdate, skillmoves, internationalrep, overallrating, trait1, trait2, licensekr, "
    "licensecn, licenseth, licensevn, licenseid, licenseen, licenseru, licensetr, licensepl";

/// The wide rows of the 500 strongest cards that `found`, a condition on `players`, admits: the cards are chosen by
/// their ids and ratings, and only the 500 kept are read whole.
std::string Strongest(const std::string& found) {
    return "SELECT " + PlayerColumns + " FROM players WHERE spid IN (SELECT spid FROM players WHERE " + found +
           " ORDER BY overallrating DESC, spid LIMIT 500) ORDER BY overallrating DESC, spid";
}

struct Search {
    const char* Name;
    std::string Statement;
    std::vector<std::int64_t> Numbers;
};

// Each binds "%an%" to ?1 and its numbers to ?2 onwards. No index serves a rating or a salary: the market's search goes
// from the names to the cards by the index on `playerid`, and the screen's scans the table, asking first of each row
// its early column, the position (the forwards are the codes 23 to 27), which turns most rows away before the row's
// later columns are decoded.
const Search Searches[] = {
    {"market",
     Strongest("playerid IN (SELECT id FROM playernameshort s JOIN playernamefull f USING (id) WHERE s.eng LIKE ?1 OR "
               "s.ww LIKE ?1 OR f.eng LIKE ?1 OR f.ww LIKE ?1) AND overallrating BETWEEN ?2 AND ?3 AND salary "
               "BETWEEN ?4 AND ?5 AND blacklistkr != 1"),
     {60, 110, 5, 30}},
    {"screen",
     Strongest("preferredposition1 BETWEEN ?2 AND ?3 AND overallrating >= ?4 AND nationality IN (SELECT nationid FROM "
               "nations WHERE confederation = ?5) AND blacklistkr != 1"),
     {23, 27, 80, 2}},
    {"names",
     "SELECT MAX(p.overallrating) AS best, s.eng FROM players p JOIN playernameshort s ON s.id = p.playerid "
     "WHERE p.playerid IN (SELECT playerid FROM players WHERE playerid IN (SELECT id FROM playernameshort WHERE eng "
     "LIKE ?1 OR ww LIKE ?1 UNION SELECT id FROM playernamefull WHERE eng LIKE ?1 OR ww LIKE ?1) "
     "ORDER BY overallrating DESC, spid LIMIT 50) AND p.blacklistkr != 1 AND trim(s.eng) != '' "
     "GROUP BY s.eng ORDER BY best DESC, s.eng COLLATE NOCASE LIMIT 30",
     {}},
    // A class is a range of spids, which SQLite reads from the table's key alone.
    {"draft",
     "SELECT spid FROM players WHERE spid BETWEEN ?2 AND ?3 AND preferredposition1 BETWEEN ?4 AND ?5 AND "
     "overallrating BETWEEN ?6 AND ?7 AND licensekr = 1 AND blacklistkr != 1 ORDER BY overallrating DESC, spid "
     "LIMIT 500",
     {300000000, 300999999, 23, 27, 80, 110}},
    {"agent",
     "SELECT " + PlayerColumns +
         " FROM players WHERE preferredposition1 BETWEEN ?2 AND ?3 AND overallrating BETWEEN ?4 AND ?5 AND "
         "nationality = ?6 AND blacklistkr != 1 ORDER BY overallrating, spid LIMIT 50",
     {20, 27, 75, 90, 1}},
};

void Check(int code, sqlite3* connection) {
    if (code != SQLITE_OK)
        throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(connection));
}

/// Runs the search to its end and gives the sum of its cells, so that nothing is left unread; `rows` gets one line a
/// row when it is given.
std::uint64_t Run(sqlite3* connection, const Search& search, std::size_t& count, std::string* rows) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection, search.Statement.c_str(), -1, &statement, nullptr), connection);
    sqlite3_bind_text(statement, 1, "%an%", -1, SQLITE_STATIC);
    for (std::size_t index = 0; index < search.Numbers.size(); ++index)
        sqlite3_bind_int64(statement, static_cast<int>(index) + 2, search.Numbers[index]);
    std::uint64_t sum = 0;
    count = 0;
    const int columns = sqlite3_column_count(statement);
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        ++count;
        for (int column = 0; column < columns; ++column) {
            if (sqlite3_column_type(statement, column) == SQLITE_TEXT)
                sum += static_cast<std::uint64_t>(sqlite3_column_bytes(statement, column));
            else
                sum += static_cast<std::uint64_t>(sqlite3_column_int64(statement, column));
        }
        if (!rows)
            continue;
        *rows += std::to_string(sqlite3_column_int64(statement, 0));
        if (columns == 2)
            *rows += std::string("\t") + reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        *rows += '\n';
    }
    sqlite3_finalize(statement);
    if (result != SQLITE_DONE)
        Check(result, connection);
    return sum;
}

/// Keeps a result from being optimised away.
volatile std::uint64_t sink = 0;

} // namespace

int main(int argc, char** argv) {
    using VEXO::Bench::WallMilliseconds;
    const bool listRows = argc == 4 && std::strcmp(argv[3], "--rows") == 0;
    const Search* search = nullptr;
    for (const Search& each : Searches) {
        if (argc >= 3 && std::strcmp(argv[2], each.Name) == 0)
            search = &each;
    }
    if (!search || (argc != 3 && !listRows)) {
        std::fprintf(stderr, "usage: vexo-search-floor DATABASE market|screen|names|draft|agent [--rows]\n");
        return 2;
    }
    sqlite3* connection = nullptr;
    try {
        const std::string uri = std::string("file:") + argv[1] + "?immutable=1";
        Check(sqlite3_open_v2(uri.c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr), connection);
        std::size_t count = 0;
        std::string rows;
        sink = Run(connection, *search, count, listRows ? &rows : nullptr);
        if (listRows) {
            std::fputs(rows.c_str(), stdout);
        } else {
            const double start = WallMilliseconds();
            sink = Run(connection, *search, count, nullptr);
            const double end = WallMilliseconds();
            std::printf("ms %.3f\nrows %zu\n", end - start, count);
        }
        sqlite3_close(connection);
        return 0;
    } catch (const std::exception& error) {
        sqlite3_close(connection);
        std::fprintf(stderr, "vexo-search-floor: %s\n", error.what());
        return 1;
    }
}
