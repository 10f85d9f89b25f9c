#pragma once

#include "Engine/Base/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

namespace VEXO::inline Engine {

/// The clock that a date's fields are read on. An unspecified date converts to UTC as a local one does.
enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// The forms of a date that follow a culture: the long date, the long time with seconds, the short time without them.
enum class CultureForm : std::uint8_t { LongDate, LongTime, ShortTime };

/// A Gregorian date and time of day in the years 1 to 9999. The default value, the first instant of year 1, means
/// "unset" on the wire.
///
/// Comparison and subtraction look at the fields alone, whatever the kinds: convert with `ToUniversalTime` first when
/// they may differ. Leaving the range throws `std::out_of_range`, except that zone conversions stop at its ends.
///
/// Patterns are made of `yyyy yy`, `MM M`, `dd d`, `HH H`, `mm m`, `ss s` and `f` to `fffffff`; every other character
/// stands for itself. They never depend on the device's language.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// A UTC date.
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch();

    /// The device's clock, as the engine reads it. Game rules use the server's clock instead.
    static DateTime UtcNow();
    static DateTime Now();

    /// Reads ISO 8601: a date, optionally followed by a time, a fraction and a zone. A text with a zone gives a UTC
    /// date, one without an unspecified date.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Throws `FormatError`.
    static DateTime Parse(std::string_view text);
    /// The whole text must match. The date is UTC when the pattern ends in "Z", else unspecified.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
    /// Throws `FormatError`.
    static DateTime ParseExact(std::string_view text, std::string_view pattern);

    /// Steps of 100 ns since the first instant of year 1.
    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Engine::DayOfWeek DayOfWeek() const;
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// The same fields on another clock.
    DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }
    DateTime ToUniversalTime() const;
    /// Here an unspecified date is taken as UTC.
    DateTime ToLocalTime() const;
    std::int64_t ToUnixMilliseconds() const;
    std::int64_t ToUnixSeconds() const;

    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }

    std::string ToString(std::string_view pattern) const;
    /// The fields as written in a culture, a tag such as "en-US" or "ko"; the empty tag is the device's culture. The
    /// time forms leave out the zone, which is the caller's to write.
    std::string ToCultureString(CultureForm form, std::string_view culture = {}) const;
    /// ISO 8601 with as many fraction digits as it takes, and "Z", the local offset or no zone, by kind.
    std::string ToIsoString() const;

    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks(), _kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace VEXO::inline Engine
