#pragma once

#include <string>
#include <string_view>

/// A file that is written only if the process crashes. A dying process can do next to nothing, so most of its text is
/// made beforehand; the handler adds the signal, the stack of the thread that crashed and the last lines of the log,
/// and writes the same on the standard error stream.
namespace VEXO::inline Engine::CrashNote {

/// Replaces the earlier note. `labels` is the text of a JSON object, to which the handler adds "signal", "thread",
/// "stack" and "log". Main thread only.
void Prepare(std::string path, std::string labels);
void Withdraw();

/// Keeps a line of the log for the note; the last few dozen are kept. Any thread.
void Remember(std::string_view line);

/// The calling thread's stack below the caller's frame, symbolised, a line for each frame: for a diagnostic that the
/// test builds write where a failure's message alone cannot say who caused it. Slow; any thread.
std::string StackHere();

} // namespace VEXO::inline Engine::CrashNote
