/*
 * These tests run the database layer against real SQLite files, asset files and worker threads.
 * The fixture packs a small database into an asset, and its provider then goes through the same
 * stages in most tests: unpack with Initialize, open with Connect, run tasks, and delete the
 * unpacked file on CloseConnection. Tasks finish on the frame loop, so a test either awaits one or
 * steps frames by hand and looks at its state. Statements that cannot end by themselves hold a
 * connection busy, which is how timeouts, cancelling and the choice of lane are made visible. The
 * last two tests leave out the provider and check the asset format directly.
 */
#include "Core/Database/DatabaseAsset.h"
#include "Core/Database/DatabaseProvider.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Json/Record.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Engine/Tasks/WorkerPool.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TestEngine.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace VEXO::Core::Database {
namespace {

// The row type that most queries here are mapped to. Its members cover the three conversions of
// interest: an integer with a range, a text, and a value that may be missing.
struct Fruit {
    int Id = 0;
    std::string Name;
    // A NULL cell leaves this empty, and an empty one is left out of the JSON instead of being
    // written as null.
    std::optional<double> Weight;
    static const Schema& Keys();
};
// The table declares its first column as ID while the key here is "id", so the mapping tests pass
// only if names are matched without regard to case.
VEXO_RECORD(Fruit, Key("id", &Fruit::Id), Key("name", &Fruit::Name), Key("weight", &Fruit::Weight))

constexpr auto EndlessQuery = "WITH RECURSIVE n(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM n) SELECT max(id) FROM n";

class DatabaseTest : public Tests::EngineTest {
protected:
    // Members are initialised before this body runs, so _provider is built while the asset does
    // not exist yet. That works only as long as constructing a provider does not read the asset;
    // reading it belongs to Initialize.
    DatabaseTest() {
        const std::string source = DataFolder() + "/fruit.db";
        Connection connection(source);
        // The column "unmapped" has no member in Fruit, so each SELECT * also checks that a
        // surplus column is ignored.
        connection.Execute("CREATE TABLE fruit (ID INTEGER, name TEXT, weight REAL, unmapped TEXT)");
        // The doubled quote is SQL's escape, so the stored name is O'Range. The NULL weight is the
        // row for the empty optional.
        connection.Execute("INSERT INTO fruit VALUES (1, 'pear', 0.5, 'x'), (2, 'O''Range', NULL, 'y')");
        DatabaseAsset::CreateDatabaseAsset(source).Save(_assetPath);
    }

    // Initialize has to be finished before Connect. After a CloseConnection the same pair starts
    // again from the asset, so changes made to the earlier copy are gone.
    void Open() {
        Await(_provider.Initialize());
        _provider.Connect();
    }

    /// Without waiting for the database's thread.
    void RunFramesFor(TimeSpan span) {
        const TimeSpan frame = TimeSpan::FromSeconds(.25);
        // Goes in quarter seconds, so 59 s takes 236 frames. A span that is no multiple of a frame
        // is overshot by less than one frame.
        for (TimeSpan passed; passed < span; passed = passed + frame)
            Skip(frame);
    }

    // Names no lane, so it runs on the first connection, behind work already given to it. Await
    // passes on the query's exception, which is what the EXPECT_THROW checks rely on.
    Rows<Fruit> Ask(Sql query = "SELECT * FROM fruit") { return Await(_provider.GetObjectsByQuery<Fruit>(query)); }

    /// A table of about 0.9 MB, more than a narrow page cache holds.
    std::string WideDatabase() const {
        const std::string path = DataFolder() + "/wide.db";
        Connection connection(path);
        connection.Execute("CREATE TABLE card (id INTEGER PRIMARY KEY, filler BLOB)");
        // 1500 rows of 600 bytes are 900,000 bytes of filler. The page cache tests take their
        // limits from this figure, so change them together.
        connection.Execute("INSERT INTO card WITH RECURSIVE n(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM n "
                           "WHERE id < 1500) SELECT id, zeroblob(600) FROM n");
        return path;
    }

