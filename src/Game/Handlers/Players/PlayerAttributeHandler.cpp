/*
 * Translates attribute ids to names and back, and reads an attribute's value from a player's
 * database row. An id doubles as an index into both the column table and the list of names, so the
 * enum, `Columns` and `LivePerformanceAttrs` must share one order. Row lookups go through
 * `IndexOf`, which rejects bad ids by throwing. All tables are constant, and the methods keep no
 * state.
 */
#include "Game/Handlers/Players/PlayerAttributeHandler.h"

#include <algorithm>

namespace VEXO::Game {

namespace {

using Row = SQLite::Player;

/// By `PlayerAttributeId`.
constexpr std::array<std::optional<int> Row::*, PlayerConstants::AttributeCount> Columns = {
    &Row::Acceleration,
    &Row::SprintSpeed,
    &Row::Agility,
    &Row::Balance,
    &Row::Jumping,
    &Row::Stamina,
    &Row::Strength,
    &Row::Reactions,
    &Row::Aggression,
    &Row::Composure,
    &Row::Interceptions,
    &Row::Positioning,
    &Row::Vision,
    &Row::BallControl,
    &Row::Crossing,
    &Row::Dribbling,
    &Row::Finishing,
    &Row::FreeKickAccuracy,
    &Row::HeadingAccuracy,
    &Row::LongPassing,
    &Row::ShortPassing,
    &Row::Marking,
    &Row::ShotPower,
    &Row::LongShots,
    &Row::StandingTackle,
    &Row::SlidingTackle,
    &Row::Volleys,
    &Row::Curve,
    &Row::Penalties,
    &Row::GoalkeeperDiving,
    &Row::GoalkeeperHandling,
    &Row::GoalkeeperKicking,
    &Row::GoalkeeperReflexes,
    &Row::GoalkeeperPositioning};

// The one gate before `Columns` is indexed. `None` is refused by name, whatever its number; a
// negative id turns into a huge unsigned index and fails the size check.
std::size_t IndexOf(PlayerAttributeId attributeId) {
    if (attributeId == PlayerAttributeId::None)
        throw ArgumentError("Unsupported PlayerAttributeId");
    const auto index = static_cast<std::size_t>(attributeId);
    if (index >= Columns.size())
        throw ArgumentError("PlayerAttributeId was not found: attributeId " + EnumName(attributeId));
    return index;
}

} // namespace

// Gives every attribute the same value, so that a uniform bonus can be added with `+=`.
AttributeValues AttributeValues::AllOf(std::int64_t value) {
    AttributeValues values;
    values._values.fill(static_cast<int>(value));
    return values;
}

AttributeValues& AttributeValues::operator+=(const AttributeValues& other) {
    // Adds position by position and writes in place; adding an object to itself simply doubles it.
    std::ranges::transform(_values, other._values, _values.begin(), std::plus());
    return *this;
}

constexpr std::array<PlayerAttributeId, PlayerConstants::AttributeCount> PlayerAttributeHandler::AllAttributes = [] {
    std::array<PlayerAttributeId, PlayerConstants::AttributeCount> attributes{};
    // Assumes that the ids run from 0 without gaps.
    for (int id = 0; id < PlayerConstants::AttributeCount; ++id)
        attributes[id] = PlayerAttributeId(id);
    return attributes;
}();

std::optional<PlayerAttributeId> PlayerAttributeHandler::FindAttribute(std::string_view name) {
    // A linear search for the exact name, case included. Use this form when an unknown name is
    // expected, as `StringToPlayerAttributeId` throws on one.
    for (const auto attribute : AllAttributes) {
        if (name == PlayerConstants::LivePerformanceAttrs[IndexOf(attribute)])
            return attribute;
    }
    return std::nullopt;
}

PlayerAttributeId PlayerAttributeHandler::StringToPlayerAttributeId(std::string_view name) {
    if (const auto attribute = FindAttribute(name))
        return *attribute;
    throw ArgumentError("attributeIdString: " + std::string(name));
}

std::string PlayerAttributeHandler::PlayerAttributeIdToString(PlayerAttributeId attributeId) {
    const auto value = static_cast<int>(attributeId);
    // The range is checked on the signed number, so negative ids are caught before the cast to an
    // index.
    if (value < 0 || value >= PlayerConstants::AttributeCount)
        throw ArgumentError("attributeId is out of range: " + std::to_string(value));
    return PlayerConstants::LivePerformanceAttrs[static_cast<std::size_t>(value)];
}

PlayerAttributeId PlayerAttributeHandler::IntegerToPlayerAttributeEnum(int value) {
    // An out-of-range number gives `None` instead of an exception: -1 does, and so does
    // `AttributeCount` itself.
    return value >= 0 && value < PlayerConstants::AttributeCount ? PlayerAttributeId(value) : PlayerAttributeId::None;
}

std::optional<int> PlayerAttributeHandler::FindPlayerAttributeValue(const Row& row, PlayerAttributeId attributeId) {
    // An empty column stays empty here, which lets a caller such as the role competency tell a
    // missing value from 0.
    return row.*Columns[IndexOf(attributeId)];
}

int PlayerAttributeHandler::GetPlayerAttributeValue(const Row& row, PlayerAttributeId attributeId) {
    // Here a missing value does count as 0, but a bad id still throws.
    return FindPlayerAttributeValue(row, attributeId).value_or(0);
}

int PlayerAttributeHandler::GetPlayerAttributeValue(const PlayerExpanded& player, PlayerAttributeId attributeId) {
    // Reads the base value from the database row, which must be present; nothing else the card
    // holds is added.
    return GetPlayerAttributeValue(*player.DatabasePlayer, attributeId);
}

} // namespace VEXO::Game
