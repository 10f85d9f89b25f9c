#include "tests/Support/TestEngine.h"

#include "Core/ServiceLocator.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/Platform.h"
#include "Engine/Base/Random.h"
#include "Engine/Device/Preferences.h"
#include "Engine/Tasks/FrameLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace VEXO::Tests {

namespace {

/// Generous, because a loaded machine must not fail a test; only a broken one waits this long.
constexpr std::chrono::seconds LongestRealWait{90};

/// The test clock starts at the real one's reading, and the sandbox's days, weeks and seasons turn at midnight UTC (a
/// season's last hour is its settlement). So that a test's outcome does not hang on the hour at which it runs, a start
/// within three hours of a midnight is moved four hours away from it, on the same side.
void StartAwayFromMidnight(Time::TestClock& clock) {
    const TimeSpan now = Time::UnixNow();
    const TimeSpan sinceMidnight = TimeSpan::FromTicks(now.Ticks() % TimeSpan::TicksPerDay);
    if (sinceMidnight >= TimeSpan::FromHours(21))
        clock.SetUnixNow(now - TimeSpan::FromHours(4));
    else if (sinceMidnight < TimeSpan::FromHours(3))
        clock.SetUnixNow(now + TimeSpan::FromHours(4));
}

} // namespace

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "vexo-XXXXXX") {
    if (!::mkdtemp(_path.data()))
        throw FileError(_path, errno);
}

TemporaryFolder::~TemporaryFolder() {
    Files::Remove(_path);
}

FullDisk::FullDisk() {
    rlimit original{};
    ::getrlimit(RLIMIT_FSIZE, &original);
    const rlimit cramped{1000, original.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &cramped);
    _restore = Subscription([original, handler = std::signal(SIGXFSZ, SIG_IGN)] {
        ::setrlimit(RLIMIT_FSIZE, &original);
        std::signal(SIGXFSZ, handler);
    });
}

TestEngine::TestEngine()
    : _logSubscription(
          Console::MessageReceived().Subscribe([this](const LogEntry& entry) { _logs.push_back(entry); })) {
    Console::SetPrinting(std::getenv("VEXO_TEST_LOG") != nullptr);
    Paths::SetDataDirectory(_dataFolder.Path());
    Random::Shared() = Random(1);
    StartAwayFromMidnight(_clock);
}

TestEngine::~TestEngine() {
    // The data folder goes with the test.
    Preferences::Flush();
    FrameLoop::Shutdown();
    Core::ServiceLocator::ResetServices();
    Platform::PumpEvents();
    FrameLoop::Shutdown();
    Console::SetPrinting(true);

    for (const auto& [type, message] : _logs) {
        if (type == LogType::Error || type == LogType::Exception)
            ADD_FAILURE() << "Unexpected log entry: " << message;
    }
    for (const auto& [type, message] : _logs) {
        if (type == LogType::Warning && testing::Test::HasFailure())
            std::fprintf(stderr, "warning: %s\n", message.c_str());
    }
}

void TestEngine::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (!WaitFor([] { return !FrameLoop::HasPendingWork(); }))
            throw InvalidOperationError("A worker or a server did not answer. To pass a stalled call, use Skip.");
        Skip(FrameLength);
    }
}

void TestEngine::Advance(TimeSpan span) {
    const TimeSpan end = Time::RealtimeSinceStartup() + span;
    while (Time::RealtimeSinceStartup() < end)
        Step();
}

void TestEngine::Skip(TimeSpan span) {
    _clock.Advance(span);
    Platform::PumpEvents();
    FrameLoop::RunFrame();
}

bool TestEngine::RunUntil(const std::function<bool()>& condition, TimeSpan limit) {
    const TimeSpan end = Time::RealtimeSinceStartup() + limit;
    while (WaitFor([&] { return !FrameLoop::HasPendingWork() || condition(); })) {
        if (condition())
            return true;
        if (Time::RealtimeSinceStartup() >= end)
            break;
        Skip(FrameLength);
    }
    return false;
}

bool TestEngine::RunWhileStalled(int stalled, TimeSpan span, const std::function<bool()>& condition) {
    const auto holds = [&] { return condition && condition(); };
    const TimeSpan end = Time::RealtimeSinceStartup() + span;
    while (WaitFor([&] { return FrameLoop::PendingWorkCount() <= stalled || holds(); })) {
        if (holds())
            return true;
        if (Time::RealtimeSinceStartup() >= end)
            break;
        Skip(FrameLength);
    }
    return holds();
}

bool TestEngine::WaitFor(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + LongestRealWait;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        Platform::PumpEvents(5_ms);
        FrameLoop::RunFrame();
    }
    return true;
}

int TestEngine::TakeLogs(std::string_view text) {
    return static_cast<int>(
        std::erase_if(_logs, [&](const LogEntry& entry) { return entry.Message.find(text) != std::string::npos; }));
}

} // namespace VEXO::Tests
