/*
 * Exchanges whole messages with the relay through a binder that carries frames. Outgoing messages
 * are built one at a time in the shared `_messageBuffer`, and `FinalizeAndSendMessage` hands their
 * segments to the binder. Incoming frames arrive through the binder's callback, are joined into
 * messages in `ProcessUdpData`, and reach the processor as game data or as a command type. Connect
 * before sending, because the slot and match id in the messages are read from the binder.
 */
#include "Core/Network/RUdpConnection.h"

#include "Core/Logger/Loggers.h"
#include "Engine/Base/Console.h"

namespace VEXO::Core::VexNetwork {

RUdpConnection::RUdpConnection(IMessageProcessor& messageProcessor, std::unique_ptr<IDatagramSocket> socket,
                               Ref<NetworkHandler> networkHandler)
    : _messageProcessor(messageProcessor), _rUdpBinder(std::move(socket), std::move(networkHandler)) {
    // The callback holds `this`, so the connection must stay at one address while the binder can
    // call it.
    _rUdpBinder.OnProcessedUdpPacketCallback = [this](const PacketQueue::Frame& frame) {
        ProcessUdpData(frame.FromSlot, frame.Payload);
    };
}

void RUdpConnection::Connect(IPEndPoint relay, std::uint8_t peerSlot, std::uint8_t mySlot, std::int64_t matchId) {
    _peerSlot = peerSlot;
    _rUdpBinder.Connect(relay, mySlot, matchId);
    _rUdpBinder.Start();
}

void RUdpConnection::ConnectLocal(std::vector<IPAddress> localIps, std::uint16_t localPort, std::uint8_t peerSlot,
                                  std::uint8_t mySlot, std::int64_t matchId) {
    _peerSlot = peerSlot;
    _rUdpBinder.ConnectLocal(std::move(localIps), localPort, mySlot, matchId);
    _rUdpBinder.Start();
}

void RUdpConnection::Disconnect() {
    _rUdpBinder.Close();
    // These flags live outside the binder's link, so closing the binder does not reset them.
    _relayInited = false;
    _timeStampingStarted = false;
}

void RUdpConnection::SendInitPacket(std::uint8_t playersCount, std::int32_t matchType,
                                    std::uint8_t timeStampingStartedCheckpointHint) {
    _messageBuffer.Init(MessageType::RelayInit);
    _messageBuffer.WriteT(RelayInitMessageDef{.MatchID = _rUdpBinder.MatchID(),
                                              .UserCount = playersCount,
                                              .SlotIndex = _rUdpBinder.MySlot(),
                                              .TimeStampingStartedCheckpointHint = timeStampingStartedCheckpointHint,
                                              .MatchType = matchType});
    FinalizeAndSendMessage();
}

void RUdpConnection::SendPingPacket() {
    _messageBuffer.Init(MessageType::ClientPing);
    FinalizeAndSendMessage();
}

void RUdpConnection::SendGamePacket(std::uint8_t toSlot, ByteView data) {
    _messageBuffer.InitGamePacket(_rUdpBinder.MySlot(), toSlot, _sendSequence, data);
    FinalizeAndSendMessage();
    // Counts game messages only, from 0. It moves on after the send, so a send that throws leaves
    // its number to the next game message.
    ++_sendSequence;
}

void RUdpConnection::SendMatchReadyPacket() {
    _messageBuffer.Init(MessageType::ClientMatchReady);
    _messageBuffer.WriteT(MatchReadyMessageDef{_rUdpBinder.MySlot()});
    FinalizeAndSendMessage();
}

void RUdpConnection::RequestTimeStamping() {
    _messageBuffer.Init(MessageType::RelayTimestampingRequest);
    _messageBuffer.WriteT(RelayTimeStampingRequestMessageDef{_rUdpBinder.MySlot()});
    FinalizeAndSendMessage();
}

void RUdpConnection::FinalizeAndSendMessage() {
    _messageBuffer.FinalizeBody();
    const std::vector<ByteView> segments = _messageBuffer.Segments();
    for (std::size_t count = 1; count <= segments.size(); ++count) {
        // Each segment becomes a frame, but a packet is asked for only at multiples of the limit
        // and at the last segment. With a limit of 4, ten segments would send after the 4th, 8th
        // and 10th.
        const bool registerOnly = count % Constants::MaxPendingPacket != 0 && count < segments.size();
        _rUdpBinder.BroadcastReliable(segments[count - 1], registerOnly);
    }
}

void RUdpConnection::ProcessUdpData(std::uint8_t slot, ByteView payload) {
    _assembler.Append(payload);
    // A frame may complete no message, one or several. The connection is tested before each,
    // because handling the previous one may have closed it.
    while (IsConnected() && _assembler.TakeNext(_recvMessage)) {
        // Catching inside the loop keeps a bad message from costing those behind it, and stops the
        // processor's exceptions from unwinding into the binder.
        try {
            ProcessMessage(slot);
        } catch (const FormatError& error) {
            Loggers::NetworkLogger.LogError(std::string("[RUdpConnection] Dropped a message: ") + error.what());
        } catch (...) {
            Console::ReportException(std::current_exception());
        }
    }
}

void RUdpConnection::ProcessMessage(std::uint8_t slot) {
    const MessageType type = _recvMessage.GetMessageType();
    if (type == MessageType::RelayGamePacket)
        _messageProcessor.OnGameMessage(slot, _recvMessage.ReadGameData());
    else
        ProcessForCommandMessage(type);
}

void RUdpConnection::ProcessForCommandMessage(MessageType type) {
    // Bodies that nobody uses are read all the same, so that a short one drops its message.
    switch (type) {
    case MessageType::RelayInit:
        // A body that is too short throws here, before the flag is set or a reply is sent.
        _rUdpBinder.SetKey(_recvMessage.ReadT<ServerInitialMessageDef>().RelayKey);
        _relayInited = true;
        SendMatchReadyPacket();
        RequestTimeStamping();
        break;
    case MessageType::ServerDiscPeerCommit:
        _relayInited = false;
        break;
    case MessageType::ServerTimestampingStarted:
        _timeStampingStarted = true;
        break;
    case MessageType::RelayTimestampingRequest:
        _recvMessage.ReadT<RelayTimeStampingRequestMessageDef>();
        break;
    case MessageType::ServerCheckpointSynced:
        _recvMessage.ReadT<ClientCheckpointMessageDef>();
        break;
    case MessageType::ServerResumeGameSynced:
        _recvMessage.ReadT<ResumeGameHeaderMessageDef>();
        // Returning instead of breaking keeps this message, and the relay event below, from the
        // processor.
        return;
    case MessageType::RelayEvent:
        _recvMessage.ReadT<EventHeaderMessageDef>();
        return;
    default:
        break;
    }
    // Comes last, so the processor sees the updated flags and may disconnect without any later
    // step running on a closed link.
    _messageProcessor.OnCommandMessage(type);
}

} // namespace VEXO::Core::VexNetwork
