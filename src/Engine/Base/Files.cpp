#include "Engine/Base/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace VEXO::inline Engine {

namespace fs = std::filesystem;

FileError::FileError(const std::string& path, int errorNumber)
    : runtime_error(path + ": " + std::generic_category().message(errorNumber)),
      IsDiskFull(errorNumber == ENOSPC || errorNumber == EDQUOT || errorNumber == EFBIG) {}

namespace {

/// Ends the name of a replacement's file until it is committed.
constexpr std::string_view PartialSuffix = ".partial";

/// The descriptor, or -1 with `errno` set.
int OpenForWriting(const std::string& path, Files::Access access, int mode) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | mode | O_CLOEXEC,
                  access == Files::Access::OwnerOnly ? 0600 : 0666);
}

/// Returns the error number, or 0.
int WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        if (const auto written = ::write(file, bytes.data(), bytes.size()); written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

/// A folder's time of change in ns since the epoch, or -1 when it is missing.
std::int64_t ChangedAt(const std::string& folder) {
    struct stat status{};
    if (::stat(folder.c_str(), &status) != 0)
        return -1;
    return std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec;
}

/// The files found below some folders, and each folder walked with its time of change.
struct Survey {
    std::vector<std::pair<std::string, std::int64_t>> Folders;
    std::vector<std::string> Paths;

    /// Takes a folder's time before reading it, so that a change made meanwhile shows the next time.
    void Walk(const std::string& folder, std::string_view suffix) {
        Folders.emplace_back(folder, ChangedAt(folder));
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(folder, ignored)) {
            if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
                Walk(entry.path(), suffix);
            else if (entry.path().native().ends_with(suffix) && entry.is_regular_file(ignored))
                Paths.push_back(entry.path());
        }
    }

    bool IsCurrent(const std::vector<std::string>& roots) const {
        using Folder = std::pair<std::string, std::int64_t>;
        const auto isWalked = [&](const std::string& root) {
            return std::ranges::find(Folders, root, &Folder::first) != Folders.end();
        };
        const auto isUnchanged = [](const Folder& folder) { return ChangedAt(folder.first) == folder.second; };
        return std::ranges::all_of(roots, isWalked) && std::ranges::all_of(Folders, isUnchanged);
    }

    /// File systems stamp times from a clock that ticks every few ms, so a folder changed so recently may change
    /// again without a new time.
    bool IsSettled() const {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const std::int64_t settled = (std::int64_t{now.tv_sec} - 1) * 1'000'000'000 + now.tv_nsec;
        return std::ranges::all_of(Folders, [&](const auto& folder) { return folder.second < settled; });
    }

    /// "F <time> <folder>" lines, then "P <path>" lines.
    std::string Write() const {
        std::string text;
        for (const auto& [folder, time] : Folders)
            text += "F " + std::to_string(time) + " " + folder + "\n";
        for (const std::string& path : Paths)
            text += "P " + path + "\n";
        return text;
    }

    /// Empty when the text is damaged.
    static Survey Read(const std::string& text) {
        Survey survey;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t space = line.find(' ', 2);
            std::int64_t time = 0;
            if (line.starts_with("P "))
                survey.Paths.push_back(line.substr(2));
            else if (line.starts_with("F ") && space != std::string::npos &&
                     std::from_chars(line.data() + 2, line.data() + space, time).ec == std::errc())
                survey.Folders.emplace_back(line.substr(space + 1), time);
            else
                return {};
        }
        return survey;
    }
};

/// The folders that `KeepInMemory` has taken: every file that it found below each, and the mapping of each that it
/// could map. `Find` and `Read` answer from them without asking the disk, which on a busy machine can make the main
/// thread wait for a folder's listing or a file's name as long as for its bytes. A write or removal below one gives it
/// back to the disk.
class KeptFolders {
public:
    struct Mapping {
        const char* Bytes = nullptr;
        std::size_t Size = 0;
    };

    void Add(std::string folder, std::vector<std::string> paths, std::map<std::string, Mapping> mappings) {
        const std::scoped_lock lock(_mutex);
        _folders.insert_or_assign(std::move(folder), Folder{std::move(paths), std::move(mappings)});
    }

