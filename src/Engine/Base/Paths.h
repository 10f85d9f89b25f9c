#pragma once

#include <string>

/// Where the program's files are. No path ends in a slash.
namespace VEXO::inline Engine::Paths {

/// The project's folder: layouts are read from `src/` and `content/` below it.
std::string Root();
/// `content/`: configuration, theme, strings, art and sounds.
std::string Content();
/// What the build made: the packed database and the world's name tables.
std::string Generated();

/// Saved state: preferences, the remembered sign-in, logs. The folder is made the first time that it is asked for;
/// whatever writes into it with `Files` makes it again should it have gone since.
std::string PersistentData();
/// Files that can be made again: the unpacked database and the download caches. Created likewise.
std::string TemporaryCache();
/// Moves both of the above. Call it before anything is saved or read.
void SetDataDirectory(std::string directory);

} // namespace VEXO::inline Engine::Paths
