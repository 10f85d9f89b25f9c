#include "Core/Database/DatabaseProvider.h"

#include "Core/Database/DatabaseAsset.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tasks/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace VEXO::Core::Database {

namespace {

/// Holds a test clock until `task` has ended, for work that was started without holding it.
Task<> HoldingClock(Task<> task) {
    const FrameLoop::PendingWork pending;
    co_await std::move(task);
}

Task<> FailUnconnected() {
    throw InvalidOperationError("The database is not connected.");
    co_return;
}

Task<> WithTimeout(Task<> task, TimeSpan timeout) {
    CancellationSource expiry;
    CancellationSource timer;
    const ScopeExit disarm([&timer] { timer.Cancel(); });
    StartTimer(timeout, TimeBase::Game, [expiry]() mutable { expiry.Cancel(); }, timer.Token());
    co_await WithCancellation(std::move(task), expiry.Token());
}

/// The connections that read only the shipped tables, beside the first: a large account's cards are read in slices,
/// which go on all of them at once.
constexpr std::size_t ShippedLanes = 2;

/// A read of the shipped tables that every connection is offered. The first of the shipped lanes runs it, unless a
/// lane after it comes to it while every lane before still has work ahead of it; the first connection comes last, as
/// it copies the players table and writes the week. Counting what each has waiting cannot tell a copy of the players
/// table from a short query.
struct OfferedRead {
    OfferedRead(std::function<void(Connection&)> work, std::size_t lanes) : Work(std::move(work)), Unanswered(lanes) {}

    std::function<void(Connection&)> Work;
    /// The lane that runs it; set on that lane's thread.
    std::atomic<const void*> TakenBy = nullptr;
    /// The lanes that have not come to it yet. Main thread only.
    std::size_t Unanswered;
    CompletionSource<> Done;
};

/// The pieces of work that a lane has finished, and how many had been asked of it before the read: a lane that has
/// finished those comes to the read next, so the other leaves it alone and stays free for its own work.
struct WorkAhead {
    std::shared_ptr<const std::atomic<std::size_t>> Finished;
    std::size_t Before = 0;

    bool IsDone() const { return *Finished >= Before; }
};

/// Whether the lane takes the read as it comes to it: only while each of the lanes `onlyBehind` still has work ahead.
std::function<bool()> Claim(std::shared_ptr<OfferedRead> read, const void* lane, std::vector<WorkAhead> onlyBehind) {
    return [read = std::move(read), lane, onlyBehind = std::move(onlyBehind)] {
        const void* none = nullptr;
        return std::ranges::none_of(onlyBehind, &WorkAhead::IsDone) &&
               read->TakenBy.compare_exchange_strong(none, lane);
    };
}

/// Ends the read as the lane that took it ended; if neither did, as the last lane failed.
Task<> Answer(std::shared_ptr<OfferedRead> read, const void* lane, Task<> offered) {
    std::exception_ptr failure;
    try {
        co_await std::move(offered);
    } catch (...) {
        failure = std::current_exception();
    }
    const bool isLast = --read->Unanswered == 0;
    const void* taker = read->TakenBy;
    if (taker != lane && (taker || !isLast))
        co_return;
    if (!failure && !taker)
        failure = std::make_exception_ptr(OperationCanceled{});
    if (failure)
        read->Done.TrySetException(failure);
    else
        read->Done.TrySetResult();
}

} // namespace

/// The connection and its thread. The file is opened there, for the first piece of work.
class DatabaseProvider::Session {
public:
    Session(std::string path, std::string weeklyPath) : _path(std::move(path)), _weeklyPath(std::move(weeklyPath)) {}

    ~Session() {
        BeginClosing();
        _thread.WaitUntilIdle();
        _connection.reset();
        RemoveWeeklyFile();
    }

    /// With `claim`, the work runs only if the claim succeeds on this thread, and the connection is opened only then:
    /// a lane that is never needed costs no memory.
    Task<> Run(std::function<void(Connection&)> work, std::function<bool()> claim = {}) {
        ++_asked;
        return _thread.Run([this, work = std::move(work), claim = std::move(claim)] {
            const ScopeExit finished([this] { ++*_finished; });
            if (claim && !claim())
                return;
            try {
                work(Open());
            } catch (const SqliteError&) {
                ThrowIfClosing();
                throw;
            }
        });
    }

