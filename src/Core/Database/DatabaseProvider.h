#pragma once

#include "Core/Database/Rows.h"
#include "Core/Database/Sqlite.h"
#include "Core/ServiceLocator.h"
#include "Engine/Base/TimeSpan.h"
#include "Engine/Tasks/Task.h"

namespace VEXO::Core::Database {

class DatabaseFile;

/// The page cache of each database on each connection, in KB: room for the pages that most statements read, without
/// keeping much of the file in memory.
constexpr int PageCacheKb = 512;
/// The first connection's, while a screen that asks for it is up (`WidenPageCaches`).
constexpr int WidePageCacheKb = 2048;

/// The way to the static database: `Initialize`, then `Connect`, then ask. Call it on the main thread.
///
/// There is one connection, on one thread of its own, so operations run in the order in which they were asked for and
/// none sees another's transaction half done. One that outlasts the time-out ends as cancelled, and one that SQLite
/// rejects fails with `SqliteError`. Before `Initialize` all fail with `InvalidOperationError`; between `Initialize`
/// and `Connect` a query's rows are `IsMissing` instead.
///
/// Reads of the shipped tables alone, which nothing writes, may take `Lane::Shipped`: a provider that has more
/// connections offers each to all of them, and a free one runs it, so that none waits behind a long statement on one
/// while another is free; so they may end in any order.
class IDatabaseProvider : public IService {
public:
    enum class Lane { InOrder, Shipped };

    virtual bool IsInitialized() const = 0;
    virtual bool IsConnected() const = 0;
    /// The name, for ATTACH, of the scratch database that holds the weekly tables. It lives as long as the connection.
    virtual std::string InMemoryDBPath() const = 0;

    virtual Task<> Initialize() = 0;
    /// Starts what `Initialize` does, ahead of the moment that anything waits for it. Its failure is left to the
    /// next `Initialize`, which tries again.
    virtual void InitializeAhead() {}
    virtual void Connect() = 0;
    /// Cancels what is under way. Attached databases vanish with the connection.
    virtual void CloseConnection() = 0;
    /// Frees the pages that the connections' caches hold, each once it has done what it was asked before, for a
    /// while in which the tables are seldom read; the caches fill again as statements read.
    virtual void ReleaseCachedPages() {}

    /// For statements that must run back to back. `work` runs on the database's thread and must own what it touches.
    virtual Task<> WithDirectConnection(std::function<void(Connection&)> work) = 0;
    /// For work that reads shipped tables only; where there are no other connections, the same as the first.
    virtual Task<> WithShippedTables(std::function<void(Connection&)> work) {
        return WithDirectConnection(std::move(work));
    }

    /// The same for work that has a result.
    template <class Result>
    Task<Result> Evaluate(std::function<Result(Connection&)> work, Lane lane = Lane::InOrder) {
        const auto result = std::make_shared<Result>();
        auto writeResult = [result, work = std::move(work)](Connection& connection) { *result = work(connection); };
        co_await (lane == Lane::Shipped ? WithShippedTables(std::move(writeResult))
                                        : WithDirectConnection(std::move(writeResult)));
        co_return std::move(*result);
    }

    template <class T>
    Task<Rows<T>> GetObjectsByQuery(Sql query, Lane lane = Lane::InOrder) {
        if (IsInitialized() && !IsConnected())
            return TaskFromResult(Rows<T>{{}, true});
        return Evaluate<Rows<T>>(
            [query = std::move(query)](Connection& connection) { return ReadRows<T>(connection, query); }, lane);
    }

    /// The number of rows changed.
    Task<int> ExecuteAsync(Sql statement);
};

/// The provider over one database file. The weekly tables are in memory, or in `weeklyPath` when one is given: a file
/// that each connection starts afresh and deletes when it closes.
class DatabaseProvider final : public IDatabaseProvider {
public:
    DatabaseProvider(std::string databasePath, TimeSpan timeout, std::string weeklyPath = {});
    ~DatabaseProvider() override;

    bool IsInitialized() const override { return _isInitialized; }
    bool IsConnected() const override { return _session != nullptr; }
    std::string InMemoryDBPath() const override {
        return _weeklyPath.empty() ? "file:liveperformance?mode=memory&cache=shared" : _weeklyPath;
    }
    Task<> Initialize() override;
    void Connect() override;
    void CloseConnection() override;
    void ReleaseCachedPages() override;
    Task<> WithDirectConnection(std::function<void(Connection&)> work) override;
    Task<> WithShippedTables(std::function<void(Connection&)> work) override;

private:
    class Session;

    std::string _databasePath;
    TimeSpan _timeout;
    std::string _weeklyPath;
    bool _isInitialized = false;
    std::unique_ptr<Session> _session;
    /// Read the shipped tables while the first connection copies the players or writes the week.
    std::vector<std::unique_ptr<Session>> _shippedSessions;
};

/// The application's provider. It unpacks the shipped asset into the temporary cache, and deletes the file on closing.
/// The weekly tables are a file beside it: held in memory, the players table's copy was 5 MB of the client's peak.
/// A damaged asset fails `Initialize` with `FormatError`, a full disk with a `FileError` that says so; either way the
/// next call starts afresh.
class KeyedDatabaseProvider final : public IDatabaseProvider, public Lifetime {
public:
    static constexpr TimeSpan DefaultTimeout = TimeSpan::FromMinutes(1);

    /// Over the asset that the build made.
    KeyedDatabaseProvider();
    KeyedDatabaseProvider(std::string assetPath, TimeSpan timeout);
    ~KeyedDatabaseProvider() override;

    bool IsInitialized() const override { return _databaseProvider && _databaseProvider->IsInitialized(); }
    bool IsConnected() const override { return _databaseProvider && _databaseProvider->IsConnected(); }
    std::string InMemoryDBPath() const override { return _databaseProvider ? _databaseProvider->InMemoryDBPath() : ""; }
    Task<> Initialize() override;
    /// Unpacks on a worker that a test clock does not wait for until `Initialize` does.
    void InitializeAhead() override;
    void Connect() override;
    void CloseConnection() override;
    void ReleaseCachedPages() override;
    Task<> WithDirectConnection(std::function<void(Connection&)> work) override;
    Task<> WithShippedTables(std::function<void(Connection&)> work) override;

private:
    Task<> Unpack(bool isAhead);
    /// Leaves no unpacking behind whose failure nobody has seen.
    void TakeUnpackingAhead();

    std::string _assetPath;
    TimeSpan _timeout;
    std::optional<Task<>> _unpacking;
    std::unique_ptr<DatabaseFile> _databaseFile;
    std::unique_ptr<DatabaseProvider> _databaseProvider;
};

/// Widens the page caches of the provider's first connection to `WidePageCacheKb` until the last handle that it has
/// given goes; then they narrow to `PageCacheKb` again, and the pages over that are freed. For a screen whose searches
/// read more of a table than the narrow cache holds, such as a class of cards: while it is up, each search finds the
/// pages that the one before read. Nothing happens while the provider is unconnected, nor after it has gone. Main
/// thread only.
std::shared_ptr<const void> WidenPageCaches(const Ref<IDatabaseProvider>& provider);

} // namespace VEXO::Core::Database
