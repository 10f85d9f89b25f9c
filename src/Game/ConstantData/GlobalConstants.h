/*
 * Gathers constants for number formatting, season history types, and text keys for probability
 * links and restrictions.
 */
#pragma once

namespace VEXO::Game {

namespace GlobalConstants {

// Lies below every zero-based index, so it cannot be mistaken for a real one.
inline constexpr int InvalidIndex = -1;
inline constexpr char DecimalPoint = '.';
// A string, while the decimal point is a single character. With groups of three digits, 1234567
// reads 1,234,567.
inline constexpr auto ThousandsSeparator = ",";
inline constexpr int ThousandsSeparatorSpacing = 3;

} // namespace GlobalConstants

namespace ProfileConstants {

inline constexpr int SeasonHistorySeasonTypeGroupRanked = 1;
inline constexpr int SeasonHistorySeasonTypeGroupRankedManager = 2;
inline constexpr int SeasonHistorySeasonTypeClubRanked = 3;
inline constexpr int SeasonHistorySeasonTypeGroupRanked2VS2 = 4;
inline constexpr int SeasonHistorySeasonTypeGroupRankedSsf4VS4 = 5;

} // namespace ProfileConstants

namespace StaticDataConstants {

inline constexpr auto ContentsProbabilityLinkShop = "SHOP";

} // namespace StaticDataConstants

namespace UgcConstants {

inline constexpr auto Leaderboard = "UGC_RESTRICTION_LEADERBOARD";

} // namespace UgcConstants

} // namespace VEXO::Game
