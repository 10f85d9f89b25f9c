#pragma once

#include "Core/Network/NetworkHandler.h"
#include "Core/Network/UdpPacket.h"
#include "Engine/Base/Ref.h"
#include "Engine/Net/DatagramSocket.h"

#include <optional>
#include <vector>

namespace VEXO::Core::VexNetwork {

/// The round-trip estimate, in milliseconds, and the retransmission time-out that follows from it.
class RTTInfo {
public:
    std::uint32_t LastRTT() const { return _lastRTT; }
    void Update(std::uint32_t newRTT);
    /// 30 to 100 ms. It starts at the cap and comes down as the samples settle.
    std::uint32_t CalculateRto() const;

private:
    std::uint32_t _lastRTT = 0;
    float _smoothedRTT = 0;
    float _rttVar = 750;
};

/// Owns a datagram socket and turns datagrams into packets and back.
class UdpBinder {
public:
    UdpBinder(std::unique_ptr<IDatagramSocket> socket, Ref<NetworkHandler> networkHandler);
    virtual ~UdpBinder() = default;

    bool BindSocket(std::uint16_t networkPort) { return _socket->Bind(networkPort); }
    void CloseSocket() { _socket->Close(); }
    /// Whether the socket is bound, which says nothing about the other end.
    bool IsStarted() const { return _socket->IsBound(); }

    void EncryptAndSendPacket(IPEndPoint address, const UdpPacket& packet);

protected:
    /// Hands each sound waiting datagram to `ReceivePacketV`. Junk is skipped, and a flood cannot hold up a frame.
    void Receive();
    virtual void ReceivePacketV(IPEndPoint address, UdpPacket& packet) = 0;

    NetworkHandler& Network() const { return *_networkHandler; }

private:
    std::unique_ptr<IDatagramSocket> _socket;
    Ref<NetworkHandler> _networkHandler;
    std::array<std::uint8_t, Constants::NetworkBufsize> _recvBuffer{};
    UdpPacket _recvPacket;
};

/// What the client knows of the relay.
///
/// Packets go to `SendIP` once it is known, and only what comes from there is heard. Until then they go to the
/// announced address and to each local address, and the first of them to answer an echo becomes `SendIP`.
struct RUdpSlot {
    std::optional<IPEndPoint> SendIP;
    /// The relay's announced address.
    std::optional<IPEndPoint> PublicIP;
    /// Addresses to try at `LocalPort` while the relay has announced none.
    std::vector<IPAddress> LocalIpList;
    /// The port of the local addresses, and the one that the socket binds to when it is free.
    std::uint16_t LocalPort = 0;
    /// Nothing is sent while this is false.
    bool Valid = false;
    /// An echo reply has arrived.
    bool Connected = false;
    std::uint32_t Key = Constants::UninitializedKey;
};

/// The client's end of an ordered, reliable stream of frames to and from the relay. Main thread only.
///
/// It resends nothing on a timer: each fat packet repeats the newest frames that the relay has not acknowledged, and
/// the relay asks for older ones. It never gives up either; noticing a dead link is the caller's business.
class RUdpBinder final : public UdpBinder {
public:
    /// Receives the relay's frames in order, each once. It may send, and it may close the binder.
    std::function<void(const PacketQueue::Frame&)> OnProcessedUdpPacketCallback;
    int RecvBufferSize = Constants::DefaultMaxPacketSize;

    using UdpBinder::UdpBinder;

    void Connect(IPEndPoint relay, std::uint8_t mySlot, std::int64_t matchId);
    /// For a relay that has announced no address: tries each of the addresses at the port until one answers.
    void ConnectLocal(std::vector<IPAddress> localIps, std::uint16_t localPort, std::uint8_t mySlot,
                      std::int64_t matchId);
    void SetKey(std::uint32_t key) { _link.ServerSlot.Key = key; }
    /// Binds the socket to the local port, or to a free one when that is taken.
    void Start();
    void Restart();
    /// Forgets the relay and every frame, and closes the socket.
    void Close();

    /// Drains the socket, delivers what is in order, asks for the first gap and sends the echo that is due.
    void Update();

    /// Makes the payload the next frame and, unless `registerOnly`, sends a fat packet.
    void BroadcastReliable(ByteView payload, bool registerOnly);
    void SendResumePacket();

    /// 255 while not connected.
    std::uint8_t MySlot() const { return _link.MySlot; }
    std::int64_t MatchID() const { return _link.MatchID; }
    const RUdpSlot& ServerSlot() const { return _link.ServerSlot; }
    const RTTInfo& Latency() const { return _link.Latency; }

private:
    /// Everything that `Close` forgets.
    struct Link {
        RUdpSlot ServerSlot;
        std::uint8_t MySlot = 0xFF;
        std::int64_t MatchID = 0;
        RTTInfo Latency;
        PacketQueue MyPacketQueue;
        PacketQueue ServerPacketQueue;
        /// The last of our frames that the relay has.
        std::int32_t ServerPacketAck = 0;
        TimeSpan TimeNextEcho;
        TimeSpan TimeNextRetransmit;
        TimeSpan TimeNextRetransmitRep;
    };

    void ReceivePacketV(IPEndPoint address, UdpPacket& packet) override;
    bool IsFromRelay(IPEndPoint address, const UdpPktHeader& header) const;
    bool IsRelayAddress(IPEndPoint address) const;
    void ReceiveFrames(const UdpPacket& packet);
    void ReceiveSystemPacket(IPEndPoint address, UdpPacket& packet);
    void AnswerRetransmitRequest(RetransmitReqMessageDef request);

    void ProcessReliableQueue();
    void SendAllReqEcho();
    std::int32_t OldestFrameToRepeat() const;

    UdpPacket& InitSendPacket(PacketType type);
    void SendUdpPacketSlot();
    /// The announced address and every local one, for as long as no address has answered.
    void SendToEveryAddress();

    Link _link;
    FatBuffer _fatBuffer;
    UdpPacket _sendPacket;
    PacketQueue::Frame _deliveredFrame;
};

} // namespace VEXO::Core::VexNetwork
