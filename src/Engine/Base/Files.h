#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace VEXO::inline Engine {

struct FileError : std::runtime_error {
    FileError(const std::string& path, int errorNumber);

    bool IsDiskFull;
};

/// Whole files as bytes. Any thread.
namespace Files {

enum class Access { Default, OwnerOnly };

/// Empty when the file is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);

/// Replaces the file in one step, making its folders: a reader, or a crash, finds the old content or the new.
/// Throws `FileError`.
void Write(const std::string& path, std::string_view bytes, Access access = Access::Default);

/// A file written in parts, which replaces the one at `path` in one step as `Write` does once it is committed; dropped
/// before that, it leaves nothing behind. Throws `FileError`.
class Replacement {
public:
    explicit Replacement(std::string path, Access access = Access::Default);
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement();

    void Append(std::string_view bytes);
    void Commit();

private:
    [[noreturn]] void Fail(int errorNumber);

    const std::string _path;
    std::string _partial;
    int _descriptor = -1;
};

/// Removes what replacements that a crash cut short left below the folder, at any depth. Call it only while nothing
/// replaces a file there.
void RemoveLeftovers(const std::string& folder);

/// Adds to the end of the file, making it but not its folders. A crash may leave only the start of the bytes there.
/// Throws `FileError`.
void Append(const std::string& path, std::string_view bytes, Access access = Access::Default);

bool Exists(const std::string& path);
/// Removes a file or a folder with all that it holds, if it is there.
void Remove(const std::string& path);

/// The paths of the files below a folder, at any depth, whose names end in `suffix`; sorted.
std::vector<std::string> Find(const std::string& folder, std::string_view suffix = {});
/// The same below several folders, kept in the file `list` with the time of change of every folder walked. A file
/// added, removed or renamed changes its folder's time, so the list is read again while none has changed.
std::vector<std::string> FindKept(const std::vector<std::string>& folders, std::string_view suffix,
                                  const std::string& list);

/// Maps every file below the folders, at any depth, and keeps its pages in memory for the rest of the process, so
/// that no later read of one waits for the disk, even once the kernel has taken back the page cache for others. All are
/// asked of the disk at once before any is locked, which would read them one at a time; where the process may lock no
/// more, they are only read ahead. From then on `Find` below the folders and `Read` of their files answer from memory,
/// asking the disk neither for a folder's listing nor for a file's name, until something below one is written or
/// removed through these functions. Waits for the disk: call it on a worker, and only for folders of a few megabytes.
void KeepInMemory(const std::vector<std::string>& folders);

/// Held by one process at a time, until it is destroyed or the process ends, however it ends.
class ExclusiveLock {
public:
    /// Empty when another holder has the lock file at `path`; the file and its folders are made. Throws `FileError`.
    static std::optional<ExclusiveLock> TryTake(const std::string& path);

    ExclusiveLock(ExclusiveLock&& other) noexcept;
    ExclusiveLock& operator=(ExclusiveLock&&) = delete;
    ~ExclusiveLock();

private:
    explicit ExclusiveLock(int descriptor) : _descriptor(descriptor) {}
    int _descriptor;
};

} // namespace Files

} // namespace VEXO::inline Engine