    /// Empty when no kept folder holds `folder`.
    std::optional<std::vector<std::string>> Find(const std::string& folder, std::string_view suffix) const {
        const std::scoped_lock lock(_mutex);
        const Folder* kept = Holding(folder);
        if (!kept)
            return std::nullopt;
        const std::string prefix = folder + '/';
        std::vector<std::string> paths;
        for (const std::string& path : kept->Paths) {
            if (path.starts_with(prefix) && path.ends_with(suffix))
                paths.push_back(path);
        }
        return paths;
    }

    /// Whether a kept folder answers for `path`: with its bytes, or with none where it found no such file.
    bool Read(const std::string& path, std::optional<std::string>& bytes) const {
        const std::scoped_lock lock(_mutex);
        const Folder* kept = Holding(path);
        if (!kept)
            return false;
        if (const auto mapped = kept->Mappings.find(path); mapped != kept->Mappings.end()) {
            const Mapping& mapping = mapped->second;
            bytes = mapping.Size == 0 ? std::string() : std::string(mapping.Bytes, mapping.Size);
            return true;
        }
        // One that it found but could not map is read as any other.
        bytes.reset();
        return !std::ranges::binary_search(kept->Paths, path);
    }

    /// The folders that hold `path`, or that it holds, go back to the disk; their pages stay locked.
    void Forget(const std::string& path) {
        const std::scoped_lock lock(_mutex);
        std::erase_if(_folders, [&](const auto& entry) {
            const std::string& folder = entry.first;
            return IsBelow(path, folder) || IsBelow(folder, path);
        });
    }

private:
    struct Folder {
        std::vector<std::string> Paths;
        std::map<std::string, Mapping> Mappings;
    };

    static bool IsBelow(const std::string& path, const std::string& folder) {
        return path == folder ||
               (path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/');
    }

    const Folder* Holding(const std::string& path) const {
        for (const auto& [folder, kept] : _folders) {
            if (IsBelow(path, folder))
                return &kept;
        }
        return nullptr;
    }

    mutable std::mutex _mutex;
    std::map<std::string, Folder> _folders;
};

KeptFolders& Kept() {
    static KeptFolders kept;
    return kept;
}

} // namespace

std::optional<std::string> Files::Read(const std::string& path) {
    if (std::optional<std::string> kept; Kept().Read(path, kept))
        return kept;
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
    Replacement file(path, access);
    file.Append(bytes);
    file.Commit();
}

Files::Replacement::Replacement(std::string path, Access access) : _path(std::move(path)) {
    static std::atomic<unsigned> counter = 0;
    std::error_code error;
    if (const fs::path folder = fs::path(_path).parent_path(); !folder.empty())
        fs::create_directories(folder, error);
    if (error)
        throw FileError(_path, error.value());
    _partial = _path + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + std::string(PartialSuffix);
    _descriptor = OpenForWriting(_partial, access, O_TRUNC);
    if (_descriptor < 0)
        Fail(errno);
}

Files::Replacement::~Replacement() {
    if (_descriptor >= 0)
        ::close(_descriptor);
    if (!_partial.empty())
        Remove(_partial);
}

void Files::Replacement::Append(std::string_view bytes) {
    if (const int errorNumber = WriteAll(_descriptor, bytes); errorNumber != 0)
        Fail(errorNumber);
}

void Files::Replacement::Commit() {
    Kept().Forget(_path);
    const int closed = ::close(std::exchange(_descriptor, -1));
    if (closed != 0 || std::rename(_partial.c_str(), _path.c_str()) != 0)
        Fail(errno);
    _partial.clear();
}

void Files::Replacement::Fail(int errorNumber) {
    if (_descriptor >= 0)
        ::close(std::exchange(_descriptor, -1));
    Remove(std::exchange(_partial, {}));
    throw FileError(_path, errorNumber);
}

void Files::RemoveLeftovers(const std::string& folder) {
    for (const std::string& path : Find(folder, PartialSuffix))
        Remove(path);
}