    const std::string _assetPath = DataFolder() + "/fruit.asset";
    const std::string _unpackedPath = Paths::TemporaryCache() + "/fruit.db";
    // Must stay declared after _assetPath, since members are initialised in the order of
    // declaration and this one reads it.
    KeyedDatabaseProvider _provider{_assetPath, KeyedDatabaseProvider::DefaultTimeout};
};

TEST_F(DatabaseTest, AnswersAccordingToItsStageOfLifeAndLeavesNoFileBehind) {
    EXPECT_THROW(Ask(), InvalidOperationError);
    EXPECT_EQ(_provider.InMemoryDBPath(), "");

    // A leftover file far longer than the two-row database. Were it overwritten without being cut,
    // its tail would remain and the comparison below would fail.
    Files::Write(_unpackedPath, std::string(100'000, 'x'));
    Await(_provider.Initialize());
    EXPECT_EQ(Files::Read(_unpackedPath), Files::Read(DataFolder() + "/fruit.db"));
    // Between Initialize and Connect a query answers with rows marked as missing, while a
    // statement that would change data throws. Before Initialize and after closing, the query
    // throws too.
    EXPECT_TRUE(Ask().IsMissing);
    EXPECT_THROW(Await(_provider.ExecuteAsync("DELETE FROM fruit")), InvalidOperationError);

    _provider.Connect();
    // Initializing again while connected has nothing to do, so the task is already complete
    // without a frame in between.
    EXPECT_TRUE(_provider.Initialize().IsCompleted());
    EXPECT_EQ(Await(_provider.ExecuteAsync("DELETE FROM fruit")), 2);
    // The table is now empty, and that must be distinguishable from missing: a query that ran and
    // found no rows does not set the flag.
    EXPECT_FALSE(Ask().IsMissing);

    _provider.CloseConnection();
    EXPECT_FALSE(Files::Exists(_unpackedPath));
    EXPECT_THROW(Ask(), InvalidOperationError);
    Open();
    // Both rows are back although they were deleted above, because reopening unpacked the asset
    // again.
    EXPECT_EQ(Ask().size(), 2u);
}

// Held in memory, the copy of the players table was 5 MB of the client's peak.
TEST_F(DatabaseTest, TheWeeklyTablesAreAFileThatEachConnectionStartsAfreshAndDeletes) {
    Open();
    const std::string weekly = _provider.InMemoryDBPath();
    EXPECT_EQ(weekly, _unpackedPath + "-weekly");
    // Attaching belongs to a single SQLite connection, so this has to be repeated after each
    // reopening.
    const auto attachAndFill = [&] {
        Await(_provider.WithDirectConnection([&](Connection& connection) {
            connection.Execute({"ATTACH DATABASE ? AS liveperformance", {weekly}});
            connection.Execute("CREATE TABLE liveperformance.week (spid INTEGER PRIMARY KEY)");
            // The table's name is left unqualified: SQLite searches the attached databases as
            // well, and the main one has no table of that name.
            connection.Execute("INSERT INTO week VALUES (7)");
        }));
    };
    attachAndFill();
    EXPECT_TRUE(Files::Exists(weekly));
    // Finds the table only if ExecuteAsync runs on the same connection that did the attaching.
    EXPECT_EQ(Await(_provider.ExecuteAsync("DELETE FROM week")), 1);

    _provider.CloseConnection();
    EXPECT_FALSE(Files::Exists(weekly));

    // A file that a crash left behind does not fail the next copy.
    Files::Write(weekly, std::string(4096, 'x'));
    // The leftover bytes are no SQLite database, so creating a table in that file would fail
    // unless it was removed before the attaching.
    Open();
    attachAndFill();
    EXPECT_EQ(Await(_provider.ExecuteAsync("DELETE FROM week")), 1);
}

TEST_F(DatabaseTest, MapsColumnsByNameAndTakesParametersOnlyAsValues) {
    Open();
    const Rows<Fruit> all = Ask();
    EXPECT_EQ(ToJson(*all.at(0)).Dump(), R"({"id":1,"name":"pear","weight":0.5})");
    EXPECT_FALSE(all.at(1)->Weight);
    // A column that the query does not select leaves its member at the default, here 0.
    EXPECT_EQ(Ask("SELECT name FROM fruit").First()->Id, 0);

    EXPECT_EQ(Ask({"SELECT * FROM fruit WHERE name = ?", {"O'Range"}}).First()->Id, 2);
    // Pasted into the statement, this text would close the quote and match both rows. Bound as a
    // value it is only a name that no row has.
    EXPECT_TRUE(Ask({"SELECT * FROM fruit WHERE name = ?", {"' OR 1=1 --"}}).empty());
    // An empty list must still give valid SQL, and a condition that no row meets.
    EXPECT_TRUE(Ask("SELECT * FROM fruit WHERE id IN " + Sql::List({})).empty());
    // Row 2 comes back once, since IN tests membership and repeated values add nothing. The count
    // is far above SQLite's default limit of 32,766 parameters for one statement.
    EXPECT_EQ(Ask("SELECT * FROM fruit WHERE id IN " + Sql::List(std::vector<std::int64_t>(300'000, 2))).size(), 1u);
    EXPECT_THROW(Ask("SELECT * FROM vegetables"), SqliteError);
    EXPECT_FALSE(Await(_provider.Evaluate<bool>([](Connection&) { return FrameLoop::IsMainThread(); })));
}

TEST_F(DatabaseTest, ACellIsConvertedToItsMemberOrRefusedWhateverItsType) {
    Open();
    // Each case selects constants under the members' names. Going down the list: an integer is
    // widened to a double, NULL leaves the default or the empty optional, a number becomes text,
    // and the smallest int and a very large double pass unchanged.
    const struct {
        const char* Columns;
        const char* Read;
    } cases[] = {
        {"7 AS id, 2 AS weight", R"({"id":7,"name":"","weight":2.0})"},
        {"NULL AS id, NULL AS weight, 12 AS name", R"({"id":0,"name":"12"})"},
        {"-2147483648 AS id, 1e300 AS weight", R"({"id":-2147483648,"name":"","weight":1e+300})"},
    };
    for (const auto& [columns, read] : cases)
        EXPECT_EQ(ToJson(*Ask(std::string("SELECT ") + columns).at(0)).Dump(), read) << columns;
    // One more than the largest int, 2147483647. It must be refused, not wrapped round to a
    // negative id.
    EXPECT_THROW(Ask("SELECT 2147483648 AS id"), JsonError) << "out of an int's range";
    EXPECT_THROW(Ask("SELECT 'pear' AS weight"), JsonError);
}

TEST_F(DatabaseTest, ASlowQueryEndsAsCancelledAndClosingDoesNotWaitForIt) {
    Open();
    // The recursion has no end condition, so max(id) has no result to give and the statement stops
    // only when it is interrupted.
    const auto endless = _provider.GetObjectsByQuery<Fruit>(EndlessQuery);
    // The timeout is measured on the test's clock. The query is still running after 59 s and
    // cancelled by 61 s, so a default timeout outside that span breaks this test.
    RunFramesFor(59_s);
    EXPECT_FALSE(endless.IsCompleted());
    // Asked two seconds before the first query is known to have ended, so it has waited behind it
    // and is far from its own timeout. Its cancelling below is therefore the closing's doing.
    const auto queued = _provider.GetObjectsByQuery<Fruit>(EndlessQuery);
    RunFramesFor(2_s);
    EXPECT_TRUE(endless.IsCanceled());

    _provider.CloseConnection();
    // Closing returns without waiting, and the task shows as cancelled once a frame has run.
    Step();
    EXPECT_TRUE(queued.IsCanceled());
}

TEST_F(DatabaseTest, TheShippedTablesAreReadBesideASlowStatementAndClosingEndsBoth) {
    using Lane = IDatabaseProvider::Lane;
    Open();
    const auto endless = _provider.GetObjectsByQuery<Fruit>(EndlessQuery);
    // This can be answered only by another connection, because the endless statement holds the
    // first one.
    EXPECT_EQ(Await(_provider.GetObjectsByQuery<Fruit>("SELECT * FROM fruit", Lane::Shipped)).size(), 2u);
    EXPECT_EQ(Await(_provider.Evaluate<bool>([](Connection&) { return FrameLoop::IsMainThread(); }, Lane::Shipped)),
              false);
    EXPECT_FALSE(endless.IsCompleted());

    const auto besideIt = _provider.GetObjectsByQuery<Fruit>(EndlessQuery, Lane::Shipped);
    _provider.CloseConnection();
    Step();
    EXPECT_TRUE(endless.IsCanceled());
    EXPECT_TRUE(besideIt.IsCanceled());
    // After closing, the shipped lane refuses work with the same error as the first connection
    // does.
    EXPECT_THROW(Await(_provider.GetObjectsByQuery<Fruit>("SELECT * FROM fruit", Lane::Shipped)),
                 InvalidOperationError);
}

TEST_F(DatabaseTest, AShippedReadGoesToWhicheverConnectionIsFreeFirst) {
    using Lane = IDatabaseProvider::Lane;
    Open();
    // A shipped lane busy: another takes the next read, and the first connection still runs its own work.
    const auto endless = _provider.GetObjectsByQuery<Fruit>(EndlessQuery, Lane::Shipped);
    EXPECT_EQ(Await(_provider.GetObjectsByQuery<Fruit>("SELECT * FROM fruit", Lane::Shipped)).size(), 2u);
    EXPECT_EQ(Await(_provider.GetObjectsByQuery<Fruit>("SELECT * FROM fruit")).size(), 2u);
    EXPECT_FALSE(endless.IsCompleted());
    _provider.CloseConnection();
    Step();
    EXPECT_TRUE(endless.IsCanceled());

    // The first connection held by a long statement, with more reads than there are shipped lanes: none of them
    // waits behind the statement, and each runs once.
    Open();
    const auto held = _provider.GetObjectsByQuery<Fruit>(EndlessQuery);
    // This recursion stops at 20,000 and gives a single row whose id is the count, so a read that
    // was cut short would show a wrong number.
    constexpr auto Counted = "WITH RECURSIVE n(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM n WHERE id < 20000) "
                             "SELECT count(*) AS id FROM n";
    std::vector<Task<Rows<Fruit>>> reads;
    // Four reads are more than the free connections, so some must wait for a lane to come free and
    // still be answered while the first connection stays held.
    for (int index = 0; index < 4; ++index)
        reads.push_back(_provider.GetObjectsByQuery<Fruit>(Counted, Lane::Shipped));
    for (auto& read : reads) {
        const Rows<Fruit> rows = Await(std::move(read));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows.First()->Id, 20000);
    }
    EXPECT_FALSE(held.IsCompleted());
    _provider.CloseConnection();
    Step();
    EXPECT_TRUE(held.IsCanceled());

    // Long reads each on a lane of their own: with one lane left, a read still finds it; with none, it waits.
    Open();
    std::vector<Task<Rows<Fruit>>> endlessReads;
    for (int index = 0; index < 2; ++index)
        endlessReads.push_back(_provider.GetObjectsByQuery<Fruit>(EndlessQuery, Lane::Shipped));
    EXPECT_EQ(Await(_provider.GetObjectsByQuery<Fruit>("SELECT * FROM fruit", Lane::Shipped)).size(), 2u);
    // The third endless read takes the last free connection, which is also the one for in-order
    // work. From here on both kinds of read have to wait.
    endlessReads.push_back(_provider.GetObjectsByQuery<Fruit>(EndlessQuery, Lane::Shipped));
    const auto waiting = _provider.GetObjectsByQuery<Fruit>("SELECT * FROM fruit", Lane::Shipped);
    const auto inOrder = _provider.GetObjectsByQuery<Fruit>("SELECT * FROM fruit");
    RunFramesFor(TimeSpan::FromSeconds(.5));
    EXPECT_FALSE(waiting.IsCompleted());
    EXPECT_FALSE(inOrder.IsCompleted());
    _provider.CloseConnection();
    // Several connections are interrupted at once and their tasks may finish in different frames,
    // so this runs frames until all are done instead of a single step.
    ASSERT_TRUE(RunUntil([&] {
        return waiting.IsCompleted() && inOrder.IsCompleted() &&
               std::ranges::all_of(endlessReads, [](const auto& read) { return read.IsCompleted(); });
    }));
    for (const auto& read : endlessReads)
        EXPECT_TRUE(read.IsCanceled());
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_TRUE(inOrder.IsCanceled());
}

// The connections are opened without SQLite's own lock on every call, which holds only while no two threads use one
// connection at once: work asked of every lane at once, with their pages freed between, never overlaps on one.
TEST_F(DatabaseTest, EachConnectionIsUsedByOneThreadAtATime) {
    Open();
    std::mutex mutex;
    std::map<const Connection*, int> inUse;
    std::set<std::thread::id> threads;
    bool hasOverlapped = false;
    // Counts the users of each connection. The mutex is held around the counting but not around
    // the query: held throughout, it would itself keep the threads apart and no overlap could
    // show.
    const auto work = [&](Connection& connection) {
        {
            const std::lock_guard lock(mutex);
            // The count before the increment is above zero if another thread is inside work on the
            // same connection. The flag stays set once raised.
            hasOverlapped = hasOverlapped || inUse[&connection]++ > 0;
            threads.insert(std::this_thread::get_id());
        }
        // Long enough to give two threads on one connection a real chance to meet.
        connection.Execute("WITH RECURSIVE n(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM n WHERE id < 3000) "
                           "SELECT count(*) FROM n");
        const std::lock_guard lock(mutex);
        --inUse[&connection];
    };
    std::vector<Task<>> asked;
    for (int index = 0; index < 60; ++index) {
        // Of the 60 tasks, 20 go to the first connection and 40 to the shipped lanes. Pages are
        // freed after every tenth, six times in all, while work is under way.
        asked.push_back(index % 3 == 0 ? _provider.WithDirectConnection(work) : _provider.WithShippedTables(work));
        if (index % 10 == 0)
            _provider.ReleaseCachedPages();
    }
    // Every task must be awaited before the test returns, since work refers to locals of this
    // function. It also means the results below can be read without the mutex.
    for (auto& task : asked)
        Await(std::move(task));
    EXPECT_FALSE(hasOverlapped);
    // An entry stays in the map when its count drops to zero, so the size is the number of
    // different connections used.
    EXPECT_GE(inUse.size(), 2u) << "the lanes' connections were not all asked";
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
}

// A search that reads more pages than the narrow cache holds, in the shipped file and in the weekly one alike.
TEST_F(DatabaseTest, AWideningKeepsEachDatabasesPagesUntilItsLastHandleGoesAndThenTheyAreFreed) {
    const std::string path = WideDatabase();
    Ref<DatabaseProvider> provider =
        MakeRef<DatabaseProvider>(path, KeyedDatabaseProvider::DefaultTimeout, path + "-weekly");
    Await(provider->Initialize());
    // Before it is connected there is nothing to widen, and the handle's going does nothing either.
    WidenPageCaches(provider).reset();
    provider->Connect();
    Await(provider->WithDirectConnection([&](Connection& connection) {
        connection.Execute({"ATTACH DATABASE ? AS weekly", {provider->InMemoryDBPath()}});
        connection.Execute("CREATE TABLE weekly.copy AS SELECT * FROM card");
        // As the players table's copy has it.
        connection.SetPageCaches(PageCacheKb);
    }));
    // Each table is about 0.9 MB; the narrow caches hold 0.5 MB each.
    const auto cachedKb = [&](bool isReading) {
        std::int64_t bytes = 0;
        Await(provider->WithDirectConnection([&](Connection& connection) {
            if (isReading) {
                connection.Execute("SELECT sum(length(filler)) FROM card");
                connection.Execute("SELECT sum(length(filler)) FROM weekly.copy");
            }
            bytes = connection.PageCacheBytes();
        }));
        return bytes / 1024;
    };
    // Two databases, each with a narrow cache and 64 KB of slack. At about half a megabyte each
    // this is some 1,150 KB, clearly below the 1,700 expected when widened.
    constexpr std::int64_t narrowKb = 2 * (PageCacheKb + 64);
    EXPECT_LE(cachedKb(true), narrowKb);

    auto widened = WidenPageCaches(provider);
    // The filler of both tables is 1,800,000 bytes, or about 1,757 KB, so this is reached only if
    // nearly all pages of both stay cached.
    EXPECT_GE(cachedKb(true), 1700);
    // A second asker shares the widening, and its going leaves the first's.
    auto again = WidenPageCaches(provider);
    again.reset();
    EXPECT_GE(cachedKb(false), 1700);
    EXPECT_GE(cachedKb(true), 1700);

    widened.reset();
    // Measured without reading first, which shows that the pages were freed when the last handle
    // went and not merely pushed out by a later query. The next line shows that the limit is
    // narrow again too.
    EXPECT_LE(cachedKb(false), narrowKb);
    EXPECT_LE(cachedKb(true), narrowKb);

    // A handle that outlives the connection, or the provider, goes quietly.
    widened = WidenPageCaches(provider);
    provider->CloseConnection();
    widened.reset();
    provider->Connect();
    widened = WidenPageCaches(provider);
    // The test gives up its provider before the handle, so resetting the handle must not rely on
    // this reference still being there.
    provider = nullptr;
    widened.reset();
}

// The first connection and a shipped lane, each having read the table.
TEST_F(DatabaseTest, ReleasedPagesLeaveEveryOpenedCacheEmptyAndTheCachesFillAgain) {
    using Lane = IDatabaseProvider::Lane;
    // Before the asset is unpacked, and before a connection, there is nothing to free.
    _provider.ReleaseCachedPages();
    const std::string path = WideDatabase();
    DatabaseProvider provider(path, KeyedDatabaseProvider::DefaultTimeout);
    provider.ReleaseCachedPages();
    Await(provider.Initialize());
    provider.Connect();
    // The division happens after the await, so the result is in whole kilobytes. The lane decides
    // which connection's cache is measured.
    const auto cachedKb = [&](Lane lane, bool isReading) {
        return Await(provider.Evaluate<std::int64_t>(
                   [isReading](Connection& connection) {
                       if (isReading)
                           connection.Execute("SELECT sum(length(filler)) FROM card");
                       return connection.PageCacheBytes();
                   },
                   lane)) /
               1024;
    };
    // The table is larger than one narrow cache, so a full read should fill the cache to within 64
    // KB of its limit.
    for (const Lane lane : {Lane::InOrder, Lane::Shipped})
        EXPECT_GE(cachedKb(lane, true), PageCacheKb - 64);

    provider.ReleaseCachedPages();
    // Up to 16 KB may remain, so the check does not depend on SQLite's count falling to exactly
    // zero.
    for (const Lane lane : {Lane::InOrder, Lane::Shipped})
        EXPECT_LE(cachedKb(lane, false), 16);
    for (const Lane lane : {Lane::InOrder, Lane::Shipped})
        EXPECT_GE(cachedKb(lane, true), PageCacheKb - 64);
}

TEST_F(DatabaseTest, ADamagedAssetIsRefusedAndTheNextTryRecovers) {
    const std::string sound = Files::Read(_assetPath).value();
    std::string flipped = sound;
    flipped[flipped.size() / 2] ^= 1;
    // The third line gives the unpacked size: one byte more or less than the stream holds, or more than it could.
    const auto sizeAt = sound.find('\n', sound.find('\n') + 1) + 1;
    const auto sizeEnd = sound.find('\n', sizeAt);
    const auto withSize = [&](std::size_t size) {
        return sound.substr(0, sizeAt) + std::to_string(size) + sound.substr(sizeEnd);
    };
    const std::size_t size = std::stoul(sound.substr(sizeAt, sizeEnd - sizeAt));
    // One provider meets all of these in turn: a flipped bit, a cut end, a first line that starts
    // with a step to the parent folder, an empty file, and sizes off by one or multiplied by
    // 1,048,576. Each failure must leave it able to try again.
    for (const std::string& damaged : {flipped, sound.substr(0, sound.size() - 9), "../" + sound, std::string(),
                                       withSize(size + 1), withSize(size - 1), withSize(size << 20)}) {
        Files::Write(_assetPath, damaged);
        EXPECT_THROW(Await(_provider.Initialize()), FormatError);
        EXPECT_FALSE(_provider.IsInitialized());
        EXPECT_FALSE(Files::Exists(_unpackedPath));
    }
    Files::Write(_assetPath, sound);
    Open();
    EXPECT_EQ(Ask().size(), 2u);
}

TEST_F(DatabaseTest, AnUnpackingAheadLetsATestClockGoOnUntilItIsAwaitedAndLeavesItsFailureToThatWait) {
    const std::string sound = Files::Read(_assetPath).value();
    Files::Write(_assetPath, "damaged");
    _provider.InitializeAhead();
    // Unpacking ahead does not count as pending work, so the test clock is free to move on while
    // it runs.
    EXPECT_FALSE(FrameLoop::HasPendingWork());
    // Lets the attempt fail on its worker first; the frame after it gives the main thread the
    // chance to take in the outcome.
    WorkerPool::Shared().WaitUntilIdle();
    Step();
    // Tried again, and told; the failure ahead is not reported as one that nobody saw.
    EXPECT_THROW(Await(_provider.Initialize()), FormatError);

    Files::Write(_assetPath, sound);
    _provider.InitializeAhead();
    EXPECT_FALSE(FrameLoop::HasPendingWork());
    const Task<> initialized = _provider.Initialize();
    // Once somebody asks for the result, the same unpacking does count as pending, and the clock
    // has to wait for it.
    EXPECT_TRUE(FrameLoop::HasPendingWork());
    Await(initialized);
    _provider.Connect();
    EXPECT_EQ(Ask().size(), 2u);
}

TEST_F(DatabaseTest, ADiskThatFillsUpLeavesNothingHalfWrittenAndTheNextTryRecovers) {
    {
        // The scope ends the full disk before Open is tried below.
        const Tests::FullDisk full;
        EXPECT_THROW(Await(_provider.Initialize()), FileError);
    }
    // Looks through the whole cache folder, so a partial file under some other name would be found
    // as well.
    EXPECT_TRUE(Files::Find(Paths::TemporaryCache()).empty());
    Open();
    EXPECT_EQ(Ask().size(), 2u);
}

// The database is unpacked a piece at a time; one of several pieces must come out whole, and a damage in a later
// piece must still leave no file.
TEST(DatabaseAssetTest, AnAssetOfManyPiecesUnpacksWholeOrNotAtAll) {
    const Tests::TemporaryFolder folder;
    const std::string source = folder.Path() + "/large.db";
    {
        Connection connection(source);
        connection.Execute("CREATE TABLE noise (bytes BLOB)");
        // 400 blobs of 4,000 bytes make about 1.6 MB. Random bytes hardly compress, so the packed
        // stream is large as well and not just its contents.
        connection.Execute("INSERT INTO noise WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 400) SELECT randomblob(4000) FROM n");
    }
    const std::string assetPath = folder.Path() + "/large.asset";
    DatabaseAsset::CreateDatabaseAsset(source).Save(assetPath);
    const std::string unpacked = folder.Path() + "/out";
    // The object that GetDatabaseFile returns lives until the end of this statement, and the
    // unpacked file is gone after it. The reading therefore has to stay within the same
    // expression.
    EXPECT_EQ(Files::Read(DatabaseAsset::Load(assetPath).GetDatabaseFile(unpacked)->DatabaseFilePath),
              Files::Read(source));
    EXPECT_FALSE(Files::Exists(unpacked + "/large.db"));

    std::string damaged = Files::Read(assetPath).value();
    // Close to the end of the stream, so that earlier pieces are already unpacked when the damage
    // is met.
    damaged[damaged.size() - 100] ^= 1;
    Files::Write(assetPath, damaged);
    EXPECT_THROW(DatabaseAsset::Load(assetPath).GetDatabaseFile(unpacked), FormatError);
    EXPECT_TRUE(Files::Find(unpacked).empty());
}

// The header's size and checksum are checked against what the stream holds, each way: a size that the stream does not
// fill, one that it overflows, a checksum of other bytes and a stream cut short leave no file.
TEST(DatabaseAssetTest, AHeaderThatDisagreesWithItsStreamLeavesNoFile) {
    const Tests::TemporaryFolder folder;
    const std::string source = folder.Path() + "/small.db";
    {
        Connection connection(source);
        connection.Execute("CREATE TABLE noise (bytes BLOB)");
        connection.Execute("INSERT INTO noise VALUES (randomblob(9000))");
    }
    const std::string assetPath = folder.Path() + "/small.asset";
    DatabaseAsset::CreateDatabaseAsset(source).Save(assetPath);
    const std::string original = Files::Read(assetPath).value();
    std::vector<std::string> header;
    std::size_t at = 0;
    // Takes the three header lines and leaves "at" on the first byte of the stream. The search
    // must stop there, because packed bytes may contain line ends of their own.
    for (int line = 0; line < 3; ++line) {
        const std::size_t end = original.find('\n', at);
        header.push_back(original.substr(at, end - at));
        at = end + 1;
    }
    const std::string stream = original.substr(at);
    // Rebuilds the asset with amounts added to the header's numbers, so a size of 500 with a
    // change of 1 is written as 501. With no changes and the full stream it gives back the
    // original.
    const auto asset = [&](long long checksumChange, long long sizeChange, std::size_t streamBytes) {
        return header.at(0) + "\n" + std::to_string(std::stoll(header.at(1)) + checksumChange) + "\n" +
               std::to_string(std::stoll(header.at(2)) + sizeChange) + "\n" + stream.substr(0, streamBytes);
    };
    const std::string unpacked = folder.Path() + "/out";
    Files::Write(assetPath, asset(0, 0, stream.size()));
    // An assertion, because the refusals below would prove nothing if the rebuilt but unchanged
    // asset were refused too.
    ASSERT_EQ(Files::Read(DatabaseAsset::Load(assetPath).GetDatabaseFile(unpacked)->DatabaseFilePath),
              Files::Read(source));

    const std::pair<const char*, std::string> disagreements[] = {
        {"a size one byte more", asset(0, 1, stream.size())},
        {"a size one byte less", asset(0, -1, stream.size())},
        {"another checksum", asset(1, 0, stream.size())},
        {"a stream cut short", asset(0, 0, stream.size() / 2)},
    };
    for (const auto& [what, bytes] : disagreements) {
        SCOPED_TRACE(what);
        Files::Write(assetPath, bytes);
        EXPECT_THROW(DatabaseAsset::Load(assetPath).GetDatabaseFile(unpacked), FormatError);
        EXPECT_TRUE(Files::Find(unpacked).empty());
    }
}

} // namespace
} // namespace VEXO::Core::Database
