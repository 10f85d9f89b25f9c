/*
 * Keeps key-value pairs in a vector in insertion order and, once there are more than eight, a hash
 * index from key to vector position beside it. Lookups all go through one private search that
 * gives the position, or the size when the key is missing. Insertions append to the vector and
 * then bring the index up to date; removals must correct the positions that shift. The index is
 * either empty or holds every entry, and the search relies on that.
 */
#pragma once

#include "Engine/Base/Errors.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace VEXO::inline Engine {

/// A map that is walked in the order in which its keys were first inserted.
///
/// It has the standard containers' vocabulary. As with a vector, inserting or erasing invalidates references and
/// iterators, and erasing takes linear time. Do not assign to a key through an iterator.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // A key listed twice keeps its first place and takes its last value: {a:1, b:2, a:3} becomes
    // a:3, b:2.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            insert_or_assign(key, value);
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    // A missing key has the position `size()`, so this becomes `end()`.
    iterator find(const Key& key) { return begin() + PositionOf(key); }
    const_iterator find(const Key& key) const { return begin() + PositionOf(key); }
    bool contains(const Key& key) const { return PositionOf(key) != size(); }

    /// The key's value, or null.
    Value* TryGet(const Key& key) {
        const auto position = PositionOf(key);
        return position == size() ? nullptr : &_entries[position].second;
    }
    const Value* TryGet(const Key& key) const { return const_cast<OrderedMap*>(this)->TryGet(key); }

    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = TryGet(key);
        return value ? *value : std::move(fallback);
    }

    /// Throws `KeyNotFoundError` when the key is missing.
    Value& at(const Key& key) {
        if (Value* value = TryGet(key))
            return *value;
        throw KeyNotFoundError("The key '" + Describe(key) + "' is not in the map.");
    }
    const Value& at(const Key& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    // A missing key is inserted with a value-initialized `Value`, 0 for an int, so reading this
    // way can grow the map.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Arguments>
    std::pair<iterator, bool> try_emplace(const Key& key, Arguments&&... arguments) {
        // For a key already present the arguments are left untouched, and no `Value` is built from
        // them.
        if (const auto found = find(key); found != end())
            return {found, false};
        _entries.emplace_back(key, Value(std::forward<Arguments>(arguments)...));
        IndexNewEntries();
        return {end() - 1, true};
    }

    /// A key that is already there keeps its place.
    void insert_or_assign(const Key& key, Value value) {
        if (Value* existing = TryGet(key))
            *existing = std::move(value);
        else
            try_emplace(key, std::move(value));
    }

    bool erase(const Key& key) {
        const auto position = PositionOf(key);
        if (position == size())
            return false;
        // Goes before the vector's erase: `key` may refer to the entry's own key, which that erase
        // overwrites with the next one.
        _positions.erase(key);
        _entries.erase(begin() + position);
        // The comparison counts as 0 or 1: with position 2 erased, 5 becomes 4 and 1 stays.
        for (auto& entry : _positions)
            entry.second -= entry.second > position;
        return true;
    }

    /// Erases the entries for which `predicate(key, value)` holds.
    template <class Predicate>
    void EraseIf(Predicate predicate) {
        std::erase_if(_entries, [&](const value_type& entry) { return predicate(entry.first, entry.second); });
        // Several positions may have shifted, so the index is built anew, and only if more than
        // eight entries remain.
        _positions.clear();
        IndexNewEntries();
    }

    void clear() {
        _entries.clear();
        _positions.clear();
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : _entries)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const auto& entry : _entries)
            values.push_back(entry.second);
        return values;
    }

    // Order counts: the same pairs inserted in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    /// Most maps are tiny; up to this size they are searched directly and build no index.
    static constexpr std::size_t LargestUnindexed = 8;

    std::size_t PositionOf(const Key& key) const {
        // An index once built stays in use when `erase` brings the map back to eight entries or
        // fewer, until none is left.
        if (!_positions.empty()) {
            const auto found = _positions.find(key);
            return found == _positions.end() ? size() : found->second;
        }
        std::size_t position = 0;
        while (position < size() && !(_entries[position].first == key))
            ++position;
        return position;
    }

    void IndexNewEntries() {
        if (_positions.empty() && size() <= LargestUnindexed)
            return;
        // Starts at the first entry not yet indexed: the ninth insertion finds an empty index and
        // adds positions 0 to 8, the tenth adds only 9.
        for (auto position = _positions.size(); position < size(); ++position)
            _positions.emplace(_entries[position].first, position);
    }

    // Enums and characters show as their number; other key types give only the type's name.
    static std::string Describe([[maybe_unused]] const Key& key) {
        if constexpr (std::is_same_v<Key, std::string>)
            return key;
        else if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>)
            return std::to_string(static_cast<std::int64_t>(key));
        else
            return NameOf(typeid(Key));
    }

    std::vector<value_type> _entries;
    std::unordered_map<Key, std::size_t> _positions;
};

} // namespace VEXO::inline Engine
