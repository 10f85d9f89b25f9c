// vexo-login-floor ASSET FOLDER [WIDTHxHEIGHT]: the least that a login must do before its player sees the hub, in a
// process of its own that shares no code, allocator setting or thread with the game: it inflates the shipped database
// asset (the game's format: a line with the file's name, one with its CRC-32, one with its size, then a raw Deflate
// stream) into memory with libdeflate and checks its CRC-32, opens those bytes with SQLite as they are and reads every
// cell of the account's rows of the players table, each card once, parses every reply that the sandbox gave during a
// login with simdjson's DOM parser, and paints a bare frame of WIDTHxHEIGHT pixels (540x960 when not given), as a
// window of nothing but a clear colour is painted: a fill of its 32-bit pixels.
//
// The server's own work is part of the wait. FOLDER holds `answers`, one line for each request of the login in its
// order: the server's own time to answer it, in ms, and the file of its reply, or `-` for a reply that is not JSON;
// the replies as those files, the account's as `account.json`; and `spids`, the account's card ids one a line. They are
// read before the clock starts. The server answers one request after another from the clock's start, each after its
// own time, as if every request had been sent at once (the client's waits between them are not the floor's): a reply
// is parsed once it is answered, and the rows are read once the database is inflated and the account answered, as
// nothing can know the cards before. The server is another machine: its time passes without taking the floor's cores.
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
//   server_ms N      the server's own time in all the answers, one after another
//   account_at_ms N  when the server has answered the account, from the start
//   work_ms N        inflate, rows, parse and frame one after another without the server: the client's own work
//   serial_ms N      the same on one thread, each reply parsed once it is answered and the rows read once the account
//                    is answered
//   threads N        how many threads the floor below uses: as many as the cores that it may run on, at most seven,
//                    the game's main thread and its most workers
//   threaded_ms N    the same work on those threads: the inflate, then the rows in as many slices, each on a
//                    connection of its own over the same bytes, and each reply as it is answered, each task taken by
//                    the next free thread; then the frame
//   floor_ms N       the lesser of serial_ms and threaded_ms: the login's floor. A small account's work is too little
//                    for its threads to win back their hand-overs on a busy machine.
//
// It fails with a message when an input is missing or damaged.

#include "bench/Probes/Measures.h"

