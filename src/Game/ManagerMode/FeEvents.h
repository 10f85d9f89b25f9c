#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// Everything that the live-match link reports to the rest of the client is one of these records.
//
// A `Side` is 0 for home and 1 for away. A player is named by his index in the configuration's list of 36: 0 to 17 at
// home, 18 to 35 away. Only the configuration itself holds ids.

namespace VEXO::Game {

// clang-format off
VEXO_ENUM(Q7FeEventTypes,
    RelayServerInitiated, RelayServerReconnect, KeyframeSeconds, KeyframeEmpty, ReadyToPlay,

    MatchEventConfigData, MatchEventExtraMinutes, MatchEventStartHalf, MatchEventEndHalf, MatchEventCurrentHalf,

    TeamEventSelectedPlayer, TeamEventPossessionOverall, TeamEventSwapPlayer, TeamEventSetPlayStarted,
    TeamEventSetPlayReady,

    PlayerEventFoulType, PlayerEventFoul, PlayerEventOffside, PlayerEventInjuryState, PlayerEventRating,
    PlayerEventFatigue, PlayerEventShotsOnGoal, PlayerEventYellowCard, PlayerEventRedCard, PlayerEventTackle,
    PlayerEventGoal, PlayerEventOwnGoal, PlayerEventShotAttempts, PlayerEventPassCompleted, PlayerEventPassAttempts,
    PlayerEventCorners, PlayerEventInjury, PlayerEventGoalEvent,

    CommandReentry, CommandMentality, CommandTactic, CommandSwapPlayer, CommandChangeSquadSetting,

    Invalid = 255);
// clang-format on

/// `Invalid` not counted.
inline constexpr std::size_t Q7FeEventTypeCount = 38;

enum class SetPlayType : std::uint8_t {
    None = 0,
    KickOff = 1,
    ThrowIn = 2,
    Corner = 4,
    GoalKick = 6,
    PenaltyKick = 7,
    ShootOut = 8,
    FreeKick = 9,
    DropBall = 10,
    Reposition = 11,
};

/// The `Value` of a foul-type event.
enum class FoulType : std::uint8_t {
    None,
    NoBooking,
    Warning,
    YellowCard,
    SecondYellow,
    RedCard,
    HandBall,
    ProhibitedTouch,
};

/// The team settings of one tactic preset.
struct TeamTacticSlotDef {
    std::uint8_t DefensiveStyle = 0;
    std::uint8_t DefWidth = 0;
    std::uint8_t DefDepth = 0;
    std::uint8_t OffensiveStyle = 0;
    std::uint8_t OffWidth = 0;
    std::uint8_t OffPlayerInBox = 0;
    std::uint8_t OffCornerKick = 0;
    std::uint8_t OffFreeKick = 0;
    std::uint8_t TeamMentality = 0;

    bool operator==(const TeamTacticSlotDef&) const = default;
    auto Fields() {
        return std::tie(DefensiveStyle, DefWidth, DefDepth, OffensiveStyle, OffWidth, OffPlayerInBox, OffCornerKick,
                        OffFreeKick, TeamMentality);
    }
};

struct SwapPlayerDef {
    std::int32_t OutPlayerIndex = 0;
    std::int32_t InPlayerIndex = 0;

    bool operator==(const SwapPlayerDef&) const = default;
    auto Fields() { return std::tie(OutPlayerIndex, InPlayerIndex); }
};

/// One starter's place and personal settings.
struct SquadPlayerInfoDef {
    std::uint8_t Pos = 0;
    float OffsetX = 0;
    float OffsetY = 0;
    std::uint8_t PosAtkWorkRate = 0;
    std::uint8_t PosDefWorkRate = 0;
    std::uint8_t PlayerAtkWorkRate = 0;
    std::uint8_t PlayerDefWorkRate = 0;
    std::int32_t Instruction1 = 0;
    std::int32_t Instruction2 = 0;

    bool operator==(const SquadPlayerInfoDef&) const = default;
    auto Fields() {
        return std::tie(Pos, OffsetX, OffsetY, PosAtkWorkRate, PosDefWorkRate, PlayerAtkWorkRate, PlayerDefWorkRate,
                        Instruction1, Instruction2);
    }
};

/// A record's list. Copies of the record share it, and it compares by identity.
template <class T>
using FeEventList = Ref<const std::vector<T>>;

/// A member of a record, as far as printing and comparing need to know it.
struct FeEventMember {
    template <class T>
    FeEventMember(std::string_view name, const FeEventList<T>& list) : Name(name), Text("List"), Identity(list.Get()) {}
    FeEventMember(std::string_view name, int value);
    FeEventMember(std::string_view name, bool value);
    FeEventMember(std::string_view name, const TeamTacticSlotDef& value);

    bool operator==(const FeEventMember&) const = default;

    std::string_view Name;
    std::string Text;
    /// What tells two members of the same text apart.
    const void* Identity = nullptr;
    TeamTacticSlotDef Tactic;
};
using FeEventMembers = std::vector<FeEventMember>;

/// Base of the feed's records. Two are equal when they are of one type and all their members are.
class Q7FeEvent {
public:
    virtual ~Q7FeEvent() = default;

