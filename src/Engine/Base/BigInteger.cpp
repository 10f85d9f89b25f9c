/*
 * Does arithmetic in 64 bits while numbers fit and falls back to Boost's unbounded integers when
 * they do not. The arithmetic operators try the native path first, and otherwise widen both sides,
 * compute and pass the result to Narrow. That call keeps the rule the rest depends on: `_large` is
 * set only for a number outside the 64-bit range, so each number has one form.
 */
#include "Engine/Base/BigInteger.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Strings.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <cmath>
#include <limits>

namespace VEXO::inline Engine {

using Wide = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

struct BigInteger::Large {
    Wide Value;

    static Wide Widen(const BigInteger& number) { return number._large ? number._large->Value : Wide(number._small); }

    static BigInteger Narrow(Wide value) {
        using Limits = std::numeric_limits<std::int64_t>;
        if (value >= Limits::min() && value <= Limits::max())
            return value.convert_to<std::int64_t>();
        // `_small` stays 0 here, so readers must look at `_large` first.
        BigInteger number;
        number._large = std::make_shared<Large>(Large{std::move(value)});
        return number;
    }

    /// Whether 64-bit division gives the answer; -1 is left out because the lowest number overflows by it.
    static bool DividesNatively(const BigInteger& dividend, const BigInteger& divisor) {
        // Checked before either path is chosen, so native division never meets a zero.
        if (divisor.IsZero())
            throw std::domain_error("Attempted to divide by zero.");
        return !dividend._large && !divisor._large && divisor._small != -1;
    }
};

BigInteger BigInteger::FromDouble(double value) {
    if (!std::isfinite(value))
        throw std::overflow_error("The value is not a finite number.");
    // 2.9 gives 2 and -2.9 gives -2; a double such as 1e19 goes beyond 64 bits and stays large.
    return Large::Narrow(Wide(std::trunc(value)));
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    if (const auto small = Strings::TryParseInt64(text))
        return *small;
    std::string digits = Strings::Trim(text);
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+'))
        digits.erase(0, 1);
    if (!Strings::IsDigits(digits))
        return std::nullopt;
    // A leading zero would be read as octal.
    digits.erase(0, digits.find_first_not_of('0'));
    const Wide magnitude(digits);
    return Large::Narrow(negative ? -magnitude : magnitude);
}

BigInteger BigInteger::Parse(std::string_view text) {
    if (auto number = TryParse(text))
        return *std::move(number);
    throw FormatError("'" + std::string(text) + "' is not a whole number.");
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned exponent) {
    // Computed wide throughout: 10 to the 18th comes back small, 10 to the 19th stays large.
    return Large::Narrow(pow(Large::Widen(base), exponent));
}

int BigInteger::Sign() const {
    return _large ? _large->Value.sign() : (_small > 0) - (_small < 0);
}

std::int64_t BigInteger::ToInt64() const {
    // Being large is enough to refuse, as Narrow never leaves a fitting number there.
    if (_large)
        throw std::overflow_error("The number does not fit 64 bits.");
    return _small;
}

// Rounds where a double has too few bits: 2^53 + 1 gives 2^53. The hash is built on this, so such
// neighbours share one, while equal numbers still agree.
double BigInteger::ToDouble() const {
    return _large ? _large->Value.convert_to<double>() : static_cast<double>(_small);
}

std::string BigInteger::ToString() const {
    return _large ? _large->Value.str() : std::to_string(_small);
}

BigInteger operator+(const BigInteger& left, const BigInteger& right) {
    using Large = BigInteger::Large;
    std::int64_t sum = 0;
    // The builtin reports overflow instead of wrapping, as for the highest 64-bit number plus 1,
    // and the sum is then redone wide.
    if (!left._large && !right._large && !__builtin_add_overflow(left._small, right._small, &sum))
        return sum;
    return Large::Narrow(Large::Widen(left) + Large::Widen(right));
}

BigInteger operator-(const BigInteger& left, const BigInteger& right) {
    using Large = BigInteger::Large;
    std::int64_t difference = 0;
    if (!left._large && !right._large && !__builtin_sub_overflow(left._small, right._small, &difference))
        return difference;
    // A large operand can give a small result: 2^63 - 1 fits again.
    return Large::Narrow(Large::Widen(left) - Large::Widen(right));
}

BigInteger operator*(const BigInteger& left, const BigInteger& right) {
    using Large = BigInteger::Large;
    std::int64_t product = 0;
    if (!left._large && !right._large && !__builtin_mul_overflow(left._small, right._small, &product))
        return product;
    return Large::Narrow(Large::Widen(left) * Large::Widen(right));
}

BigInteger operator/(const BigInteger& left, const BigInteger& right) {
    using Large = BigInteger::Large;
    if (Large::DividesNatively(left, right))
        return left._small / right._small;
    return Large::Narrow(Large::Widen(left) / Large::Widen(right));
}

BigInteger operator%(const BigInteger& left, const BigInteger& right) {
    using Large = BigInteger::Large;
    // The remainder takes the dividend's sign: -7 % 2 is -1, which with the quotient -3 gives back
    // -3 * 2 - 1 = -7.
    if (Large::DividesNatively(left, right))
        return left._small % right._small;
    return Large::Narrow(Large::Widen(left) % Large::Widen(right));
}

std::strong_ordering BigInteger::operator<=>(const BigInteger& other) const {
    if (!_large && !other._large)
        return _small <=> other._small;
    // Comparing with 0 turns Boost's negative, zero or positive int into an ordering.
    return Large::Widen(*this).compare(Large::Widen(other)) <=> 0;
}

} // namespace VEXO::inline Engine
