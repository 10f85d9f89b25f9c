#pragma once

#include "Core/Network/Constants.h"
#include "Core/Network/Streams.h"

namespace VEXO::Core::VexNetwork {

/// Numbers outside this list may arrive too.
enum class MessageType : std::uint16_t {
    ClientCheckpoint = 16,
    ServerCheckpointSynced = 17,
    ClientResumeGame = 18,
    ServerResumeGameSynced = 19,
    RelayEvent = 20,
    RelayCloseFin = 240,
    ServerCloseAck = 241,
    ClientCloseAck = 242,
    RelayInit = 256,
    ServerInitedAll = 257,
    ServerHoleKey = 258,
    RelayGamePacket = 261,
    ClientPing = 263,
    RelayReinited = 264,
    ServerDiscPeerNotify = 512,
    ServerDiscPeerCommit = 514,
    RelayTimestampingRequest = 768,
    ClientTimestampingCheckpoint = 769,
    ServerTimestampingStarted = 770,
    ServerTimestampingUpdate = 771,
    ClientMatchReady = 1024,
    ServerMatchPastTime = 1025,
};

struct MessageHeader {
    /// Of the body alone.
    std::uint16_t MessageLength = 0;
    VexNetwork::MessageType MessageType{};
    auto Fields() { return std::tie(MessageLength, MessageType); }
};

struct RelayInitMessageDef {
    std::int64_t MatchID = 0;
    std::uint8_t UserCount = 0;
    std::uint8_t SlotIndex = 0;
    std::uint8_t TimeStampingStartedCheckpointHint = 0;
    std::uint8_t SessionType = Constants::SessionType;
    std::uint8_t UserType = Constants::UserType;
    std::int32_t MatchType = 0;
    auto Fields() {
        return std::tie(MatchID, UserCount, SlotIndex, TimeStampingStartedCheckpointHint, SessionType, UserType,
                        MatchType);
    }
};

struct ServerInitialMessageDef {
    std::uint32_t RelayKey = 0;
    auto Fields() { return std::tie(RelayKey); }
};

struct RelayGameMessageDef {
    std::uint32_t SequenceId = 0;
    std::uint8_t MachineId = 0;
    /// One more than the number of data bytes: it counts the flag that follows it.
    std::uint16_t Length = 0;
    std::uint8_t IsCompressed = 0;
    auto Fields() { return std::tie(SequenceId, MachineId, Length, IsCompressed); }
};

struct MatchReadyMessageDef {
    std::uint8_t SlotIndex = 0;
    auto Fields() { return std::tie(SlotIndex); }
};

struct RelayTimeStampingRequestMessageDef {
    std::uint8_t RequesterSlotIndex = 0;
    auto Fields() { return std::tie(RequesterSlotIndex); }
};

struct ClientCheckpointMessageDef {
    std::uint8_t CheckpointCode = 0;
    auto Fields() { return std::tie(CheckpointCode); }
};

struct ResumeGameHeaderMessageDef {
    std::uint32_t Type = 0;
    std::uint8_t DataSize = 0;
    auto Fields() { return std::tie(Type, DataSize); }
};

struct EventHeaderMessageDef {
    std::uint8_t SenderSlotIndex = 0;
    std::uint8_t DataSize = 0;
    auto Fields() { return std::tie(SenderSlotIndex, DataSize); }
};

/// One whole relay message: a 4-byte header and a body of at most 65,535 bytes.
/// To build one: `Init`, write the body, `FinalizeBody`, and send each of its `Segments` as a frame.
class Message : public VexMemoryStream {
public:
    static constexpr std::size_t HeaderSize = WireSize<MessageHeader>();

    explicit Message(MessageType type = {}) { Init(type); }

    /// Starts over with an empty body.
    void Init(MessageType type);
    /// Starts over as a `RelayGamePacket` message: the envelope for one target slot, then the data.
    void InitGamePacket(std::uint8_t fromSlot, std::uint8_t toSlot, std::uint32_t sequenceId, ByteView data);
    /// Writes the body's length into the header. Throws `ArgumentError` when it does not fit.
    void FinalizeBody();

    MessageHeader GetMessageHeader() const { return PeekAt<MessageHeader>(0); }
    MessageType GetMessageType() const { return GetMessageHeader().MessageType; }
    ByteView GetBody() const { return GetData().subspan(HeaderSize); }

    /// Header and body, cut front to back into frame payloads.
    std::vector<ByteView> Segments() const;
    /// Reads past the envelope of a `RelayGamePacket` message and returns its data.
    ByteView ReadGameData();
};

/// Puts messages back together from the payloads of frames that arrive in order. One frame may end a message and
/// begin the next. It never holds more than one unfinished message, and so not much over 64 KiB.
class MessageAssembler {
public:
    void Append(ByteView payload);
    /// Moves the next complete message into `message`, positioned at its body. False when there is none yet.
    bool TakeNext(Message& message);

private:
    MemBlock _stream;
};

} // namespace VEXO::Core::VexNetwork
