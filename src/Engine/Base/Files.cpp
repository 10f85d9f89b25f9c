#include "Engine/Base/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace VEXO::inline Engine {

namespace fs = std::filesystem;

FileError::FileError(const std::string& path, int errorNumber)
    : runtime_error(path + ": " + std::generic_category().message(errorNumber)),
      IsDiskFull(errorNumber == ENOSPC || errorNumber == EDQUOT || errorNumber == EFBIG) {}

namespace {

/// Returns the error number, or 0.
int WriteNew(const std::string& path, std::string_view bytes, Files::Access access) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                            access == Files::Access::OwnerOnly ? 0600 : 0666);
    if (file < 0)
        return errno;
    int error = 0;
    while (!bytes.empty() && error == 0) {
        if (const auto written = ::write(file, bytes.data(), bytes.size()); written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            error = errno;
    }
    return ::close(file) != 0 && error == 0 ? errno : error;
}

} // namespace

std::optional<std::string> Files::Read(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

void Files::Write(const std::string& path, std::string_view bytes, Access access) {
    static std::atomic<unsigned> counter = 0;
    std::error_code error;
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty())
        fs::create_directories(folder, error);
    if (error)
        throw FileError(path, error.value());

    const std::string partial = path + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".partial";
    int errorNumber = WriteNew(partial, bytes, access);
    if (errorNumber == 0 && std::rename(partial.c_str(), path.c_str()) != 0)
        errorNumber = errno;
    if (errorNumber != 0) {
        Remove(partial);
        throw FileError(path, errorNumber);
    }
}

bool Files::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

void Files::Remove(const std::string& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::vector<std::string> Files::Find(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
        if (entry.path().native().ends_with(suffix) && entry.is_regular_file(ignored))
            paths.push_back(entry.path());
    }
    std::ranges::sort(paths);
    return paths;
}

} // namespace VEXO::inline Engine