#include <algorithm>
#include <atomic>
#include <chrono>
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

    /// Keeps `Run` going while someone outside the crew, the server, has tasks still to add; `Release` ends that.
    void Hold() {
        const std::lock_guard lock(_mutex);
        ++_running;
    }
    void Release() {
        const std::lock_guard lock(_mutex);
        --_running;
        _changed.notify_all();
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

using Clock = std::chrono::steady_clock;

/// A request of the login, as the server answered it.
struct Answer {
    /// From the clock's start, as the server answers one request after another.
    Clock::duration At{};
    /// The reply to parse, if it is JSON.
    const simdjson::padded_string* Reply = nullptr;
    bool IsAccount = false;
};

/// The login's floor on one thread: the inflate, then each reply once it is answered, and the rows once the account
/// is.
void RunOnOneThread(const std::string& asset, const std::vector<sqlite3_int64>& spids, Way way,
                    const std::vector<Answer>& answers) {
    const auto start = Clock::now();
    const Database database = Inflate(asset);
    simdjson::dom::parser parser;
    for (const Answer& answer : answers) {
        std::this_thread::sleep_until(start + answer.At);
        if (answer.Reply && !Parse(parser, *answer.Reply))
            throw std::runtime_error("A reply is not well-formed JSON");
        if (answer.IsAccount)
            sink += ReadRows(database, spids, way);
    }
}

/// The login's floor on `threads` threads: see the top of the file.
void RunOnThreads(int threads, const std::string& asset, const std::vector<sqlite3_int64>& spids, Way way,
                  const std::vector<Answer>& answers) {
    Crew crew;
    Database database;
    std::mutex rowsMutex;
    int rowsWaitFor = 2;
    const auto readRows = [&] {
        const std::size_t slices = static_cast<std::size_t>(threads);
        for (std::size_t slice = 0; slice < slices; ++slice) {
            const std::size_t first = spids.size() * slice / slices;
            const std::size_t end = spids.size() * (slice + 1) / slices;
            crew.Add([&database, &spids, first, end, way] {
                sink += ReadRows(database, std::span(spids).subspan(first, end - first), way);
            });
        }
    };
    // The rows wait for both the inflate and the account's answer, whichever comes last.
    const auto oneOfRowsNeedsIsIn = [&] {
        const std::lock_guard lock(rowsMutex);
        if (--rowsWaitFor == 0)
            readRows();
    };
    std::atomic<std::size_t> failed = 0;
    const auto start = Clock::now();
    crew.Hold();
    std::jthread server([&] {
        for (const Answer& answer : answers) {
            std::this_thread::sleep_until(start + answer.At);
            if (answer.Reply) {
                crew.Add([reply = answer.Reply, &failed] {
                    thread_local simdjson::dom::parser parser;
                    failed += Parse(parser, *reply) ? 0 : 1;
                });
            }
            if (answer.IsAccount)
                oneOfRowsNeedsIsIn();
        }
        crew.Release();
    });
    crew.Add([&] {
        database = Inflate(asset);
        oneOfRowsNeedsIsIn();
    });
    crew.Run(threads);
    if (failed != 0)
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
        // The replies, in the order of the requests, and when the server has answered each.
        std::deque<simdjson::padded_string> replies;
        std::vector<Answer> answers;
        double serverMs = 0;
        double accountAt = -1;
        {
            std::ifstream lines(folder / "answers");
            double took = 0;
            for (std::string name; lines >> took >> name;) {
                serverMs += took;
                Answer& answer = answers.emplace_back();
                answer.At =
                    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(serverMs));
                if (name != "-")
                    answer.Reply = &replies.emplace_back(ReadFile(folder / name));
                answer.IsAccount = name == "account.json";
                if (answer.IsAccount)
                    accountAt = serverMs;
            }
        }
        if (accountAt < 0)
            throw std::runtime_error("No account.json among the answers in " + (folder / "answers").string());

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

        // The client's own work, one part after another, without the server.
        const double start = WallMilliseconds();
        const Database database = Inflate(asset);
        const double inflated = WallMilliseconds();
        sink += ReadRows(database, spids, way);
        const double read = WallMilliseconds();
        simdjson::dom::parser parser;
        const std::size_t parsed = static_cast<std::size_t>(
            std::ranges::count_if(replies, [&parser](const auto& reply) { return Parse(parser, reply); }));
        const double parsedAt = WallMilliseconds();
        sink += PaintBareFrame(width, height);
        const double end = WallMilliseconds();
        if (parsed != replies.size())
            throw std::runtime_error("A reply is not well-formed JSON");

        const double serialStart = WallMilliseconds();
        RunOnOneThread(asset, spids, way, answers);
        sink += PaintBareFrame(width, height);
        const double serial = WallMilliseconds() - serialStart;

        const int threads = FloorThreads();
        const double threadedStart = WallMilliseconds();
        RunOnThreads(threads, asset, spids, way, answers);
        sink += PaintBareFrame(width, height);
        const double threaded = WallMilliseconds() - threadedStart;

        std::printf("inflate_ms %.3f\nlookups_ms %.3f\nscan_ms %.3f\nrows_ms %.3f\nparse_ms %.3f\nframe_ms %.3f\n"
                    "server_ms %.3f\naccount_at_ms %.3f\nwork_ms %.3f\nserial_ms %.3f\nthreads %d\nthreaded_ms %.3f\n"
                    "floor_ms %.3f\n",
                    inflated - start, lookups, scan, read - inflated, parsedAt - read, end - parsedAt, serverMs,
                    accountAt, end - start, serial, threads, threaded, std::min(threaded, serial));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vexo-login-floor: %s\n", error.what());
        return 1;
    }
}
