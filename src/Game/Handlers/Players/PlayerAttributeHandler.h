#pragma once

#include "Game/Players/PlayerExpanded.h"

namespace VEXO::Game {

/// A number for each of the attributes.
class AttributeValues {
public:
    static AttributeValues AllOf(std::int64_t value);

    int& operator[](PlayerAttributeId attribute) { return _values.at(static_cast<std::size_t>(attribute)); }
    int operator[](PlayerAttributeId attribute) const { return _values.at(static_cast<std::size_t>(attribute)); }
    AttributeValues& operator+=(const AttributeValues& other);
    bool operator==(const AttributeValues&) const = default;

private:
    std::array<int, PlayerConstants::AttributeCount> _values{};
};

/// Attributes by id and by name. The name is the database's column, and the server's key for intensive training.
/// An unknown id or name is an `ArgumentError`, unless the result says otherwise.
class PlayerAttributeHandler {
public:
    static const std::array<PlayerAttributeId, PlayerConstants::AttributeCount> AllAttributes;

    static std::optional<PlayerAttributeId> FindAttribute(std::string_view name);
    static PlayerAttributeId StringToPlayerAttributeId(std::string_view name);
    static std::string PlayerAttributeIdToString(PlayerAttributeId attributeId);
    /// `None` for an unknown number.
    static PlayerAttributeId IntegerToPlayerAttributeEnum(int value);

    /// The value without any boost; none when the column is empty.
    static std::optional<int> FindPlayerAttributeValue(const SQLite::Player& row, PlayerAttributeId attributeId);
    /// An empty column reads as 0.
    static int GetPlayerAttributeValue(const SQLite::Player& row, PlayerAttributeId attributeId);
    static int GetPlayerAttributeValue(const PlayerExpanded& player, PlayerAttributeId attributeId);
};

} // namespace VEXO::Game
