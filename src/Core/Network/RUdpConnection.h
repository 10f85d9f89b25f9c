#pragma once

#include "Core/Network/Message.h"
#include "Core/Network/RUdpBinder.h"

namespace VEXO::Core::VexNetwork {

/// Receives what a connection delivers, from inside its `Update`. It may send, and it may disconnect.
class IMessageProcessor {
public:
    virtual ~IMessageProcessor() = default;

    /// The data of a game message, valid during the call.
    virtual void OnGameMessage(std::uint8_t slot, ByteView data) = 0;
    /// Any other message, after the connection has dealt with it.
    virtual void OnCommandMessage(MessageType type) = 0;
};

/// One attempt to follow a match: joins the relay, answers its handshake and exchanges messages with it.
///
/// It reports no errors. Loss and disorder are repaired, and a message that cannot be handled is logged and dropped.
/// Main thread only; whoever calls `Update` keeps the connection alive until it returns.
class RUdpConnection {
public:
    /// The processor must outlive the connection.
    RUdpConnection(IMessageProcessor& messageProcessor, std::unique_ptr<IDatagramSocket> socket,
                   Ref<NetworkHandler> networkHandler);
    RUdpConnection(const RUdpConnection&) = delete;
    RUdpConnection& operator=(const RUdpConnection&) = delete;

    void SetBufferSize(int recvBufferSize) { _rUdpBinder.RecvBufferSize = recvBufferSize; }
    void Connect(IPEndPoint relay, std::uint8_t peerSlot, std::uint8_t mySlot, std::int64_t matchId);
    /// For a relay that has announced no address, on one of these at the port.
    void ConnectLocal(std::vector<IPAddress> localIps, std::uint16_t localPort, std::uint8_t peerSlot,
                      std::uint8_t mySlot, std::int64_t matchId);
    void Restart() { _rUdpBinder.Restart(); }
    void Disconnect();
    /// Once per frame.
    void Update() { _rUdpBinder.Update(); }

    void SendInitPacket(std::uint8_t playersCount, std::int32_t matchType,
                        std::uint8_t timeStampingStartedCheckpointHint);
    void SendPingPacket();
    void SendResumeGamePacket() { _rUdpBinder.SendResumePacket(); }
    /// At most 65,525 bytes.
    void SendGamePacket(std::uint8_t toSlot, ByteView data);

    /// Only that the socket is bound; `RelayInited` tells whether the relay has answered.
    bool IsConnected() const { return _rUdpBinder.IsStarted(); }
    bool RelayInited() const { return _relayInited; }
    bool TimeStampingStarted() const { return _timeStampingStarted; }
    /// What the relay's answer to the join gave; 0 before. Every packet that the relay sends from then on carries it.
    std::uint32_t RelayKey() const { return _rUdpBinder.ServerSlot().Key; }
    std::uint8_t PeerSlot() const { return _peerSlot; }

private:
    void ProcessUdpData(std::uint8_t slot, ByteView payload);
    void ProcessMessage(std::uint8_t slot);
    void ProcessForCommandMessage(MessageType type);

    void SendMatchReadyPacket();
    void RequestTimeStamping();
    void FinalizeAndSendMessage();

    IMessageProcessor& _messageProcessor;
    RUdpBinder _rUdpBinder;
    MessageAssembler _assembler;
    Message _messageBuffer;
    Message _recvMessage;
    std::uint32_t _sendSequence = 0;
    std::uint8_t _peerSlot = 0;
    bool _relayInited = false;
    bool _timeStampingStarted = false;
};

} // namespace VEXO::Core::VexNetwork
