// vexo-login-floor ASSET FOLDER PORT [WIDTHxHEIGHT]: the least that a login must do before its player sees the hub,
// in a process of its own that shares no code, allocator setting or thread with the game: it inflates the shipped
// database asset (the game's format: a line with the file's name, one with its CRC-32, one with its size, then a raw
// Deflate stream) into memory with libdeflate and checks its CRC-32, asks the login's requests again of the server on
// PORT of the loopback, over plain sockets, opens the unpacked bytes with SQLite as they are and reads every cell of
// the account's rows of the players table, each card once, parses every JSON reply with simdjson's DOM parser, and
// paints a bare frame of WIDTHxHEIGHT pixels (540x960 when not given), as a window of nothing but a clear colour is
// painted: a fill of its 32-bit pixels.
//
// The server's answers are part of the wait, and so is every round trip that the boot's order puts one after another.
// FOLDER holds `requests`, one line for each request of the login in its order: `NEEDS FLAGS METHOD TARGET`, NEEDS the
// earlier requests (their lines from 0, with commas, or `-`) whose answers it waits for, FLAGS (or `-`) `d` when it
// waits for the database too, `a` when it carries the session's token, which the answer of the one flagged `L`, the
// login, gives, and `A` for the account's; `N.head` and `N.body`, the other header lines and the body of line N; and
// `spids`, the account's card ids one a line. They are read before the clock starts. From the clock's start a thread
// of the network, as a client's, sends each request once what it waits for is in, on a connection of its own that is
// not busy (made when none is free), so that one request goes after another only where the boot needs the answer
// before; each reply is parsed once it is in, and the rows are read once the database is inflated and the account
// answered, as nothing can know the cards before. The server shares the floor's cores, as it shares the login's.
//
// The rows are read as plain code would read them: each connection used by one thread, so without SQLite's lock on
// every call (`SQLITE_OPEN_NOMUTEX`; Debian's SQLite is built serialized), and either with one look-up by key for each
// card or with one scan over the range of keys that the cards span, whichever took less on a first pass before the
// clock starts: an account that owns most of the table in its range reads faster in one scan. It writes, in ms:
//
//   inflate_ms N      reading the asset, inflating it and checking it
//   lookups_ms N      opening the bytes and reading the account's rows by key, one thread
//   scan_ms N         the same in one range scan, one thread
//   rows_ms N         the cheaper of the two
//   parse_ms N        parsing the replies, one thread
//   frame_ms N        painting the bare frame
//   work_ms N         inflate, rows, parse and frame one after another, without the requests: the client's own work
//   chain_ms N        the requests alone, each once those it waits for are answered (the database taken as open)
//   round_trips N     the most requests that the boot's order puts one after another
//   requests N        the requests asked; refused N those not answered with a success
//   account_at_ms N   when the account is answered, from the start, in the threaded run
//   serial_ms N       the work on one thread beside the network's, each reply parsed once it is in and the rows read
//                     once the account is answered
//   threads N         how many threads the floor below uses: as many as the cores that it may run on, at most seven,
//                     the game's main thread and its most workers
//   threaded_ms N     the same work on those threads: the inflate, then the rows in as many slices, each on a
//                     connection of its own over the same bytes, and each reply as it is in, each task taken by the
//                     next free thread; then the frame
//   floor_ms N        the lesser of serial_ms and threaded_ms: the login's floor. A small account's work is too little
//                     for its threads to win back their hand-overs on a busy machine.
//
// It fails with a message when an input is missing or damaged, or the server cannot be reached.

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
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sched.h>
#include <simdjson.h>
#include <span>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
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

/// Keeps a result from being optimised away.
std::atomic<std::uint64_t> sink = 0;

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

/// A request of the login, as the floor asks it again.
struct Request {
    std::vector<std::size_t> Needs;
    std::vector<std::size_t> NeededBy;
    bool NeedsDatabase = false;
    bool CarriesToken = false;
    bool IsAccount = false;
    bool IsLogin = false;
    /// The request line and its other headers, without the token and the length.
    std::string Head;
    std::string Body;
};

