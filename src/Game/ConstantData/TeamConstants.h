/*
 * Collects the fixed numbers and keys for teams, squads, team colors, managers and training
 * coaches. TeamIndexOf uses the two team indices to turn a game mode into a place in the account's
 * team list.
 */
#pragma once

#include <cstdint>

namespace VEXO::Game {

namespace TeamConstants {

inline constexpr int TeamIdxClub = 0;
inline constexpr int TeamIdxGroup = 1;
inline constexpr int DefaultTeamID = 113715;

} // namespace TeamConstants

namespace SquadConstants {

inline constexpr int NumStartingLineup = 11;
// Equals NumStartingLineup + MaxSubstituteCount, 11 + 7, but is written out, so keep the three in
// step.
inline constexpr int MaxPlayerCount = 18;
inline constexpr int MaxPresetCount = 3;
inline constexpr int MaxSubstituteCount = 7;
inline constexpr int PositionXIndex = 2;
inline constexpr int PositionYIndex = 3;
// The work rates in the Mentality tables use this scale: {1, 3} is low in attack and high in
// defence.
inline constexpr int PlayerWorkRateDefault = 0;
inline constexpr int PlayerWorkRateLow = 1;
inline constexpr int PlayerWorkRateMedium = 2;
inline constexpr int PlayerWorkRateHigh = 3;

inline constexpr auto TacticalAtt = "ATT";
inline constexpr auto TacticalDef = "DEF";

} // namespace SquadConstants

namespace TeamColorConstants {

inline constexpr int AmountOfCategories = 3;
inline constexpr int MaxLevelOfTeamColorBoost = 4;
inline constexpr int ConditionUnitTeam = 90000000;
// Exactly ConditionUnitMax above ConditionUnitTeam, so an offset of up to 999999 from the team
// base stays below this one.
inline constexpr int ConditionUnitNation = 91000000;
inline constexpr int ConditionUnitMax = 1000000;
inline constexpr int ConditionPlayerBodyTypeInvalid = 0;
inline constexpr int ConditionPlayerBodyTypeLean = 1;
inline constexpr int ConditionPlayerBodyTypeRegular = 2;
inline constexpr int ConditionPlayerBodyTypeStocky = 3;
inline constexpr int ApplicableMinimumPlayer = 3;
inline constexpr int AttributeBaseWeight = 100;
inline constexpr int OvrBaseWeight = 10000;
inline constexpr int PreferBaseWeight = 100000;
inline constexpr int DefaultCrestTeamID = 0;

inline constexpr auto AllAttributesStringKey = "ovr";

} // namespace TeamColorConstants

namespace ManagerConstants {

// Not zero, so a test against 0 does not detect it.
inline constexpr std::int64_t NoneManagerId = 99999;

} // namespace ManagerConstants

namespace TrainingCoachConstants {

// Numbers, whereas IStaticTables::FindItemRow takes its item code as a string.
inline constexpr std::int64_t TrainingMaterialAItemCode = 101800004;
inline constexpr std::int64_t TrainingMaterialBItemCode = 101800005;
inline constexpr std::int64_t TrainingMaterialCItemCode = 101800006;
inline constexpr int TrainingCoachMaterialRequiredTraitLevel = 5;
inline constexpr int TrainingCoachMaximumClassesDisplayedLimit = 10;

} // namespace TrainingCoachConstants

} // namespace VEXO::Game
