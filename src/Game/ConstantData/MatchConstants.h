/*
 * Gathers the fixed values of a match: its halves and their end times, its states, how it ended,
 * the pitch and the ranked rules. All are compile-time constants except the map of half times,
 * which is built on its first use. Match results pack a value and flags into one int, and
 * formation changes are flags too, so both come with masks that pick out a part.
 */
#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/OrderedMap.h"

#include <cstdint>

namespace VEXO::Game {

VEXO_ENUM(MatchHalfType, None = -1, First, Second, FirstExtra, SecondExtra, PenaltyShootOut, EndOfGame);

namespace MatchTimeConstants {

/// The match time at which each half ends.
inline const OrderedMap<MatchHalfType, int>& HalfTimesSeconds() {
    // Times run on from kick-off and do not restart: the second half ends at 5400 s (90 minutes),
    // the second extra half at 7200 s (120 minutes). None, PenaltyShootOut and EndOfGame have no
    // entry, so a lookup must allow for a missing key.
    static const OrderedMap<MatchHalfType, int> map = {
        {MatchHalfType::First, 2700},
        {MatchHalfType::Second, 5400},
        {MatchHalfType::FirstExtra, 6300},
        {MatchHalfType::SecondExtra, 7200},
    };
    return map;
}

} // namespace MatchTimeConstants

/// The states of a ranked match, as the server names them.
namespace MatchServerState {

// These are `const char*`, so `==` between two of them compares addresses. Go through std::string
// or std::string_view to compare the text.
inline constexpr auto MatchDismiss = "match_dismiss";
inline constexpr auto NotInMatch = "not_in_match";
inline constexpr auto InMatchMaking = "in_match_making";
inline constexpr auto InMatchPlay = "in_match_play";
inline constexpr auto MatchEnd = "match_end";
inline constexpr auto MatchEndGiveUp = "match_end_give_up";

} // namespace MatchServerState

namespace MatchStateConstants {

inline constexpr int MatchStateNone = -1;
inline constexpr int MatchStateRequest = 0;
inline constexpr int MatchStateMatched = 1;
inline constexpr int MatchStateIntoGame = 10;
inline constexpr int MatchStateReward = 50;
// Lies above MatchStateReward, so a test such as `state >= MatchStateReward` also takes in a
// canceled match.
inline constexpr int MatchStateCanceled = 98;
inline constexpr int MatchStateEnd = 99;

} // namespace MatchStateConstants

/// How a match ended: a result in the low byte, and above it a flag for each reason.
namespace MatchResultFromWdl {

// Values, not flags: Lose is 0, so no bit test can find it. Apply ResultMask, then compare for
// equality.
inline constexpr int Lose = 0;
inline constexpr int Win = 1;
inline constexpr int Draw = 2;
inline constexpr int Nogame = 4;

// `Win | ShootOut` is 1 + 512 = 513; ResultMask gives back 1 and ReasonMask 512.
inline constexpr int Normal = 1 << 8;
inline constexpr int ShootOut = 1 << 9;
inline constexpr int Desync = 1 << 10;
inline constexpr int RelayDisconn = 1 << 11;
inline constexpr int GiveUpWin = 1 << 12;
inline constexpr int GiveUpLose = 1 << 13;
inline constexpr int RedcardExceed = 1 << 14;
inline constexpr int ClientDisconn = 1 << 15;
inline constexpr int NoManner = 1 << 16;
inline constexpr int AwayFromKeyboard = 1 << 17;
inline constexpr int AbortedMatch = 1 << 18;
inline constexpr int TeamMemberDisconn = 1 << 19;

inline constexpr int ResultMask = 0xFF;
// Covers bits 8 to 19, exactly the reasons above. A flag at bit 20 would be lost unless the mask
// grows with it.
inline constexpr int ReasonMask = 0xFFF00;

} // namespace MatchResultFromWdl

namespace MatchupConstants {

inline constexpr int PlayLimitWarningCount = 10;
inline constexpr int ManagerModeMatchType = 52;
inline constexpr int MaxPlayersCount = 18;
inline constexpr int ConfigDataCheckLimitCount = 5;
inline constexpr int MaxSwapCount = 5;
inline constexpr int HomeSide = 0;
inline constexpr int AwaySide = 1;

/// In milliseconds.
inline constexpr int DispatchMentalityDelayTime = 1500;

inline constexpr float FieldLength = 5760;
inline constexpr float FieldWidth = 3840;
// Half of FieldLength, written out by hand like HalfWidth, so change each pair together.
inline constexpr float HalfLength = 2880;
inline constexpr float HalfWidth = 1920;

} // namespace MatchupConstants

namespace FormationChangeFlags {

inline constexpr int Positions = 1;
inline constexpr int TeamTactics = 2;
inline constexpr int WorkRate = 4;
inline constexpr int Mentality = 8;
inline constexpr int Instruction = 32;
// 1 | 4 | 32 = 37. A change of TeamTactics and Mentality alone is 2 | 8 = 10, and 10 & 37 is 0.
inline constexpr int FormationMask = Positions | WorkRate | Instruction;

} // namespace FormationChangeFlags

namespace RankModeConstants {

inline constexpr int MaxDivisionsMatchRound = 10;
inline constexpr int MaxPlacementMatchRound = 3;
inline constexpr int MathResultWinPoint = 3;
inline constexpr int MathResultDrawPoint = 1;
inline constexpr int MathResultLosePoint = 0;
inline constexpr int RankingMaxLimit = 99999;

inline constexpr auto HomeTeam = "home";
inline constexpr auto AwayTeam = "away";
inline constexpr auto Observer = "observer";
inline constexpr auto Admin = "admin";

} // namespace RankModeConstants

/// The names of a live match's performance events.
namespace PerformanceMeasureConstants {

inline constexpr auto Connect = "connect";
inline constexpr auto Reconnect = "reconnect";
inline constexpr auto BufferUnderrun = "bufferUnderrun";

} // namespace PerformanceMeasureConstants

} // namespace VEXO::Game
