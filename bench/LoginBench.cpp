#include "Core/Database/DatabaseAsset.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "bench/BigAccount.h"
#include "bench/Floor.h"

#include <QGuiApplication>
#include <QQuickWindow>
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

/// Also gives what the sandbox sent, and paints the hub.
class Login final : public Bench::BigAccountJourney {
public:
    /// Up to the hub's first frame painted, as the window paints it; gives its size in pixels.
    QSize EnterHubAndPaint() {
        EnterHub();
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (auto* view = qobject_cast<QQuickWindow*>(window); view && view->isVisible())
                return view->grabWindow().size();
        }
        throw InvalidOperationError("The game has no window to paint");
    }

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
/// libraries alone, on the replies and card ids that a login here gave, and a bare frame of the hub's size.
class Floor {
public:
    Floor(const std::vector<std::string>& replies, const std::vector<std::int64_t>& spids, QSize frame)
        : _frame(std::to_string(frame.width()) + "x" + std::to_string(frame.height())) {
        std::string lines;
        for (const auto spid : spids)
            lines += std::to_string(spid) + '\n';
        Files::Write(_inputs.Path() + "/spids", lines);
        for (std::size_t index = 0; index < replies.size(); ++index)
            Files::Write(_inputs.Path() + "/" + std::to_string(index) + ".json", replies[index]);
    }

    /// Runs it once and gives what it wrote, by name.
    std::map<std::string, double> Run() const {
        auto figures = Bench::Figures(
            Bench::RunBeside("vexo-login-floor", {Paths::Generated() + "/" + Core::Database::DatabaseAsset::FileName,
                                                  _inputs.Path(), _frame}));
        if (!figures.contains("floor_ms"))
            throw InvalidOperationError("vexo-login-floor wrote no floor_ms");
        return figures;
    }

private:
    const Tests::TemporaryFolder _inputs;
    const std::string _frame;
};

/// The login, up to the hub's first frame painted, beside its floor, alternated round by round so that both see the
/// same load: `times_floor` is the login's median over the floor's (`floor_floor_ms`, the lesser of its work on one
/// thread and on the login's), `floor_...` the medians of what the floor wrote (each part alone, `floor_serial_ms`
/// and `floor_threaded_ms`), and `slowest_login_ms` shows a round that waited for what the median hides.
void LoginToHub(benchmark::State& state) {
    std::vector<std::string> replies;
    std::vector<std::int64_t> spids;
    QSize frame;
    {
        Login first;
        frame = first.EnterHubAndPaint();
        replies = first.Replies();
        spids = first.OwnedSpids();
    }
    std::size_t bytes = 0;
    for (const auto& reply : replies)
        bytes += reply.size();
    const Floor floor(replies, spids, frame);
    std::vector<double> logins;
    std::map<std::string, std::vector<double>> floors;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& [name, value] : floor.Run())
            floors[name].push_back(value);
        auto login = std::make_unique<Login>();
        state.ResumeTiming();
        const auto start = Clock::now();
        login->EnterHubAndPaint();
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
    state.counters["times_floor"] = Bench::Median(logins) / Bench::Median(floors.at("floor_ms"));
    state.counters["load"] = Bench::LoadAverage();
}
BENCHMARK(LoginToHub)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace VEXO
