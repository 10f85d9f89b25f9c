#include "Core/Network/RUdpBinder.h"

#include <algorithm>
#include <cmath>

namespace VEXO::Core::VexNetwork {

namespace {

constexpr float RttMinRto = 30;
constexpr float RttMaxRto = 100;
/// A datagram that fails its checks is skipped, not the end of the update's reading, so that one bad datagram holds
/// back no frame behind it; the cap keeps a flood from holding up the frame instead.
constexpr int MaxDatagramsPerUpdate = 256;
constexpr TimeSpan EchoInterval = 1_s;
constexpr TimeSpan SearchEchoInterval = 500_ms;
constexpr TimeSpan RetransmitReplyPause = 30_ms;

} // namespace

void RTTInfo::Update(std::uint32_t newRTT) {
    _lastRTT = newRTT;
    const float deviation = static_cast<float>(newRTT) - _smoothedRTT;
    _smoothedRTT += deviation / 8;
    _rttVar += (std::abs(deviation) - _rttVar) / 4;
}

std::uint32_t RTTInfo::CalculateRto() const {
    return static_cast<std::uint32_t>(std::clamp(_smoothedRTT + 4 * _rttVar, RttMinRto, RttMaxRto));
}

UdpBinder::UdpBinder(std::unique_ptr<IDatagramSocket> socket, Ref<NetworkHandler> networkHandler)
    : _socket(std::move(socket)), _networkHandler(std::move(networkHandler)) {}

void UdpBinder::EncryptAndSendPacket(IPEndPoint address, const UdpPacket& packet) {
    std::array<std::uint8_t, Constants::MaxBufferSize> buffer;
    _socket->SendTo(packet.EncryptTo(buffer, _networkHandler->NextPacketSeed()), address);
}

void UdpBinder::Receive() {
    for (int count = 0; count < MaxDatagramsPerUpdate; ++count) {
        const auto datagram = _socket->ReceiveFrom(_recvBuffer);
        if (!datagram)
            return;
        if (_recvPacket.Decrypt(ByteView(_recvBuffer).first(datagram->Size)))
            ReceivePacketV(datagram->Sender, _recvPacket);
    }
}

void RUdpBinder::Connect(IPEndPoint relay, std::uint8_t mySlot, std::int64_t matchId) {
    ConnectLocal({}, 0, mySlot, matchId);
    // "No address" is the broadcast address, and the join is not for the whole local network to hear.
    if (relay.Address != IPAddress::None())
        _link.ServerSlot.SendIP = _link.ServerSlot.PublicIP = relay;
    _link.ServerSlot.Valid = _link.ServerSlot.SendIP.has_value();
}

void RUdpBinder::ConnectLocal(std::vector<IPAddress> localIps, std::uint16_t localPort, std::uint8_t mySlot,
                              std::int64_t matchId) {
    _link.MatchID = matchId;
    _link.MySlot = mySlot;
    // Whatever was learnt of an earlier relay is forgotten, and its key with it.
    _link.ServerSlot = {};
    std::erase(localIps, IPAddress::None());
    _link.ServerSlot.Valid = !localIps.empty() && localPort != 0;
    _link.ServerSlot.LocalIpList = std::move(localIps);
    _link.ServerSlot.LocalPort = localPort;
}

void RUdpBinder::Start() {
    // The local port stays where the packets go, even when another socket of this machine holds it.
    if (!BindSocket(_link.ServerSlot.LocalPort))
        BindSocket(0);
}

void RUdpBinder::Restart() {
    CloseSocket();
    Start();
}

void RUdpBinder::Close() {
    _link = {};
    CloseSocket();
}

void RUdpBinder::Update() {
    Receive();
    ProcessReliableQueue();
    SendAllReqEcho();
}

void RUdpBinder::BroadcastReliable(ByteView payload, bool registerOnly) {
    _link.MyPacketQueue.Append(payload);
    if (registerOnly)
        return;
    _fatBuffer.Gather(_link.MyPacketQueue, OldestFrameToRepeat(), _link.MyPacketQueue.Tail());
    _fatBuffer.WriteTo(InitSendPacket(PacketType::Fat));
    SendUdpPacketSlot();
}

void RUdpBinder::SendResumePacket() {
    // It goes where every other packet goes, so that a relay found at a local address hears it too.
    InitSendPacket(PacketType::Resume);
    SendUdpPacketSlot();
}

void RUdpBinder::ReceivePacketV(IPEndPoint address, UdpPacket& packet) {
    const UdpPktHeader header = packet.GetHeader();
    if (!IsFromRelay(address, header))
        return;
    // The relay cannot have frames that were never sent: believing it would stop the repetition of every frame.
    const std::int32_t lastSent = _link.MyPacketQueue.Tail() - 1;
    _link.ServerPacketAck = std::clamp(header.Ack, _link.ServerPacketAck, lastSent);

    const bool isRelaySingle = header.PacketType == PacketType::Single && header.FromSlot == Constants::ServerSlotIndex;
    if (IsSystemPacket(header.PacketType))
        ReceiveSystemPacket(address, packet);
    else if (header.PacketType == PacketType::Fat || isRelaySingle)
        ReceiveFrames(packet);
}

bool RUdpBinder::IsFromRelay(IPEndPoint address, const UdpPktHeader& header) const {
    const RUdpSlot& relay = _link.ServerSlot;
    // The relay puts its key on every packet from its join answer on. A key of 0 is what anybody can send, so once
    // the relay has given one, a packet without it is not the relay's. The frames it sent before come again with it.
    const bool hasKey = relay.Key == Constants::UninitializedKey || header.Key == relay.Key;
    return relay.Valid && IsRelayAddress(address) && header.Session == _link.MatchID && hasKey;
}

bool RUdpBinder::IsRelayAddress(IPEndPoint address) const {
    const RUdpSlot& relay = _link.ServerSlot;
    if (relay.SendIP)
        return address == *relay.SendIP;
    return address == relay.PublicIP ||
           (address.Port == relay.LocalPort &&
            std::ranges::find(relay.LocalIpList, address.Address) != relay.LocalIpList.end());
}

void RUdpBinder::ReceiveFrames(const UdpPacket& packet) {
    const std::uint8_t fromSlot = packet.GetHeader().FromSlot;
    packet.ForEachFrame([this, fromSlot](std::int32_t seq, ByteView payload) {
        _link.ServerPacketQueue.SetPacket(seq, fromSlot, payload);
    });
}

void RUdpBinder::ReceiveSystemPacket(IPEndPoint address, UdpPacket& packet) {
    const bool holdsEcho = packet.Remaining() >= WireSize<EchoMessageDef>();
    switch (packet.GetHeader().PacketType) {
    case PacketType::RetransmitRequest:
        if (packet.Remaining() >= WireSize<RetransmitReqMessageDef>())
            AnswerRetransmitRequest(packet.ReadT<RetransmitReqMessageDef>());
        break;
    case PacketType::RetransmitReply:
        ReceiveFrames(packet);
        break;
    case PacketType::Echo:
        if (holdsEcho && _link.ServerSlot.Key == Constants::UninitializedKey) {
            _link.ServerSlot.SendIP = _link.ServerSlot.SendIP.value_or(address);
            InitSendPacket(PacketType::EchoReply).WriteT(packet.ReadT<EchoMessageDef>());
            EncryptAndSendPacket(address, _sendPacket);
        }
        break;
    case PacketType::EchoReply:
        if (holdsEcho) {
            _link.Latency.Update(Network().GetMilliSecondTime() - packet.ReadT<EchoMessageDef>().SentTime);
            _link.ServerSlot.SendIP = _link.ServerSlot.SendIP.value_or(address);
            _link.ServerSlot.Connected = true;
        }
        break;
    default:
        break;
    }
}

void RUdpBinder::AnswerRetransmitRequest(RetransmitReqMessageDef request) {
    const TimeSpan now = Network().GetTime();
    if (request.NeedEnd <= _link.ServerPacketAck || now <= _link.TimeNextRetransmitRep)
        return;
    _fatBuffer.Gather(_link.MyPacketQueue, request.NeedStart, request.NeedEnd);
    _fatBuffer.WriteTo(InitSendPacket(PacketType::RetransmitReply));
    SendUdpPacketSlot();
    _link.TimeNextRetransmitRep = now + RetransmitReplyPause;
}

void RUdpBinder::ProcessReliableQueue() {
    // A frame leaves the queue before it is delivered, so whatever the callback does, it is delivered once.
    while (_link.ServerPacketQueue.TakeHead(_deliveredFrame)) {
        if (OnProcessedUdpPacketCallback)
            OnProcessedUdpPacketCallback(_deliveredFrame);
    }

    const TimeSpan now = Network().GetTime();
    const auto gap = _link.ServerPacketQueue.GapAtHead();
    if (!gap || now <= _link.TimeNextRetransmit)
        return;
    InitSendPacket(PacketType::RetransmitRequest).WriteT(*gap);
    SendUdpPacketSlot();
    _link.TimeNextRetransmit = now + TimeSpan::FromMilliseconds(_link.Latency.CalculateRto());
}

void RUdpBinder::SendAllReqEcho() {
    const TimeSpan now = Network().GetTime();
    if (!_link.ServerSlot.Valid || now < _link.TimeNextEcho)
        return;
    InitSendPacket(PacketType::Echo).WriteT(EchoMessageDef{.SentTime = Network().GetMilliSecondTime()});
    if (_link.ServerSlot.SendIP) {
        SendUdpPacketSlot();
        _link.TimeNextEcho = now + EchoInterval;
    } else {
        SendToEveryAddress();
        _link.TimeNextEcho = now + SearchEchoInterval;
    }
}

std::int32_t RUdpBinder::OldestFrameToRepeat() const {
    const PacketQueue& queue = _link.MyPacketQueue;
    const std::int32_t lowest =
        std::max(_link.ServerPacketAck + 1, queue.Tail() - Constants::DefaultMaxFramesInReliableFat);
    std::int32_t oldest = queue.Tail();
    for (std::size_t size = 0; oldest > lowest; --oldest) {
        size += FatPacketFrameTag::TagSize + queue.GetPacket(oldest - 1)->Payload.size();
        if (!FatBuffer::Fits(size))
            break;
    }
    return oldest;
}

UdpPacket& RUdpBinder::InitSendPacket(PacketType type) {
    _sendPacket.Init({.FromSlot = _link.MySlot,
                      .Session = _link.MatchID,
                      .Ack = _link.ServerPacketQueue.GetAckIdx(),
                      .Key = _link.ServerSlot.Key,
                      .PacketType = type});
    return _sendPacket;
}

void RUdpBinder::SendUdpPacketSlot() {
    const RUdpSlot& relay = _link.ServerSlot;
    if (!relay.Valid)
        return;
    if (const auto address = relay.SendIP ? relay.SendIP : relay.PublicIP)
        EncryptAndSendPacket(*address, _sendPacket);
    else
        SendToEveryAddress();
}

void RUdpBinder::SendToEveryAddress() {
    const RUdpSlot& relay = _link.ServerSlot;
    if (!relay.Valid)
        return;
    if (relay.PublicIP)
        EncryptAndSendPacket(*relay.PublicIP, _sendPacket);
    for (const IPAddress local : relay.LocalIpList)
        EncryptAndSendPacket({local, relay.LocalPort}, _sendPacket);
}

} // namespace VEXO::Core::VexNetwork
