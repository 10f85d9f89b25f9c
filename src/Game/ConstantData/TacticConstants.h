#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Scene/Geometry.h"
#include "Game/ConstantData/PlayerConstants.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace VEXO::Game {

/// A personal instruction. `BasicDefenceSupport` (strikers) and `BasicDefensiveSupport` are different ones.
VEXO_ENUM(InstructionType, None, JoinTheAttack, PlayAsStriker, OverlapRun, BalancedSupport, StayBackWhileAttacking,
          CutPassingLanes, BasicDefenceSupport, ManMark, BalancedAttack, GetForward, GetIntoTheBoxForCross,
          BalancedCrossingRuns, StayOnEdgeOfBoxForCross, FreeRoam, ComeBackOnDefense, BalancedDefense, StayForward,
          CutInside, BalancedWidth, StayWide, GetInBehind, BasicDefensiveSupport, ComeShort, PressBackLine, DriftWide,
          StayCentral, TargetMan, StickToPosition, False9, GkRushConservative, GkRushNormal, GkRushSweeper,
          ConservativeInterceptions, NormalInterceptions, AggressiveInterceptions, InvertedRun, CoverWing,
          AlwaysCoverCenter, GkSaveOnCrossesNormal, GkSaveOnCrossesComesForCrosses, GkSaveOnCrossesCautiousWithCrosses,
          GkOutsideBoxNormal, GkOutsideBoxSweeper, DropBackBetweenDefenders);

/// The instruction codes of `InstructionConstants::AbbrTEXTs`.
VEXO_ENUM(InstructionGroupType, AR, AS, CC, DB, DP, DS, IN, PF, SC, SR);

namespace TacticConstants {

inline constexpr int AttackParticipationIndex = 0;
inline constexpr int DefenseParticipationIndex = 1;
inline constexpr int DefaultParticipation = 2;

inline constexpr int MaxTacticNumber = 10;
inline constexpr int Default = 0;
inline constexpr int Counterattack = 1;
inline constexpr int Pressure = 2;
inline constexpr int Possession = 3;
inline constexpr int LongBall = 4;

/// The localization key of an unnamed tactic, by its number.
inline constexpr std::array<const char*, MaxTacticNumber> DefaultNames = {
    "STRATEGY_CUSTOM_TACTIC_1",   "STRATEGY_PRESET_COUNTER_ATTACK", "STRATEGY_PRESET_PRESSURE",
    "STRATEGY_PRESET_POSSESSION", "STRATEGY_PRESET_LONG_BALL",      "STRATEGY_CUSTOM_TACTIC_5",
    "STRATEGY_CUSTOM_TACTIC_6",   "STRATEGY_CUSTOM_TACTIC_7",       "STRATEGY_CUSTOM_TACTIC_8",
    "STRATEGY_CUSTOM_TACTIC_9",
};

} // namespace TacticConstants

