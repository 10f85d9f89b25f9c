#pragma once

#include <cstddef>
#include <cstdint>

/// The fixed numbers of the relay link. Both ends must agree on them: see docs/relay-protocol.md.
namespace VEXO::Core::VexNetwork::Constants {

/// The largest datagram that is built or unscrambled.
inline constexpr std::size_t MaxBufferSize = 1400;
inline constexpr int DefaultMaxPacketSize = 1400;
/// Header and frames of a fat packet stay below this; the flag byte comes on top.
inline constexpr std::size_t MaxReliableFatPacketSize = 1384;
inline constexpr int DefaultMaxFramesInReliableFat = 15;
inline constexpr std::size_t MinBufferSize = 2800;
inline constexpr std::size_t ZlibHeaderSize = 16;
/// Frame data longer than this travel compressed.
inline constexpr std::size_t CompressionThreshold = MinBufferSize - ZlibHeaderSize;
inline constexpr std::size_t MaxUncompressedSize = 65536;
inline constexpr std::size_t NetworkBufsize = 4096;

inline constexpr std::uint8_t MaxUserSlots = 21;
inline constexpr std::uint8_t ServerSlotIndex = MaxUserSlots - 1;

inline constexpr std::size_t RudpSegmentSize = 400;
/// A long message goes out whenever this many of its segments are waiting.
inline constexpr int MaxPendingPacket = 3;
/// A frame further than this beyond the next one due is dropped, which bounds a receive queue.
inline constexpr int MaxFramesAhead = 4096;

inline constexpr std::uint8_t SessionType = 1;
inline constexpr std::uint8_t UserType = 3;
inline constexpr std::uint32_t UninitializedKey = 0;

inline constexpr std::uint16_t ChecksumStart = 0x5A17;
inline constexpr std::uint16_t ChecksumMultiplier = 0x9E37;

} // namespace VEXO::Core::VexNetwork::Constants