std::vector<Request> ReadRequests(const std::filesystem::path& folder) {
    std::vector<Request> requests;
    std::ifstream lines(folder / "requests");
    for (std::string needs, flags, method, target; lines >> needs >> flags >> method >> target;) {
        const std::size_t index = requests.size();
        Request& request = requests.emplace_back();
        for (std::size_t start = 0; needs != "-" && start < needs.size();) {
            const std::size_t end = std::min(needs.find(',', start), needs.size());
            const std::size_t need = std::stoul(needs.substr(start, end - start));
            if (need >= index)
                throw std::runtime_error("A request waits for one after it in " + (folder / "requests").string());
            request.Needs.push_back(need);
            requests[need].NeededBy.push_back(index);
            start = end + 1;
        }
        request.NeedsDatabase = flags.find('d') != std::string::npos;
        request.CarriesToken = flags.find('a') != std::string::npos;
        request.IsAccount = flags.find('A') != std::string::npos;
        request.IsLogin = flags.find('L') != std::string::npos;
        request.Head = method + " " + target + " HTTP/1.1\r\nhost: 127.0.0.1\r\n" +
                       ReadFile(folder / (std::to_string(index) + ".head"));
        request.Body = ReadFile(folder / (std::to_string(index) + ".body"));
    }
    if (std::ranges::count_if(requests, &Request::IsAccount) != 1 ||
        std::ranges::count_if(requests, &Request::IsLogin) != 1)
        throw std::runtime_error("No single account and login among the requests in " + (folder / "requests").string());
    return requests;
}

/// The most requests that go one after another, each waiting for the one before.
std::size_t RoundTrips(const std::vector<Request>& requests) {
    std::vector<std::size_t> depth(requests.size(), 1);
    for (std::size_t index = 0; index < requests.size(); ++index)
        for (const std::size_t need : requests[index].Needs)
            depth[index] = std::max(depth[index], depth[need] + 1);
    return requests.empty() ? 0 : std::ranges::max(depth);
}

