/*
 * Turns the member list that `VEXO_ENUM` passes as text into name and value pairs, then answers
 * lookups by scanning them in declaration order. The names are views into that text, so it must
 * outlive the table, as the macro's string literal does.
 */
#include "Engine/Base/Enum.h"

#include <algorithm>

namespace VEXO::inline Engine {

EnumTable::EnumTable(std::string_view declaration) {
    constexpr std::string_view Separators = " ,=";
    std::int64_t value = 0;
    for (auto start = declaration.find_first_not_of(Separators); start != std::string_view::npos;) {
        const auto end = declaration.find(',', start);
        const auto member = declaration.substr(start, end - start);
        if (const auto equals = member.find('='); equals != std::string_view::npos)
            value = std::stoll(std::string(member.substr(equals + 1)), nullptr, 0);
        // A member without a value continues from the one before: "Right = 1, Left, Unknown = -1"
        // gives 1, 2 and -1.
        _members.push_back({member.substr(0, member.find_first_of(Separators)), static_cast<std::int32_t>(value++)});
        start = declaration.find_first_not_of(Separators, end);
    }
}

const EnumTable::Member* EnumTable::Find(std::int32_t value) const {
    const auto found = std::ranges::find(_members, value, &Member::Value);
    return found == _members.end() ? nullptr : &*found;
}

const EnumTable::Member* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(_members, name, &Member::Name);
    return found == _members.end() ? nullptr : &*found;
}

std::string EnumTable::NameOf(std::int32_t value) const {
    const Member* member = Find(value);
    return member ? std::string(member->Name) : std::to_string(value);
}

} // namespace VEXO::inline Engine
