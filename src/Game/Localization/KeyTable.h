#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

namespace VEXO::Game {

/// The key that a table gives for a value.
template <class Value>
std::string ChooseKey(const Value& value,
                      std::initializer_list<std::pair<std::type_identity_t<Value>, const char*>> keys,
                      const char* otherwise = "") {
    for (const auto& [candidate, key] : keys) {
        if (candidate == value)
            return key;
    }
    return otherwise;
}

} // namespace VEXO::Game