    virtual Q7FeEventTypes Type() const = 0;

    bool operator==(const Q7FeEvent& other) const;
    /// "Q7FeEventKeyframeSeconds { Type = KeyframeSeconds, Seconds = 90 }".
    std::string ToString() const;

protected:
    virtual FeEventMembers GetMembers() const = 0;
};

/// The members that the records have. Records of different types may have the same ones.
namespace FeEventFields {

struct None {
    FeEventMembers Members() const { return {}; }
};

struct Clock {
    /// The match clock: 45:00 is 2700.
    int Seconds = 0;
    FeEventMembers Members() const;
};

struct ConfigData {
    FeEventList<std::int32_t> PlayerDbIds;
    FeEventMembers Members() const;
};

struct ExtraMinutes {
    int Minutes = 0;
    FeEventMembers Members() const;
};

struct Half {
    /// A `MatchHalfType`. The end of a half names the period that follows: 1 at half time, 5 at the final whistle.
    int HalfType = 0;
    FeEventMembers Members() const;
};

struct SelectedPlayer {
    int Side = 0;
    int PlayerDbId = 0;
    FeEventMembers Members() const;
};

struct Possession {
    int Side = 0;
    /// In percent.
    int PossessionOverall = 0;
    FeEventMembers Members() const;
};

struct Swap {
    int Side = 0;
    /// Going off.
    int IndexOfCurrentPlayerDbId = 0;
    /// Coming on.
    int IndexOfTargetPlayerDbId = 0;
    FeEventMembers Members() const;
};

struct SetPlayStarted {
    int Side = 0;
    Game::SetPlayType SetPlayType{};
    FeEventMembers Members() const;
};

struct SetPlayReady {
    int Side = 0;
    Game::SetPlayType SetPlayType{};
    int GameState = 0;
    FeEventMembers Members() const;
};

struct Statistic {
    int Side = 0;
    int IndexOfPlayerDbId = 0;
    /// The player's new total, which replaces the old one. A rating is in tenths; fatigue is the stamina left.
    int Value = 0;
    FeEventMembers Members() const;
};

struct Goal {
    /// The side credited.
    int Side = 0;
    int IndexOfPlayerDbId = 0;
    int Second = 0;
    bool IsOwnGoal = false;
    FeEventMembers Members() const;
};

struct MentalityCommand {
    std::uint8_t SelectedIndex = 0;
    std::uint8_t Flags = 0;
    TeamTacticSlotDef Tactic;
    FeEventMembers Members() const;
};

struct TacticCommand {
    std::uint8_t SelectedIndex = 0;
    FeEventList<std::int32_t> Flags;
    FeEventList<TeamTacticSlotDef> Tactics;
    FeEventMembers Members() const;
};

struct SwapCommand {
    std::uint8_t Num = 0;
    FeEventList<SwapPlayerDef> SwapPlayers;
    FeEventMembers Members() const;
};

struct SquadCommand {
    int FormationId = 0;
    std::uint8_t SelectedIndex = 0;
    std::uint8_t TacticIdx = 0;
    int Flags = 0;
    FeEventList<SquadPlayerInfoDef> SquadPlayerInfos;
    FeEventMembers Members() const;
};

} // namespace FeEventFields

/// The record of one type: `Q7FeEventMatchEventStartHalf({.HalfType = 1})`.
template <Q7FeEventTypes EventType, class EventFields = FeEventFields::None>
class FeRecord final : public Q7FeEvent, public EventFields {
public:
    static constexpr Q7FeEventTypes Kind = EventType;
    using Fields = EventFields;

    FeRecord() = default;
    explicit FeRecord(Fields fields) : Fields(std::move(fields)) {}

