/*
 * Holds a date as a count of 100 ns ticks since year 1 plus a kind, and derives everything else
 * from it. `Fields` is the bridge: texts and constructor arguments are gathered in it and checked
 * by `ToTicks`, and `FieldsOf` takes ticks apart again for the getters and for formatting.
 * `Scanner` reads the texts, both ISO and patterned. `FromTicks` checks the range for arithmetic,
 * while zone conversions go through `Clamped` and stop at the ends.
 */
#include "Engine/Base/DateTime.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Time.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace VEXO::inline Engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t UnixEpochTicks = DaysBeforeUnixEpoch * TimeSpan::TicksPerDay;
// The years 1 to 9999 have 3'652'059 days, so this is the last tick of 31 December 9999.
constexpr std::int64_t LastTick = 3'652'059 * TimeSpan::TicksPerDay - 1;
// A tick is a ten-millionth of a second, hence seven digits.
constexpr std::size_t FractionDigits = 7;

[[noreturn]] void ThrowOutOfRange() {
    throw std::out_of_range("The date does not exist in the years 1 to 9999.");
}

// The defaults stand in for fields that a text or pattern leaves out, so a date alone means
// midnight. The constructor of `DateTime` fills the members by position, so their order matters.
struct Fields {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    /// In ticks.
    int Fraction = 0;

    /// The field that a pattern letter stands for, or null.
    int* Named(char letter) {
        // The position of a letter here is the index into `fields`, so the two must keep the same
        // order. Case matters: "M" is the month and "m" the minute.
        constexpr std::string_view Letters = "yMdHmsf";
        int* const fields[] = {&Year, &Month, &Day, &Hour, &Minute, &Second, &Fraction};
        const auto index = Letters.find(letter);
        return index == Letters.npos ? nullptr : fields[index];
    }

    std::optional<std::int64_t> ToTicks() const {
        const auto within = [](int value, int low, int high) { return low <= value && value <= high; };
        // The plain ranges come first because the chrono types hold a month or day in a small
        // integer that cannot represent an arbitrary int. `ok` then rejects days that the month
        // lacks, such as 30 February. A second of 60 is refused.
        if (!within(Year, 1, 9999) || !within(Month, 1, 12) || !within(Day, 1, 31) || !within(Hour, 0, 23) ||
            !within(Minute, 0, 59) || !within(Second, 0, 59))
            return std::nullopt;
        const auto date = chrono::year(Year) / Month / Day;
        if (!date.ok())
            return std::nullopt;
        // Chrono counts days from 1970, so 1 January 1970 is 0 + 719'162 and 1 January of year 1
        // is 0.
        const std::int64_t days = chrono::sys_days(date).time_since_epoch().count() + DaysBeforeUnixEpoch;
        return days * TimeSpan::TicksPerDay + ((Hour * 60 + Minute) * 60 + Second) * TimeSpan::TicksPerSecond +
               Fraction;
    }
};

