#pragma once

#include "Core/Network/Message.h"
#include "Core/Network/UdpPacket.h"
#include "tests/Support/MemoryNetwork.h"

#include <string_view>

namespace VEXO::Tests {

using Bytes = std::vector<std::uint8_t>;

/// "0a ff 0100": blanks mean nothing.
inline Bytes Hex(std::string_view text) {
    std::string digits(text);
    std::erase(digits, ' ');
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

inline Bytes BytesOf(Core::VexNetwork::ByteView view) {
    return {view.begin(), view.end()};
}

/// Stands where the relay would, sends the newest client exactly what it is told to, and collects what comes back.
class ScriptedRelay {
public:
    using UdpPacket = Core::VexNetwork::UdpPacket;
    using PacketType = Core::VexNetwork::PacketType;

    static constexpr std::uint16_t Port = 6316;
    static constexpr std::int64_t MatchId = 0x0102030405060708;

    explicit ScriptedRelay(MemoryNetwork& network, std::uint16_t port = Port)
        : _network(network), _socket(network.Listen(port)) {}

    /// A header that the client accepts.
    static Core::VexNetwork::UdpPktHeader Header(PacketType type, std::int32_t seq = 0) {
        return {.FromSlot = Core::VexNetwork::Constants::ServerSlotIndex,
                .Session = MatchId,
                .Seq = seq,
                .PacketType = type};
    }

    void SendDatagram(Core::VexNetwork::ByteView datagram) {
        _socket->SendTo(datagram, MemoryNetwork::At(_network.LastFreePort()));
    }

    void Send(Core::VexNetwork::UdpPktHeader header, Core::VexNetwork::ByteView body) {
        if (header.Key == Core::VexNetwork::Constants::UninitializedKey)
            header.Key = Key;
        UdpPacket packet(header);
        packet.Write(body);
        Send(packet);
    }

    void Send(const UdpPacket& packet) {
        std::array<std::uint8_t, Core::VexNetwork::Constants::MaxBufferSize> buffer;
        SendDatagram(packet.EncryptTo(buffer, 0x1234));
    }

    /// Under the next number.
    void SendFrame(Core::VexNetwork::ByteView payload) { Send(Header(PacketType::Single, ++_lastSeq), payload); }

    void SendFeed(Core::VexNetwork::ByteView feed) {
        Core::VexNetwork::Message message;
        message.InitGamePacket(Core::VexNetwork::Constants::ServerSlotIndex, 0, 0, feed);
        message.FinalizeBody();
        for (const auto segment : message.Segments())
            SendFrame(segment);
    }

    /// The packets of that type that have come since the last call. The others are dropped.
    std::vector<UdpPacket> Take(PacketType type) {
        std::vector<UdpPacket> packets;
        std::array<std::uint8_t, Core::VexNetwork::Constants::NetworkBufsize> buffer;
        while (const auto datagram = _socket->ReceiveFrom(buffer)) {
            UdpPacket packet;
            if (packet.Decrypt(std::span(buffer).first(datagram->Size)) && packet.GetHeader().PacketType == type)
                packets.push_back(packet);
        }
        return packets;
    }

    /// Once the client has been given a key, the relay puts it on every packet: it goes on each header that names
    /// none. A packet sent whole goes as it is.
    std::uint32_t Key = Core::VexNetwork::Constants::UninitializedKey;

private:
    MemoryNetwork& _network;
    std::unique_ptr<IDatagramSocket> _socket;
    std::int32_t _lastSeq = 0;
};

} // namespace VEXO::Tests
