// vexo-login-floor ASSET FOLDER [WIDTHxHEIGHT]: the least that a login must do before its player sees the hub, in a
// process of its own that shares no code, allocator setting or thread with the game: it inflates the shipped database
// asset (the game's format: a line with the file's name, one with its CRC-32, one with its size, then a raw Deflate
// stream) into memory with libdeflate and checks its CRC-32, opens those bytes with SQLite as they are and reads every
// cell of the account's rows of the players table, each card once, parses every reply that the sandbox gave during a
// login with simdjson's DOM parser, and paints a bare frame of WIDTHxHEIGHT pixels (540x960 when not given), as a
// window of nothing but a clear colour is painted: a fill of its 32-bit pixels. FOLDER holds `spids`, the account's
// card ids one a line, and the replies as `*.json`; they are read before the clock starts, as the login has its
// replies from the network.
//
// The rows are read as plain code would read them: each connection used by one thread, so without SQLite's lock on
// every call (`SQLITE_OPEN_NOMUTEX`; Debian's SQLite is built serialized), and either with one look-up by key for each
// card or with one scan over the range of keys that the cards span, whichever took less on a first pass before the
// clock starts: an account that owns most of the table in its range reads faster in one scan. It writes, in ms:
//
//   inflate_ms N     reading the asset, inflating it and checking it
//   lookups_ms N     opening the bytes and reading the account's rows by key, one thread
//   scan_ms N        the same in one range scan, one thread
//   rows_ms N        the cheaper of the two
//   parse_ms N       parsing the replies, one thread
//   frame_ms N       painting the bare frame
//   serial_ms N      inflate, rows, parse and frame one after another, on one thread
//   threads N        how many threads the floor below uses: as many as the cores that it may run on, at most seven,
//                    the game's main thread and its most workers
//   threaded_ms N    the same work on those threads: the inflate, then the rows in as many slices, each on a
//                    connection of its own over the same bytes, and the replies, the largest first, each taken by
//                    the next free thread; then the frame
//   floor_ms N       the lesser of serial_ms and threaded_ms: the login's floor. A small account's work is too little
//                    for its threads to win back their hand-overs on a busy machine.
//
// It fails with a message when an input is missing or damaged.

#include "bench/Probes/Measures.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <libdeflate.h>
#include <memory>
#include <mutex>
#include <sched.h>
#include <simdjson.h>
#include <span>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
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

