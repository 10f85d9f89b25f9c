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
        ++_pending;
        return _thread.Run([this, work = std::move(work)] {
            const ScopeExit done([this] { --_pending; });
            try {
                work(Open());
            } catch (const SqliteError&) {
                ThrowIfClosing();
                throw;
            }
        });
    }

    /// The pieces of work asked for and not yet done.
    std::size_t Pending() const { return _pending; }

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
    std::atomic<std::size_t> _pending = 0;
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
    // The first connection takes a read of the shipped tables too while it has less to do, so that a run of reads,
    // such as a large account's cards in slices, goes on both at once.
    Session& session = _session->Pending() < _shippedSession->Pending() ? *_session : *_shippedSession;
    return WithTimeout(session.Run(std::move(work)), _timeout);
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
