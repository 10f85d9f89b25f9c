#include "Core/Database/DatabaseAsset.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/ScopeExit.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <sstream>

#define ZLIB_CONST
#include <zlib.h>

namespace VEXO::Core::Database {

namespace {

/// A negative window size tells zlib to use no header and no trailer.
constexpr int RawDeflate = -MAX_WBITS;
constexpr int DefaultMemoryLevel = 8;
constexpr std::size_t ChunkSize = 1 << 18;
/// Deflate makes at most 1,032 bytes out of one.
constexpr std::size_t MostInflation = 1032;

std::string ReadFile(const std::string& path) {
    std::optional<std::string> bytes = Files::Read(path);
    if (!bytes)
        throw FileError(path, ENOENT);
    return std::move(*bytes);
}

std::uint32_t Checksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

/// Runs all of the input through a stream that is ready to deflate.
std::string Pump(z_stream& stream, const std::string& input, int (*advance)(z_stream*, int), int flush) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    int result = Z_OK;
    while (result == Z_OK) {
        output.resize(stream.total_out + ChunkSize);
        stream.next_out = reinterpret_cast<Bytef*>(output.data()) + stream.total_out;
        stream.avail_out = ChunkSize;
        result = advance(&stream, flush);
    }
    if (result != Z_STREAM_END)
        throw FormatError("The database asset is damaged or cut short");
    output.resize(stream.total_out);
    return output;
}

std::string Deflate(const std::string& bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RawDeflate, DefaultMemoryLevel, Z_DEFAULT_STRATEGY);
    const ScopeExit release([&stream] { deflateEnd(&stream); });
    return Pump(stream, bytes, deflate, Z_FINISH);
}

/// The whole stream in one call, straight into a buffer of the size that the header gives. A stream that ends early,
/// runs past that size or is damaged throws.
std::unique_ptr<char[]> Inflate(const std::string& bytes, std::size_t size) {
    auto output = std::make_unique_for_overwrite<char[]>(std::max<std::size_t>(size, 1));
    z_stream stream{};
    inflateInit2(&stream, RawDeflate);
    const ScopeExit release([&stream] { inflateEnd(&stream); });
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.get());
    stream.avail_out = static_cast<uInt>(size);
    if (inflate(&stream, Z_FINISH) != Z_STREAM_END || stream.total_out != size)
        throw FormatError("The database asset is damaged or cut short");
    return output;
}

} // namespace

DatabaseFile::~DatabaseFile() {
    std::error_code ignored;
    std::filesystem::remove(DatabaseFilePath, ignored);
}

DatabaseAsset DatabaseAsset::CreateDatabaseAsset(const std::string& databasePath) {
    const std::string database = ReadFile(databasePath);
    DatabaseAsset asset;
    asset._originalFileName = std::filesystem::path(databasePath).filename();
    asset._checksum = Checksum(database);
    asset._size = database.size();
    asset._binaryData = Deflate(database);
    return asset;
}

DatabaseAsset DatabaseAsset::Load(const std::string& assetPath) {
    std::istringstream stream(ReadFile(assetPath));
    DatabaseAsset asset;
    std::getline(stream, asset._originalFileName);
    stream >> asset._checksum;
    const bool isPlainName = !asset._originalFileName.empty() && asset._originalFileName.find('/') == std::string::npos;
    if (!isPlainName || stream.get() != '\n' || !(stream >> asset._size) || stream.get() != '\n')
        throw FormatError("The database asset has no valid header");
    asset._binaryData = stream.view().substr(static_cast<std::size_t>(stream.tellg()));
    if (asset._size > MostInflation * asset._binaryData.size() || asset._size > std::numeric_limits<uInt>::max())
        throw FormatError("The database asset claims more than its data can hold");
    return asset;
}

void DatabaseAsset::Save(const std::string& assetPath) const {
    Files::Write(assetPath, _originalFileName + '\n' + std::to_string(_checksum) + '\n' + std::to_string(_size) + '\n' +
                                _binaryData);
}

std::unique_ptr<DatabaseFile> DatabaseAsset::GetDatabaseFile(const std::string& folder) const {
    const auto unpacked = Inflate(_binaryData, _size);
    const std::string_view database(unpacked.get(), _size);
    if (Checksum(database) != _checksum)
        throw FormatError("The database asset does not match its checksum");
    const std::string path = folder + "/" + _originalFileName;
    Files::Write(path, database);
    return std::make_unique<DatabaseFile>(path);
}

} // namespace VEXO::Core::Database
