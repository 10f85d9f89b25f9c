#pragma once

#include "Engine/Base/Event.h"

#include <exception>
#include <string>

namespace VEXO::inline Engine {

enum class LogType { Error, Warning, Log, Exception };

struct LogEntry {
    LogType Type;
    std::string Message;
};

/// The program's diagnostic output, and the one place where a failure that nobody handled ends up.
namespace Console {

/// Any thread.
void Write(LogType type, std::string message);

/// Writes an exception entry, unless the error is a cancellation. Any thread.
void ReportException(const std::exception_ptr& error);

/// Calls `function`, and reports what it throws instead of passing it on. Returns whether it ran to its end.
template <class Function>
bool Guarded(Function&& function) {
    try {
        function();
        return true;
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}

/// Raised on the main thread for every entry.
const Event<LogEntry>& MessageReceived();

/// Whether entries are also printed on the standard error stream, as they are at first.
void SetPrinting(bool isPrinting);

/// Ends the process at once.
[[noreturn]] void Crash();

} // namespace Console

} // namespace VEXO::inline Engine