    /// Interrupts the statement under way; what is still queued ends as cancelled.
    void BeginClosing() { _isClosing = true; }

    /// After the work asked before; a connection never opened stays so. Not counted as work ahead, which tells the
    /// lanes which of them takes a read.
    void ReleaseCachedPages() {
        _thread.RunAside([this] {
            if (_connection && !_isClosing)
                _connection->ReleaseCachedPages();
        });
    }

    /// What it has still to do before the next piece of work asked of it. Shared, since another lane's thread may look
    /// after this one is gone.
    WorkAhead Ahead() const { return {_finished, _asked}; }

private:
    Connection& Open() {
        ThrowIfClosing();
        if (!_connection) {
            // What an earlier run left would fail the copy's CREATE TABLE.
            RemoveWeeklyFile();
            // Not memory-mapped: mapping made the searches a quarter quicker, but every page that they had touched
            // stayed in the client's memory for the rest of its life, 7 MB of its peak in a match.
            _connection.emplace(_path).AbortWhen(_isClosing);
            _connection->SetPageCaches(PageCacheKb);
        }
        return *_connection;
    }

    void RemoveWeeklyFile() const {
        if (_weeklyPath.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove(_weeklyPath, ignored);
        std::filesystem::remove(_weeklyPath + "-journal", ignored);
    }

    void ThrowIfClosing() const {
        if (_isClosing)
            throw OperationCanceled{};
    }

    const std::string _path;
    const std::string _weeklyPath;
    std::atomic<bool> _isClosing = false;
    /// Main thread only.
    std::size_t _asked = 0;
    const std::shared_ptr<std::atomic<std::size_t>> _finished = std::make_shared<std::atomic<std::size_t>>(0);
    std::optional<Connection> _connection;
    WorkerPool _thread{1};
};

namespace {

void ResizePageCaches(const std::weak_ptr<IDatabaseProvider>& provider, int kilobytes) {
    // Queued behind what the connection has to do already, so that a search asked for before runs as wide as it may.
    const std::shared_ptr<IDatabaseProvider> alive = provider.lock();
    if (alive && alive->IsConnected())
        alive->WithDirectConnection([kilobytes](Connection& connection) { connection.SetPageCaches(kilobytes); })
            .Forget();
}

} // namespace

std::shared_ptr<const void> WidenPageCaches(const Ref<IDatabaseProvider>& provider) {
    struct Widening {
        std::weak_ptr<IDatabaseProvider> Provider;
        ~Widening() { ResizePageCaches(Provider, PageCacheKb); }
    };
    static std::weak_ptr<const Widening> current;
    if (auto widening = current.lock(); widening && widening->Provider.lock() == provider.Shared())
        return widening;

    auto widening = std::make_shared<const Widening>(provider.Shared());
    ResizePageCaches(widening->Provider, WidePageCacheKb);
    current = widening;
    return widening;
}

Task<int> IDatabaseProvider::ExecuteAsync(Sql statement) {
    return Evaluate<int>(
        [statement = std::move(statement)](Connection& connection) { return connection.Execute(statement); });
}

DatabaseProvider::DatabaseProvider(std::string databasePath, TimeSpan timeout, std::string weeklyPath)
    : _databasePath(std::move(databasePath)), _timeout(timeout), _weeklyPath(std::move(weeklyPath)) {}

DatabaseProvider::~DatabaseProvider() {
    CloseConnection();
}

Task<> DatabaseProvider::Initialize() {
    _isInitialized = true;
    return CompletedTask();
}

void DatabaseProvider::Connect() {
    if (_session)
        return;
    _session = std::make_unique<Session>(_databasePath, _weeklyPath);
    for (std::size_t lane = 0; lane < ShippedLanes; ++lane)
        _shippedSessions.push_back(std::make_unique<Session>(_databasePath, std::string()));
}

void DatabaseProvider::CloseConnection() {
    // Every connection stops before any goes: a lane that has gone has nothing ahead, so the first connection would
    // take the reads that it left and run its own queued work meanwhile, instead of cancelling them.
    for (const auto& session : _shippedSessions)
        session->BeginClosing();
    if (_session)
        _session->BeginClosing();
    _shippedSessions.clear();
    _session.reset();
}

void DatabaseProvider::ReleaseCachedPages() {
    if (_session)
        _session->ReleaseCachedPages();
    for (const auto& session : _shippedSessions)
        session->ReleaseCachedPages();
}

Task<> DatabaseProvider::WithDirectConnection(std::function<void(Connection&)> work) {
    return _session ? WithTimeout(_session->Run(std::move(work)), _timeout) : FailUnconnected();
}

Task<> DatabaseProvider::WithShippedTables(std::function<void(Connection&)> work) {
    if (_shippedSessions.empty())
        return FailUnconnected();
    // A lane takes the read when it comes to it while every lane before it still has work ahead, so that a run of
    // reads, such as a large account's cards in slices, spreads over all of them; but none waits behind a long
    // statement, the players table's copy or the week's writing on the first connection among them.
    const auto read = std::make_shared<OfferedRead>(std::move(work), _shippedSessions.size() + 1);
    const auto run = [read](Connection& connection) { read->Work(connection); };
    std::vector<WorkAhead> before;
    for (const auto& session : _shippedSessions) {
        const WorkAhead ahead = session->Ahead();
        Answer(read, session.get(), session->Run(run, Claim(read, session.get(), before))).Forget();
        before.push_back(ahead);
    }
    Answer(read, _session.get(), _session->Run(run, Claim(read, _session.get(), std::move(before)))).Forget();
    return WithTimeout(read->Done.GetTask(), _timeout);
}

KeyedDatabaseProvider::KeyedDatabaseProvider()
    : KeyedDatabaseProvider(Paths::Generated() + "/" + DatabaseAsset::FileName, DefaultTimeout) {}

KeyedDatabaseProvider::KeyedDatabaseProvider(std::string assetPath, TimeSpan timeout)
    : _assetPath(std::move(assetPath)), _timeout(timeout) {}

KeyedDatabaseProvider::~KeyedDatabaseProvider() {
    EndLifetime();
}

Task<> KeyedDatabaseProvider::Initialize() {
    if (IsInitialized())
        return CompletedTask();
    if (_unpacking && !_unpacking->IsCompleted())
        return HoldingClock(*_unpacking);
    TakeUnpackingAhead();
    _unpacking = Unpack(/*isAhead=*/false);
    return *_unpacking;
}

void KeyedDatabaseProvider::InitializeAhead() {
    if (IsInitialized() || (_unpacking && !_unpacking->IsCompleted()))
        return;
    TakeUnpackingAhead();
    _unpacking = Unpack(/*isAhead=*/true);
}

void KeyedDatabaseProvider::TakeUnpackingAhead() {
    try {
        if (auto unpacking = std::exchange(_unpacking, std::nullopt); unpacking && unpacking->IsCompleted())
            unpacking->GetResult();
    } catch (const std::exception&) {
        // Told by the unpacking that follows, if it fails too.
    }
}

Task<> KeyedDatabaseProvider::Unpack(bool isAhead) {
    auto unpack = [assetPath = _assetPath, folder = Paths::TemporaryCache()] {
        return DatabaseAsset::Load(assetPath).GetDatabaseFile(folder);
    };
    _databaseFile =
        co_await (isAhead ? WorkerPool::Shared().RunAhead(std::move(unpack)) : RunOnWorker(std::move(unpack)));
    const std::string& path = _databaseFile->DatabaseFilePath;
    _databaseProvider = std::make_unique<DatabaseProvider>(path, _timeout, path + "-weekly");
    co_await _databaseProvider->Initialize();
}

void KeyedDatabaseProvider::Connect() {
    if (_databaseProvider)
        _databaseProvider->Connect();
}

void KeyedDatabaseProvider::CloseConnection() {
    _databaseProvider.reset();
    _databaseFile.reset();
}

void KeyedDatabaseProvider::ReleaseCachedPages() {
    if (_databaseProvider)
        _databaseProvider->ReleaseCachedPages();
}

Task<> KeyedDatabaseProvider::WithDirectConnection(std::function<void(Connection&)> work) {
    return _databaseProvider ? _databaseProvider->WithDirectConnection(std::move(work)) : FailUnconnected();
}

Task<> KeyedDatabaseProvider::WithShippedTables(std::function<void(Connection&)> work) {
    return _databaseProvider ? _databaseProvider->WithShippedTables(std::move(work)) : FailUnconnected();
}

} // namespace VEXO::Core::Database