/// The session's token from the login's answer, as the authorization of the requests after it.
std::string TokenOf(const simdjson::padded_string& reply) {
    simdjson::dom::parser parser;
    simdjson::dom::element tree;
    std::string_view type;
    std::string_view token;
    if (parser.parse(reply).get(tree) != simdjson::SUCCESS || tree["token_type"].get(type) != simdjson::SUCCESS ||
        tree["access_token"].get(token) != simdjson::SUCCESS)
        throw std::runtime_error("The login's answer gives no token");
    return std::string(type) + " " + std::string(token);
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

    /// Keeps `Run` going while someone outside the crew, the network, has tasks still to add; `Release` ends that.
    void Hold() {
        const std::lock_guard lock(_mutex);
        ++_running;
    }
    void Release() {
        const std::lock_guard lock(_mutex);
        --_running;
        _changed.notify_all();
    }
    void Fail(std::exception_ptr failure) {
        const std::lock_guard lock(_mutex);
        if (!_failure)
            _failure = std::move(failure);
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
                Fail(std::current_exception());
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

/// The client's side of the requests, on a thread of its own as a network thread is: it sends each request once the
/// answers that it waits for are in (and the database, for those that wait for it, once `DatabaseIsOpen` has been
/// called from any thread), each on a connection that is not busy, and hands every answer on as it is in.
class Network {
public:
    struct Answer {
        std::size_t Index = 0;
        const simdjson::padded_string* Reply = nullptr;
        bool IsJson = false;
    };

    Network(const std::vector<Request>& requests, int port) : _requests(requests), _port(port) {
        if (::pipe(_wake) != 0)
            throw std::runtime_error("No pipe for the network's thread");
    }
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;
    ~Network() {
        for (const Exchange& exchange : _exchanges)
            ::close(exchange.Socket);
        for (const int socket : _idle)
            ::close(socket);
        ::close(_wake[0]);
        ::close(_wake[1]);
    }

    void DatabaseIsOpen() {
        const char byte = 1;
        if (::write(_wake[1], &byte, 1) != 1)
            throw std::runtime_error("The network's thread cannot be woken");
    }

    /// Until every request is answered; `answered` is called on this thread for each, in the order of their arrival.
    void Run(const std::function<void(const Answer&)>& answered) {
        _replies.clear();
        _replies.resize(_requests.size());
        _waiting.clear();
        for (const Request& request : _requests)
            _waiting.push_back(request.Needs.size() + (request.NeedsDatabase ? 1 : 0));
        for (std::size_t index = 0; index < _requests.size(); ++index)
            if (_waiting[index] == 0)
                Send(index);
        std::size_t answers = 0;
        std::vector<pollfd> polled;
        while (answers < _requests.size()) {
            polled.assign(1, pollfd{.fd = _wake[0], .events = POLLIN, .revents = 0});
            for (const Exchange& exchange : _exchanges)
                polled.push_back({.fd = exchange.Socket, .events = POLLIN, .revents = 0});
            if (::poll(polled.data(), polled.size(), 10'000) <= 0)
                throw std::runtime_error("The server answered nothing for 10 s");
            if (polled[0].revents != 0) {
                char byte = 0;
                if (::read(_wake[0], &byte, 1) == 1)
                    for (std::size_t index = 0; index < _requests.size(); ++index)
                        if (_requests[index].NeedsDatabase)
                            Arrive(index);
            }
            // From the back, as a finished exchange leaves the list.
            for (std::size_t slot = polled.size() - 1; slot > 0; --slot) {
                if (polled[slot].revents == 0)
                    continue;
                Exchange& exchange = _exchanges[slot - 1];
                if (!Receive(exchange))
                    continue;
                const std::size_t index = exchange.Index;
                const bool isJson = exchange.IsJson;
                refused += exchange.Status / 100 == 2 ? 0 : 1;
                _replies[index] = std::move(exchange.Body);
                _idle.push_back(exchange.Socket);
                _exchanges.erase(_exchanges.begin() + static_cast<std::ptrdiff_t>(slot - 1));
                ++answers;
                if (_requests[index].IsLogin)
                    _token = TokenOf(_replies[index]);
                answered({.Index = index, .Reply = &_replies[index], .IsJson = isJson});
                for (const std::size_t next : _requests[index].NeededBy)
                    Arrive(next);
            }
        }
    }

    std::size_t refused = 0;

private:
    struct Exchange {
        int Socket = -1;
        std::size_t Index = 0;
        std::string Head;
        simdjson::padded_string Body;
        std::size_t Received = 0;
        bool IsHeadIn = false;
        bool IsJson = false;
        int Status = 0;
    };

    void Arrive(std::size_t index) {
        if (--_waiting[index] == 0)
            Send(index);
    }

    int Connection() {
        if (!_idle.empty()) {
            const int socket = _idle.back();
            _idle.pop_back();
            return socket;
        }
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(_port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int on = 1;
        if (socket < 0 || ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0) {
            if (socket >= 0)
                ::close(socket);
            throw std::runtime_error("Cannot reach the server on port " + std::to_string(_port));
        }
        return socket;
    }

    void Send(std::size_t index) {
        const Request& request = _requests[index];
        if (request.CarriesToken && _token.empty())
            throw std::runtime_error("A request that carries the token goes before the login is answered");
        std::string bytes = request.Head;
        if (request.CarriesToken)
            bytes += "authorization: " + _token + "\r\n";
        bytes += "content-length: " + std::to_string(request.Body.size()) + "\r\n\r\n" + request.Body;
        const int socket = Connection();
        for (std::size_t sent = 0; sent < bytes.size();) {
            const ssize_t wrote = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0) {
                ::close(socket);
                throw std::runtime_error("The server closed a connection");
            }
            sent += static_cast<std::size_t>(wrote);
        }
        Exchange& exchange = _exchanges.emplace_back();
        exchange.Socket = socket;
        exchange.Index = index;
    }

    /// Reads what has come; true once the whole answer is in. The body is read straight into the room that the
    /// parser takes it from.
    static bool Receive(Exchange& exchange) {
        if (exchange.IsHeadIn) {
            const ssize_t got = ::recv(exchange.Socket, exchange.Body.data() + exchange.Received,
                                       exchange.Body.size() - exchange.Received, 0);
            if (got <= 0)
                throw std::runtime_error("The server closed a connection");
            exchange.Received += static_cast<std::size_t>(got);
            return exchange.Received == exchange.Body.size();
        }
        char buffer[65536];
        const ssize_t got = ::recv(exchange.Socket, buffer, sizeof buffer, 0);
        if (got <= 0)
            throw std::runtime_error("The server closed a connection");
        exchange.Head.append(buffer, static_cast<std::size_t>(got));
        const std::size_t end = exchange.Head.find("\r\n\r\n");
        if (end == std::string::npos)
            return false;
        std::string head = exchange.Head.substr(0, end);
        std::ranges::transform(head, head.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const std::size_t length = head.find("\r\ncontent-length:");
        if (head.size() < 12 || length == std::string::npos)
            throw std::runtime_error("An answer without its length");
        exchange.Status = std::stoi(head.substr(9, 3));
        exchange.IsJson = head.find("\r\ncontent-type: application/json") != std::string::npos;
        exchange.Body = simdjson::padded_string(std::stoul(head.substr(length + 17)));
        const std::size_t early = std::min(exchange.Head.size() - end - 4, exchange.Body.size());
        std::copy_n(exchange.Head.data() + end + 4, early, exchange.Body.data());
        exchange.Received = early;
        exchange.IsHeadIn = true;
        return exchange.Received == exchange.Body.size();
    }

    const std::vector<Request>& _requests;
    const int _port;
    int _wake[2] = {-1, -1};
    std::vector<std::size_t> _waiting;
    std::vector<simdjson::padded_string> _replies;
    std::vector<Exchange> _exchanges;
    std::vector<int> _idle;
    std::string _token;
};

/// What one run of the floor saw.
struct Run {
    double Ms = 0;
    double AccountAtMs = 0;
    std::size_t Refused = 0;
};

/// The requests alone, each once those it waits for are answered, the database taken as open from the start.
Run RunRequests(const std::vector<Request>& requests, int port) {
    Network network(requests, port);
    const auto start = Clock::now();
    network.DatabaseIsOpen();
    Run run;
    network.Run([&](const Network::Answer& answer) {
        if (requests[answer.Index].IsAccount)
            run.AccountAtMs = MillisecondsBetween(start, Clock::now());
    });
    run.Ms = MillisecondsBetween(start, Clock::now());
    run.Refused = network.refused;
    return run;
}

/// The login's floor on `threads` threads beside the network's: see the top of the file.
Run RunFloor(int threads, const std::string& asset, const std::vector<sqlite3_int64>& spids, Way way,
             const std::vector<Request>& requests, int port, std::pair<std::size_t, std::size_t> frame) {
    Network network(requests, port);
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
    Run run;
    const auto start = Clock::now();
    crew.Hold();
    std::jthread client([&] {
        try {
            network.Run([&](const Network::Answer& answer) {
                if (answer.IsJson) {
                    crew.Add([reply = answer.Reply, &failed] {
                        thread_local simdjson::dom::parser parser;
                        failed += Parse(parser, *reply) ? 0 : 1;
                    });
                }
                if (requests[answer.Index].IsAccount) {
                    run.AccountAtMs = MillisecondsBetween(start, Clock::now());
                    oneOfRowsNeedsIsIn();
                }
            });
        } catch (...) {
            crew.Fail(std::current_exception());
        }
        crew.Release();
    });
    crew.Add([&] {
        database = Inflate(asset);
        network.DatabaseIsOpen();
        oneOfRowsNeedsIsIn();
    });
    crew.Run(threads);
    client.join();
    if (failed != 0)
        throw std::runtime_error("A reply is not well-formed JSON");
    sink += PaintBareFrame(frame.first, frame.second);
    run.Ms = MillisecondsBetween(start, Clock::now());
    run.Refused = network.refused;
    return run;
}

} // namespace

int main(int argc, char** argv) {
    using VEXO::Bench::WallMilliseconds;
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: vexo-login-floor ASSET FOLDER PORT [WIDTHxHEIGHT]\n");
        return 2;
    }
    try {
        const std::string asset = argv[1];
        const std::filesystem::path folder = argv[2];
        const int port = std::stoi(argv[3]);
        std::size_t width = 540;
        std::size_t height = 960;
        if (argc == 5 && std::sscanf(argv[4], "%zux%zu", &width, &height) != 2)
            throw std::runtime_error(std::string("Not a frame's size: ") + argv[4]);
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
        const std::vector<Request> requests = ReadRequests(folder);

        // The first passes choose the way to read the rows, each way's best of two, and take the replies to parse
        // alone.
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
        std::deque<simdjson::padded_string> replies;
        {
            Network network(requests, port);
            network.DatabaseIsOpen();
            network.Run([&](const Network::Answer& answer) {
                if (answer.IsJson)
                    replies.emplace_back(std::string_view(answer.Reply->data(), answer.Reply->size()));
            });
        }

        // The client's own work, one part after another, without the requests.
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

        const Run chain = RunRequests(requests, port);
        const Run serial = RunFloor(1, asset, spids, way, requests, port, {width, height});
        const int threads = FloorThreads();
        const Run threaded = RunFloor(threads, asset, spids, way, requests, port, {width, height});

        std::printf("inflate_ms %.3f\nlookups_ms %.3f\nscan_ms %.3f\nrows_ms %.3f\nparse_ms %.3f\nframe_ms %.3f\n"
                    "work_ms %.3f\nchain_ms %.3f\nround_trips %zu\nrequests %zu\nrefused %zu\naccount_at_ms %.3f\n"
                    "serial_ms %.3f\nthreads %d\nthreaded_ms %.3f\nfloor_ms %.3f\n",
                    inflated - start, lookups, scan, read - inflated, parsedAt - read, end - parsedAt, end - start,
                    chain.Ms, RoundTrips(requests), requests.size(),
                    std::max({chain.Refused, serial.Refused, threaded.Refused}), threaded.AccountAtMs, serial.Ms,
                    threads, threaded.Ms, std::min(threaded.Ms, serial.Ms));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vexo-login-floor: %s\n", error.what());
        return 1;
    }
}