namespace InstructionConstants {

inline constexpr int MaxInstruction = 6;
inline constexpr int NumInstructionLineup = 11;
inline constexpr int WorkRateDefaultValue = 2;
inline constexpr int AttackRate = 0;
inline constexpr int DefenseRate = 1;
inline constexpr int DefaultRate = 2;
inline constexpr int NUM_INSTRUCTIONS_PER_DATA_FIELD = 30;

/// Position groups: the indices of `GROUPs`.
inline constexpr int None = -1;
inline constexpr int Striker = 0;
inline constexpr int Forward = Striker;
inline constexpr int WingerFW = 1;
inline constexpr int WingerMid = 2;
inline constexpr int AttackingMid = 3;
inline constexpr int CentralMid = 4;
inline constexpr int DefensiveMid = 5;
inline constexpr int CentreBack = 6;
inline constexpr int FullBack = 7;

inline constexpr Color AttackColor = {218 / 255.0f, 30 / 255.0f, 40 / 255.0f};
inline constexpr Color DefenceColor = {48 / 255.0f, 110 / 255.0f, 255 / 255.0f};
inline constexpr Color InterceptionColor = {76 / 255.0f, 132 / 255.0f, 155 / 255.0f};
inline constexpr Color SupportColor = {38 / 255.0f, 133 / 255.0f, 53 / 255.0f};

/// The instruction codes, by index.
inline constexpr std::array AbbrTEXTs = {"AR", "AS", "CC", "DB", "DP", "DS", "IN", "PF", "SC", "SR"};
const OrderedMap<std::string, int>& InstructionToIndex();

/// The stem of each code's localization keys. "_ABBR", "_ENGFULL", "_<option>" or "_<option>_DESC" follows it.
inline constexpr std::array TEXTs = {
    "INSTRUCTION_ATTACKING_RUNS",      "INSTRUCTION_ATTACKING_SUPPORT",   "INSTRUCTION_CHANCE_CREATION",
    "INSTRUCTION_DEFENSIVE_BEHAVIOUR", "INSTRUCTION_DEFENSIVE_PRESSING",  "INSTRUCTION_DEFENSIVE_SUPPORT",
    "INSTRUCTION_INTERCEPTIONS",       "INSTRUCTION_POSITIONING_FREEDOM", "INSTRUCTION_SUPPORT_ON_CROSSES",
    "INSTRUCTION_SUPPORT_RUNS",
};

/// The position group of each pitch position.
inline constexpr std::array<int, PlayerConstants::PitchPositionCount> PosToGroup = {
    None,                                     // GK
    CentreBack,                               // SW
    FullBack,     FullBack,                   // RWB, RB
    CentreBack,   CentreBack,   CentreBack,   // RCB, CB, LCB
    FullBack,     FullBack,                   // LB, LWB
    DefensiveMid, DefensiveMid, DefensiveMid, // RDM, CDM, LDM
    WingerMid,                                // RM
    CentralMid,   CentralMid,   CentralMid,   // RCM, CM, LCM
    WingerMid,                                // LM
    AttackingMid, AttackingMid, AttackingMid, // RAM, CAM, LAM
    Striker,      Striker,      Striker,      // RF, CF, LF
    WingerFW,                                 // RW
    Striker,      Striker,      Striker,      // RS, ST, LS
    WingerFW,                                 // LW
};

/// The codes that a position group offers, each with its options, in menu order.
using Menu = OrderedMap<std::string, std::vector<std::string>>;
const std::vector<Menu>& GROUPs();

/// The name of each `InstructionType`.
inline constexpr std::array INSTRUCTION_STRING_TABLE = {
    "NO_INSTRUCTION",
    "JOIN_THE_ATTACK",
    "PLAY_AS_STRIKER",
    "OVERLAP_RUN",
    "BALANCED_SUPPORT",
    "STAY_BACK_WHILE_ATTACKING",
    "CUT_PASSING_LANES",
    "BASIC_DEFENCE_SUPPORT",
    "MAN_MARK",
    "BALANCED_ATTACK",
    "GET_FORWARD",
    "GET_INTO_THE_BOX_FOR_CROSS",
    "BALANCED_CROSSING_RUNS",
    "STAY_ON_EDGE_OF_BOX_FOR_CROSS",
    "FREE_ROAM",
    "COME_BACK_ON_DEFENCE",
    "BALANCED_DEFENSE",
    "STAY_FORWARD",
    "CUT_INSIDE",
    "BALANCED_WIDTH",
    "STAY_WIDE",
    "GET_IN_BEHIND",
    "BASIC_DEFENSIVE_SUPPORT",
    "COME_SHORT",
    "PRESS_BACK_LINE",
    "DRIFT_WIDE",
    "STAY_CENTRAL",
    "TARGET_MAN",
    "STICK_TO_POSITION",
    "FALSE9",
    "GK_RUSH_CONSERVATIVE",
    "GK_RUSH_NORMAL",
    "GK_RUSH_SWEEPER",
    "CONSERVATIVE_INTERCEPTIONS",
    "NORMAL_INTERCEPTIONS",
    "AGGRESSIVE_INTERCEPTIONS",
    "INVERTED_RUN",
    "COVER_WING",
    "ALWAYS_COVER_CENTER",
    "GK_SAVE_ON_CROSSES_NORMAL",
    "GK_SAVE_ON_CROSSES_COMES_FOR_CROSSES",
    "GK_SAVE_ON_CROSSES_CAUTIOUS_WITH_CROSSES",
    "GK_OUTSIDE_BOX_NORMAL",
    "GK_OUTSIDE_BOX_SWEEPER",
    "DROP_BACK_BETWEEN_DEFENDERS",
};

/// A player's instructions as the match server takes them: one bit each. Unknown names are skipped.
std::array<std::uint32_t, 2> Pack(const std::vector<std::string>& names);

} // namespace InstructionConstants

namespace Mentality {

inline constexpr int Invalid = -1;
inline constexpr int Default = 0;
inline constexpr int LockUpShop = 1;
inline constexpr int VeryDefensive = 2;
inline constexpr int Defensive = 3;
inline constexpr int Neutral = 4;
inline constexpr int Attacking = 5;
inline constexpr int VeryAttacking = 6;
inline constexpr int PutItInTheMixer = 7;

/// The attacking and the defensive work rate of each pitch position.
using WorkRates = OrderedMap<PlayerPosition, std::array<int, 2>>;

const WorkRates& VeryDefensivePositions();
const WorkRates& DefensivePositions();
const WorkRates& NeutralPositions();
const WorkRates& AttackingPositions();
const WorkRates& VeryAttackingPositions();

/// The work rates by a tactic's stored mentality, which is its level less one.
const std::array<const WorkRates*, 7>& Groups();

} // namespace Mentality

} // namespace VEXO::Game
