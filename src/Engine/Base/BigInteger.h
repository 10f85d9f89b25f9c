#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace VEXO::inline Engine {

/// A whole number of any size, for money. It is a value: cheap to copy, and without allocation while it fits 64 bits.
/// Division cuts toward zero and throws `std::domain_error` for a zero divisor.
class BigInteger {
public:
    BigInteger() = default;

    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    BigInteger(Integer value) : _small(static_cast<std::int64_t>(value)) {
        if constexpr (std::unsigned_integral<Integer>) {
            if (_small < 0)
                *this = Parse(std::to_string(value));
        }
    }

    /// Cuts the fraction off. Throws `std::overflow_error` for an infinity or NaN.
    static BigInteger FromDouble(double value);
    /// Reads decimal digits with an optional sign; surrounding white space is allowed.
    static std::optional<BigInteger> TryParse(std::string_view text);
    /// Throws `FormatError`.
    static BigInteger Parse(std::string_view text);
    static BigInteger Pow(const BigInteger& base, unsigned exponent);

    /// -1, 0 or 1.
    int Sign() const;
    bool IsZero() const { return !_large && _small == 0; }

    std::optional<std::int64_t> TryToInt64() const { return _large ? std::nullopt : std::optional(_small); }
    /// Throws `std::overflow_error` when the number does not fit.
    std::int64_t ToInt64() const;
    double ToDouble() const;
    std::string ToString() const;

    friend BigInteger operator+(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator-(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator*(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator/(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator%(const BigInteger& left, const BigInteger& right);
    BigInteger operator-() const { return BigInteger() - *this; }
    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }
    BigInteger& operator%=(const BigInteger& other) { return *this = *this % other; }

    std::strong_ordering operator<=>(const BigInteger& other) const;
    bool operator==(const BigInteger& other) const { return (*this <=> other) == 0; }

private:
    struct Large;

    std::int64_t _small = 0;
    /// Set exactly when the number does not fit `_small`.
    std::shared_ptr<const Large> _large;
};

} // namespace VEXO::inline Engine

template <>
struct std::hash<VEXO::BigInteger> {
    std::size_t operator()(const VEXO::BigInteger& value) const { return std::hash<double>{}(value.ToDouble()); }
};
