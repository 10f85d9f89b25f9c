#pragma once

#include "Engine/Base/Console.h"
#include "Engine/Base/Time.h"
#include "Engine/Tasks/Task.h"

#include <string>
#include <vector>

namespace VEXO::Tests {

/// A new folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

/// While one exists, writing more than a few bytes to any file fails as on a full disk.
class FullDisk {
public:
    FullDisk();

private:
    Subscription _restore;
};

/// The frame loop on a test clock, with a fixed random seed and a data folder of its own.
///
/// The clock moves 1/60 s per frame, but stands still while a worker or a server owes an answer. An error or
/// exception entry that the test has not taken with `TakeLogs` fails it. At its end it frees whatever still waits
/// and empties the service locator.
class TestEngine {
public:
    static constexpr TimeSpan FrameLength = TimeSpan::FromTicks(166'667);

    TestEngine();
    ~TestEngine();

    /// Runs frames, each after the pending work has come back.
    void Step(int frames = 1);
    /// Runs frames for that long.
    void Advance(TimeSpan span);
    /// Moves the clock at once, pending work or not, and runs one frame: for long waits and for time-outs.
    void Skip(TimeSpan span);
    /// Runs frames until the condition holds. Returns false when `limit` of test time passes first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, TimeSpan limit = 20_s);
    /// As `RunUntil`, while `stalled` calls are held back on purpose: each frame waits for the rest of the pending
    /// work, however long a busy machine takes with it. Without a condition it runs for all of `span`.
    bool RunWhileStalled(int stalled, TimeSpan span, const std::function<bool()>& condition = {});
    /// As `RunUntil`, with the clock stopped: for what a socket is about to deliver.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& condition);

    /// Runs frames until the task has completed, and returns its result or throws its failure.
    template <class T>
    T Await(Task<T> task, TimeSpan limit = 20_s) {
        if (!RunUntil([&] { return task.IsCompleted(); }, limit))
            throw InvalidOperationError("The awaited task did not complete.");
        return task.GetResult();
    }

    /// Removes the log entries that contain `text` and returns how many there were.
    int TakeLogs(std::string_view text);
    const std::vector<LogEntry>& Logs() const { return _logs; }

    Time::TestClock& Clock() { return _clock; }
    const std::string& DataFolder() const { return _dataFolder.Path(); }

private:
    Time::TestClock _clock;
    TemporaryFolder _dataFolder;
    std::vector<LogEntry> _logs;
    Subscription _logSubscription;
};

} // namespace VEXO::Tests
