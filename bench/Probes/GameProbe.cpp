// vexo-probe MODE: the game as a process, in a window, on the real clock, for what the benchmarks cannot see.
//
//   first-frame      writes the time of the game's first frame ("first_frame_us N", as vexo-bare-window) and ends
//   hub SECONDS      signs in to the fantasy team's main screen, waits there, and writes the share of one core that
//                    the client used over SECONDS ("idle_percent N"), and its peak memory ("peak_kb N")
//   match SECONDS    boots into a live match, watches it for SECONDS and writes the client's peak memory
//
// For hub and match the process forks first: the parent hosts a sandbox with an account that owns 1,000 cards
// besides its squads, and the child is the client alone, so its figures leave the server out.

#include "App/Application.h"
#include "Core/UI/LoadingOverlayService.h"
#include "Core/UI/ScreenManager.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/Platform.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Game/Navigation/ScreenNames.h"
#include "bench/BigAccount.h"
#include "bench/Probes/Measures.h"
#include "tests/Support/ShortMatches.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace VEXO;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto Usage = "Usage: vexo-probe first-frame | hub SECONDS | match SECONDS\n";
/// Long enough for any boot on a loaded machine.
constexpr std::chrono::seconds Patience{120};
/// After the hub has opened, for its pictures and first refreshes to settle.
constexpr std::chrono::seconds Settling{5};

double CpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

[[noreturn]] void Finish(int status, const std::string& report) {
    std::fputs(report.c_str(), status == 0 ? stdout : stderr);
    std::fflush(nullptr);
    ::_exit(status);
}

bool IsOnTop(const std::string& name) {
    if (!Core::ServiceLocator::IsRegistered<Core::UI::IScreenManager>())
        return false;
    auto& screens = static_cast<Core::UI::ScreenManager&>(Core::ServiceLocator::Get<Core::UI::IScreenManager>());
    return screens.GetTopScreenName() == name && screens.IsIdle() &&
           !Core::ServiceLocator::Get<Core::UI::LoadingOverlayService>().IsOverlayActive().Value();
}

std::string TopScreen() {
    return Core::ServiceLocator::IsRegistered<Core::UI::IScreenManager>()
               ? Core::ServiceLocator::Get<Core::UI::IScreenManager>().GetTopScreenName()
               : "the splash";
}

/// Works the client from its frames as a user would: waits for a screen, taps a button, and measures.
class Driver {
public:
    Driver(Stage& stage, std::string mode, int seconds) : _stage(stage), _mode(std::move(mode)), _seconds(seconds) {}

    void Tick() {
        const auto now = Clock::now();
        if (now - _start > Patience + std::chrono::seconds(_seconds))
            Finish(1, "vexo-probe: gave up on " + TopScreen() + "\n");
        if (_mode == "hub")
            TickOnHub(now);
        else
            TickInMatch(now);
    }

private:
    void TickOnHub(Clock::time_point now) {
        if (!_arrival) {
            if (IsOnTop(Game::ScreenNames::FantasyTeamMainScreen))
                _arrival = now;
            else if (IsOnTop(Game::ScreenNames::GameModeSelectionScreen))
                Tap("fantasyTeamButton");
            return;
        }
        if (!_measuredSince && now - *_arrival > Settling) {
            _measuredSince = now;
            _cpuAtStart = CpuSeconds();
        }
        if (_measuredSince && now - *_measuredSince >= std::chrono::seconds(_seconds)) {
            const double wall = std::chrono::duration<double>(now - *_measuredSince).count();
            Finish(0, fmt::format("idle_percent {:.2f}\npeak_kb {}\n", 100 * (CpuSeconds() - _cpuAtStart) / wall,
                                  Bench::PeakKilobytes()));
        }
    }

    void TickInMatch(Clock::time_point now) {
        if (!_arrival && IsOnTop(Game::ScreenNames::RankedManagerHudScreen))
            _arrival = now;
        if (_arrival && now - *_arrival >= std::chrono::seconds(_seconds))
            Finish(0, fmt::format("peak_kb {}\n", Bench::PeakKilobytes()));
    }

    /// Presses in one frame and lets go in the next, on the first active node of the name.
    void Tap(const std::string& name) {
        if (_pressed) {
            _stage.ReleasePointer(*_pressed);
            _pressed.reset();
            return;
        }
        for (const Node& node : Node::Canvas().FindAll(name)) {
            if (node.IsActive()) {
                _pressed = node.Rect().WorldBounds().Center();
                _stage.PressPointer(*_pressed);
                return;
            }
        }
    }

    Stage& _stage;
    const std::string _mode;
    const int _seconds;
    const Clock::time_point _start = Clock::now();
    std::optional<Clock::time_point> _arrival;
    std::optional<Clock::time_point> _measuredSince;
    double _cpuAtStart = 0;
    std::optional<Vector2> _pressed;
};

/// The game as `vexo` runs it.
void RunClient(const std::string& server, const std::string& mode, int seconds) {
    const auto config = Game::GameConfig::Load();
    config->DefaultServer = server;
    const Platform platform(Platform::Display::Window);
    Stage stage;
    const App::Application application(config);

    std::optional<Driver> driver;
    Subscription ticking;
    if (mode == "first-frame") {
        auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::topLevelWindows().at(0));
        QObject::connect(window, &QQuickWindow::frameSwapped, [] {
            Bench::ReportFirstFrame();
            Finish(0, "");
        });
    } else {
        driver.emplace(stage, mode, seconds);
        ticking = FrameLoop::OnPhase(FramePhase::LateUpdate, [&] { driver->Tick(); });
    }
    stage.Run();
}

/// Serves the client until it ends, and returns its exit status.
int HostSandbox(pid_t client, int toClient, const std::string& mode) {
    const Platform platform(Platform::Display::None);
    Sandbox::TestSandbox sandbox;
    const Sandbox::TestUser user = Bench::SeedBigAccount(sandbox);
    Tests::ShortMatches matches(sandbox, 3_min);
    if (mode == "match")
        matches.Start(user);
    const std::string url = sandbox.Url() + "\n";
    if (::write(toClient, url.data(), url.size()) != static_cast<ssize_t>(url.size()))
        throw InvalidOperationError("The client is gone.");

    int status = 0;
    while (::waitpid(client, &status, WNOHANG) == 0) {
        Platform::PumpEvents(10_ms);
        FrameLoop::RunFrame();
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool isFirstFrame = arguments.size() == 1 && arguments[0] == "first-frame";
    if (!isFirstFrame && (arguments.size() != 2 || (arguments[0] != "hub" && arguments[0] != "match"))) {
        std::fputs(Usage, stderr);
        return 2;
    }
    try {
        // Nothing listens there: the first frame comes before any request.
        if (isFirstFrame)
            RunClient("http://127.0.0.1:9", arguments[0], 0);

        const Tests::TemporaryFolder folder;
        Paths::SetDataDirectory(folder.Path());
        int channel[2];
        if (::pipe(channel) != 0)
            throw InvalidOperationError("No pipe to the client.");
        const pid_t client = ::fork();
        if (client == 0) {
            ::close(channel[1]);
            std::string server;
            for (char letter = 0; ::read(channel[0], &letter, 1) == 1 && letter != '\n';)
                server += letter;
            RunClient(server, arguments[0], std::stoi(arguments[1]));
            // The folder is the parent's to remove.
            ::_exit(1);
        }
        ::close(channel[0]);
        return HostSandbox(client, channel[1], arguments[0]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vexo-probe: %s\n", error.what());
        return 1;
    }
}
