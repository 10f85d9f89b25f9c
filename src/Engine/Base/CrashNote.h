#pragma once

#include <string>

/// A file that is written only if the process crashes. A dying process can do next to nothing, so its text is made
/// beforehand. Main thread only.
namespace VEXO::inline Engine::CrashNote {

/// Replaces the earlier note.
void Prepare(std::string path, std::string text);
void Withdraw();

} // namespace VEXO::inline Engine::CrashNote
