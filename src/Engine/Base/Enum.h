#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, a 32-bit `enum class` whose members' names are data:
/// `VEXO_ENUM(Foot, Right = 1, Left, Unknown = -1);`. A value, where given, is a decimal or hexadecimal literal.
#define VEXO_ENUM(Name, ...)                                                                                           \
    enum class Name : std::int32_t;                                                                                    \
    [[maybe_unused]] inline const ::VEXO::EnumTable& EnumTableOf(Name) {                                               \
        static const ::VEXO::EnumTable table(#__VA_ARGS__);                                                            \
        return table;                                                                                                  \
    }                                                                                                                  \
    enum class Name : std::int32_t { __VA_ARGS__ }

namespace VEXO::inline Engine {

/// The members of an enumeration that was declared with `VEXO_ENUM`.
class EnumTable {
public:
    struct Member {
        std::string_view Name;
        std::int32_t Value;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Member>& Members() const { return _members; }
    const Member* Find(std::int32_t value) const;
    const Member* Find(std::string_view name) const;
    std::string NameOf(std::int32_t value) const;

private:
    std::vector<Member> _members;
};

template <class E>
concept NamedEnum = requires(E value) { EnumTableOf(value); };

/// The name of the first member with this value, or else the value's digits.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).NameOf(static_cast<std::int32_t>(value));
}

template <NamedEnum E>
bool IsEnumDefined(E value) {
    return EnumTableOf(value).Find(static_cast<std::int32_t>(value)) != nullptr;
}

/// The member with exactly this name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    if (const auto* member = EnumTableOf(E{}).Find(name))
        return static_cast<E>(member->Value);
    return std::nullopt;
}

/// Every member, in the order of the declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumTableOf(E{}).Members())
        values.push_back(static_cast<E>(member.Value));
    return values;
}

} // namespace VEXO::inline Engine
