/*
 * Holds a length of time as one signed 64-bit count of ticks, so comparing, adding and subtracting
 * are plain integer work. Whatever starts from a `double`, namely the `From` functions for units,
 * the literals and scaling by a factor, passes through `Of`, which rounds and saturates. The way
 * back to fractional units is `In`.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace VEXO::inline Engine {

/// A signed length of time in ticks of 100 ns, enough for 29,000 years. Written `250_ms`, `30_s`, `5_min`, `2_h`.
/// Its components (`Days` to `Milliseconds`) carry the span's sign and are cut toward zero.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromMilliseconds(double count) { return Of(count, TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Of(count, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Of(count, TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Of(count, TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Of(count, TicksPerDay); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // The remainder takes the sign of the ticks, so the parts of a negative span add up again: -90
    // s has `Minutes` -1 and `Seconds` -30.
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return In(TicksPerDay); }
    constexpr double TotalHours() const { return In(TicksPerHour); }
    constexpr double TotalMinutes() const { return In(TicksPerMinute); }
    constexpr double TotalSeconds() const { return In(TicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(TicksPerMillisecond); }
    // Cut toward zero in integers, where `TotalMilliseconds` keeps the fraction.
    constexpr std::int64_t WholeMilliseconds() const { return _ticks / TicksPerMillisecond; }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    // The sum is not checked. Two spans at the limit of `Of` make 8e18 ticks, which still fits in
    // 64 bits; a third would not.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    // Unit 1 means that the product is already in ticks; `Of` still rounds and saturates it. The
    // ticks pass through a `double`, which is exact up to 2^53 of them, about 28 years.
    constexpr TimeSpan operator*(double factor) const { return Of(static_cast<double>(_ticks) * factor, 1); }
    constexpr TimeSpan operator/(double divisor) const { return Of(static_cast<double>(_ticks) / divisor, 1); }
    // The ratio of two spans, as a plain number: `1_s / 250_ms` is 4.
    constexpr double operator/(TimeSpan other) const { return In(other._ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    // Private, so that a bare number never turns into a span without its unit being named.
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    /// Counts often come from the server, so absurd ones saturate (leaving room to add two spans) and NaN is zero.
    static constexpr TimeSpan Of(double count, std::int64_t unit) {
        constexpr double Limit = 4e18;
        // This product serves only the checks below; the result is built from `count` again, in
        // two parts.
        const double ticks = count * static_cast<double>(unit);
        // Only NaN differs from itself.
        if (ticks != ticks)
            return {};
        if (ticks > Limit || ticks < -Limit)
            return TimeSpan(static_cast<std::int64_t>(ticks > 0 ? Limit : -Limit));
        // The whole units are multiplied as integers, which keeps them exact, and only the
        // fraction as a `double`: 1.5 s is 1 * 10,000,000 plus 5,000,000 ticks. The cast cannot
        // overflow, since `count` is no larger than the `ticks` checked above.
        const auto whole = static_cast<std::int64_t>(count);
        const double rest = (count - static_cast<double>(whole)) * static_cast<double>(unit);
        // The cast cuts toward zero, so adding half a tick away from zero first rounds to the
        // nearest: 2.5 ticks become 3, and -2.5 become -3.
        return TimeSpan(whole * unit + static_cast<std::int64_t>(rest + (rest < 0 ? -0.5 : 0.5)));
    }

    constexpr double In(std::int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

    std::int64_t _ticks = 0;
};

// The literals take whole numbers only. In `-5_s` the minus is applied to the finished span.
constexpr TimeSpan operator""_ms(unsigned long long count) {
    return TimeSpan::FromMilliseconds(static_cast<double>(count));
}
constexpr TimeSpan operator""_s(unsigned long long count) {
    return TimeSpan::FromSeconds(static_cast<double>(count));
}
constexpr TimeSpan operator""_min(unsigned long long count) {
    return TimeSpan::FromMinutes(static_cast<double>(count));
}
constexpr TimeSpan operator""_h(unsigned long long count) {
    return TimeSpan::FromHours(static_cast<double>(count));
}

} // namespace VEXO::inline Engine
