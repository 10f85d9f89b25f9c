/*
 * Converts single values, and packed lists of flags, to and from `Json` behind the untyped `Shape`
 * interface. `PlainShape` casts the pointer back to its type and calls the `ReadLeaf` or
 * `WriteLeaf` overload chosen for that type at compile time. `LeafShape` hands out one constant
 * shape per type, and nothing here keeps state between calls. A value that does not fit its type
 * ends in an exception.
 */
#include "Engine/Base/BigInteger.h"
#include "Engine/Base/DateTime.h"
#include "Engine/Json/Shape.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace VEXO::inline Engine {

namespace {

void ReadLeaf(bool& value, const Json& json) {
    value = json.AsBool();
}

template <std::integral T>
void ReadLeaf(T& value, const Json& json) {
    // The value is read wide and then checked, so 300 for an `unsigned char` throws instead of
    // wrapping to 44.
    const auto integer = json.AsInt64();
    if (!std::in_range<T>(integer))
        throw JsonError(fmt::format("The integer {} is out of range.", integer));
    value = static_cast<T>(integer);
}

template <std::floating_point T>
void ReadLeaf(T& value, const Json& json) {
    value = static_cast<T>(json.AsDouble());
}

void ReadLeaf(std::string& value, const Json& json) {
    // Scalars are taken as text: 12 becomes "12" and null the empty text. Arrays and objects go to
    // `AsString` just to make it throw, since `ToString` would accept them and give their JSON
    // text.
    if (json.IsString() || json.IsArray() || json.IsObject())
        value = json.AsString();
    else
        value = json.ToString();
}

void ReadLeaf(Json& value, const Json& json) {
    value = json;
}

void ReadLeaf(BigInteger& value, const Json& json) {
    // A real number must be a whole one that fits 64 bits, so 12.0 gives 12. Integers go by their
    // digits and keep any length; what is neither a number nor a string throws in `AsString`.
    if (json.GetKind() == Json::Kind::Real)
        value = json.AsInt64();
    else
        value = BigInteger::Parse(json.IsInteger() ? json.ToString() : json.AsString());
}

void ReadLeaf(DateTime& value, const Json& json) {
    value = DateTime::Parse(json.AsString());
}

/// A span is written "[-][d.]hh:mm:ss[.fffffff]".
void ReadLeaf(TimeSpan& value, const Json& json) {
    constexpr int MaxDays = 9'999'999;
    std::string_view text = json.AsString();
    const bool isNegative = text.starts_with('-');
    text.remove_prefix(isNegative);

    int days = 0;
    // A point ahead of the first colon ends the days, a later one starts the fraction:
    // "1.02:03:04.5" has 1 day, "02:03:04.5" none. Without a point, `npos` is below nothing and
    // the branch is skipped.
    if (const auto point = text.find('.'); point < text.find(':')) {
        days = Json(text.substr(0, point)).AsInt();
        text.remove_prefix(point + 1);
    }
    // The date is a mere carrier that lets the `DateTime` parser check the time; `TimeOfDay` drops
    // it again. Negative days are refused because the sign was already taken off, as in
    // "--1.00:00:00".
    const auto time = DateTime::TryParse("2000-01-01T" + std::string(text));
    if (!time || time->Kind() != DateTimeKind::Unspecified || days < 0 || days > MaxDays)
        throw JsonError("Expected a time span.");
    const TimeSpan length = TimeSpan::FromDays(days) + time->TimeOfDay();
    value = isNegative ? -length : length;
}

// The fallback for types that `Json` takes directly. The plain overloads below win for their own
// types; `DateTime`, for one, would otherwise convert by way of `ToJson`.
template <class T>
Json WriteLeaf(const T& value) {
    return value;
}

/// The shortest text of a float is not that of the double it widens to.
Json WriteLeaf(const float& value) {
    // 0.1f is formatted as "0.1" and read back as the double 0.1, where plain widening would give
    // 0.10000000149011612.
    return Json(fmt::format("{}", value)).AsDouble();
}

Json WriteLeaf(const BigInteger& value) {
    return Json::FromDigits(value.ToString());
}

Json WriteLeaf(const DateTime& value) {
    return value.ToIsoString();
}

Json WriteLeaf(const TimeSpan& value) {
    const bool isNegative = value < TimeSpan();
    const TimeSpan length = isNegative ? -value : value;
    std::string text = isNegative ? "-" : "";
    if (length.Days() != 0)
        text += fmt::format("{}.", length.Days());
    text += fmt::format("{:02}:{:02}:{:02}", length.Hours(), length.Minutes(), length.Seconds());
    // The fraction is padded to seven digits, so 5 ticks give ".0000005", and left out when it is
    // zero.
    if (const auto fraction = length.Ticks() % TimeSpan::TicksPerSecond)
        text += fmt::format(".{:07}", fraction);
    return text;
}

// `value` must point to a `T`. The merge mode is ignored, as a leaf is replaced whole.
template <class T>
struct PlainShape final : Shape {
    void Read(void* value, const Json& json, Merge) const override { ReadLeaf(*static_cast<T*>(value), json); }
    Json Write(const void* value) const override { return WriteLeaf(*static_cast<const T*>(value)); }
    bool AdmitsNull() const override { return std::is_same_v<T, std::string> || std::is_same_v<T, Json>; }
};

/// A list of flags is packed, so its items have no address and it cannot be an ordinary list.
template <>
struct PlainShape<std::vector<bool>> final : Shape {
    void Read(void* value, const Json& json, Merge merge) const override {
        auto& flags = *static_cast<std::vector<bool>*>(value);
        // Null and missing empty the list in either mode. Otherwise only `Replace` clears it, so
        // merging [true] into [false] gives [false, true].
        if (!json.HasValue() || merge == Merge::Replace)
            flags.clear();
        if (json.HasValue())
            std::ranges::transform(json.Items(), std::back_inserter(flags), &Json::AsBool);
    }
    Json Write(const void* value) const override {
        const auto& flags = *static_cast<const std::vector<bool>*>(value);
        Json::Array items;
        for (const bool flag : flags)
            items.emplace_back(flag);
        return items;
    }
};

} // namespace

template <class T>
const Shape& Detail::LeafShape() {
    static constexpr PlainShape<T> shape;
    return shape;
}

// The template's body is visible only in this source, so each leaf type needs its line here,
// besides a fitting `ReadLeaf` and `WriteLeaf`, or its users fail to link.
template const Shape& Detail::LeafShape<bool>();
template const Shape& Detail::LeafShape<unsigned char>();
template const Shape& Detail::LeafShape<short>();
template const Shape& Detail::LeafShape<unsigned short>();
template const Shape& Detail::LeafShape<int>();
template const Shape& Detail::LeafShape<unsigned>();
template const Shape& Detail::LeafShape<long>();
template const Shape& Detail::LeafShape<unsigned long>();
template const Shape& Detail::LeafShape<long long>();
template const Shape& Detail::LeafShape<float>();
template const Shape& Detail::LeafShape<double>();
template const Shape& Detail::LeafShape<std::string>();
template const Shape& Detail::LeafShape<Json>();
template const Shape& Detail::LeafShape<BigInteger>();
template const Shape& Detail::LeafShape<DateTime>();
template const Shape& Detail::LeafShape<TimeSpan>();
template const Shape& Detail::LeafShape<std::vector<bool>>();

} // namespace VEXO::inline Engine
