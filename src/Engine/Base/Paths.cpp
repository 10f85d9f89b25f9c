#include "Engine/Base/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>

namespace VEXO::inline Engine::Paths {

namespace {

std::string& DataDirectory() {
    static std::string directory = [] {
        if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
            return std::string(data) + "/vexo/client";
        const char* home = std::getenv("HOME");
        return std::string(home ? home : ".") + "/.local/share/vexo/client";
    }();
    return directory;
}

/// Makes the folder the first time that it is asked for, and only then: it is asked for on every use, on any thread.
/// One that is removed later is made again by what writes into it (`Files::Write`, the preferences), and one that
/// cannot be made is tried again at the next use, and shows meanwhile as the failure of whatever is written into it.
std::string Created(std::string directory) {
    static std::mutex lock;
    static std::set<std::string> made;
    const std::scoped_lock guard(lock);
    if (made.contains(directory))
        return directory;
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    if (std::filesystem::is_directory(directory, ignored))
        made.insert(directory);
    return directory;
}

} // namespace

std::string Root() {
    return VEXO_ROOT;
}

std::string Content() {
    return Root() + "/content";
}

std::string Generated() {
    return VEXO_GENERATED;
}

std::string PersistentData() {
    return Created(DataDirectory());
}

std::string TemporaryCache() {
    return Created(DataDirectory() + "/cache");
}

void SetDataDirectory(std::string directory) {
    DataDirectory() = std::move(directory);
}

} // namespace VEXO::inline Engine::Paths
