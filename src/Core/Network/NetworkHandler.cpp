/*
 * Keeps the generator state and clock origin of a relay link, and offers stateless checksum and
 * compression helpers. Packet seeds come from the generator through the bounded draw, and the
 * millisecond reading is cut down from `GetTime`. The compression helpers report failure as an
 * empty result.
 */
#include "Core/Network/NetworkHandler.h"

#include "Core/Network/Constants.h"
#include "Engine/Base/Time.h"

#include <limits>
#include <zstd.h>

namespace VEXO::Core::VexNetwork {

namespace {

constexpr std::uint32_t SeedFactor = 1664525;
constexpr std::uint32_t SeedIncrement = 1013904223;
constexpr int CompressionLevel = 1;

} // namespace

std::uint32_t NetworkHandler::RandomUint32Uniform() {
    _seed = _seed * SeedFactor + SeedIncrement;
    return _seed;
}

std::uint32_t NetworkHandler::GetRandomUint32Uniform(std::uint32_t limit) {
    if (limit == 0)
        throw ArgumentError("The limit of a draw must be positive");
    // Dividing uses the generator's high bits, its better ones. The incomplete top range is drawn again.
    const std::uint64_t drawsPerValue = (std::uint64_t{1} << 32) / limit;
    // 64 bits are needed because a limit of 1 gives 2^32. For a limit of 65,535 this is 65,537,
    // and only the draw 4,294,967,295 yields 65,535 and is repeated.
    while (true) {
        const std::uint64_t value = RandomUint32Uniform() / drawsPerValue;
        if (value < limit)
            return static_cast<std::uint32_t>(value);
    }
}

std::uint16_t NetworkHandler::NextPacketSeed() {
    return static_cast<std::uint16_t>(GetRandomUint32Uniform(std::numeric_limits<std::uint16_t>::max()) + 1);
}

TimeSpan NetworkHandler::GetTime() {
    const TimeSpan elapsed = Time::RealtimeSinceStartup();
    // If the first call reads 1,000 s at 5 s elapsed, the origin is 995 s, and at 8 s elapsed the
    // result is 1,003 s.
    if (!_initialTime)
        _initialTime = Time::UnixNow() - elapsed;
    return *_initialTime + elapsed;
}

std::uint32_t NetworkHandler::GetMilliSecondTime() {
    // The cast wraps about every 49.7 days; unsigned subtraction of two readings still gives the
    // right difference across one wrap.
    return static_cast<std::uint32_t>(GetTime().WholeMilliseconds());
}

std::uint16_t NetworkHandler::CalculateChecksum(ByteView bytes) {
    std::uint32_t checksum = Constants::ChecksumStart;
    for (const std::uint8_t byte : bytes)
        checksum = checksum * Constants::ChecksumMultiplier + byte;
    // Overflow in the 32-bit sum does not affect the low 16 bits kept here.
    return static_cast<std::uint16_t>(checksum);
}

std::vector<std::uint8_t> NetworkHandler::CompressBuffer(ByteView data) {
    std::vector<std::uint8_t> result(Constants::MaxBufferSize);
    const std::size_t size = ZSTD_compress(result.data(), result.size(), data.data(), data.size(), CompressionLevel);
    result.resize(ZSTD_isError(size) ? 0 : size);
    return result;
}

std::vector<std::uint8_t> NetworkHandler::UncompressBuffer(ByteView data) {
    // "Unknown" and "error" are the two largest values, so the bound refuses them too.
    const auto declaredSize = ZSTD_getFrameContentSize(data.data(), data.size());
    if (declaredSize > Constants::MaxUncompressedSize)
        return {};
    std::vector<std::uint8_t> result(declaredSize);
    // A zstd error code is a huge `size_t`, so it can never equal the bounded declared size.
    if (ZSTD_decompress(result.data(), result.size(), data.data(), data.size()) != declaredSize)
        return {};
    return result;
}

} // namespace VEXO::Core::VexNetwork
