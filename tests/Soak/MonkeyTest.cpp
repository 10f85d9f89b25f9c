#include "Engine/Base/Random.h"
#include "Engine/Base/Strings.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Game/Navigation/ScreenNames.h"
#include "Server/ErrorCodes.h"
#include "tests/Support/Journey.h"

#include <fmt/format.h>

#include <deque>
#include <set>

namespace VEXO::Tests {
namespace {

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? Strings::ParseInt(value) : fallback;
}

/// Taps, drags, types and presses back at random while the server misbehaves. The game may complain, but it must not
/// throw, and afterwards the back key and a healthy server must lead home.
///
///     VEXO_MONKEY_SEED=7 VEXO_MONKEY_INPUTS=20000 build/check/vexo-tests --gtest_filter='Monkey*'
class Monkey : public Journey {
protected:
    void Act() {
        const double roll = _dice.Value();
        if (roll < 0.72)
            TapSomewhere();
        else if (roll < 0.86)
            Swipe();
        else if (roll < 0.93)
            Window.PressKey(Stage::Key::Back);
        else if (roll < 0.96)
            Window.TypeText(_dice.Pick(Texts));
        else
            Skip(TimeSpan::FromSeconds(_dice.Range(0.0, 4.0)));
        Frames(_dice.Range(1, 5));
    }

    void BreakTheNextRequest() {
        switch (_dice.Range(0, 6)) {
        case 0:
            return LocalServer.Refuse(AnyRoute, Sandbox::Refusal(Server::ErrorCodeGameServer::NOT_ENOUGH_BP), 1);
        case 1:
            return LocalServer.Drop(AnyRoute, 1);
        case 2:
            return LocalServer.Answer(AnyRoute, {.Body = "<html>Please hold</html>"}, 1);
        case 3:
            return LocalServer.Answer(AnyRoute, {.Status = 503, .Body = "{"}, 1);
        default:
            return StallForAWhile();
        }
    }

    /// Whether the game is where a player starts from.
    bool IsHome() const {
        const std::string top = Screens().GetTopScreenName();
        return top == Game::ScreenNames::GameModeSelectionScreen || top == Game::ScreenNames::LoginScreenKalvor;
    }

    void FindTheWayHome() {
        LocalServer.Heal();
        for (int attempt = 0; attempt < 200 && !IsHome(); ++attempt) {
            const std::string before = Screens().GetTopScreenName();
            Window.PressKey(Stage::Key::Back);
            Linger();
            // A notice or a result may insist on its own button.
            if (Screens().GetTopScreenName() == before && !IsHome()) {
                TapLowestButton(attempt);
                Linger();
            }
            Tidy();
        }
        if (!IsHome())
            Screenshot("Failure");
        EXPECT_TRUE(IsHome()) << "Stuck. " << Trail();
    }

    /// Fails on exceptions and on missing strings or art, excuses other complaints, and restarts a game that has quit.
    void Tidy() {
        for (const auto& [type, message] : Logs()) {
            const bool isFault = type == LogType::Exception || Strings::Contains(message, "There is no ") ||
                                 Strings::Contains(message, ".qml");
            if (isFault && _reported.insert(message).second)
                ADD_FAILURE() << message << "\n" << Trail();
        }
        TakeLogs("");

        if (const std::string top = Screens().GetTopScreenName(); _trail.empty() || _trail.back() != top) {
            Visited.insert(_trail.emplace_back(top));
            if (_trail.size() > TrailLength)
                _trail.pop_front();
        }
        if (std::exchange(SimulatedDevice.QuitRequested, false)) {
            Quit();
            Launch();
        }
    }

    bool Chance(double probability) { return _dice.Chance(probability); }

    std::set<std::string> Visited;

private:
    static constexpr std::string_view AnyRoute;
    static constexpr std::size_t TrailLength = 8;
    static inline const std::vector<std::string> Texts = {"a",       "Rovers", "김민준", "' OR 1=1 --",
                                                          "<i>$KEY", "%_\\",   "0"};

    /// Frames are long, so that transitions are both interrupted and finished.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            if (!_isStalling)
                ASSERT_TRUE(WaitFor([] { return !FrameLoop::HasPendingWork(); }));
            Skip(70_ms);
        }
        LocalServer.TickRelay();
    }

    void Linger() {
        for (int step = 0; step < 6; ++step) {
            Skip(300_ms);
            Frames(1);
        }
    }

    Vector2 AnyPoint() {
        const Vector2 size = Stage::CanvasSize();
        return {static_cast<float>(_dice.Value()) * size.X, static_cast<float>(_dice.Value()) * size.Y};
    }

    /// Mostly where there is something to read, since that is where the buttons are.
    Vector2 LikelyPoint() {
        const auto labels = Stage::LabelsIn(Node::Canvas());
        if (labels.empty() || _dice.Chance(0.3))
            return AnyPoint();
        const Bounds bounds = _dice.Pick(labels).Rect().WorldBounds();
        return bounds.Min + bounds.Size() * 0.5f;
    }

    void TapPoint(Vector2 point) {
        Window.PressPointer(point);
        Frames(1);
        Window.ReleasePointer(point);
    }

    void TapSomewhere() { TapPoint(LikelyPoint()); }

    void TapLowestButton(int attempt) {
        const auto labels = Stage::LabelsIn(Node::Canvas());
        if (labels.empty())
            return;
        const Bounds bounds =
            labels.at(labels.size() - 1 - attempt % std::min<std::size_t>(labels.size(), 4)).Rect().WorldBounds();
        TapPoint(bounds.Min + bounds.Size() * 0.5f);
    }

    void Swipe() {
        const Vector2 from = LikelyPoint();
        const Vector2 to = LikelyPoint();
        Window.PressPointer(from);
        for (const float share : {0.1f, 0.4f, 0.8f, 1.0f}) {
            Frames(1);
            Window.MovePointer(Lerp(from, to, share));
        }
        Window.ReleasePointer(to);
    }

    /// The monkey goes on meanwhile. Then the answer comes after all, or the client gives up on it.
    void StallForAWhile() {
        _isStalling = true;
        LocalServer.Stall(AnyRoute, 1);
        for (int input = 0; input < 6; ++input)
            Act();
        if (_dice.Chance(0.5))
            Skip(31_s);
        LocalServer.Heal();
        _isStalling = false;
    }

    std::string Trail() const { return fmt::format("It came by way of: {}", fmt::join(_trail, " > ")); }

    Random _dice{static_cast<std::uint64_t>(Setting("VEXO_MONKEY_SEED", 1))};
    bool _isStalling = false;
    std::deque<std::string> _trail;
    std::set<std::string> _reported;
};

TEST_F(Monkey, NothingItDoesBreaksTheGame) {
    constexpr int InputsPerOuting = 500;
    const int inputs = Setting("VEXO_MONKEY_INPUTS", InputsPerOuting);
    SignIn();
    for (int input = 1; input <= inputs; ++input) {
        if (Chance(0.015))
            BreakTheNextRequest();
        Act();
        Tidy();
        if (input % InputsPerOuting == 0 || input == inputs)
            FindTheWayHome();
    }
    fmt::print("{} inputs reached {} screens: {}\n", inputs, Visited.size(), fmt::join(Visited, " "));
}

} // namespace
} // namespace VEXO::Tests
