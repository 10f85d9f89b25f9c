#include "Core/Database/DatabaseProvider.h"

#include "Core/Database/DatabaseAsset.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tasks/WorkerPool.h"

#include <filesystem>

namespace VEXO::Core::Database {

namespace {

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

/// A read of the shipped tables that both connections are offered, each in its own turn: whichever comes to it first
/// runs it, and the other passes it by. So a read waits neither behind the copy of the players nor behind the week's
/// writing on the first connection, nor behind a long read on the second while the first is free.
struct SharedRead {
    explicit SharedRead(std::function<void(Connection&)> work) : Work(std::move(work)) {}

    std::function<void(Connection&)> Work;
    /// The offer that took it, 1 or 2; 0 while none has. Set on a connection's thread.
    std::atomic<int> TakenBy = 0;
    /// The offers that have ended, on the main thread.
    int Settled = 0;
    CompletionSource<> Done;
};

/// Ends the read with the outcome of the offer that ran it, or once neither can run it, as when both connections
/// close first, with the failure of the last.
Task<> Settle(std::shared_ptr<SharedRead> read, Task<> offer, int number) {
    std::exception_ptr failure;
    try {
        co_await std::move(offer);
    } catch (...) {
        failure = std::current_exception();
    }
    ++read->Settled;
    if (read->TakenBy == number)
        read->Done.TrySetException(failure);
    else if (read->Settled == 2)
        read->Done.TrySetException(failure ? failure : std::make_exception_ptr(OperationCanceled{}));
}

} // namespace

/// The connection and its thread. The file is opened there, for the first piece of work.
class DatabaseProvider::Session {
public:
    Session(std::string path, std::string weeklyPath) : _path(std::move(path)), _weeklyPath(std::move(weeklyPath)) {}

    ~Session() {
        _isClosing = true;
        _thread.WaitUntilIdle();
        _connection.reset();
        RemoveWeeklyFile();
    }

    Task<> Run(std::function<void(Connection&)> work) {
        return _thread.Run([this, work = std::move(work)] {
            try {
                work(Open());
            } catch (const SqliteError&) {
                ThrowIfClosing();
                throw;
            }
        });
    }

    /// The shared reads offered to it, on the main thread, and those that its thread has done with, which the other
    /// connection may look at while this one closes.
    std::size_t Offered = 0;
    const std::shared_ptr<std::atomic<std::size_t>> Passed = std::make_shared<std::atomic<std::size_t>>(0);

private:
    Connection& Open() {
        ThrowIfClosing();
        if (!_connection) {
            // What an earlier run left would fail the copy's CREATE TABLE.
            RemoveWeeklyFile();
            // Not memory-mapped: mapping made the searches a quarter quicker, but every page that they had touched
            // stayed in the client's memory for the rest of its life, 7 MB of its peak in a match.
            _connection.emplace(_path).AbortWhen(_isClosing);
            _connection->Execute("PRAGMA cache_size = -512");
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
    std::optional<Connection> _connection;
    WorkerPool _thread{1};
};

Task<int> IDatabaseProvider::ExecuteAsync(Sql statement) {
    return Evaluate<int>(
        [statement = std::move(statement)](Connection& connection) { return connection.Execute(statement); });
}

DatabaseProvider::DatabaseProvider(std::string databasePath, TimeSpan timeout, std::string weeklyPath)
    : _databasePath(std::move(databasePath)), _timeout(timeout), _weeklyPath(std::move(weeklyPath)) {}

DatabaseProvider::~DatabaseProvider() = default;

Task<> DatabaseProvider::Initialize() {
    _isInitialized = true;
    return CompletedTask();
}

void DatabaseProvider::Connect() {
    if (_session)
        return;
    _session = std::make_unique<Session>(_databasePath, _weeklyPath);
    _shippedSession = std::make_unique<Session>(_databasePath, std::string());
}

void DatabaseProvider::CloseConnection() {
    _shippedSession.reset();
    _session.reset();
}

Task<> DatabaseProvider::WithDirectConnection(std::function<void(Connection&)> work) {
    return _session ? WithTimeout(_session->Run(std::move(work)), _timeout) : FailUnconnected();
}

Task<> DatabaseProvider::WithShippedTables(std::function<void(Connection&)> work) {
    if (!_shippedSession)
        return FailUnconnected();
    const auto read = std::make_shared<SharedRead>(std::move(work));
    const auto take = [read](int taker) {
        int none = 0;
        return read->TakenBy.compare_exchange_strong(none, taker);
    };
    const auto onSecond = [take, read, passed = _shippedSession->Passed](Connection& connection) {
        const ScopeExit done([&passed] { ++*passed; });
        if (take(1))
            read->Work(connection);
    };
    // The first connection takes a read only while the second is still at those offered before it, so that a long
    // read never keeps the first from its own work when the second was free to run it.
    const auto onFirst = [take, read, before = _shippedSession->Offered++,
                          passed = _shippedSession->Passed](Connection& connection) {
        if (*passed < before && take(2))
            read->Work(connection);
    };
    Settle(read, _shippedSession->Run(onSecond), 1).Forget();
    Settle(read, _session->Run(onFirst), 2).Forget();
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
    if (!_unpacking || _unpacking->IsCompleted())
        _unpacking = Unpack();
    return *_unpacking;
}

Task<> KeyedDatabaseProvider::Unpack() {
    _databaseFile = co_await RunOnWorker([assetPath = _assetPath, folder = Paths::TemporaryCache()] {
        return DatabaseAsset::Load(assetPath).GetDatabaseFile(folder);
    });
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

Task<> KeyedDatabaseProvider::WithDirectConnection(std::function<void(Connection&)> work) {
    return _databaseProvider ? _databaseProvider->WithDirectConnection(std::move(work)) : FailUnconnected();
}

Task<> KeyedDatabaseProvider::WithShippedTables(std::function<void(Connection&)> work) {
    return _databaseProvider ? _databaseProvider->WithShippedTables(std::move(work)) : FailUnconnected();
}

} // namespace VEXO::Core::Database