void Files::Append(const std::string& path, std::string_view bytes, Access access) {
    Kept().Forget(path);
    const int file = OpenForWriting(path, access, O_APPEND);
    if (file < 0)
        throw FileError(path, errno);
    int errorNumber = WriteAll(file, bytes);
    if (::close(file) != 0 && errorNumber == 0)
        errorNumber = errno;
    if (errorNumber != 0)
        throw FileError(path, errorNumber);
}

bool Files::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

void Files::Remove(const std::string& path) {
    Kept().Forget(path);
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::vector<std::string> Files::Find(const std::string& folder, std::string_view suffix) {
    if (auto kept = Kept().Find(folder, suffix))
        return std::move(*kept);
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
        if (entry.path().native().ends_with(suffix) && entry.is_regular_file(ignored))
            paths.push_back(entry.path());
    }
    std::ranges::sort(paths);
    return paths;
}

std::vector<std::string> Files::FindKept(const std::vector<std::string>& folders, std::string_view suffix,
                                         const std::string& list) {
    if (const auto text = Read(list)) {
        if (Survey kept = Survey::Read(*text); kept.IsCurrent(folders))
            return std::move(kept.Paths);
    }
    Survey survey;
    for (const std::string& folder : folders)
        survey.Walk(folder, suffix);
    std::ranges::sort(survey.Paths);
    if (survey.IsSettled()) {
        try {
            Write(list, survey.Write());
        } catch (const FileError&) {
            // Where the list cannot be kept, the folders are walked every time.
        }
    }
    return std::move(survey.Paths);
}

void Files::KeepInMemory(const std::vector<std::string>& folders) {
    struct Taken {
        std::string Folder;
        std::vector<std::string> Paths;
        std::map<std::string, KeptFolders::Mapping> Mappings;
    };
    std::vector<Taken> taken;
    for (const std::string& folder : folders) {
        Taken& each = taken.emplace_back(Taken{folder, Find(folder), {}});
        for (const std::string& path : each.Paths) {
            // Closed at once, as a descriptor kept for each file would grow the process's table of open files.
            const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (file < 0)
                continue;
            struct stat info{};
            void* bytes = MAP_FAILED;
            const bool isKnown = ::fstat(file, &info) == 0;
            if (isKnown && info.st_size > 0)
                bytes = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_SHARED, file, 0);
            ::close(file);
            if (isKnown && info.st_size == 0)
                each.Mappings.emplace(path, KeptFolders::Mapping{});
            if (bytes == MAP_FAILED)
                continue;
            const auto size = static_cast<std::size_t>(info.st_size);
            ::madvise(bytes, size, MADV_WILLNEED);
            each.Mappings.emplace(path, KeptFolders::Mapping{static_cast<const char*>(bytes), size});
        }
    }
    // Answered from memory only once locked, so that no answer waits for a page to come from the disk.
    for (const Taken& each : taken) {
        for (const auto& [path, mapping] : each.Mappings)
            ::mlock(mapping.Bytes, mapping.Size);
    }
    for (Taken& each : taken)
        Kept().Add(std::move(each.Folder), std::move(each.Paths), std::move(each.Mappings));
}

std::optional<Files::ExclusiveLock> Files::ExclusiveLock::TryTake(const std::string& path) {
    std::error_code error;
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty())
        fs::create_directories(folder, error);
    if (error)
        throw FileError(path, error.value());
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw FileError(path, errno);
    // A lock of the open file, not of the process: a second open file in this same process is refused too.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int errorNumber = errno;
        ::close(descriptor);
        if (errorNumber == EWOULDBLOCK)
            return std::nullopt;
        throw FileError(path, errorNumber);
    }
    return ExclusiveLock(descriptor);
}

Files::ExclusiveLock::ExclusiveLock(ExclusiveLock&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)) {}

Files::ExclusiveLock::~ExclusiveLock() {
    if (_descriptor >= 0)
        ::close(_descriptor);
}

} // namespace VEXO::inline Engine
