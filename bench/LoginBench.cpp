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
#include <optional>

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

    Sandbox::TestSandbox& Server() { return LocalServer; }
};

/// The login's floor, `vexo-login-floor` beside this program: its bare work in a process of its own, with Debian's
/// libraries alone, on the replies and card ids that a login here gave and the sandbox's own time to answer each of
/// its requests, and a bare frame of the hub's size.
class Floor {
public:
    explicit Floor(QSize frame) : _frame(std::to_string(frame.width()) + "x" + std::to_string(frame.height())) {}

    /// Takes the inputs from a login that has reached the hub: its requests asked again of its sandbox alone, which
    /// times its own work in each, and the account's cards. Gives the replies' size in bytes.
    std::size_t TakeFrom(Login& login) {
        std::string lines;
        for (const auto spid : login.OwnedSpids())
            lines += std::to_string(spid) + '\n';
        Files::Write(_inputs.Path() + "/spids", lines);
        const auto requests = login.Server().Requests();
        const auto replies = login.Server().AskTimed(requests);
        std::string answers;
        std::size_t bytes = 0;
        bool isAccountAnswered = false;
        for (std::size_t index = 0; index < replies.size(); ++index) {
            const auto& [reply, serverMs] = replies[index];
            std::string name = "-";
            if (reply.ContentType == "application/json") {
                // The cards come with the first answer for the account.
                const bool isAccount =
                    !isAccountAnswered && requests[index].Method == "GET" && requests[index].Path() == "/account";
                isAccountAnswered = isAccountAnswered || isAccount;
                name = isAccount ? "account.json" : std::to_string(index) + ".json";
                Files::Write(_inputs.Path() + "/" + name, reply.Body);
                bytes += reply.Body.size();
            }
            answers += std::to_string(serverMs) + " " + name + "\n";
        }
        Files::Write(_inputs.Path() + "/answers", answers);
        return bytes;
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
/// thread and on the login's, with the sandbox's answers coming as its own time for each allows), `floor_...` the
/// medians of what the floor wrote (each part alone, `floor_server_ms` the sandbox's own time in all the login's
/// requests, `floor_work_ms` the client's own work without it), and `slowest_login_ms` shows a round that waited for
/// what the median hides.
void LoginToHub(benchmark::State& state) {
    std::optional<Floor> floor;
    std::size_t bytes = 0;
    {
        Login first;
        floor.emplace(first.EnterHubAndPaint());
        bytes = floor->TakeFrom(first);
    }
    std::vector<double> logins;
    std::map<std::string, std::vector<double>> floors;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& [name, value] : floor->Run())
            floors[name].push_back(value);
        auto login = std::make_unique<Login>();
        state.ResumeTiming();
        const auto start = Clock::now();
        login->EnterHubAndPaint();

        logins.push_back(MillisecondsSince(start));
        state.PauseTiming();
        // The next round's floor answers as this login's sandbox did.
        bytes = floor->TakeFrom(*login);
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