Fields FieldsOf(DateTime date) {
    // Ticks are not negative, so the division rounds down to the start of the day.
    const chrono::year_month_day day =
        chrono::sys_days(chrono::days(date.Ticks() / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
    return {.Year = static_cast<int>(day.year()),
            .Month = static_cast<int>(static_cast<unsigned>(day.month())),
            .Day = static_cast<int>(static_cast<unsigned>(day.day())),
            .Hour = date.Hour(),
            .Minute = date.Minute(),
            .Second = date.Second(),
            .Fraction = static_cast<int>(date.Ticks() % TimeSpan::TicksPerSecond)};
}

DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
    return DateTime::FromTicks(std::clamp<std::int64_t>(ticks, 0, LastTick), kind);
}

/// How far the device's zone is ahead of UTC at an instant, in ticks.
std::int64_t LocalOffsetAt(std::int64_t utcTicks) {
    const std::time_t seconds = (utcTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // The offset is cut to whole minutes, the precision that `ToIsoString` can write: 1172 seconds
    // count as 19 minutes. If the system cannot convert the instant, the offset is 0.
    std::tm local{};
    return localtime_r(&seconds, &local) ? local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute : 0;
}

// The offset depends on the instant, which is not known yet, so a first guess reads the local time
// as if it were UTC. Suppose a zone goes from +1 to +2 hours at 01:00 UTC. For local 01:30 the
// guess is +2, which leads to 23:30 UTC the day before, where the second lookup finds the right
// +1.
std::int64_t OffsetOfLocalTime(std::int64_t localTicks) {
    return LocalOffsetAt(localTicks - LocalOffsetAt(localTicks));
}

/// Takes the leading run of one character off a pattern.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty. "yyyy-MM" yields "yyyy", "-" and "MM" in three calls.
    const auto run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

/// Reads a text from left to right. A failed read may leave it anywhere.
struct Scanner {
    // What is still unread. Callers that need the whole text to match must check that it is empty
    // at the end.
    std::string_view Rest;

    bool Skip(std::string_view literal) {
        if (!Rest.starts_with(literal))
            return false;
        Rest.remove_prefix(literal.size());
        return true;
    }

    // Takes as many digits as it can up to `mostDigits`, and fails if there were fewer than
    // `fewestDigits`. No caller asks for more than nine, so the int cannot overflow.
    bool Number(int& value, std::size_t fewestDigits, std::size_t mostDigits) {
        std::size_t count = 0;
        for (value = 0; count < mostDigits && count < Rest.size() && Rest[count] >= '0' && Rest[count] <= '9'; ++count)
            value = value * 10 + (Rest[count] - '0');
        Rest.remove_prefix(count);
        return count >= fewestDigits;
    }

    bool Number(int& value, std::size_t digits) { return Number(value, digits, digits); }

    bool Fraction(int& ticks, std::size_t fewestDigits, std::size_t mostDigits) {
        const auto before = Rest.size();
        if (!Number(ticks, fewestDigits, std::min(mostDigits, FractionDigits)))
            return false;
        // Scales the digits to ticks by their place: "25" is read as 25 and multiplied by ten five
        // times, giving 2'500'000, a quarter of a second.
        for (auto digits = before - Rest.size(); digits < FractionDigits; ++digits)
            ticks *= 10;
        return true;
    }

    bool IsoDate(Fields& fields) {
        return Number(fields.Year, 4) && Skip("-") && Number(fields.Month, 2) && Skip("-") && Number(fields.Day, 2);
    }

    bool IsoTime(Fields& fields) {
        if (!Number(fields.Hour, 2) || !Skip(":") || !Number(fields.Minute, 2))
            return false;
        // Seconds may be missing, but a second colon makes them required.
        if (Skip(":") && !Number(fields.Second, 2))
            return false;
        if (!Skip("."))
            return true;
        // Digits past the seventh are read and dropped, not rounded: ".123456789" gives 1'234'567
        // ticks. Up to nine such digits are accepted.
        int beyondTicks = 0;
        return Fraction(fields.Fraction, 1, FractionDigits) && Number(beyondTicks, 0, 9);
    }

    // Accepts "Z", "+hh", "+hhmm" and "+hh:mm", and the same with a minus. "-05:30" gives minus
    // 330 minutes. "Z" leaves `offsetTicks` untouched, so the caller must start it at 0.
    bool IsoZone(std::int64_t& offsetTicks) {
        if (Skip("Z"))
            return true;
        const bool behind = Skip("-");
        int hours = 0;
        int minutes = 0;
        if ((!behind && !Skip("+")) || !Number(hours, 2))
            return false;
        if ((Skip(":") || !Rest.empty()) && !Number(minutes, 2))
            return false;
        offsetTicks = (hours * 60 + minutes) * TimeSpan::TicksPerMinute * (behind ? -1 : 1);
        return hours <= 14 && minutes < 60;
    }
};

DateTime Required(std::optional<DateTime> date, std::string_view text) {
    if (!date)
        throw FormatError(fmt::format("'{}' is not a valid date.", text));
    return *date;
}

/// A culture's time pattern without its zone fields, the letter "t" outside quoted literals.
QString WithoutZone(const QString& pattern) {
    // The time is formatted from a `QTime`, which has no zone to show. "h:mm:ss AP t" becomes
    // "h:mm:ss AP"; the trim removes the space that the zone leaves behind.
    QString kept;
    bool quoted = false;
    for (const QChar character : pattern) {
        if (character == u'\'')
            quoted = !quoted;
        if (quoted || character != u't')
            kept += character;
    }
    return kept.trimmed();
}

/// A time pattern without its seconds and the separator before them, for the cultures whose short form keeps them.
QString WithoutSeconds(const QString& pattern) {
    QString kept;
    bool quoted = false;
    for (const QChar character : pattern) {
        if (character == u'\'')
            quoted = !quoted;
        if (quoted || character != u's') {
            kept += character;
            continue;
        }
        // Removes the separator along with the seconds: "h:mm:ss AP" becomes "h:mm AP". Stopping
        // at a letter or a quote keeps the minutes and any quoted literal whole; at the second "s"
        // there is nothing left to remove.
        while (!kept.isEmpty() && !kept.back().isLetter() && kept.back() != u'\'')
            kept.chop(1);
    }
    return kept;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind) {
    const auto ticks = Fields{year, month, day, hour, minute, second}.ToTicks();
    // `Fields` has no milliseconds, so they are checked here and added afterwards.
    if (!ticks || millisecond < 0 || millisecond > 999)
        ThrowOutOfRange();
    _ticks = *ticks + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::Utc(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return {year, month, day, hour, minute, second, millisecond, DateTimeKind::Utc};
}

// The sums, differences and `WithKind` all end here, which is what keeps `_ticks` in range for the
// code that divides it.
DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > LastTick)
        ThrowOutOfRange();
    DateTime date;
    date._ticks = ticks;
    date._kind = kind;
    return date;
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

DateTime DateTime::MaxValue() {
    return FromTicks(LastTick);
}

DateTime DateTime::UnixEpoch() {
    return FromTicks(UnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::UtcNow() {
    return UnixEpoch() + Time::UnixNow();
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Scanner scanner{text};
    Fields fields;
    if (!scanner.IsoDate(fields))
        return std::nullopt;
    if ((scanner.Skip("T") || scanner.Skip(" ")) && !scanner.IsoTime(fields))
        return std::nullopt;
    // Whatever follows the date and time has to be a zone, also directly after a date:
    // "2024-05-01Z" is valid.
    const bool hasZone = !scanner.Rest.empty();
    std::int64_t offset = 0;
    if (hasZone && !scanner.IsoZone(offset))
        return std::nullopt;
    const auto ticks = fields.ToTicks();
    if (!ticks || !scanner.Rest.empty())
        return std::nullopt;
    // A zone ahead of UTC is subtracted: 12:00+02:00 becomes 10:00 UTC. Clamping keeps a date at
    // either end of the range from throwing on account of its zone.
    return Clamped(*ticks - offset, hasZone ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

DateTime DateTime::Parse(std::string_view text) {
    return Required(TryParse(text), text);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    // Must be read before the loop, which consumes the pattern.
    const auto kind = pattern.ends_with('Z') ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    Scanner scanner{text};
    Fields fields;
    while (!pattern.empty()) {
        const auto run = TakeRun(pattern);
        int* const field = fields.Named(run.front());
        // One letter takes one or two digits, two letters exactly two, and "yyyy" exactly four.
        // That is why "yyyyMMdd" can split "20240501" without separators. A fraction needs as many
        // digits as its run has letters.
        const bool matched = !field                      ? scanner.Skip(run)
                             : field == &fields.Fraction ? scanner.Fraction(*field, run.size(), run.size())
                                                         : scanner.Number(*field, run.size(), run.size() > 2 ? 4 : 2);
        if (!matched)
            return std::nullopt;
        // Two-digit years belong to this century without exception: "99" is 2099.
        if (run == "yy")
            fields.Year += 2000;
    }
    const auto ticks = fields.ToTicks();
    if (!ticks || !scanner.Rest.empty())
        return std::nullopt;
    return FromTicks(*ticks, kind);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    return Required(TryParseExact(text, pattern), text);
}

int DateTime::Year() const {
    return FieldsOf(*this).Year;
}

int DateTime::Month() const {
    return FieldsOf(*this).Month;
}

int DateTime::Day() const {
    return FieldsOf(*this).Day;
}

// For the Unix epoch this gives (719'162 + 1) % 7 = 4, a Thursday.
Engine::DayOfWeek DateTime::DayOfWeek() const {
    // Year 1 began on a Monday.
    return static_cast<Engine::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::ToUniversalTime() const {
    return _kind == DateTimeKind::Utc ? *this : Clamped(_ticks - OffsetOfLocalTime(_ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    return _kind == DateTimeKind::Local ? *this : Clamped(_ticks + LocalOffsetAt(_ticks), DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    // Both sides are divided before subtracting, so that instants before 1970 round down. Half a
    // millisecond before the epoch gives -1; dividing the difference would give 0.
    return ToUniversalTime()._ticks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

std::int64_t DateTime::ToUnixSeconds() const {
    return ToUniversalTime()._ticks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

DateTime DateTime::AddMonths(int months) const {
    const Fields from = FieldsOf(*this);
    // Months are counted from zero in one 64-bit number, so years carry by themselves and large
    // steps do not overflow. January 2024 less one month is 24'287, which is year 2023 and
    // remainder 11, December.
    const std::int64_t monthIndex = std::int64_t{from.Year} * 12 + from.Month - 1 + months;
    const auto year = static_cast<int>(monthIndex / 12);
    const auto month = static_cast<int>(monthIndex % 12 + 1);
    // Throws if the step left the years 1 to 9999, before the month is used to find its last day.
    const DateTime first(year, month, 1, 0, 0, 0, 0, _kind);
    const auto lastDay = static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
    // 31 January 2024 plus one month starts from 1 February and adds 29 - 1 days, giving 29
    // February. The time of day is added back to the tick.
    return first.AddDays(std::min<int>(from.Day, lastDay) - 1) + TimeOfDay();
}

std::string DateTime::ToCultureString(CultureForm form, std::string_view culture) const {
    const QLocale locale = culture.empty() ? QLocale() : QLocale(QString::fromUtf8(culture.data(), culture.size()));
    const QDate date(Year(), Month(), Day());
    const QTime time(Hour(), Minute(), Second());
    QString text;
    switch (form) {
    case CultureForm::LongDate:
        text = locale.toString(date, QLocale::LongFormat);
        break;
    case CultureForm::LongTime:
        text = locale.toString(time, WithoutZone(locale.timeFormat(QLocale::LongFormat)));
        break;
    case CultureForm::ShortTime:
        // Some cultures' short form keeps the seconds; the short time never shows them.
        text = locale.toString(time, WithoutSeconds(WithoutZone(locale.timeFormat(QLocale::ShortFormat))));
        break;
    }
    return text.toStdString();
}

// The run length is a minimum width: "M" writes 5 or 12, "MM" writes 05. A fraction is padded to
// seven digits and then cut, not rounded, so 1'234'567 ticks under "fff" give "123".
std::string DateTime::ToString(std::string_view pattern) const {
    Fields fields = FieldsOf(*this);
    std::string text;
    while (!pattern.empty()) {
        const auto run = TakeRun(pattern);
        const int* const field = fields.Named(run.front());
        if (!field)
            text += run;
        else if (field == &fields.Fraction)
            text += fmt::format("{:07}", *field).substr(0, run.size());
        else
            text += fmt::format("{:0{}}", run == "yy" ? *field % 100 : *field, run.size());
    }
    return text;
}

std::string DateTime::ToIsoString() const {
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    // The point stops the search at the latest, so the zeros of the seconds are not eaten:
    // "12:00:00.5000000" ends as "12:00:00.5". For a whole second only the point is left, and it
    // goes next.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    if (_kind == DateTimeKind::Utc)
        return text + 'Z';
    if (_kind == DateTimeKind::Unspecified)
        return text;
    // The sign is written apart from the digits, since both hours and minutes would otherwise
    // carry it: -210 minutes give "-03:30".
    const auto minutes = OffsetOfLocalTime(_ticks) / TimeSpan::TicksPerMinute;
    return fmt::format("{}{}{:02}:{:02}", text, minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                       std::abs(minutes) % 60);
}

} // namespace VEXO::inline Engine
