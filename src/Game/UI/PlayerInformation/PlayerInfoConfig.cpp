/*
 * Reads the popup configuration from JSON into tables and answers lookups from them. The
 * constructor throws on an unknown name or an empty colour list, so the getters can count on at
 * least one colour.
 */
#include "Game/UI/PlayerInformation/PlayerInfoConfig.h"

#include "Game/ConfigFile.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

// Throws instead of skipping, so a misspelt name stops the load and does not silently drop an
// entry.
template <class E>
E ParseName(const Json& name) {
    if (const auto value = ParseEnum<E>(name.AsString()))
        return *value;
    throw ArgumentError("PlayerInfoConfig names an unknown value '" + name.AsString() + "'");
}

} // namespace

PlayerInfoConfig::PlayerInfoConfig(const Json& data) {
    for (const Json& color : data["attributeColors"].Items())
        _attributeColors.push_back(Color::Parse(color.AsString()).value());
    // GetAttributeValueColor subtracts one from the size, which would wrap around for an empty
    // list.
    if (_attributeColors.empty())
        throw ArgumentError("PlayerInfoConfig needs at least one colour band");
    for (const Json& position : data["positionsToDisplay"].Items())
        _positionsToDisplay.push_back(ParseName<PlayerPosition>(position));
    for (const Json& entry : data["playerAttributesOrders"].Items()) {
        AttributeList attributes;
        for (const Json& attribute : entry["attributes"].Items())
            attributes.push_back(ParseName<PlayerAttributeId>(attribute));
        // Each position gets its own copy of the list. A position named in two entries keeps the
        // later one.
        for (const Json& position : entry["positions"].Items())
            _playerAttributesOrders[ParseName<PlayerPosition>(position)] = attributes;
    }
}

const PlayerInfoConfig& PlayerInfoConfig::Default() {
    // Built on the first call and shared by later ones.
    static const PlayerInfoConfig config(ReadConfigFile("PlayerInfoConfig"));
    return config;
}

Color PlayerInfoConfig::GetAttributeValueColor(int value) const {
    // Negative values are raised to 0 before the cast, which would otherwise make them huge. With
    // 12 colours, 87 gives band 8, 135 gives 13 and is cut to 11, and -5 gives 0.
    const auto band = static_cast<std::size_t>(std::max(value, 0) / 10);
    return _attributeColors.at(std::min(band, _attributeColors.size() - 1));
}

const AttributeList& PlayerInfoConfig::GetPlayerAttributesForPosition(PlayerPosition position) const {
    const auto entry = _playerAttributesOrders.find(position);
    if (entry == _playerAttributesOrders.end())
        throw KeyNotFoundError("PlayerInfoConfig lists no attributes for " + EnumName(position));
    return entry->second;
}

AttributeList PlayerInfoConfig::GetOvrAttributes(PlayerPosition position) {
    const auto& order = StatisticsOrderOf(position);
    return {order.begin(), order.end()};
}

const PlayerConstants::StatisticsOrder& PlayerInfoConfig::StatisticsOrderOf(PlayerPosition position) {
    return position == PlayerPosition::GK ? PlayerConstants::GoalKeeperPlayerStatisticsOrder
                                          : PlayerConstants::FieldPlayerStatisticsOrder;
}

} // namespace VEXO::Game::UI
