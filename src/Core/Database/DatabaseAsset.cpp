#include "Core/Database/DatabaseAsset.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/ScopeExit.h"

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <limits>
#include <new>
#include <optional>

#define ZLIB_CONST
#include <libdeflate.h>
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

/// The CRC-32 of what came before, `sum`, and then `bytes`.
std::uint32_t Checksum(std::string_view bytes, std::uint32_t sum = 0) {
    return static_cast<std::uint32_t>(crc32_z(sum, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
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

/// The line that starts at `start`, which moves past its end; none without an end of line.
std::optional<std::string_view> TakeLine(std::string_view bytes, std::size_t& start) {
    const std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    return line;
}

template <typename Number>
std::optional<Number> ReadNumber(std::optional<std::string_view> line) {
    Number number{};
    const char* end = line ? line->data() + line->size() : nullptr;
    if (!line || line->empty() || std::from_chars(line->data(), end, number).ptr != end)
        return std::nullopt;
    return number;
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
    DatabaseAsset asset;
    asset._binaryData = ReadFile(assetPath);
    std::size_t start = 0;
    const std::optional<std::string_view> name = TakeLine(asset._binaryData, start);
    const auto checksum = ReadNumber<std::uint32_t>(TakeLine(asset._binaryData, start));
    const auto size = ReadNumber<std::size_t>(TakeLine(asset._binaryData, start));
    if (!name || name->empty() || name->find('/') != std::string_view::npos || !checksum || !size)
        throw FormatError("The database asset has no valid header");
    asset._originalFileName = *name;
    asset._checksum = *checksum;
    asset._size = *size;
    // In place: the stream is megabytes.
    asset._binaryData.erase(0, start);
    if (asset._size > MostInflation * asset._binaryData.size() || asset._size > std::numeric_limits<uInt>::max())
        throw FormatError("The database asset claims more than its data can hold");
    return asset;
}

void DatabaseAsset::Save(const std::string& assetPath) const {
    Files::Write(assetPath, _originalFileName + '\n' + std::to_string(_checksum) + '\n' + std::to_string(_size) + '\n' +
                                _binaryData);
}

/// The whole file at once, as the unpacking is the first step of every login that a player waits for: zlib's inflate
/// took twice as long, a piece at a time. The room is made for the size that the header gives, which `Load` has
/// bounded by what the stream can hold.
std::unique_ptr<DatabaseFile> DatabaseAsset::GetDatabaseFile(const std::string& folder) const {
    const std::string path = folder + "/" + _originalFileName;
    Files::Replacement file(path);
    std::unique_ptr<char[]> unpacked;
    try {
        unpacked = std::make_unique_for_overwrite<char[]>(_size);
    } catch (const std::bad_alloc&) {
        throw FormatError("The database asset claims more than there is room for");
    }
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (!inflater)
        throw std::bad_alloc();
    const ScopeExit release([inflater] { libdeflate_free_decompressor(inflater); });
    std::size_t size = 0;
    if (libdeflate_deflate_decompress(inflater, _binaryData.data(), _binaryData.size(), unpacked.get(), _size, &size) !=
            LIBDEFLATE_SUCCESS ||
        size != _size)
        throw FormatError("The database asset is damaged or cut short");
    const std::string_view bytes(unpacked.get(), _size);
    if (libdeflate_crc32(0, bytes.data(), bytes.size()) != _checksum)
        throw FormatError("The database asset does not match its checksum");
    file.Append(bytes);
    file.Commit();
    return std::make_unique<DatabaseFile>(path);
}

} // namespace VEXO::Core::Database
