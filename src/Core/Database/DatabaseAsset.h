#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace VEXO::Core::Database {

/// An unpacked database on disk. The file is deleted with this object.
class DatabaseFile {
public:
    explicit DatabaseFile(std::string path) : DatabaseFilePath(std::move(path)) {}
    DatabaseFile(const DatabaseFile&) = delete;
    ~DatabaseFile();

    const std::string DatabaseFilePath;
};

/// The static database as it is shipped: one line with the file's name, one with its CRC-32 in decimal, one with its
/// size in bytes, and then the file as a raw Deflate stream, which has no check of its own.
///
/// Everything here reads or writes megabytes, so it belongs on a worker thread. Damaged data throws `FormatError`,
/// and a file that cannot be read or written `FileError`.
class DatabaseAsset {
public:
    /// The name under which the build puts the game's asset into `Paths::Generated()`.
    static constexpr const char* FileName = "database.asset";

    /// Packs a database file.
    static DatabaseAsset CreateDatabaseAsset(const std::string& databasePath);
    static DatabaseAsset Load(const std::string& assetPath);
    void Save(const std::string& assetPath) const;

    /// Unpacks into the folder, replacing what an earlier run left there. A failure writes nothing.
    std::unique_ptr<DatabaseFile> GetDatabaseFile(const std::string& folder) const;

private:
    std::string _originalFileName;
    std::uint32_t _checksum = 0;
    std::size_t _size = 0;
    std::string _binaryData;
};

} // namespace VEXO::Core::Database
