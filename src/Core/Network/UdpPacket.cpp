/*
 * Converts packets to datagrams and back, and keeps the numbered frames that they carry. On the
 * way out, `FatBuffer` gathers frames from a `PacketQueue` and writes them into a packet, which
 * `EncryptTo` copies, scrambles and checksums. On the way in, `Decrypt` undoes this,
 * `ForEachFrame` splits the body, and a queue can hold the frames by number until those before
 * them have come.
 */
#include "Core/Network/UdpPacket.h"

#include "Core/Network/NetworkHandler.h"

namespace VEXO::Core::VexNetwork {

namespace {

static_assert(WireSize<UdpPktHeader>() == UdpPktHeader::HeaderSize);
static_assert(WireSize<FatPacketFrameTag>() == FatPacketFrameTag::TagSize);

constexpr std::size_t SeedOffset = UdpPktHeader::ChksumSize;
// The checksum and the seed, bytes 0 to 3, stay unscrambled because the receiver needs both before
// it can unscramble the rest.
constexpr std::size_t ScrambleOffset = SeedOffset + UdpPktHeader::SeedSize;
constexpr std::uint8_t PlainFlag = 0;
constexpr std::uint8_t CompressedFlag = 1;

void StoreUShort(std::span<std::uint8_t> bytes, std::uint16_t value) {
    bytes[0] = static_cast<std::uint8_t>(value);
    bytes[1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint16_t ChecksumOf(ByteView datagram) {
    return NetworkHandler::CalculateChecksum(datagram.subspan(UdpPktHeader::ChksumSize));
}

std::uint8_t AddendOf(std::uint16_t seed) {
    // Adds the seed's two bytes modulo 256: 0x1234 gives 0x46.
    return static_cast<std::uint8_t>(seed + (seed >> 8));
}

/// The seed must already stand in the datagram: the chain starts from its high byte.
void Scramble(std::span<std::uint8_t> datagram, std::uint16_t seed) {
    const auto covered = datagram.subspan(ScrambleOffset);
    // There must be bytes after the seed, or the remainder would divide by zero; a full header
    // leaves 24. With those 24, a seed of 50 rotates left by 2.
    std::rotate(covered.begin(), covered.begin() + seed % covered.size(), covered.end());
    const std::uint8_t addend = AddendOf(seed);
    for (std::size_t i = ScrambleOffset; i < datagram.size(); ++i)
        datagram[i] = static_cast<std::uint8_t>(datagram[i] + addend) ^ datagram[i - 1];
}

void Unscramble(std::span<std::uint8_t> datagram, std::uint16_t seed) {
    const std::uint8_t addend = AddendOf(seed);
    // Runs backwards because each byte needs its predecessor still scrambled. The index stops at
    // 3, so it cannot wrap.
    for (std::size_t i = datagram.size() - 1; i >= ScrambleOffset; --i)
        datagram[i] = static_cast<std::uint8_t>((datagram[i] ^ datagram[i - 1]) - addend);
    const auto covered = datagram.subspan(ScrambleOffset);
    std::rotate(covered.begin(), covered.end() - seed % covered.size(), covered.end());
}

void ForEachTaggedFrame(ByteView frameData, std::int32_t count, const UdpPacket::FrameHandler& handler) {
    for (; count > 0 && frameData.size() >= FatPacketFrameTag::TagSize; --count) {
        const auto tag = TakeT<FatPacketFrameTag>(frameData);
        // A negative size must be refused before it is used as a length. Frames already handed
        // over stay delivered.
        if (tag.FrameBodySize < 0 || tag.FrameBodySize > std::ssize(frameData))
            return;
        handler(tag.FrameSeq, frameData.first(tag.FrameBodySize));
        frameData = frameData.subspan(tag.FrameBodySize);
    }
}

} // namespace

void UdpPacket::Init(const UdpPktHeader& header) {
    Clear();
    WriteT(header);
}

ByteView UdpPacket::EncryptTo(std::span<std::uint8_t> buffer, std::uint16_t seed) const {
    if (GetSize() > buffer.size())
        throw ArgumentError("Buffer length is less than data size");
    const auto datagram = buffer.first(GetSize());
    std::ranges::copy(GetData(), datagram.begin());
    // The seed goes in first, since both the scramble and the checksum depend on it. The checksum
    // comes last and covers the scrambled bytes.
    StoreUShort(datagram.subspan(SeedOffset), seed);
    if (seed != 0)
        Scramble(datagram, seed);
    StoreUShort(datagram, ChecksumOf(datagram));
    return datagram;
}

bool UdpPacket::Decrypt(ByteView datagram) {
    if (datagram.size() < UdpPktHeader::HeaderSize)
        return false;
    ByteView prefix = datagram;
    const auto checksum = TakeT<std::uint16_t>(prefix);
    const auto seed = TakeT<std::uint16_t>(prefix);
    if (checksum != ChecksumOf(datagram) || (seed != 0 && datagram.size() > Constants::MaxBufferSize))
        return false;

    // The packet is overwritten only after the checks, so a rejected datagram leaves its old
    // content in place.
    Assign(datagram);
    if (seed != 0) {
        Unscramble(GetData(), seed);
        PatchAt<std::uint16_t>(SeedOffset, 0);
    }
    SetPosition(UdpPktHeader::HeaderSize);
    return true;
}

void UdpPacket::ForEachFrame(const FrameHandler& handler) const {
    const UdpPktHeader header = GetHeader();
    const ByteView body = GetBody();
    // Any other type is read as a tagged list, so callers must pass only packets that carry
    // frames. A single packet with an empty body still yields one empty frame.
    if (header.PacketType == PacketType::Single)
        return handler(header.Seq, body);
    if (body.empty())
        return;
    if (body.front() == PlainFlag)
        ForEachTaggedFrame(body.subspan(1), header.Seq, handler);
    else if (body.front() == CompressedFlag)
        ForEachTaggedFrame(NetworkHandler::UncompressBuffer(body.subspan(1)), header.Seq, handler);
}

const PacketQueue::Frame* PacketQueue::GetPacket(std::int32_t seq) const {
    if (seq < _head || seq >= Tail())
        return nullptr;
    // An empty entry marks a number whose frame has not arrived.
    const auto& entry = _packetList[seq - _head];
    return entry ? &*entry : nullptr;
}

bool PacketQueue::SetPacket(std::int32_t seq, std::uint8_t fromSlot, ByteView payload) {
    // A frame is one segment of a message. With this and the bound ahead, a queue never holds more than 2 MB,
    // whatever arrives.
    if (payload.size() > Constants::RudpSegmentSize || seq < _head || seq - _head > Constants::MaxFramesAhead ||
        GetPacket(seq))
        return false;
    if (seq >= Tail())
        _packetList.resize(seq - _head + 1);
    // Numbers skipped by the resize stay empty. With head 5 and nothing held, frame 8 makes four
    // entries, of which 5 to 7 are gaps.
    _packetList[seq - _head] = MakeFrame(fromSlot, payload);
    return true;
}

void PacketQueue::Append(ByteView payload) {
    _packetList.emplace_back(MakeFrame(0, payload));
}

bool PacketQueue::TakeHead(Frame& frame) {
    if (!GetPacket(_head))
        return false;
    // The swap leaves the caller's old frame in the list, and `CutOff` then moves its storage to
    // the pool.
    std::swap(frame, *_packetList.front());
    CutOff(_head + 1);
    return true;
}

std::int32_t PacketQueue::GetAckIdx() const {
    std::int32_t seq = _head;
    while (GetPacket(seq))
        ++seq;
    // With head 5 and frames 5, 6 and 8 held, this gives 6. It is 0 for a new queue.
    return seq - 1;
}

std::optional<RetransmitReqMessageDef> PacketQueue::GapAtHead() const {
    std::int32_t end = _head;
    while (end < Tail() && !GetPacket(end))
        ++end;
    // An empty queue reports no gap, since no later frame shows that one is missing. With head 5
    // and only 8 held, the request is 5 to 8, end excluded.
    if (end == _head)
        return std::nullopt;
    return RetransmitReqMessageDef{.NeedStart = _head, .NeedEnd = end};
}

void PacketQueue::CutOff(std::int32_t seq) {
    for (; _head < seq && !_packetList.empty(); ++_head) {
        if (_packetList.front())
            _packetPool.push_back(std::move(*_packetList.front()));
        _packetList.pop_front();
    }
    // A cut past the tail still moves the head: frames 1 to 3 cut at 6 leave an empty queue that
    // goes on at 6. A lower number changes nothing.
    _head = std::max(_head, seq);
}

PacketQueue::Frame PacketQueue::MakeFrame(std::uint8_t fromSlot, ByteView payload) {
    Frame frame;
    if (!_packetPool.empty()) {
        frame = std::move(_packetPool.back());
        _packetPool.pop_back();
    }
    frame.FromSlot = fromSlot;
    frame.Payload.assign(payload.begin(), payload.end());
    return frame;
}

bool FatBuffer::Fits(std::size_t frameDataSize) {
    // The strict comparison leaves room for the flag byte, which the sum does not count.
    return UdpPktHeader::HeaderSize + frameDataSize < Constants::MaxReliableFatPacketSize;
}

void FatBuffer::Clear() {
    _frameData.Clear();
    _frameCount = 0;
}

void FatBuffer::Add(std::int32_t seq, ByteView payload) {
    // The size field is a signed 16-bit number, so a payload may have at most 32,767 bytes.
    _frameData.WriteT(FatPacketFrameTag{.FrameSeq = seq, .FrameBodySize = static_cast<std::int16_t>(payload.size())});
    _frameData.Write(payload);
    ++_frameCount;
}

std::int32_t FatBuffer::Gather(const PacketQueue& queue, std::int32_t first, std::int32_t limit) {
    Clear();
    std::int32_t seq = std::max(first, queue.Head());
    for (; seq < std::min(limit, queue.Tail()); ++seq) {
        const PacketQueue::Frame* frame = queue.GetPacket(seq);
        if (!frame)
            continue;
        // The first frame that does not fit ends the round, and its number is returned so that the
        // next call can start with it.
        if (!Fits(_frameData.GetSize() + FatPacketFrameTag::TagSize + frame->Payload.size()))
            break;
        Add(seq, frame->Payload);
    }
    return seq;
}

void FatBuffer::WriteTo(UdpPacket& packet) const {
    UdpPktHeader header = packet.GetHeader();
    header.Seq = _frameCount;
    // Patching the header leaves the position at the packet's end, where the flag and the frames
    // are then appended.
    packet.SetHeader(header);

    if (_frameData.GetSize() > Constants::CompressionThreshold) {
        packet.WriteT(CompressedFlag);
        packet.Write(NetworkHandler::CompressBuffer(_frameData.GetData()));
    } else {
        packet.WriteT(PlainFlag);
        packet.Write(_frameData.GetData());
    }
}

} // namespace VEXO::Core::VexNetwork