/// A connection of one thread over the unpacked bytes, which it reads in place.
class Reader {
public:
    explicit Reader(const Database& database) {
        const int opened =
            sqlite3_open_v2(":memory:", &_connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        try {
            Check(opened, _connection);
            Check(sqlite3_deserialize(_connection, "main", database.Bytes.get(),
                                      static_cast<sqlite3_int64>(database.Size),
                                      static_cast<sqlite3_int64>(database.Size), SQLITE_DESERIALIZE_READONLY),
                  _connection);
        } catch (...) {
            sqlite3_close(_connection);
            throw;
        }
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() {
        sqlite3_finalize(_statement);
        sqlite3_close(_connection);
    }

    sqlite3_stmt* Prepare(const char* text) {
        sqlite3_finalize(std::exchange(_statement, nullptr));
        Check(sqlite3_prepare_v2(_connection, text, -1, &_statement, nullptr), _connection);
        return _statement;
    }

private:
    sqlite3* _connection = nullptr;
    sqlite3_stmt* _statement = nullptr;
};

enum class Way { Lookups, Scan };

/// Reads every cell of the rows of `spids`, which are sorted and distinct, with one prepared look-up by key for each
/// or with one scan from the first to the last, which reads the key of every row between and the cells of the cards'.
std::uint64_t ReadRows(const Database& database, std::span<const sqlite3_int64> spids, Way way) {
    if (spids.empty())
        return 0;
    Reader reader(database);
    std::uint64_t sum = 0;
    if (way == Way::Lookups) {
        sqlite3_stmt* row = reader.Prepare("SELECT * FROM players WHERE spid = ?");
        for (const sqlite3_int64 spid : spids) {
            sqlite3_bind_int64(row, 1, spid);
            if (sqlite3_step(row) == SQLITE_ROW)
                sum += ReadCells(row);
            sqlite3_reset(row);
        }
        return sum;
    }
    sqlite3_stmt* row = reader.Prepare("SELECT * FROM players WHERE spid BETWEEN ? AND ?");
    sqlite3_bind_int64(row, 1, spids.front());
    sqlite3_bind_int64(row, 2, spids.back());
    auto next = spids.begin();
    while (next != spids.end() && sqlite3_step(row) == SQLITE_ROW) {
        const sqlite3_int64 spid = sqlite3_column_int64(row, 0);
        while (next != spids.end() && *next < spid)
            ++next;
        if (next != spids.end() && *next == spid) {
            sum += ReadCells(row);
            ++next;
        }
    }
    return sum;
}

/// Parses the reply into the parser's tree, as a whole; false when it is not well formed.
bool Parse(simdjson::dom::parser& parser, const simdjson::padded_string& reply) {
    simdjson::dom::element tree;
    return parser.parse(reply).get(tree) == simdjson::SUCCESS;
}

std::size_t ParseAll(const std::vector<simdjson::padded_string>& replies) {
    simdjson::dom::parser parser;
    return static_cast<std::size_t>(
        std::ranges::count_if(replies, [&parser](const auto& reply) { return Parse(parser, reply); }));
}

/// A frame of a window that shows nothing, painted: every pixel set to the clear colour.
std::uint64_t PaintBareFrame(std::size_t width, std::size_t height) {
    std::vector<std::uint32_t> pixels(width * height);
    std::ranges::fill(pixels, 0xff000000u);
    return pixels[pixels.size() / 2];
}

/// The threads that the floor may use: the cores that it may run on, at most the game's main thread and its most
/// workers.
int FloorThreads() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int allowed = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
    return std::clamp(allowed, 2, 7);
}

/// Runs tasks on a fixed number of threads, this one among them; a task may add more.
class Crew {
public:
    using Work = std::function<void()>;

    void Add(Work work) {
        const std::lock_guard lock(_mutex);
        _queue.push_back(std::move(work));
        _changed.notify_one();
    }

    /// Until no task is queued or running; the first failure is rethrown.
    void Run(int threads) {
        std::vector<std::jthread> others;
        for (int index = 1; index < threads; ++index)
            others.emplace_back([this] { Serve(); });
        Serve();
        others.clear();
        if (_failure)
            std::rethrow_exception(_failure);
    }

private:
    void Serve() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _changed.wait(lock, [this] { return !_queue.empty() || _running == 0; });
            if (_queue.empty())
                return;
            Work work = std::move(_queue.front());
            _queue.pop_front();
            ++_running;
            lock.unlock();
            try {
                work();
            } catch (...) {
                const std::lock_guard failed(_mutex);
                if (!_failure)
                    _failure = std::current_exception();
            }
            lock.lock();
            --_running;
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Work> _queue;
    int _running = 0;
    std::exception_ptr _failure;
};

/// Keeps a result from being optimised away.
std::atomic<std::uint64_t> sink = 0;

/// The login's floor on `threads` threads: see the top of the file.
void RunOnThreads(int threads, const std::string& asset, const std::vector<sqlite3_int64>& spids, Way way,
                  const std::vector<simdjson::padded_string>& replies) {
    std::vector<const simdjson::padded_string*> largestFirst;
    for (const auto& reply : replies)
        largestFirst.push_back(&reply);
    std::ranges::sort(largestFirst, std::greater{}, [](const auto* reply) { return reply->size(); });

    Crew crew;
    Database database;
    crew.Add([&] {
        database = Inflate(asset);
        const std::size_t slices = static_cast<std::size_t>(threads);
        for (std::size_t slice = 0; slice < slices; ++slice) {
            const std::size_t first = spids.size() * slice / slices;
            const std::size_t end = spids.size() * (slice + 1) / slices;
            crew.Add([&database, &spids, first, end, way] {
                sink += ReadRows(database, std::span(spids).subspan(first, end - first), way);
            });
        }
    });
    std::atomic<std::size_t> parsed = 0;
    for (const auto* reply : largestFirst) {
        crew.Add([reply, &parsed] {
            thread_local simdjson::dom::parser parser;
            parsed += Parse(parser, *reply) ? 1 : 0;
        });
    }
    crew.Run(threads);
    if (parsed != replies.size())
        throw std::runtime_error("A reply is not well-formed JSON");
}

} // namespace

