/*
 * Builds relay messages and restores them from frame payloads. A message starts with a length of
 * 0, which `FinalizeBody` fills in once the body is written, before `Segments` cuts it up. The
 * assembler uses that length to find where each message ends.
 */
#include "Core/Network/Message.h"

#include <limits>

namespace VEXO::Core::VexNetwork {

void Message::Init(MessageType type) {
    Clear();
    WriteT(MessageHeader{.MessageType = type});
}

void Message::InitGamePacket(std::uint8_t fromSlot, std::uint8_t toSlot, std::uint32_t sequenceId, ByteView data) {
    constexpr std::uint8_t TargetCount = 1;
    Init(MessageType::RelayGamePacket);
    WriteT(TargetCount);
    WriteT(toSlot);
    // 100 data bytes give a `Length` of 101. The cast wraps only from 65,535 data bytes on, and
    // `FinalizeBody` refuses such a body.
    WriteT(RelayGameMessageDef{
        .SequenceId = sequenceId, .MachineId = fromSlot, .Length = static_cast<std::uint16_t>(data.size() + 1)});
    Write(data);
}

void Message::FinalizeBody() {
    const std::size_t length = GetBody().size();
    if (length > std::numeric_limits<std::uint16_t>::max())
        throw ArgumentError("A message body holds at most 65,535 bytes");
    PatchAt(0, static_cast<std::uint16_t>(length));
}

std::vector<ByteView> Message::Segments() const {
    // The views point into this message, so they last only while it is unchanged. 1,000 bytes give
    // 400, 400 and 200.
    std::vector<ByteView> segments;
    for (ByteView rest = GetData(); !rest.empty(); rest = rest.subspan(segments.back().size()))
        segments.push_back(rest.first(std::min(rest.size(), Constants::RudpSegmentSize)));
    return segments;
}

ByteView Message::ReadGameData() {
    const auto targetCount = ReadT<std::uint8_t>();
    // Skips the target slots, one byte each.
    Read(targetCount);
    ReadT<RelayGameMessageDef>();
    return Read(Remaining());
}

void MessageAssembler::Append(ByteView payload) {
    _stream.Grow(payload.size());
    std::ranges::copy(payload, _stream.GetData().last(payload.size()).begin());
}

bool MessageAssembler::TakeNext(Message& message) {
    const ByteView waiting = _stream.GetData();
    if (waiting.size() < Message::HeaderSize)
        return false;
    message.Assign(waiting.first(Message::HeaderSize));
    const std::size_t length = message.GetMessageHeader().MessageLength;
    // Nothing has left `_stream` yet, so a later call can retry, but `message` already holds the
    // header.
    if (waiting.size() < Message::HeaderSize + length)
        return false;

    message.Write(waiting.subspan(Message::HeaderSize, length));
    message.SetPosition(Message::HeaderSize);
    _stream.Delete(0, message.GetSize());
    return true;
}

} // namespace VEXO::Core::VexNetwork
