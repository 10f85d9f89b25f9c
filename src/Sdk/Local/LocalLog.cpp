#include "Sdk/Local/LocalLog.h"

#include "Engine/Base/DateTime.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Json/Record.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tasks/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <span>
#include <vector>

namespace VEXO::Sdk {
namespace {

constexpr std::size_t LargestLog = 64 * 1024;

/// A line and the file that it is for: a test moves the data folder between lines.
struct Line {
    std::string Path;
    std::string Text;
};

/// Keeps the disk off the main thread. The lines wait here, in the order of their calls, for the one job at a time
/// that writes them on the shared workers; a line added while that job runs goes with it.
class Writer {
public:
    /// Never destroyed: as the program ends, the workers finish the writing first.
    static Writer& Shared() {
        static auto* writer = new Writer;
        return *writer;
    }

    void Add(Line line) {
        {
            const std::scoped_lock guard(_lock);
            _waiting.push_back(std::move(line));
            if (std::exchange(_isWriting, true))
                return;
        }
        // A test clock waits for the file, as it would for any answer owed.
        WorkerPool::Shared().Run([this] { WriteWaiting(); }).Forget();
    }

    bool IsWriting() {
        const std::scoped_lock guard(_lock);
        return _isWriting;
    }

    bool TakeHasFailed() { return _hasFailed.exchange(false); }

    void Flush() {
        std::unique_lock guard(_lock);
        _done.wait(guard, [this] { return !_isWriting; });
    }

private:
    void WriteWaiting() {
        for (;;) {
            std::vector<Line> lines;
            {
                const std::scoped_lock guard(_lock);
                if (_waiting.empty()) {
                    _isWriting = false;
                    _done.notify_all();
                    return;
                }
                lines.swap(_waiting);
            }
            for (auto first = lines.begin(); first != lines.end();) {
                const auto end =
                    std::find_if(first, lines.end(), [&](const Line& line) { return line.Path != first->Path; });
                if (!Append(first->Path, {first, end}))
                    _hasFailed = true;
                first = end;
            }
        }
    }

    /// Adds the lines to the file, which is replaced in one step, so that a reader or a crash finds whole lines only.
    static bool Append(const std::string& path, std::span<const Line> lines) {
        std::string log = Files::Read(path).value_or("");
        for (const Line& line : lines) {
            if (log.size() > LargestLog)
                log.erase(0, log.find('\n', log.size() - LargestLog / 2) + 1);
            log += line.Text;
        }
        try {
            Files::Write(path, log, Files::Access::OwnerOnly);
            return true;
        } catch (const FileError&) {
            return false;
        }
    }

    std::mutex _lock;
    std::condition_variable _done;
    std::vector<Line> _waiting;
    bool _isWriting = false;
    std::atomic<bool> _hasFailed = false;
};

} // namespace

std::string LocalLog::Path() {
    return Paths::PersistentData() + "/analytics.log";
}

void LocalLog::Write(const std::string& event, Json details) {
    Writer::Shared().Add(
        {Path(), Json{{"at", DateTime::UtcNow()}, {"event", event}, {"details", std::move(details)}}.Dump() + '\n'});
}

Task<bool> LocalLog::Written() {
    co_await WaitWhile([] { return Writer::Shared().IsWriting(); });
    co_return !Writer::Shared().TakeHasFailed();
}

void LocalLog::Flush() {
    Writer::Shared().Flush();
}

} // namespace VEXO::Sdk
