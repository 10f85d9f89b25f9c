#pragma once

#include "Core/Network/Streams.h"
#include "Game/ManagerMode/FeEvents.h"

// The layouts of the feed and of the commands; docs/relay-protocol.md tells how they are used.
// A field called `PlayerDbId` holds a player's index, 0 to 35; only `PlayerDbIds` holds ids.

namespace VEXO::Game {

namespace Feed {

inline constexpr int TicksPerSecond = 60;
inline constexpr int PlayersPerSide = 11;
inline constexpr int PlayersOnPitch = 2 * PlayersPerSide;
/// Starters and substitutes.
inline constexpr int SquadSize = 18;
inline constexpr int PlayerCount = 2 * SquadSize;
inline constexpr int TacticPresetCount = 10;
inline constexpr int MaxSwapsPerCommand = 6;

/// A wire value of `FullScale` stands for the range of its axis, measured from the centre spot.
inline constexpr float FullScale = 32767;
inline constexpr float HalfLength = 3369.6f;
inline constexpr float HalfWidth = 2246.4f;
inline constexpr float MaxHeightOfBall = 6739.2f;
inline constexpr float Pi = 3.1415927f;

} // namespace Feed

enum class ManagerModePacketType : std::uint8_t { KeyFrame, MatchEvent, TeamEvent, PlayerEvent, Command = 10 };

enum class ManagerModeMatchEventType : std::uint8_t { ConfigData, ExtraMinutes, StartHalf, EndHalf, CurrentHalf };

enum class ManagerModeTeamEventType : std::uint8_t {
    SelectedPlayer,
    PossessionOverall,
    SwapPlayer,
    SetPlayStarted,
    SetPlayReady,
};

enum class ManagerModePlayerEventType : std::uint8_t {
    FoulType,
    Foul,
    Offside,
    InjuryState,
    Rating,
    Fatigue,
    ShotsOnGoal,
    YellowCard,
    RedCard,
    Tackle,
    Goal,
    OwnGoal,
    ShotAttempts,
    PassCompleted,
    PassAttempts,
    Corners,
    Injury,
    GoalEvent,
};

enum class ManagerModeCommandType : std::uint8_t { Reentry, Mentality, Tactic, SwapPlayer, ChangeSquadSetting };

struct PlayerDataDef {
    /// Negative in an empty slot. A side's empty slots follow its players.
    std::int32_t PlayerDbId = -1;
    std::int16_t PositionX = 0;
    std::int16_t PositionZ = 0;
    std::int16_t FaceAngle = 0;
    auto Fields() { return std::tie(PlayerDbId, PositionX, PositionZ, FaceAngle); }
};

/// X runs along the pitch, Z across it, and Y is the height.
struct KeyFramePacketDef {
    std::uint32_t TimeStamp = 0;
    std::uint16_t Seconds = 0;
    std::int16_t BallPositionX = 0;
    std::int16_t BallPositionY = 0;
    std::int16_t BallPositionZ = 0;
    /// The home side's eleven, then the away side's.
    std::array<PlayerDataDef, Feed::PlayersOnPitch> Players;
    auto Fields() { return std::tie(TimeStamp, Seconds, BallPositionX, BallPositionY, BallPositionZ, Players); }
};

// In every other packet a kind and a time stamp come first. These are the fields that follow them.

struct ConfigDataMatchEventPacketDef {
    std::array<std::int32_t, Feed::PlayerCount> PlayerDbIds{};
    auto Fields() { return std::tie(PlayerDbIds); }
};

/// Minutes of added time, or a half type.
struct ValueMatchEventPacketDef {
    std::uint8_t Value = 0;
    auto Fields() { return std::tie(Value); }
};

struct SelectedPlayerTeamEventPacketDef {
    std::uint8_t Side = 0;
    std::int32_t PlayerDbId = 0;
    auto Fields() { return std::tie(Side, PlayerDbId); }
};

struct PossessionOverAllTeamEventPacketDef {
    std::uint8_t Side = 0;
    std::uint8_t Value = 0;
    auto Fields() { return std::tie(Side, Value); }
};

struct SwapPlayerTeamEventPacketDef {
    std::uint8_t Side = 0;
    std::int32_t CurrentPlayerDbId = 0;
    std::int32_t TargetPlayerDbId = 0;
    auto Fields() { return std::tie(Side, CurrentPlayerDbId, TargetPlayerDbId); }
};

struct SetPlayStartedTeamEventPacketDef {
    std::uint8_t Side = 0;
    SetPlayType Value{};
    auto Fields() { return std::tie(Side, Value); }
};

struct SetPlayReadyTeamEventPacketDef {
    std::uint8_t Side = 0;
    SetPlayType Value{};
    std::uint8_t GameState = 0;
    auto Fields() { return std::tie(Side, Value, GameState); }
};

/// Every player event but `GoalEvent`.
struct StatisticPlayerEventPacketDef {
    std::uint8_t Side = 0;
    std::int32_t PlayerDbId = 0;
    std::uint8_t Value = 0;
    auto Fields() { return std::tie(Side, PlayerDbId, Value); }
};

struct GoalEventPlayerEventPacketDef {
    std::uint8_t Side = 0;
    std::int32_t PlayerDbId = 0;
    std::uint16_t Second = 0;
    bool IsOwnGoal = false;
    auto Fields() { return std::tie(Side, PlayerDbId, Second, IsOwnGoal); }
};

struct ReentryCommandPacketDef {
    auto Fields() { return std::tie(); }
};

struct MentalityCommandPacketDef {
    std::uint8_t SelectedIndex = 0;
    std::int32_t Flags = 0;
    TeamTacticSlotDef TeamTactic;
    auto Fields() { return std::tie(SelectedIndex, Flags, TeamTactic); }
};

struct TacticCommandPacketDef {
    std::uint8_t SelectedIndex = 0;
    std::array<std::int32_t, Feed::TacticPresetCount> Flags{};
    std::array<TeamTacticSlotDef, Feed::TacticPresetCount> Presets;
    auto Fields() { return std::tie(SelectedIndex, Flags, Presets); }
};

struct SwapPlayerCommandPacketDef {
    std::uint8_t SwapNum = 0;
    std::array<SwapPlayerDef, Feed::MaxSwapsPerCommand> SwapPlayers;
    auto Fields() { return std::tie(SwapNum, SwapPlayers); }
};

struct ChangeSquadSettingCommandPacketDef {
    std::int32_t FormationId = 0;
    std::uint8_t SelectedIndex = 0;
    std::uint8_t TacticIdx = 0;
    std::int32_t Flags = 0;
    std::array<SquadPlayerInfoDef, Feed::PlayersPerSide> Players;
    auto Fields() { return std::tie(FormationId, SelectedIndex, TacticIdx, Flags, Players); }
};

/// A run of feed packets being written: the data of one game message.
class ManagerModePacket : public Core::VexNetwork::VexMemoryStream {
public:
    void Append(const KeyFramePacketDef& keyFrame) {
        WriteT(ManagerModePacketType::KeyFrame);
        WriteT(keyFrame);
    }

    /// The kind's enumeration decides the packet type.
    template <class Kind, class Def>
    void Append(Kind kind, std::uint32_t timeStamp, const Def& fields) {
        WriteT(PacketTypeOf(kind));
        WriteT(kind);
        WriteT(timeStamp);
        WriteT(fields);
    }

private:
    static ManagerModePacketType PacketTypeOf(ManagerModeMatchEventType) { return ManagerModePacketType::MatchEvent; }
    static ManagerModePacketType PacketTypeOf(ManagerModeTeamEventType) { return ManagerModePacketType::TeamEvent; }
    static ManagerModePacketType PacketTypeOf(ManagerModePlayerEventType) { return ManagerModePacketType::PlayerEvent; }
    static ManagerModePacketType PacketTypeOf(ManagerModeCommandType) { return ManagerModePacketType::Command; }
};

} // namespace VEXO::Game
