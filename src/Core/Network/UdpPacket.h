#pragma once

#include "Core/Network/Constants.h"
#include "Core/Network/Streams.h"

#include <deque>
#include <functional>
#include <optional>

namespace VEXO::Core::VexNetwork {

/// A type with bit 14 set is a system packet: it belongs to the link itself and is sent only once.
enum class PacketType : std::uint16_t {
    Single = 1,
    Fat = 2,
    RetransmitRequest = 0x4003,
    RetransmitReply = 0x4004,
    Echo = 0x4005,
    EchoReply = 0x4006,
    Resume = 0x5001,
};

constexpr bool IsSystemPacket(PacketType type) {
    return (static_cast<std::uint16_t>(type) & 0x4000) != 0;
}

struct UdpPktHeader {
    static constexpr std::size_t ChksumSize = 2;
    static constexpr std::size_t SeedSize = 2;
    static constexpr std::size_t HeaderSize = 28;

    std::uint16_t Chksum = 0;
    /// 0 in every packet in memory, and on a datagram that is not scrambled.
    std::uint16_t Seed = 0;
    std::uint8_t FromSlot = 0;
    std::uint8_t ToSlot = 0;
    /// The match id.
    std::int64_t Session = 0;
    /// A single packet's frame number; the number of frames in a fat packet or a retransmit reply.
    std::int32_t Seq = 0;
    /// The last of the other side's frames that arrived in order.
    std::int32_t Ack = 0;
    std::uint32_t Key = 0;
    VexNetwork::PacketType PacketType{};
    auto Fields() { return std::tie(Chksum, Seed, FromSlot, ToSlot, Session, Seq, Ack, Key, PacketType); }
};

struct RetransmitReqMessageDef {
    std::int32_t NeedStart = 0;
    /// One past the last frame wanted.
    std::int32_t NeedEnd = 0;
    auto Fields() { return std::tie(NeedStart, NeedEnd); }
};

struct EchoMessageDef {
    std::uint32_t SentTime = 0;
    auto Fields() { return std::tie(SentTime); }
};

struct FatPacketFrameTag {
    static constexpr std::size_t TagSize = 6;

    std::int32_t FrameSeq = 0;
    std::int16_t FrameBodySize = 0;
    auto Fields() { return std::tie(FrameSeq, FrameBodySize); }
};

/// One datagram of the relay link, in the clear: a 28-byte header and a body.
/// The checksum and the scramble exist only in the copy on the wire.
class UdpPacket : public VexMemoryStream {
public:
    using FrameHandler = std::function<void(std::int32_t seq, ByteView payload)>;

    explicit UdpPacket(const UdpPktHeader& header = {}) { Init(header); }

    /// Starts over with an empty body.
    void Init(const UdpPktHeader& header);
    UdpPktHeader GetHeader() const { return PeekAt<UdpPktHeader>(0); }
    void SetHeader(const UdpPktHeader& header) { PatchAt(0, header); }
    ByteView GetBody() const { return GetData().subspan(UdpPktHeader::HeaderSize); }

    /// Builds the datagram in `buffer` and returns it. Throws `ArgumentError` when it does not fit.
    ByteView EncryptTo(std::span<std::uint8_t> buffer, std::uint16_t seed) const;
    /// Becomes the packet that a datagram holds, positioned at its body. False for a short, corrupt or oversized one.
    bool Decrypt(ByteView datagram);

    /// Visits the frames of a single packet, a fat packet or a retransmit reply, up to the first malformed one.
    void ForEachFrame(const FrameHandler& handler) const;
};

/// Frames by their numbers, which start at 1: those sent, or those that wait for a gap before them to be filled.
class PacketQueue {
public:
    struct Frame {
        std::uint8_t FromSlot = 0;
        std::vector<std::uint8_t> Payload;
    };

    /// The lowest number still held.
    std::int32_t Head() const { return _head; }
    /// One past the highest number held.
    std::int32_t Tail() const { return _head + Size(); }
    std::int32_t Size() const { return static_cast<std::int32_t>(_packetList.size()); }

    /// Null when that frame is not held.
    const Frame* GetPacket(std::int32_t seq) const;
    /// Stores a received frame, unless it was delivered, is held already, lies absurdly far ahead or is longer than a
    /// segment.
    bool SetPacket(std::int32_t seq, std::uint8_t fromSlot, ByteView payload);
    /// Stores a frame to be sent under the next number.
    void Append(ByteView payload);
    /// Moves the frame at `Head` out of the queue and recycles what `frame` held. False at a gap.
    bool TakeHead(Frame& frame);

    /// The last number up to which every frame has been seen.
    std::int32_t GetAckIdx() const;
    /// The missing frames that hold up delivery, if any.
    std::optional<RetransmitReqMessageDef> GapAtHead() const;

    /// Forgets the frames below `seq`.
    void CutOff(std::int32_t seq);
    void Clear() { *this = {}; }

private:
    Frame MakeFrame(std::uint8_t fromSlot, ByteView payload);

    std::deque<std::optional<Frame>> _packetList;
    /// The storage of frames that have left, for those to come.
    std::vector<Frame> _packetPool;
    std::int32_t _head = 1;
};

/// Gathers the frames of a fat packet or a retransmit reply, oldest first.
class FatBuffer {
public:
    /// Whether that many bytes of tags and payloads fit into one packet.
    static bool Fits(std::size_t frameDataSize);

    void Clear();
    void Add(std::int32_t seq, ByteView payload);
    /// Starts over with the frames of [first, limit) that the queue holds, as far as they fit.
    /// Returns the number at which to go on.
    std::int32_t Gather(const PacketQueue& queue, std::int32_t first, std::int32_t limit);

    /// Gives a packet without a body its frame count, the flag byte and the frames, compressed when they are many.
    void WriteTo(UdpPacket& packet) const;

private:
    VexMemoryStream _frameData;
    std::int32_t _frameCount = 0;
};

} // namespace VEXO::Core::VexNetwork
