// vexo-login-floor ASSET FOLDER: the least that a login must do before its player has the hub, in a process of its
// own that shares no code, allocator setting or thread with the game: it inflates the shipped database asset (the
// game's format: a line with the file's name, one with its CRC-32, one with its size, then a raw Deflate stream)
// into memory with libdeflate and checks its CRC-32, opens those bytes with SQLite as they are and reads every cell
// of the account's rows of the players table, and parses every reply that the sandbox gave during a login with
// simdjson's DOM parser. FOLDER holds `spids`, the account's card ids one a line, and the replies as `*.json`; they
// are read before the clock starts, as the login has its replies from the network. It writes, in ms:
//
//   inflate_ms N     reading the asset, inflating it and checking it
//   rows_ms N        opening the bytes and reading the account's rows
//   parse_ms N       parsing the replies
//   serial_ms N      the three one after another: the login's floor
//   overlapped_ms N  the same work again, the parse on a second thread beside the inflate and the rows
//
// It fails with a message when an input is missing or damaged.

#include "bench/Probes/Measures.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <libdeflate.h>
#include <memory>
#include <simdjson.h>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + path.string());
    std::string bytes;
    file.seekg(0, std::ios::end);
    bytes.resize(static_cast<std::size_t>(file.tellg()));
    file.seekg(0);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

/// The line from `start`, which moves past its end.
std::string TakeLine(const std::string& bytes, std::size_t& start) {
    const std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos)
        throw std::runtime_error("The database asset has no valid header");
    std::string line = bytes.substr(start, end - start);
    start = end + 1;
    return line;
}

/// The unpacked database, in memory that SQLite can take as its file.
struct Database {
    std::unique_ptr<unsigned char[]> Bytes;
    std::size_t Size = 0;
};

Database Inflate(const std::string& assetPath) {
    const std::string asset = ReadFile(assetPath);
    std::size_t start = 0;
    TakeLine(asset, start);
    const auto checksum = static_cast<std::uint32_t>(std::stoul(TakeLine(asset, start)));
    Database database;
    database.Size = std::stoul(TakeLine(asset, start));
    database.Bytes = std::make_unique_for_overwrite<unsigned char[]>(database.Size);
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    std::size_t size = 0;
    const auto result = libdeflate_deflate_decompress(inflater, asset.data() + start, asset.size() - start,
                                                      database.Bytes.get(), database.Size, &size);
    libdeflate_free_decompressor(inflater);
    if (result != LIBDEFLATE_SUCCESS || size != database.Size ||
        libdeflate_crc32(0, database.Bytes.get(), database.Size) != checksum)
        throw std::runtime_error("The database asset is damaged");
    return database;
}

void Check(int code, sqlite3* connection) {
    if (code != SQLITE_OK)
        throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(connection));
}

/// Adds up every cell of the statement's row, so that nothing is left unread.
std::uint64_t ReadCells(sqlite3_stmt* row) {
    std::uint64_t sum = 0;
    for (int column = 0, count = sqlite3_column_count(row); column < count; ++column) {
        switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            sum += static_cast<std::uint64_t>(sqlite3_column_int64(row, column));
            break;
        case SQLITE_FLOAT:
            sum += static_cast<std::uint64_t>(sqlite3_column_double(row, column));
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            sum += static_cast<std::uint64_t>(sqlite3_column_bytes(row, column));
            break;
        default:
            break;
        }
    }
    return sum;
}

/// Reads every cell of the rows of `spids`, which are sorted, with one prepared look-up by key for each, so that the
/// statement costs the same however many cards there are.
std::uint64_t ReadRows(const Database& database, const std::vector<sqlite3_int64>& spids) {
    sqlite3* connection = nullptr;
    Check(sqlite3_open(":memory:", &connection), connection);
    sqlite3_stmt* row = nullptr;
    std::uint64_t sum = 0;
    try {
        Check(sqlite3_deserialize(connection, "main", database.Bytes.get(), static_cast<sqlite3_int64>(database.Size),
                                  static_cast<sqlite3_int64>(database.Size), SQLITE_DESERIALIZE_READONLY),
              connection);
        Check(sqlite3_prepare_v2(connection, "SELECT * FROM players WHERE spid = ?", -1, &row, nullptr), connection);
        for (const sqlite3_int64 spid : spids) {
            sqlite3_bind_int64(row, 1, spid);
            if (sqlite3_step(row) == SQLITE_ROW)
                sum += ReadCells(row);
            sqlite3_reset(row);
        }
    } catch (...) {
        sqlite3_finalize(row);
        sqlite3_close(connection);
        throw;
    }
    sqlite3_finalize(row);
    sqlite3_close(connection);
    return sum;
}

/// Parses each reply into the parser's tree, as a whole, and gives how many of them were well formed.
std::size_t Parse(const std::vector<simdjson::padded_string>& replies) {
    simdjson::dom::parser parser;
    std::size_t parsed = 0;
    for (const auto& reply : replies) {
        simdjson::dom::element tree;
        if (parser.parse(reply).get(tree) == simdjson::SUCCESS)
            ++parsed;
    }
    return parsed;
}

/// Keeps a result from being optimised away.
volatile std::uint64_t sink = 0;

} // namespace

int main(int argc, char** argv) {
    using VEXO::Bench::WallMilliseconds;
    if (argc != 3) {
        std::fprintf(stderr, "usage: vexo-login-floor ASSET FOLDER\n");
        return 2;
    }
    try {
        const std::string asset = argv[1];
        const std::filesystem::path folder = argv[2];
        std::vector<sqlite3_int64> spids;
        {
            std::ifstream lines(folder / "spids");
            for (sqlite3_int64 spid = 0; lines >> spid;)
                spids.push_back(spid);
            std::ranges::sort(spids);
        }
        if (spids.empty())
            throw std::runtime_error("No card ids in " + (folder / "spids").string());
        std::vector<simdjson::padded_string> replies;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".json")
                replies.emplace_back(ReadFile(entry.path()));
        }

        const double start = WallMilliseconds();
        const Database database = Inflate(asset);
        const double inflated = WallMilliseconds();
        sink = ReadRows(database, spids);
        const double read = WallMilliseconds();
        const std::size_t parsed = Parse(replies);
        const double end = WallMilliseconds();
        if (parsed != replies.size())
            throw std::runtime_error("A reply is not well-formed JSON");

        const double overlappedStart = WallMilliseconds();
        std::thread parsing([&replies] { sink = Parse(replies); });
        sink = ReadRows(Inflate(asset), spids);
        parsing.join();
        const double overlappedEnd = WallMilliseconds();

        std::printf("inflate_ms %.3f\nrows_ms %.3f\nparse_ms %.3f\nserial_ms %.3f\noverlapped_ms %.3f\n",
                    inflated - start, read - inflated, end - read, end - start, overlappedEnd - overlappedStart);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vexo-login-floor: %s\n", error.what());
        return 1;
    }
}
