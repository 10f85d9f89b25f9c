/*
 * Keeps two queues of numbered frames for one client. Sent messages are cut into frames and wait
 * in the outgoing queue: those from its head up to `_firstUnsent` are in flight, those from there
 * to its tail have never been sent. `Receive` stores the client's frames and drops what it
 * acknowledges, `TakeMessage` joins stored frames into messages, and `Flush`, which must be called
 * regularly, sends, repeats and polls.
 */
#include "sandbox/Relay/RelayLink.h"

#include "Engine/Base/Time.h"

namespace VEXO::Sandbox {

using namespace Core::VexNetwork;

namespace {

constexpr TimeSpan PollInterval = 200_ms;
/// How long the acknowledgements may stand still before frames are repeated.
constexpr TimeSpan RepeatInterval = 300_ms;
// This limits one call of `SendFrames`. A `Flush` that both repeats and sends new frames may send
// 16, and the poll besides.
constexpr int MaxDatagramsPerBurst = 8;
constexpr int FramesPerPoll = 64;

} // namespace

RelayLink::RelayLink(UdpBinder& binder, Identity identity)
    : _binder(binder), _client(identity), _lastHeard(Time::RealtimeSinceStartup()) {}

void RelayLink::Receive(UdpPacket& packet) {
    const UdpPktHeader header = packet.GetHeader();
    // The client learns the key from our first message; once it has acknowledged that, it must show the key.
    const bool mayLackKey = _outgoing.Head() == 1 && header.Key == Constants::UninitializedKey;
    if (header.FromSlot != _client.Slot || (header.Key != _client.Key && !mayLackKey))
        return;

    _lastHeard = Time::RealtimeSinceStartup();
    // Only a number in flight counts, so an old or impossible acknowledgement changes nothing.
    // With head 5 and `_firstUnsent` 9, an Ack of 6 leaves 7 and 8 in flight, and the wait before
    // a repeat starts afresh.
    if (header.Ack >= _outgoing.Head() && header.Ack < _firstUnsent) {
        _outgoing.CutOff(header.Ack + 1);
        _nextRepeat = _lastHeard + RepeatInterval;
    }

    if (header.PacketType == PacketType::Fat || header.PacketType == PacketType::RetransmitReply) {
        packet.ForEachFrame(
            [this](std::int32_t seq, ByteView payload) { _incoming.SetPacket(seq, _client.Slot, payload); });
    } else if (header.PacketType == PacketType::RetransmitRequest) {
        const auto request = packet.ReadT<RetransmitReqMessageDef>();
        // Frames never sent are left to `Flush`; otherwise they would go out here and then again
        // as new.
        SendFrames(PacketType::RetransmitReply, request.NeedStart, std::min(request.NeedEnd, _firstUnsent));
    } else if (header.PacketType == PacketType::Echo) {
        UdpPacket reply = NewPacket(PacketType::EchoReply);
        reply.WriteT(packet.ReadT<EchoMessageDef>());
        _binder.EncryptAndSendPacket(_client.Address, reply);
    }
}

bool RelayLink::TakeMessage(Message& message) {
    PacketQueue::Frame frame;
    // What the assembler already holds is handed out before another frame is taken, and a message
    // may need several frames.
    while (!_assembler.TakeNext(message)) {
        if (!_incoming.TakeHead(frame))
            return false;
        _assembler.Append(frame.Payload);
    }
    return true;
}

void RelayLink::Send(Message message) {
    message.FinalizeBody();
    for (const ByteView segment : message.Segments())
        _outgoing.Append(segment);
}

void RelayLink::SendFeed(ByteView feed) {
    Message message;
    // The sequence is counted per link, so a client that joins late also starts at 0.
    message.InitGamePacket(Constants::ServerSlotIndex, _client.Slot, _gameSequence++, feed);
    Send(std::move(message));
}

void RelayLink::Flush() {
    const TimeSpan now = Time::RealtimeSinceStartup();
    // With nothing in flight the timer is pushed ahead, so frames first sent below get the full
    // interval before they are repeated.
    if (_outgoing.Head() == _firstUnsent) {
        _nextRepeat = now + RepeatInterval;
    } else if (now >= _nextRepeat) {
        // Repeating comes before the new frames are sent; the other way round, those would go out
        // twice in one call.
        SendFrames(PacketType::Fat, _outgoing.Head(), _firstUnsent);
        _nextRepeat = now + RepeatInterval;
    }
    // What did not fit into the burst stays unsent until the next `Flush`.
    _firstUnsent = SendFrames(PacketType::Fat, _firstUnsent, _outgoing.Tail());

    if (now < _nextPoll)
        return;
    // If frames up to 41 have arrived without a gap, this asks from 42, with 106 as the end.
    const std::int32_t firstMissing = _incoming.GetAckIdx() + 1;
    UdpPacket poll = NewPacket(PacketType::RetransmitRequest);
    poll.WriteT(RetransmitReqMessageDef{.NeedStart = firstMissing, .NeedEnd = firstMissing + FramesPerPoll});
    _binder.EncryptAndSendPacket(_client.Address, poll);
    _nextPoll = now + PollInterval;
}

UdpPacket RelayLink::NewPacket(PacketType type) const {
    return UdpPacket({.FromSlot = Constants::ServerSlotIndex,
                      .ToSlot = _client.Slot,
                      .Session = _client.MatchId,
                      .Ack = _incoming.GetAckIdx(),
                      .Key = _hasJoined ? _client.Key : Constants::UninitializedKey,
                      .PacketType = type});
}

std::int32_t RelayLink::SendFrames(PacketType type, std::int32_t first, std::int32_t limit) {
    // A request may reach back to frames already acknowledged, which the queue no longer holds.
    first = std::max(first, _outgoing.Head());
    for (int count = 0; count < MaxDatagramsPerBurst && first < limit; ++count) {
        FatBuffer frames;
        first = frames.Gather(_outgoing, first, limit);
        UdpPacket packet = NewPacket(type);
        frames.WriteTo(packet);
        _binder.EncryptAndSendPacket(_client.Address, packet);
    }
    return first;
}

} // namespace VEXO::Sandbox
