/*
 * Converts dates to and from day numbers and fixed text patterns, and compares moments. Both
 * directions of the day count start from one epoch, and writing and parsing of ISO dates share one
 * pattern, so they must change together. The comparisons rest on one test that brings both dates
 * to universal time first.
 */
#include "Core/Utils/DateTimeUtils.h"

#include <fmt/core.h>

#include <cmath>

namespace VEXO::Core::DateTimeUtils {
namespace {

constexpr std::string_view SimplePattern = "yyyyMMddHHmm";
constexpr std::string_view NextDayMidnight = "2400";
constexpr std::string_view W3CdtfPattern = "yyyy-MM-ddTHH:mm:ss.fffZ";

// This is day 0, so that adding 1 gives 15 October 1582.
DateTime GregorianStart() {
    return {1582, 10, 14};
}

} // namespace

DateTime ConvertInt2Date(int gregorianDate) {
    return GregorianStart().AddDays(gregorianDate);
}

int ConvertDate2Int(int year, int month, int day) {
    return ConvertDate2Int(DateTime(year, month, day));
}

int ConvertDate2Int(DateTime date) {
    // The time of day is dropped first, so 00:00 and 23:59 of one date give the same number.
    return (date.Date() - GregorianStart()).Days();
}

std::string ConvertInt2DateString(int gregorianDate, std::string_view separator) {
    const DateTime date = ConvertInt2Date(gregorianDate);
    return fmt::format("{1}{0}{2}{0}{3}", separator, date.Year(), date.Month(), date.Day());
}

std::string ConvertDateToIsoDate(DateTime date) {
    return date.ToString(W3CdtfPattern);
}

std::string ConvertDateToMatchDate(DateTime date) {
    return date.ToString("yyyy.MM.dd, HH:mm");
}

DateTime ParseSimpleDateString(std::string_view text) {
    if (!text.ends_with(NextDayMidnight))
        return DateTime::ParseExact(text, SimplePattern);
    // Hour 24 does not fit the pattern's hour field, so "202403052400" is read as "202403050000"
    // and moved on a day, to 6 March 00:00.
    text.remove_suffix(NextDayMidnight.size());
    return DateTime::ParseExact(std::string(text) + "0000", SimplePattern).AddDays(1);
}

DateTime ParseW3Cdtf(std::string_view text) {
    return DateTime::ParseExact(text, W3CdtfPattern);
}

std::optional<DateTime> TryParseW3Cdtf(std::string_view text) {
    return DateTime::TryParseExact(text, W3CdtfPattern);
}

bool IsAfter(DateTime date, DateTime targetDate) {
    return !IsBefore(date, targetDate);
}

bool IsBefore(DateTime date, DateTime targetDate) {
    return date.ToUniversalTime() < targetDate.ToUniversalTime();
}

bool IsBetween(DateTime date, DateTime startDate, DateTime endDate) {
    // When the end is not after the start, no date passes.
    return IsAfter(date, startDate) && IsBefore(date, endDate);
}

TimeSpan GetRemainTime(DateTime expireAt, DateTime synchronizedDate) {
    return expireAt.ToUniversalTime() - synchronizedDate.ToUniversalTime();
}

TimeSpan GetRemainTime(std::string_view expireAt, DateTime synchronizedDate) {
    return GetRemainTime(ParseW3Cdtf(expireAt), synchronizedDate);
}

SimplifiedTime GetSimplifiedTime(TimeSpan remained) {
    if (remained.Days() >= 1)
        return {remained.Days(), DateTimeUnit::Days};
    if (remained.Hours() >= 1)
        return {remained.Hours(), DateTimeUnit::Hours};
    // Rounding up can give 60 minutes, as for 59 min 30 s, but not 0 while time remains. Expired
    // spans land here too: minus 90 s gives -1. The lower bound keeps the cast to int defined for
    // hugely negative spans.
    return {static_cast<int>(std::max<double>(std::ceil(remained.TotalMinutes()), INT32_MIN)), DateTimeUnit::Minutes};
}

bool IsInHours(int hour, int startHour, int endHour) {
    if (startHour < endHour)
        return startHour <= hour && hour < endHour;
    // For 22 to 6, hour 23 passes the first test, 5 the second and 12 neither. Equal start and end
    // let every hour through.
    return hour >= startHour || hour < endHour;
}

} // namespace VEXO::Core::DateTimeUtils
