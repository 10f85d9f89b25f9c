#include "Core/Database/DatabaseAsset.h"
#include "Core/Database/Sqlite.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/Strings.h"
#include "bench/BigAccount.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <chrono>

namespace VEXO {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Also gives what the sandbox sent.
class Login final : public Bench::BigAccountJourney {
public:
    /// The JSON that the sandbox gave in reply to everything asked so far, asked again.
    std::vector<std::string> Replies() {
        std::vector<std::string> bodies;
        for (const auto& request : LocalServer.Requests()) {
            if (auto reply = LocalServer.Ask(request); reply.ContentType == "application/json")
                bodies.push_back(std::move(reply.Body));
        }
        return bodies;
    }
};

/// What the login cannot do in less: unpack the database, copy its players table into memory and the rows of the
/// account's cards out of it, as the login does, and parse what the server sent, each in its barest form: one inflate,
/// one `INSERT ... SELECT` into a table of the same schema, the cells read straight from SQLite, and the replies parsed
/// into an arena that is dropped at once.
double Yardstick(const std::vector<std::string>& replies, const std::vector<std::int64_t>& spids) {
    using namespace Core::Database;
    const Tests::TemporaryFolder folder;
    const auto start = Clock::now();
    const auto file =
        DatabaseAsset::Load(Paths::Generated() + "/" + DatabaseAsset::FileName).GetDatabaseFile(folder.Path());
    Connection connection(file->DatabaseFilePath);
    connection.Execute("ATTACH DATABASE 'file:yardstick?mode=memory' AS copy");
    Statement schema = connection.Prepare("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'players'");
    schema.Step();
    const std::string table = std::get<std::string>(schema.Cell(0));
    connection.Execute(Strings::Replace(table, "CREATE TABLE players", "CREATE TABLE copy.players"));
    connection.Execute("INSERT INTO copy.players SELECT * FROM main.players");
    Statement players = connection.Prepare(Sql("SELECT * FROM copy.players WHERE spid IN ") + Sql::List(spids));
    std::vector<SqlValue> cells;
    while (players.Step()) {
        for (int column = 0; column < players.ColumnCount(); ++column)
            cells.push_back(players.Cell(column));
    }
    for (const auto& reply : replies) {
        boost::json::monotonic_resource arena;
        benchmark::DoNotOptimize(boost::json::parse(reply, &arena));
    }
    benchmark::DoNotOptimize(cells);
    return MillisecondsSince(start);
}

/// `times_yardstick` must stay at most 2 at 1,000 cards: the login's median over the yardstick's, which is measured in
/// the same iterations so that both see the same load. `slowest_login_ms` shows a round that waited for what the
/// median hides.
void LoginToHub(benchmark::State& state) {
    std::vector<std::string> replies;
    std::vector<std::int64_t> spids;
    {
        Login first;
        first.EnterHub();
        replies = first.Replies();
        spids = first.OwnedSpids();
    }
    std::size_t bytes = 0;
    for (const auto& reply : replies)
        bytes += reply.size();
    std::vector<double> logins;
    std::vector<double> yardsticks;
    for (auto _ : state) {
        state.PauseTiming();
        yardsticks.push_back(Yardstick(replies, spids));
        auto login = std::make_unique<Login>();
        state.ResumeTiming();
        const auto start = Clock::now();
        login->EnterHub();
        logins.push_back(MillisecondsSince(start));
        state.PauseTiming();
        login.reset();
        state.ResumeTiming();
    }
    std::ranges::sort(logins);
    std::ranges::sort(yardsticks);
    state.counters["json_kb"] = static_cast<double>(bytes) / 1000;
    state.counters["login_ms"] = logins[logins.size() / 2];
    state.counters["yardstick_ms"] = yardsticks[yardsticks.size() / 2];
    state.counters["slowest_login_ms"] = logins.back();
    state.counters["times_yardstick"] = logins[logins.size() / 2] / yardsticks[yardsticks.size() / 2];
}
BENCHMARK(LoginToHub)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace VEXO