int main(int argc, char** argv) {
    using VEXO::Bench::WallMilliseconds;
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: vexo-login-floor ASSET FOLDER [WIDTHxHEIGHT]\n");
        return 2;
    }
    try {
        const std::string asset = argv[1];
        const std::filesystem::path folder = argv[2];
        std::size_t width = 540;
        std::size_t height = 960;
        if (argc == 4 && std::sscanf(argv[3], "%zux%zu", &width, &height) != 2)
            throw std::runtime_error(std::string("Not a frame's size: ") + argv[3]);
        std::vector<sqlite3_int64> spids;
        {
            std::ifstream lines(folder / "spids");
            for (sqlite3_int64 spid = 0; lines >> spid;)
                spids.push_back(spid);
            std::ranges::sort(spids);
            spids.erase(std::ranges::unique(spids).begin(), spids.end());
        }
        if (spids.empty())
            throw std::runtime_error("No card ids in " + (folder / "spids").string());
        std::vector<simdjson::padded_string> replies;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".json")
                replies.emplace_back(ReadFile(entry.path()));
        }

        // The first passes choose the way to read the rows, each way's best of two.
        const Database unpacked = Inflate(asset);
        double lookups = 0;
        double scan = 0;
        for (int pass = 0; pass < 2; ++pass) {
            double start = WallMilliseconds();
            const std::uint64_t byKey = ReadRows(unpacked, spids, Way::Lookups);
            const double byKeyMs = WallMilliseconds() - start;
            start = WallMilliseconds();
            const std::uint64_t scanned = ReadRows(unpacked, spids, Way::Scan);
            const double scanMs = WallMilliseconds() - start;
            if (byKey != scanned)
                throw std::runtime_error("The scan read other rows than the look-ups");
            lookups = pass == 0 ? byKeyMs : std::min(lookups, byKeyMs);
            scan = pass == 0 ? scanMs : std::min(scan, scanMs);
        }
        const Way way = scan < lookups ? Way::Scan : Way::Lookups;

        const double start = WallMilliseconds();
        const Database database = Inflate(asset);
        const double inflated = WallMilliseconds();
        sink += ReadRows(database, spids, way);
        const double read = WallMilliseconds();
        const std::size_t parsed = ParseAll(replies);
        const double parsedAt = WallMilliseconds();
        sink += PaintBareFrame(width, height);
        const double end = WallMilliseconds();
        if (parsed != replies.size())
            throw std::runtime_error("A reply is not well-formed JSON");

        const int threads = FloorThreads();
        const double floorStart = WallMilliseconds();
        RunOnThreads(threads, asset, spids, way, replies);
        sink += PaintBareFrame(width, height);
        const double floorEnd = WallMilliseconds();
        const double threaded = floorEnd - floorStart;

        std::printf("inflate_ms %.3f\nlookups_ms %.3f\nscan_ms %.3f\nrows_ms %.3f\nparse_ms %.3f\nframe_ms %.3f\n"
                    "serial_ms %.3f\nthreads %d\nthreaded_ms %.3f\nfloor_ms %.3f\n",
                    inflated - start, lookups, scan, read - inflated, parsedAt - read, end - parsedAt, end - start,
                    threads, threaded, std::min(threaded, end - start));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vexo-login-floor: %s\n", error.what());
        return 1;
    }
}
