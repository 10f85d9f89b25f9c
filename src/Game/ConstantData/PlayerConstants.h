#pragma once

#include "Engine/Base/Enum.h"

#include <array>
#include <cstdint>

namespace VEXO::Game {

/// Where a player is. Values up to `LW` are places on the pitch; the groups are used by filters and boosts.
VEXO_ENUM(PlayerPosition, None = -1, GK, SW, RWB, RB, RCB, CB, LCB, LB, LWB, RDM, CDM, LDM, RM, RCM, CM, LCM, LM, RAM,
          CAM, LAM, RF, CF, LF, RW, RS, ST, LS, LW, SUB, CANDIDATE, RESERVE, GROUP_FW = 111, GROUP_MF = 222,
          GROUP_DF = 333, GROUP_ALL = 444);

VEXO_ENUM(PlayerAttributeId, None = -1, Acceleration, SprintSpeed, Agility, Balance, Jumping, Stamina, Strength,
          Reactions, Aggression, Composure, Interceptions, Positioning, Vision, BallControl, Crossing, Dribbling,
          Finishing, FreeKickAccuracy, HeadingAccuracy, LongPassing, ShortPassing, Marking, ShotPower, LongShots,
          StandingTackle, SlidingTackle, Volleys, Curve, Penalties, GoalkeeperDiving, GoalkeeperHandling,
          GoalkeeperKicking, GoalkeeperReflexes, GoalkeeperPositioning);

/// A card's place in a team. `Reserved` is registered but outside the squad.
VEXO_ENUM(PlayerStatus, Field, Substitute, Reserved, Unregistered);

namespace PlayerConstants {

inline constexpr int MaxRegularPositionLength = 18;
inline constexpr int Best11Length = 11;
inline constexpr int PitchPositionCount = 28;
inline constexpr int AttributeCount = 34;
inline constexpr int WorldLeague = 2028;
inline constexpr int MaxPlayerBodyType = 9;

/// spid = season class id * `ClassIdMultiplier` + player id.
inline constexpr int ClassIdMultiplier = 1000000;
inline constexpr int DefaultClassId = 300;

/// The trait ids that each of a player's two trait words holds, from its bit 0 on.
inline constexpr int Trait1StartBIT = 0;
inline constexpr int Trait1EndBIT = 29;
inline constexpr int Trait2StartBIT = 30;
inline constexpr int Trait2EndBIT = 49;
inline constexpr int TraitLeadershipID = 10;

inline constexpr auto PlayerPositionGoalKeeper = "GK";
inline constexpr auto PlayerPositionSweeper = "SW";
inline constexpr auto PlayerPositionRightWingBack = "RWB";
inline constexpr auto PlayerPositionRightFullBack = "RB";
inline constexpr auto PlayerPositionRightCenterBack = "RCB";
inline constexpr auto PlayerPositionCenterBack = "CB";
inline constexpr auto PlayerPositionLeftCenterBack = "LCB";
inline constexpr auto PlayerPositionLeftFullBack = "LB";
inline constexpr auto PlayerPositionLeftWingBack = "LWB";
inline constexpr auto PlayerPositionRightDefensiveMidfielder = "RDM";
inline constexpr auto PlayerPositionCenterDefensiveMidfielder = "CDM";
inline constexpr auto PlayerPositionLeftDefensiveMidfielder = "LDM";
inline constexpr auto PlayerPositionRightWideMidfielder = "RM";
inline constexpr auto PlayerPositionRightCentralMidfielder = "RCM";
inline constexpr auto PlayerPositionCentralMidfielder = "CM";
inline constexpr auto PlayerPositionLeftCentralMidfielder = "LCM";
inline constexpr auto PlayerPositionLeftWideMidfielder = "LM";
inline constexpr auto PlayerPositionRightAttackingMidfielder = "RAM";
inline constexpr auto PlayerPositionCentralAttackingMidfielder = "CAM";
inline constexpr auto PlayerPositionLeftAttackingMidfielder = "LAM";
inline constexpr auto PlayerPositionRightForward = "RF";
inline constexpr auto PlayerPositionCentralForward = "CF";
inline constexpr auto PlayerPositionLeftForward = "LF";
inline constexpr auto PlayerPositionRightWinger = "RW";
inline constexpr auto PlayerPositionRightStriker = "RS";
inline constexpr auto PlayerPositionCentralStriker = "ST";
inline constexpr auto PlayerPositionLeftStriker = "LS";
inline constexpr auto PlayerPositionLeftWinger = "LW";
inline constexpr auto PlayerPositionSubstitute = "SUB";
inline constexpr auto PlayerPositionCandidate = "CANDIDATE";
inline constexpr auto PlayerPositionReserve = "RESERVE";
inline constexpr auto PlayerPositionForwardGroup = "FW";
inline constexpr auto PlayerPositionMidfielderGroup = "MF";
inline constexpr auto PlayerPositionDefensiveGroup = "DF";
inline constexpr auto PlayerPositionAllGroups = "ALL";

/// The keys of a card's condition values.
inline constexpr auto PlayerConditionContextGroupRankedString = "group_ranked";
inline constexpr auto PlayerConditionContextClubString = "club";

/// The local database's player table, without and with the weekly live performance.
inline constexpr auto PlayerNonLivePerformanceTableName = "players";
inline constexpr auto PlayerLivePerformanceTableName = "players_lp";

/// The player tables' columns by `PlayerAttributeId`, then the overall rating.
inline constexpr std::array<const char*, AttributeCount + 1> LivePerformanceAttrs = {
    "acceleration",    "sprintspeed",   "agility",      "balance",       "jumping",       "stamina",
    "strength",        "reactions",     "aggression",   "composure",     "interceptions", "positioning",
    "vision",          "ballcontrol",   "crossing",     "dribbling",     "finishing",     "freekickaccuracy",
    "headingaccuracy", "longpassing",   "shortpassing", "marking",       "shotpower",     "longshots",
    "standingtackle",  "slidingtackle", "volleys",      "curve",         "penalties",     "gkdiving",
    "gkhandling",      "gkkicking",     "gkreflexes",   "gkpositioning", "overallrating",
};

/// The order in which a player's attributes are listed.
using StatisticsOrder = std::array<PlayerAttributeId, AttributeCount>;
extern const StatisticsOrder FieldPlayerStatisticsOrder;
extern const StatisticsOrder GoalKeeperPlayerStatisticsOrder;

} // namespace PlayerConstants

namespace PlayerRoleConstants {

namespace PlayerRoleNames {

inline constexpr auto Captain = "Captain";
inline constexpr auto LeftCornerKick = "LeftCornerKick";
inline constexpr auto RightCornerKick = "RightCornerKick";
inline constexpr auto LeftFreeKick = "LeftFreeKick";
inline constexpr auto RightFreeKick = "RightFreeKick";
inline constexpr auto PenaltyKick = "PenaltyKick";
inline constexpr auto MidrangeFreeKick = "MidrangeFreeKick";

} // namespace PlayerRoleNames

/// The order of a squad's six kickers.
enum class KickersRolesOrder : std::int32_t { LCorner, RCorner, LFreeKick, RFreeKick, Penalty, MidrangeFreeKick };

} // namespace PlayerRoleConstants

} // namespace VEXO::Game
