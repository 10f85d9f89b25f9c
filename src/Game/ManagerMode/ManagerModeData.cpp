/*
 * Decodes the feed: TakeFeedPacket cuts one packet off the front of the bytes and turns it into a
 * ManagerModeData. The type byte picks a table of decoders and the kind byte a row in it, which
 * supplies both the packet's length and the function that builds the event. The length lookup has
 * to come first, as DecodeEvent indexes the table without a test of its own. Keyframes bypass the
 * tables and come out with content beside their event.
 */
#include "Game/ManagerMode/ManagerModeData.h"

#include "Game/ConstantData/MatchConstants.h"

namespace VEXO::Game {

namespace {

using Core::VexNetwork::ByteView;
using Core::VexNetwork::TakeT;
using Core::VexNetwork::WireSize;

/// The kind and the time stamp.
constexpr std::size_t SubHeaderSize = 5;

template <class T, std::size_t Count>
FeEventList<T> ListOf(const std::array<T, Count>& elements) {
    return RefOf(std::vector<T>(elements.begin(), elements.end()));
}

/// Most records have the wire's fields, in the wire's order.
template <class Fields, class Def>
Fields FieldsOf(Def packet) {
    // Fields() is not const and ties references to the packet's members, hence the packet by
    // value; the lambda then copies each field. Braces refuse a narrowing conversion at compile
    // time, but two swapped fields of the same type would compile unnoticed, so the orders must
    // agree.
    return std::apply([](auto... field) { return Fields{field...}; }, packet.Fields());
}

template <>
FeEventFields::ConfigData FieldsOf(ConfigDataMatchEventPacketDef packet) {
    return {ListOf(packet.PlayerDbIds)};
}

template <>
FeEventFields::MentalityCommand FieldsOf(MentalityCommandPacketDef packet) {
    // The wire carries 32 bits of flags and the event gets the low eight: 0x103 becomes 3.
    return {packet.SelectedIndex, static_cast<std::uint8_t>(packet.Flags), packet.TeamTactic};
}

template <>
FeEventFields::TacticCommand FieldsOf(TacticCommandPacketDef packet) {
    return {packet.SelectedIndex, ListOf(packet.Flags), ListOf(packet.Presets)};
}

template <>
FeEventFields::SwapCommand FieldsOf(SwapPlayerCommandPacketDef packet) {
    return {packet.SwapNum, ListOf(packet.SwapPlayers)};
}

template <>
FeEventFields::SquadCommand FieldsOf(ChangeSquadSettingCommandPacketDef packet) {
    return {packet.FormationId, packet.SelectedIndex, packet.TacticIdx, packet.Flags, ListOf(packet.Players)};
}

struct EventDecoder {
    // Counts the kind, the time stamp and the fields, but not the type byte.
    std::size_t Length;
    Ref<const Q7FeEvent> (*Decode)(ByteView fields);
};

// A record with a one-byte value has length 5 + 1 = 6. Even a command without fields has 5, which
// leaves 0 free to mean an unknown kind.
template <class Record, class Def>
constexpr EventDecoder Decoder{SubHeaderSize + WireSize<Def>(), [](ByteView fields) -> Ref<const Q7FeEvent> {
                                   return MakeRef<Record>(FieldsOf<typename Record::Fields>(TakeT<Def>(fields)));
                               }};

template <class Record>
constexpr EventDecoder StatisticDecoder = Decoder<Record, StatisticPlayerEventPacketDef>;

// Each table is in the order of its type's kinds.

constexpr std::array MatchEventDecoders{
    Decoder<Q7FeEventMatchEventConfigData, ConfigDataMatchEventPacketDef>,
    Decoder<Q7FeEventMatchEventExtraMinutes, ValueMatchEventPacketDef>,
    Decoder<Q7FeEventMatchEventStartHalf, ValueMatchEventPacketDef>,
    Decoder<Q7FeEventMatchEventEndHalf, ValueMatchEventPacketDef>,
    Decoder<Q7FeEventMatchEventCurrentHalf, ValueMatchEventPacketDef>,
};

constexpr std::array TeamEventDecoders{
    Decoder<Q7FeEventTeamEventSelectedPlayer, SelectedPlayerTeamEventPacketDef>,
    Decoder<Q7FeEventTeamEventPossessionOverall, PossessionOverAllTeamEventPacketDef>,
    Decoder<Q7FeEventTeamEventSwapPlayer, SwapPlayerTeamEventPacketDef>,
    Decoder<Q7FeEventTeamEventSetPlayStarted, SetPlayStartedTeamEventPacketDef>,
    Decoder<Q7FeEventTeamEventSetPlayReady, SetPlayReadyTeamEventPacketDef>,
};

// Rows 0 to 16 share one layout and differ only in the record they build; row 17, the goal event,
// has its own.
constexpr std::array PlayerEventDecoders{
    StatisticDecoder<Q7FeEventPlayerEventFoulType>,
    StatisticDecoder<Q7FeEventPlayerEventFoul>,
    StatisticDecoder<Q7FeEventPlayerEventOffside>,
    StatisticDecoder<Q7FeEventPlayerEventInjuryState>,
    StatisticDecoder<Q7FeEventPlayerEventRating>,
    StatisticDecoder<Q7FeEventPlayerEventFatigue>,
    StatisticDecoder<Q7FeEventPlayerEventShotsOnGoal>,
    StatisticDecoder<Q7FeEventPlayerEventYellowCard>,
    StatisticDecoder<Q7FeEventPlayerEventRedCard>,
    StatisticDecoder<Q7FeEventPlayerEventTackle>,
    StatisticDecoder<Q7FeEventPlayerEventGoal>,
    StatisticDecoder<Q7FeEventPlayerEventOwnGoal>,
    StatisticDecoder<Q7FeEventPlayerEventShotAttempts>,
    StatisticDecoder<Q7FeEventPlayerEventPassCompleted>,
    StatisticDecoder<Q7FeEventPlayerEventPassAttempts>,
    StatisticDecoder<Q7FeEventPlayerEventCorners>,
    StatisticDecoder<Q7FeEventPlayerEventInjury>,
    Decoder<Q7FeEventPlayerEventGoalEvent, GoalEventPlayerEventPacketDef>,
};

// The same definitions lay out the commands that the dispatcher sends, so a change to one alters
// both directions.
constexpr std::array CommandDecoders{
    Decoder<Q7FeEventCommandReentry, ReentryCommandPacketDef>,
    Decoder<Q7FeEventCommandMentality, MentalityCommandPacketDef>,
    Decoder<Q7FeEventCommandTactic, TacticCommandPacketDef>,
    Decoder<Q7FeEventCommandSwapPlayer, SwapPlayerCommandPacketDef>,
    Decoder<Q7FeEventCommandChangeSquadSetting, ChangeSquadSettingCommandPacketDef>,
};

std::span<const EventDecoder> DecodersOf(ManagerModePacketType packetType) {
    switch (packetType) {
    case ManagerModePacketType::MatchEvent:
        return MatchEventDecoders;
    case ManagerModePacketType::TeamEvent:
        return TeamEventDecoders;
    case ManagerModePacketType::PlayerEvent:
        return PlayerEventDecoders;
    case ManagerModePacketType::Command:
        return CommandDecoders;
    default:
        // The type comes straight from the wire and may match no enumerator. An empty table makes
        // every kind of such a type unknown.
        return {};
    }
}

/// Dividing first makes a full-scale value come out as exactly the range.
float ShortToFloat(std::int16_t value, float range) {
    return static_cast<float>(value) / Feed::FullScale * range;
}

ManagerModeData DecodeKeyframe(ByteView body) {
    const auto packet = TakeT<KeyFramePacketDef>(body);
    const auto content = MakeRef<KeyframeContent>();
    content->TimeStamp = packet.TimeStamp;
    content->BallPosition = {ShortToFloat(packet.BallPositionX, Feed::HalfLength),
                             ShortToFloat(packet.BallPositionY, Feed::MaxHeightOfBall),
                             ShortToFloat(packet.BallPositionZ, Feed::HalfWidth)};
    for (int slot = 0; slot < Feed::PlayersOnPitch; ++slot) {
        const PlayerDataDef& player = packet.Players[slot];
        content->PlayerId[slot] = player.PlayerDbId;
        // The wire's Z becomes the vector's Y, as the vector has only two axes.
        content->PlayerPositions[slot] = {ShortToFloat(player.PositionX, Feed::HalfLength),
                                          ShortToFloat(player.PositionZ, Feed::HalfWidth)};
        content->FaceAngle[slot] = ShortToFloat(player.FaceAngle, Feed::Pi);
    }
    // A keyframe carries an event too, its seconds, which is later handed out among the frame's
    // other events.
    return {packet.TimeStamp, RefOf(Q7FeEventKeyframeSeconds({.Seconds = packet.Seconds})), content};
}

ManagerModeData DecodeEvent(ManagerModePacketType packetType, ByteView body) {
    // The two reads must stay in wire order, since each moves body on; what remains is the fields
    // alone.
    const auto kind = TakeT<std::uint8_t>(body);
    const auto timeStamp = TakeT<std::uint32_t>(body);
    return {timeStamp, DecodersOf(packetType)[kind].Decode(body)};
}

} // namespace

int KeyframeContent::PlayerLeft(int team) const {
    // Any team but 0 means the away side. Index 0 is a player, so content that was never filled
    // counts eleven on each side.
    const auto side = std::span(PlayerId).subspan(team == 0 ? 0 : Feed::PlayersPerSide, Feed::PlayersPerSide);
    return static_cast<int>(std::ranges::count_if(side, [](std::int32_t playerId) { return playerId >= 0; }));
}

bool ManagerModeData::IsLastPacket() const {
    const auto endHalf = FeEvent.As<const Q7FeEventMatchEventEndHalf>();
    return endHalf && endHalf->HalfType == static_cast<int>(MatchHalfType::EndOfGame);
}

std::size_t GetPacketDefLength(ManagerModePacketType packetType, std::uint8_t eventType) {
    // eventType is ignored here: for a keyframe that byte is already part of the time stamp.
    if (packetType == ManagerModePacketType::KeyFrame)
        return WireSize<KeyFramePacketDef>();
    const auto decoders = DecodersOf(packetType);
    return eventType < decoders.size() ? decoders[eventType].Length : 0;
}

ManagerModeData TakeFeedPacket(ByteView& bytes) {
    if (bytes.size() < 2)
        throw FormatError("Buffer length is shorter than the expected position of bodyPos + sizeof(byte).");
    const auto packetType = TakeT<ManagerModePacketType>(bytes);
    // front() only looks at the kind, because the length includes it and DecodeEvent reads it
    // again. The type byte is already gone from bytes, so after a throw from here on bytes no
    // longer begins at a packet.
    const std::size_t length = GetPacketDefLength(packetType, bytes.front());
    if (length == 0)
        throw FormatError("Invalid ManagerModeDataType");
    if (length > bytes.size())
        throw FormatError("Buffer length is shorter than the expected position of bodyPos + bodySize.");

    const ByteView body = bytes.first(length);
    bytes = bytes.subspan(length);
    return packetType == ManagerModePacketType::KeyFrame ? DecodeKeyframe(body) : DecodeEvent(packetType, body);
}

} // namespace VEXO::Game
