#include "Core/Database/DatabaseAsset.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "bench/BigAccount.h"
#include "bench/Floor.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>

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

/// The login's floor, `vexo-login-floor` beside this program: its bare work in a process of its own, with Debian's
/// libraries alone, on the replies and card ids that a login here gave.
class Floor {
public:
    Floor(const std::vector<std::string>& replies, const std::vector<std::int64_t>& spids) {
        std::string lines;
        for (const auto spid : spids)
            lines += std::to_string(spid) + '\n';
        Files::Write(_inputs.Path() + "/spids", lines);
        for (std::size_t index = 0; index < replies.size(); ++index)
            Files::Write(_inputs.Path() + "/" + std::to_string(index) + ".json", replies[index]);
    }

    /// Runs it once and gives what it wrote, by name.
    std::map<std::string, double> Run() const {
        auto figures = Bench::Figures(Bench::RunBeside(
            "vexo-login-floor", {Paths::Generated() + "/" + Core::Database::DatabaseAsset::FileName, _inputs.Path()}));
        if (!figures.contains("serial_ms"))
            throw InvalidOperationError("vexo-login-floor wrote no serial_ms");
        return figures;
    }

private:
    const Tests::TemporaryFolder _inputs;
};

/// The login beside its floor, alternated round by round so that both see the same load: `times_floor` is the login's
/// median over the floor's serial median, `floor_...` the medians of what the floor wrote (its parts, and
/// `floor_overlapped_ms` with its parse beside its inflate), and `slowest_login_ms` shows a round that waited for what
/// the median hides.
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
    const Floor floor(replies, spids);
    std::vector<double> logins;
    std::map<std::string, std::vector<double>> floors;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& [name, value] : floor.Run())
            floors[name].push_back(value);
        auto login = std::make_unique<Login>();
        state.ResumeTiming();
        const auto start = Clock::now();
        login->EnterHub();
        logins.push_back(MillisecondsSince(start));
        state.PauseTiming();
        login.reset();
        state.ResumeTiming();
    }
    state.counters["json_kb"] = static_cast<double>(bytes) / 1000;
    state.counters["login_ms"] = Bench::Median(logins);
    for (const auto& [name, values] : floors)
        state.counters["floor_" + name] = Bench::Median(values);
    state.counters["slowest_login_ms"] = std::ranges::max(logins);
    state.counters["times_floor"] = Bench::Median(logins) / Bench::Median(floors.at("serial_ms"));
    state.counters["load"] = Bench::LoadAverage();
}
BENCHMARK(LoginToHub)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace VEXO
