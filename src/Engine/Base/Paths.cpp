#include "Engine/Base/Paths.h"

#include <cstdlib>
#include <filesystem>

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

/// A folder that cannot be made shows as the failure of whatever is written into it.
std::string Created(std::string directory) {
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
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
