#pragma once

#include "Engine/Base/Errors.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace VEXO::inline Engine {

class BigInteger;
class DateTime;
class Json;
class Schema;
class TimeSpan;
template <class T>
class Ref;
template <class Key, class Value>
class OrderedMap;

/// Text that is no JSON, or a value that is not of the kind asked for.
struct JsonError : FormatError {
    using FormatError::FormatError;
};

/// A struct with a table of keys; see `Record.h`.
template <class T>
concept Record = requires {
    { T::Keys() } -> std::same_as<const Schema&>;
};

namespace Detail {

template <class T>
constexpr bool IsWrittenByShape = Record<T> || std::is_enum_v<T> || std::is_same_v<T, BigInteger> ||
                                  std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>;
template <class T>
constexpr bool IsWrittenByShape<std::optional<T>> = true;
template <class T>
constexpr bool IsWrittenByShape<std::vector<T>> = true;
template <class T>
constexpr bool IsWrittenByShape<Ref<T>> = true;
template <class Key, class Value>
constexpr bool IsWrittenByShape<OrderedMap<Key, Value>> = true;

} // namespace Detail

template <class T>
Json ToJson(const T& value);

/// Any JSON value, or none at all: a default `Json` is *missing*, which is not the same as null.
///
///     Json body{{"name", "Ada"}, {"ids", Json::Array{1, 2}}, {"opts", {{"sort", true}}}, {"none", Json::Object{}}};
///     body["opts"]["page"] = 2;
///
/// Members keep their order, and integers keep every digit. A missing member is not written, so an empty optional or
/// `Ref` leaves its key out. It is a value: a copy is independent, and copying a parsed value costs nothing.
/// As with any vector, `Array{Array{1}}` is a mere copy: write a lone inner array as `Json(Array{1})`.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;
    struct KeptItems;
    /// Builds a value from the parser's events (`JsonBuilder.h`).
    class Builder;

    enum class Kind { Missing, Null, Bool, Integer, Real, String, Array, Object };

    Json() noexcept;
    Json(std::nullptr_t) noexcept;
    Json(double number) noexcept;
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text) noexcept;
    Json(Array items);
    Json(Object members);
    Json(std::initializer_list<Member> members);

    template <std::integral T>
    Json(T value) : Json() {
        if constexpr (std::is_same_v<T, bool>)
            SetBool(value);
        else if constexpr (std::is_signed_v<T>)
            SetInteger(value);
        else
            SetUnsigned(value);
    }

    /// Records, enumerations, dates, big integers and containers of anything. Needs `Record.h`.
    template <class T>
        requires Detail::IsWrittenByShape<T>
    Json(const T& value) : Json(ToJson(value)) {}

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Throws `JsonError` for malformed text and for nesting deeper than `MaxDepth`. Blank text is missing.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    static constexpr std::size_t MaxDepth = 64;

    /// An integer of any length, from its decimal digits and optional minus sign.
    static Json FromDigits(std::string_view digits);

    /// An array whose items stay the text that they were checked in, and are parsed only when first asked for: a
    /// list of records reads them straight from that text instead (`Shape.h`), so that no tree of them is held.
    static Json KeepingItems(KeptItems items);
    /// The text of an array made by `KeepingItems`; null for any other value.
    const KeptItems* KeptText() const;

    /// The compact text. A missing value, an infinity and NaN are written as null.
    std::string Dump() const;

    Kind GetKind() const;
    bool IsMissing() const { return GetKind() == Kind::Missing; }
    bool IsNull() const { return GetKind() == Kind::Null; }
    /// Neither missing nor null.
    bool HasValue() const { return GetKind() > Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || GetKind() == Kind::Real; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    /// These convert where nothing is lost (12, 12.0 and "12" are all the integer 12) and throw `JsonError` otherwise.
    bool AsBool() const;
    std::int64_t AsInt64() const;
    int AsInt() const;
    double AsDouble() const;

    /// These need exactly their kind, and throw `JsonError` otherwise.
    const std::string& AsString() const;
    const Array& Items() const;
    const Object& Members() const;

    /// A string's own text, the empty text for null and missing, and the JSON text of anything else.
    std::string ToString() const;

    /// The number of items or members; 0 for any other kind.
    std::size_t Size() const;
    bool Contains(std::string_view key) const { return !Get(key).IsMissing(); }

    /// The member or item; missing when there is none or this is of another kind, so look-ups can be chained.
    const Json& Get(std::string_view key) const;
    const Json& operator[](std::string_view key) const { return Get(key); }
    const Json& operator[](std::size_t index) const;

    /// These first turn null and missing into an empty array or object. A new key is added last, as missing, so
    /// use `Get` for merely reading a value that is not const.
    Json& operator[](std::string_view key);
    Json& operator[](std::size_t index) { return EditItems().at(index); }
    void Append(Json item);
    Array& EditItems();
    Object& EditMembers();
    void Erase(std::string_view key);

    /// Makes this value's containers shared, as parsed ones are: a copy then costs nothing, and an edit of either
    /// replaces what it edits. Worth it for a large value that is kept and copied; keep no reference into it across
    /// this call.
    void Freeze();

    /// Numbers compare by value, objects whatever the order of their members.
    bool operator==(const Json& other) const;

private:
    struct LongInteger {
        std::string Digits;
    };
    /// Parsed containers are frozen, so that copies and threads can share them. Editing one replaces it.
    struct Kept;
    template <class Container>
    struct Children {
        Container Values;
        bool IsFrozen = false;
        /// The items' text until they are parsed into `Values`, for an array that keeps it.
        std::shared_ptr<Kept> Text;
    };
    using SharedArray = std::shared_ptr<Children<Array>>;
    using SharedObject = std::shared_ptr<Children<Object>>;

    /// The items, parsed first if they were kept as text. Any thread.
    static const Array& ItemsOf(Children<Array>& array);

    void SetBool(bool value);
    void SetInteger(std::int64_t value);
    void SetUnsigned(std::uint64_t value);
    void DumpTo(std::string& text) const;
    [[noreturn]] void ThrowExpected(std::string_view expected) const;

    std::variant<std::monostate, std::nullptr_t, bool, std::int64_t, LongInteger, double, std::string, SharedArray,
                 SharedObject>
        _value;
};

struct Json::Member {
    std::string Key;
    Json Value;
};

/// Items checked for well-formed JSON and counted, as the text that they came in.
struct Json::KeptItems {
    /// Keeps the text alive.
    std::shared_ptr<const void> Owner;
    /// Each holds whole items between commas, as inside an array.
    std::vector<std::string_view> Slices;
    /// The number of items in each slice.
    std::vector<std::size_t> Counts;
    /// How many arrays held the items in their text, theirs included: they nest only as deep as they could there.
    std::size_t Depth = 1;
};

std::ostream& operator<<(std::ostream& stream, const Json& json);

} // namespace VEXO::inline Engine
