/*
 * Implements a JSON value as a variant, with conversions, editing, comparison and writing. Arrays
 * and objects sit behind shared pointers: a frozen one is shared between copies, while an unfrozen
 * one is copied along with its value, which keeps an edit from showing in another value. `Append`,
 * `Erase` and the mutable key lookup go through `EditItems` or `EditMembers`, which replace frozen
 * children with an editable copy first. Lookups that find nothing give a missing value, whereas
 * conversions that do not fit throw `JsonError`.
 */
#include "Engine/Json/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <ostream>
#include <utility>

namespace VEXO::inline Engine {

namespace {

// One shared instance, so that lookups returning a reference have something that outlives the
// call.
const Json& Missing() {
    static const Json missing;
    return missing;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "12" gives 12, while "12a", " 12", "+12", an empty text
    // and a number out of range give nothing.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

void AppendQuoted(std::string& output, std::string_view text) {
    constexpr std::string_view Escaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view Escapes = "\"\\bfnrt";
    const auto isPlain = [](char character) {
        // Without the cast, UTF-8 bytes above 0x7f would be negative where `char` is signed, and
        // would be escaped like control characters.
        return static_cast<unsigned char>(character) >= ' ' && character != '"' && character != '\\';
    };
    output += '"';
    for (auto start = text.begin(); start != text.end();) {
        // Runs of plain characters go in whole: most texts have nothing to escape.
        const auto end = std::find_if_not(start, text.end(), isPlain);
        output.append(start, end);
        if (end == text.end())
            break;
        if (const auto position = Escaped.find(*end); position != std::string_view::npos)
            output += {'\\', Escapes[position]};
        else
            output += fmt::format("\\u{:04x}", static_cast<int>(*end));
        start = end + 1;
    }
    output += '"';
}

/// A whole number keeps a fraction, so that it is read back as the same kind.
std::string FormatReal(double number) {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(number))
        return "null";
    std::string text = fmt::format("{}", number);
    // 3.0 is formatted as "3" and becomes "3.0", while 1e+30 has an "e" and stays as it is.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

// Gives this holder children of its own, while other holders keep the old ones. Copying the values
// runs the copy constructor of each child, so nested unfrozen children are copied in turn and
// frozen ones stay shared.
template <class Children>
void MakeEditableCopy(std::shared_ptr<Children>& children) {
    children = std::make_shared<Children>(children->Values);
}

// Checks one direction only: a key that only `whole` has goes unnoticed. The key is looked up in
// `part` too, so of duplicates the one that a lookup finds decides.
bool IsContainedIn(const Json& part, const Json& whole) {
    return std::ranges::all_of(part.Members(),
                               [&](const Json::Member& member) { return part[member.Key] == whole[member.Key]; });
}

} // namespace

Json::Json() noexcept = default;
Json::Json(std::nullptr_t) noexcept : _value(nullptr) {}
Json::Json(double number) noexcept : _value(number) {}
Json::Json(const char* text) : _value(std::in_place_type<std::string>, text) {}
// The alternative is named because a string view does not convert to a string implicitly.
Json::Json(std::string_view text) : _value(std::in_place_type<std::string>, text) {}
Json::Json(std::string text) noexcept : _value(std::move(text)) {}
Json::Json(Array items) : _value(std::make_shared<Children<Array>>(std::move(items))) {}
Json::Json(Object members) : _value(std::make_shared<Children<Object>>(std::move(members))) {}
Json::Json(std::initializer_list<Member> members) : Json(Object(members)) {}

Json::Json(const Json& other) : _value(other._value) {
    if (auto* array = std::get_if<SharedArray>(&_value); array && !(*array)->IsFrozen)
        MakeEditableCopy(*array);
    if (auto* object = std::get_if<SharedObject>(&_value); object && !(*object)->IsFrozen)
        MakeEditableCopy(*object);
}

Json::Json(Json&& other) noexcept : _value(std::move(other._value)) {
    // The move leaves a null pointer in `other`, which copying or reading it would dereference, so
    // it becomes a missing value instead.
    if (IsArray() || IsObject())
        other._value.emplace<std::monostate>();
}

// Taking `other` by value completes the copy before the old value goes, so a value can be replaced
// by one of its own children.
Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

Json::~Json() = default;

void Json::SetBool(bool value) {
    _value = value;
}

void Json::SetInteger(std::int64_t value) {
    _value = value;
}

void Json::SetUnsigned(std::uint64_t value) {
    // Up to 9223372036854775807 the value fits the signed type; from one more on it is kept as
    // digits.
    if (std::in_range<std::int64_t>(value))
        _value = static_cast<std::int64_t>(value);
    else
        _value = LongInteger{std::to_string(value)};
}

Json Json::FromDigits(std::string_view digits) {
    if (const auto small = ParseNumber<std::int64_t>(digits))
        return *small;
    // Only text that is no integer or does not fit 64 bits gets here. Zero in any spelling was
    // parsed above, so a magnitude that passes the check has a digit other than 0.
    const bool isNegative = digits.starts_with('-');
    const auto magnitude = digits.substr(isNegative);
    if (magnitude.empty() || magnitude.find_first_not_of("0123456789") != std::string_view::npos)
        Json(digits).ThrowExpected("an integer");
    Json json;
    // Leading zeros are dropped because long integers are compared by their digits.
    json._value =
        LongInteger{(isNegative ? "-" : "") + std::string(magnitude.substr(magnitude.find_first_not_of('0')))};
    return json;
}

Json::Kind Json::GetKind() const {
    // Indexed by the variant's alternative, so the order must follow the variant's declaration.
    // `Integer` stands twice, for the 64-bit integer and for the long one kept as digits.
    static constexpr Kind KindOfAlternative[] = {Kind::Missing, Kind::Null,   Kind::Bool,  Kind::Integer, Kind::Integer,
                                                 Kind::Real,    Kind::String, Kind::Array, Kind::Object};
    return KindOfAlternative[_value.index()];
}

void Json::ThrowExpected(std::string_view expected) const {
    // Texts are not quoted: the message is logged, and they may be secrets.
    static constexpr std::string_view Names[] = {"nothing",  "null",   "a flag",   "an integer",
                                                 "a number", "a text", "an array", "an object"};
    // The names are indexed by kind, so they must stay in the order of the `Kind` values.
    throw JsonError(fmt::format("Expected {}, but found {} that does not fit.", expected,
                                Names[static_cast<std::size_t>(GetKind())]));
}

bool Json::AsBool() const {
    if (const auto* flag = std::get_if<bool>(&_value))
        return *flag;
    if (const auto* integer = std::get_if<std::int64_t>(&_value))
        return *integer != 0;
    if (const auto* text = std::get_if<std::string>(&_value); text && (*text == "true" || *text == "false"))
        return *text == "true";
    ThrowExpected("a flag");
}

std::int64_t Json::AsInt64() const {
    if (const auto* integer = std::get_if<std::int64_t>(&_value))
        return *integer;
    // 3.0 gives 3, and 3.5 is refused. The bound is checked before the cast, which is undefined
    // for a double out of range; infinity passes the `trunc` test but fails here, and NaN fails
    // the first comparison.
    if (const auto* real = std::get_if<double>(&_value); real && *real == std::trunc(*real) && std::abs(*real) < 0x1p63)
        return static_cast<std::int64_t>(*real);
    if (const auto integer = IsString() ? ParseNumber<std::int64_t>(AsString()) : std::nullopt)
        return *integer;
    ThrowExpected("a 64-bit integer");
}

int Json::AsInt() const {
    const auto integer = AsInt64();
    if (!std::in_range<int>(integer))
        ThrowExpected("a 32-bit integer");
    return static_cast<int>(integer);
}

double Json::AsDouble() const {
    if (const auto* real = std::get_if<double>(&_value))
        return *real;
    if (const auto* integer = std::get_if<std::int64_t>(&_value))
        return static_cast<double>(*integer);
    // Long integers are parsed from their digits and may lose precision. A text has to be a number
    // as a whole.
    if (const auto real = IsInteger() || IsString() ? ParseNumber<double>(ToString()) : std::nullopt)
        return *real;
    ThrowExpected("a number");
}

const std::string& Json::AsString() const {
    if (const auto* text = std::get_if<std::string>(&_value))
        return *text;
    ThrowExpected("a text");
}

const Json::Array& Json::Items() const {
    if (const auto* array = std::get_if<SharedArray>(&_value))
        return ItemsOf(**array);
    ThrowExpected("an array");
}

const Json::Object& Json::Members() const {
    if (const auto* object = std::get_if<SharedObject>(&_value))
        return (*object)->Values;
    ThrowExpected("an object");
}

// A text comes back without the quotes and escapes that `Dump` adds.
std::string Json::ToString() const {
    if (IsString())
        return AsString();
    return HasValue() ? Dump() : std::string();
}

std::size_t Json::Size() const {
    // The counts kept with the text are enough here, so `Items` is not called.
    if (const KeptItems* kept = KeptText())
        return std::accumulate(kept->Counts.begin(), kept->Counts.end(), std::size_t(0));
    if (IsArray())
        return Items().size();
    return IsObject() ? Members().size() : 0;
}

const Json& Json::Get(std::string_view key) const {
    if (!IsObject())
        return Missing();
    // Of two members with one key the last counts, as it does when a record is read.
    const Object& members = Members();
    const auto found = std::ranges::find(members.rbegin(), members.rend(), key, &Member::Key);
    return found == members.rend() ? Missing() : found->Value;
}

const Json& Json::operator[](std::size_t index) const {
    return IsArray() && index < Size() ? Items()[index] : Missing();
}

Json& Json::operator[](std::string_view key) {
    Object& members = EditMembers();
    const auto found = std::ranges::find(members.rbegin(), members.rend(), key, &Member::Key);
    // An unknown key is added with a missing value, which `DumpTo` leaves out until something is
    // assigned to it.
    return found == members.rend() ? members.emplace_back(std::string(key)).Value : found->Value;
}

void Json::Append(Json item) {
    EditItems().push_back(std::move(item));
}

Json::Array& Json::EditItems() {
    if (!HasValue())
        *this = Array();
    if (!IsArray())
        ThrowExpected("an array");
    auto& array = std::get<SharedArray>(_value);
    if (array->IsFrozen) {
        // The result is not used, but the call has to come before the copy, which takes over
        // `Values` and nothing else.
        ItemsOf(*array);
        MakeEditableCopy(array);
    }
    return array->Values;
}

Json::Object& Json::EditMembers() {
    if (!HasValue())
        *this = Object();
    if (!IsObject())
        ThrowExpected("an object");
    auto& object = std::get<SharedObject>(_value);
    if (object->IsFrozen)
        MakeEditableCopy(object);
    return object->Values;
}

void Json::Freeze() {
    if (auto* array = std::get_if<SharedArray>(&_value); array && !(*array)->IsFrozen) {
        // Children are frozen before the flag is set, so a set flag means that everything below
        // was frozen too, and the walk can stop there.
        for (Json& item : (*array)->Values)
            item.Freeze();
        (*array)->IsFrozen = true;
    }
    if (auto* object = std::get_if<SharedObject>(&_value); object && !(*object)->IsFrozen) {
        for (Member& member : (*object)->Values)
            member.Value.Freeze();
        (*object)->IsFrozen = true;
    }
}

void Json::Erase(std::string_view key) {
    // Removes duplicates of the key as well. A value that holds nothing becomes an empty object.
    std::erase_if(EditMembers(), [&](const Member& member) { return member.Key == key; });
}

bool Json::operator==(const Json& other) const {
    // The integer 1 equals the real 1.0; with any other difference in kind the values are unequal.
    if (GetKind() != other.GetKind())
        return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    if (IsArray())
        return Items() == other.Items();
    // Both directions are needed to catch a key that only one side has. The order of the members
    // does not count.
    if (IsObject())
        return IsContainedIn(*this, other) && IsContainedIn(other, *this);
    // Reals compare as numbers, so 0.0 equals -0.0 although the two are written differently. Long
    // integers compare digit by digit, without rounding.
    return GetKind() == Kind::Real ? AsDouble() == other.AsDouble() : ToString() == other.ToString();
}

std::string Json::Dump() const {
    std::string text;
    DumpTo(text);
    return text;
}

void Json::DumpTo(std::string& text) const {
    const char* separator = "";
    switch (GetKind()) {
    case Kind::Missing:
    case Kind::Null:
        text += "null";
        break;
    case Kind::Bool:
        text += AsBool() ? "true" : "false";
        break;
    case Kind::Integer:
        if (const auto* integer = std::get_if<LongInteger>(&_value))
            text += integer->Digits;
        else
            text += std::to_string(AsInt64());
        break;
    case Kind::Real:
        text += FormatReal(AsDouble());
        break;
    case Kind::String:
        AppendQuoted(text, AsString());
        break;
    case Kind::Array:
        text += '[';
        // A missing item is written as null, which keeps the items after it in their places.
        for (const Json& item : Items()) {
            // Adds nothing before the first item and a comma before each later one.
            text += std::exchange(separator, ",");
            item.DumpTo(text);
        }
        text += ']';
        break;
    case Kind::Object:
        text += '{';
        for (const auto& [key, value] : Members()) {
            // Skipped before the separator is taken, so a member left out leaves no stray comma.
            if (value.IsMissing())
                continue;
            text += std::exchange(separator, ",");
            AppendQuoted(text, key);
            text += ':';
            value.DumpTo(text);
        }
        text += '}';
        break;
    }
}

std::ostream& operator<<(std::ostream& stream, const Json& json) {
    return stream << (json.IsMissing() ? "(missing)" : json.Dump());
}

} // namespace VEXO::inline Engine
