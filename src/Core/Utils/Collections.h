#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

/// Look-ups in data that ought to be there: a miss is a warning in the log, not an exception.
namespace VEXO::Core {

void WarnOfMissingKey(std::string_view key);
void WarnOfMissingIndex(std::int64_t index);

/// The key's value, or null.
template <class Map>
auto* TryGetValueAndLog(Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    if (found != map.end())
        return &found->second;
    if constexpr (std::is_convertible_v<typename Map::key_type, std::string_view>)
        WarnOfMissingKey(key);
    else
        WarnOfMissingKey(std::to_string(static_cast<std::int64_t>(key)));
    return decltype(&found->second){};
}

template <class Map>
bool ContainsKeyAndLog(const Map& map, const typename Map::key_type& key) {
    return TryGetValueAndLog(map, key) != nullptr;
}

template <class Map>
typename Map::mapped_type ElementAtOrDefaultAndLog(const Map& map, const typename Map::key_type& key) {
    const auto* value = TryGetValueAndLog(map, key);
    return value ? *value : typename Map::mapped_type{};
}

template <class List>
bool IndexExistsAndLog(const List& list, std::int64_t index) {
    const bool exists = index >= 0 && std::cmp_less(index, list.size());
    if (!exists)
        WarnOfMissingIndex(index);
    return exists;
}

template <class List>
    requires(!requires { typename List::key_type; })
typename List::value_type ElementAtOrDefaultAndLog(const List& list, std::int64_t index) {
    return IndexExistsAndLog(list, index) ? list[index] : typename List::value_type{};
}

/// The element, or null. One that is there but empty or zero counts as missing.
template <class List>
const typename List::value_type* TryGetValueOrDefaultAndLog(const List& list, std::int64_t index) {
    if (!IndexExistsAndLog(list, index))
        return nullptr;
    if (list[index] != typename List::value_type{})
        return &list[index];
    WarnOfMissingIndex(index);
    return nullptr;
}

/// The key's value, which `create()` makes when it is missing.
template <class Map, class Create>
typename Map::mapped_type& GetOrCreate(Map& map, const typename Map::key_type& key, Create create) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : map.try_emplace(key, create()).first->second;
}

} // namespace VEXO::Core
