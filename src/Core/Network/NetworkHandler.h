#pragma once

#include "Core/Network/Streams.h"
#include "Engine/Base/TimeSpan.h"

#include <optional>

namespace VEXO::Core::VexNetwork {

/// Supplies a relay link with its scramble seeds, its clock, the checksum and compression.
/// The seeds only vary the bytes on the wire: they repeat from run to run and protect nothing.
class NetworkHandler {
public:
    explicit NetworkHandler(std::uint32_t seed = 0x2545F491) : _seed(seed) {}

    std::uint32_t RandomUint32Uniform();
    /// Uniform in [0, limit).
    std::uint32_t GetRandomUint32Uniform(std::uint32_t limit);
    /// 1 to 65,535: a seed of 0 marks a datagram as not scrambled.
    std::uint16_t NextPacketSeed();

    /// Time since 1970. The wall clock is read once, so that setting it later moves no deadline.
    TimeSpan GetTime();
    /// The wrapping 32-bit reading that echoes carry. Deadlines use `GetTime`.
    std::uint32_t GetMilliSecondTime();

    static std::uint16_t CalculateChecksum(ByteView bytes);
    /// Empty when the result would not fit into a datagram.
    static std::vector<std::uint8_t> CompressBuffer(ByteView data);
    /// Empty unless the data unpack to exactly the size they declare, which may be up to 64 KiB: frames are only
    /// compressed when there are more than 2784 bytes of them, so a datagram's size would refuse every such packet.
    static std::vector<std::uint8_t> UncompressBuffer(ByteView data);

private:
    std::uint32_t _seed;
    /// The wall clock's reading when the monotonic one stood at zero.
    std::optional<TimeSpan> _initialTime;
};

} // namespace VEXO::Core::VexNetwork
