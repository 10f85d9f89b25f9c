#pragma once

#include "Core/Network/Message.h"
#include "Core/Network/RUdpBinder.h"

namespace VEXO::Sandbox {

/// The relay's end of the link to one client port: ordered, reliable messages both ways.
///
/// The client never resends on a timer and rarely acknowledges unasked. So this end repeats what is unacknowledged,
/// and keeps asking for the client's next frames, which also brings acknowledgements back.
class RelayLink {
public:
    struct Identity {
        IPEndPoint Address;
        std::int64_t MatchId = 0;
        std::uint8_t Slot = 0;
        std::uint32_t Key = 0;
    };

    /// The binder must outlive the link.
    RelayLink(Core::VexNetwork::UdpBinder& binder, Identity identity);

    const Identity& Client() const { return _client; }
    TimeSpan LastHeard() const { return _lastHeard; }

    /// From now on packets carry the key.
    void Join() { _hasJoined = true; }
    bool HasJoined() const { return _hasJoined; }

    /// Takes a packet from the client's address, unless it names another slot or key.
    void Receive(Core::VexNetwork::UdpPacket& packet);
    /// Moves the client's next message into `message`. False when there is none yet.
    bool TakeMessage(Core::VexNetwork::Message& message);

    /// These only queue; `Flush` sends.
    void Send(Core::VexNetwork::Message message);
    void SendFeed(Core::VexNetwork::ByteView feed);
    void Flush();

private:
    Core::VexNetwork::UdpPacket NewPacket(Core::VexNetwork::PacketType type) const;
    /// Sends frames from `first` on, in at most a few datagrams. Returns the number at which it stopped.
    std::int32_t SendFrames(Core::VexNetwork::PacketType type, std::int32_t first, std::int32_t limit);

    Core::VexNetwork::UdpBinder& _binder;
    Identity _client;
    bool _hasJoined = false;
    TimeSpan _lastHeard;

    Core::VexNetwork::PacketQueue _incoming;
    Core::VexNetwork::MessageAssembler _assembler;
    TimeSpan _nextPoll;

    /// Frames that the client has not acknowledged.
    Core::VexNetwork::PacketQueue _outgoing;
    std::int32_t _firstUnsent = 1;
    std::uint32_t _gameSequence = 0;
    TimeSpan _nextRepeat;
};

} // namespace VEXO::Sandbox