    Q7FeEventTypes Type() const override { return Kind; }

private:
    FeEventMembers GetMembers() const override { return Fields::Members(); }
};

using Q7FeEventInvalid = FeRecord<Q7FeEventTypes::Invalid>;
using Q7FeEventRelayServerInitiated = FeRecord<Q7FeEventTypes::RelayServerInitiated>;
using Q7FeEventRelayServerReconnect = FeRecord<Q7FeEventTypes::RelayServerReconnect>;
using Q7FeEventKeyframeSeconds = FeRecord<Q7FeEventTypes::KeyframeSeconds, FeEventFields::Clock>;
using Q7FeEventKeyframeEmpty = FeRecord<Q7FeEventTypes::KeyframeEmpty>;
using Q7FeEventReadyToPlay = FeRecord<Q7FeEventTypes::ReadyToPlay>;

using Q7FeEventMatchEventConfigData = FeRecord<Q7FeEventTypes::MatchEventConfigData, FeEventFields::ConfigData>;
using Q7FeEventMatchEventExtraMinutes = FeRecord<Q7FeEventTypes::MatchEventExtraMinutes, FeEventFields::ExtraMinutes>;
using Q7FeEventMatchEventStartHalf = FeRecord<Q7FeEventTypes::MatchEventStartHalf, FeEventFields::Half>;
using Q7FeEventMatchEventEndHalf = FeRecord<Q7FeEventTypes::MatchEventEndHalf, FeEventFields::Half>;
using Q7FeEventMatchEventCurrentHalf = FeRecord<Q7FeEventTypes::MatchEventCurrentHalf, FeEventFields::Half>;

using Q7FeEventTeamEventSelectedPlayer =
    FeRecord<Q7FeEventTypes::TeamEventSelectedPlayer, FeEventFields::SelectedPlayer>;
using Q7FeEventTeamEventPossessionOverall =
    FeRecord<Q7FeEventTypes::TeamEventPossessionOverall, FeEventFields::Possession>;
using Q7FeEventTeamEventSwapPlayer = FeRecord<Q7FeEventTypes::TeamEventSwapPlayer, FeEventFields::Swap>;
using Q7FeEventTeamEventSetPlayStarted =
    FeRecord<Q7FeEventTypes::TeamEventSetPlayStarted, FeEventFields::SetPlayStarted>;
using Q7FeEventTeamEventSetPlayReady = FeRecord<Q7FeEventTypes::TeamEventSetPlayReady, FeEventFields::SetPlayReady>;

/// What the player statistics have in common, for a function that takes any of them.
using Q7FeEventPlayerEventBase = FeEventFields::Statistic;
using Q7FeEventPlayerEventFoulType = FeRecord<Q7FeEventTypes::PlayerEventFoulType, FeEventFields::Statistic>;
using Q7FeEventPlayerEventFoul = FeRecord<Q7FeEventTypes::PlayerEventFoul, FeEventFields::Statistic>;
using Q7FeEventPlayerEventOffside = FeRecord<Q7FeEventTypes::PlayerEventOffside, FeEventFields::Statistic>;
using Q7FeEventPlayerEventInjuryState = FeRecord<Q7FeEventTypes::PlayerEventInjuryState, FeEventFields::Statistic>;
using Q7FeEventPlayerEventRating = FeRecord<Q7FeEventTypes::PlayerEventRating, FeEventFields::Statistic>;
using Q7FeEventPlayerEventFatigue = FeRecord<Q7FeEventTypes::PlayerEventFatigue, FeEventFields::Statistic>;
using Q7FeEventPlayerEventShotsOnGoal = FeRecord<Q7FeEventTypes::PlayerEventShotsOnGoal, FeEventFields::Statistic>;
using Q7FeEventPlayerEventYellowCard = FeRecord<Q7FeEventTypes::PlayerEventYellowCard, FeEventFields::Statistic>;
using Q7FeEventPlayerEventRedCard = FeRecord<Q7FeEventTypes::PlayerEventRedCard, FeEventFields::Statistic>;
using Q7FeEventPlayerEventTackle = FeRecord<Q7FeEventTypes::PlayerEventTackle, FeEventFields::Statistic>;
using Q7FeEventPlayerEventGoal = FeRecord<Q7FeEventTypes::PlayerEventGoal, FeEventFields::Statistic>;
using Q7FeEventPlayerEventOwnGoal = FeRecord<Q7FeEventTypes::PlayerEventOwnGoal, FeEventFields::Statistic>;
using Q7FeEventPlayerEventShotAttempts = FeRecord<Q7FeEventTypes::PlayerEventShotAttempts, FeEventFields::Statistic>;
using Q7FeEventPlayerEventPassCompleted = FeRecord<Q7FeEventTypes::PlayerEventPassCompleted, FeEventFields::Statistic>;
using Q7FeEventPlayerEventPassAttempts = FeRecord<Q7FeEventTypes::PlayerEventPassAttempts, FeEventFields::Statistic>;
using Q7FeEventPlayerEventCorners = FeRecord<Q7FeEventTypes::PlayerEventCorners, FeEventFields::Statistic>;
using Q7FeEventPlayerEventInjury = FeRecord<Q7FeEventTypes::PlayerEventInjury, FeEventFields::Statistic>;
using Q7FeEventPlayerEventGoalEvent = FeRecord<Q7FeEventTypes::PlayerEventGoalEvent, FeEventFields::Goal>;

using Q7FeEventCommandReentry = FeRecord<Q7FeEventTypes::CommandReentry>;
using Q7FeEventCommandMentality = FeRecord<Q7FeEventTypes::CommandMentality, FeEventFields::MentalityCommand>;
using Q7FeEventCommandTactic = FeRecord<Q7FeEventTypes::CommandTactic, FeEventFields::TacticCommand>;
using Q7FeEventCommandSwapPlayer = FeRecord<Q7FeEventTypes::CommandSwapPlayer, FeEventFields::SwapCommand>;
using Q7FeEventCommandChangeSquadSetting =
    FeRecord<Q7FeEventTypes::CommandChangeSquadSetting, FeEventFields::SquadCommand>;

} // namespace VEXO::Game
