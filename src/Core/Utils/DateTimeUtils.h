#pragma once

#include "Engine/Base/DateTime.h"

#include <vector>

namespace VEXO::Core {

enum class DateTimeUnit { Unknown = -1, Seconds, Days, Hours, Minutes };

/// The date formats of the server and the local database, and comparisons that hold whatever a date's kind.
/// Parsing throws `FormatError`.
namespace DateTimeUtils {

inline constexpr int MillisecondsPerHour = 3'600'000;
inline constexpr int MillisecondsPerDay = 86'400'000;

/// The local database counts days so that day 1 is 15 October 1582.
DateTime ConvertInt2Date(int gregorianDate);
int ConvertDate2Int(int year, int month, int day);
int ConvertDate2Int(DateTime date);
/// "2000.1.1" for the separator ".".
std::string ConvertInt2DateString(int gregorianDate, std::string_view separator);

/// "2024-03-05T10:00:00.000Z", from the date's fields as they are.
std::string ConvertDateToIsoDate(DateTime date);
/// "2024.03.05, 10:00", likewise.
std::string ConvertDateToMatchDate(DateTime date);

/// "202403051000", of unspecified kind. The time "2400" is the midnight that ends the day.
DateTime ParseSimpleDateString(std::string_view text);
/// Exactly "2024-03-05T10:00:00.000Z".
DateTime ParseW3Cdtf(std::string_view text);
std::optional<DateTime> TryParseW3Cdtf(std::string_view text);

/// True also at the very instant.
bool IsAfter(DateTime date, DateTime targetDate);
bool IsBefore(DateTime date, DateTime targetDate);
/// The start is included and the end is not.
bool IsBetween(DateTime date, DateTime startDate, DateTime endDate);

/// Negative once expired.
TimeSpan GetRemainTime(DateTime expireAt, DateTime synchronizedDate);
TimeSpan GetRemainTime(std::string_view expireAt, DateTime synchronizedDate);

struct SimplifiedTime {
    int Value = 0;
    DateTimeUnit Unit = DateTimeUnit::Minutes;

    bool operator==(const SimplifiedTime&) const = default;
};

/// Whole days if there are any, else whole hours, else minutes rounded up.
SimplifiedTime GetSimplifiedTime(TimeSpan remained);

/// Whether the hour is in the window. An end that is not after the start lies on the next day.
bool IsInHours(int hour, int startHour, int endHour);

/// `days` has a flag for each weekday from Sunday on; the days beyond its end are off.
template <class Flag>
bool IsInSchedule(DateTime now, const std::vector<Flag>& days, int startHour, int endHour) {
    const auto day = static_cast<std::size_t>(now.DayOfWeek());
    return day < days.size() && days[day] && IsInHours(now.Hour(), startHour, endHour);
}

} // namespace DateTimeUtils

} // namespace VEXO::Core
