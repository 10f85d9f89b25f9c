/*
 * Defines the two attribute listing orders at compile time, deriving the goalkeeper's from the
 * field player's so that both hold the same attributes.
 */
#include "Game/ConstantData/PlayerConstants.h"

#include <algorithm>

namespace VEXO::Game {

namespace PlayerConstants {

using enum PlayerAttributeId;

// Must name all 34 attributes: a missing one would leave a trailing zero, which is Acceleration
// again.
constexpr StatisticsOrder FieldPlayerStatisticsOrder = {
    SprintSpeed,
    Acceleration,
    Finishing,
    ShotPower,
    LongShots,
    Positioning,
    Volleys,
    Penalties,
    ShortPassing,
    Vision,
    Crossing,
    LongPassing,
    FreeKickAccuracy,
    Curve,
    Dribbling,
    BallControl,
    Agility,
    Balance,
    Reactions,
    Marking,
    StandingTackle,
    Interceptions,
    HeadingAccuracy,
    SlidingTackle,
    Strength,
    Stamina,
    Aggression,
    Jumping,
    Composure,
    GoalkeeperDiving,
    GoalkeeperHandling,
    GoalkeeperKicking,
    GoalkeeperReflexes,
    GoalkeeperPositioning,
};

constexpr StatisticsOrder GoalKeeperPlayerStatisticsOrder = [] {
    auto order = FieldPlayerStatisticsOrder;
    // Moves the five goalkeeper attributes to the front, which needs them last above, with
    // GoalkeeperDiving first.
    std::ranges::rotate(order, std::ranges::find(order, GoalkeeperDiving));
    return order;
}();

} // namespace PlayerConstants

} // namespace VEXO::Game
