/*
 * Sends an entry to the crash note, the error stream and the listeners, in that order. The first
 * two happen on the calling thread; listeners run on the main thread, reached through
 * `FrameLoop::Post` from elsewhere.
 */
#include "Engine/Base/Console.h"

#include "Engine/Base/CrashNote.h"
#include "Engine/Base/Errors.h"
#include "Engine/Tasks/FrameLoop.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace VEXO::inline Engine::Console {

namespace {

// Atomic because `Write` reads it on whatever thread logs.
std::atomic<bool> printsEntries = true;

const char* LabelOf(LogType type) {
    switch (type) {
    case LogType::Error:
        return "error: ";
    case LogType::Warning:
        return "warning: ";
    case LogType::Exception:
        return "exception: ";
    case LogType::Log:
        break;
    }
    return "";
}

void Print(const LogEntry& entry) {
    std::fprintf(stderr, "%s%s\n", LabelOf(entry.Type), entry.Message.c_str());
}

/// What a listener logs or throws is printed but not announced, or a failing listener would recurse for ever.
void Announce(const LogEntry& entry) {
    static bool isAnnouncing = false;
    // A nested call finds the flag already set and returns. A plain bool is enough, since `Write`
    // lets this run on the main thread alone.
    if (std::exchange(isAnnouncing, true))
        return;
    try {
        MessageReceived().Invoke(entry);
    } catch (...) {
        Print({LogType::Exception, MessageOf(std::current_exception())});
    }
    isAnnouncing = false;
}

} // namespace

void Write(LogType type, std::string message) {
    LogEntry entry{type, std::move(message)};
    // Comes before the printing check, so the crash note has the line even while printing is off.
    CrashNote::Remember(std::string(LabelOf(type)) + entry.Message);
    if (printsEntries)
        Print(entry);
    if (FrameLoop::IsMainThread())
        Announce(entry);
    else
        FrameLoop::Post([entry = std::move(entry)] { Announce(entry); });
}

void ReportException(const std::exception_ptr& error) {
    if (!IsCancellation(error))
        Write(LogType::Exception, MessageOf(error));
}

const Event<LogEntry>& MessageReceived() {
    static const Event<LogEntry> received;
    return received;
}

void SetPrinting(bool isPrinting) {
    printsEntries = isPrinting;
}

void Crash() {
    std::abort();
}

} // namespace VEXO::inline Engine::Console
