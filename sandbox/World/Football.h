#pragma once

#include "sandbox/World/World.h"

/// What holds in any world: what each position asks of a player, and where it stands on the pitch.
namespace VEXO::Sandbox::World {

// clang-format off
enum Position {
    GK, SW, RWB, RB, RCB, CB, LCB, LB, LWB, RDM, CDM, LDM, RM, RCM, CM, LCM, LM,
    RAM, CAM, LAM, RF, CF, LF, RW, RS, ST, LS, LW
};

enum Attribute {
    Acceleration, SprintSpeed, Agility, Balance, Jumping, Stamina, Strength, Reactions, Aggression, Composure,
    Interceptions, Positioning, Vision, BallControl, Crossing, Dribbling, Finishing, FreeKickAccuracy, HeadingAccuracy,
    LongPassing, ShortPassing, Marking, ShotPower, LongShots, StandingTackle, SlidingTackle, Volleys, Curve, Penalties,
    GkDiving, GkHandling, GkKicking, GkReflexes, GkPositioning
};

/// The database's column for each attribute.
inline constexpr std::array<std::string_view, AttributeCount> AttributeNames{
    "acceleration", "sprintspeed", "agility", "balance", "jumping", "stamina", "strength", "reactions", "aggression",
    "composure", "interceptions", "positioning", "vision", "ballcontrol", "crossing", "dribbling", "finishing",
    "freekickaccuracy", "headingaccuracy", "longpassing", "shortpassing", "marking", "shotpower", "longshots",
    "standingtackle", "slidingtackle", "volleys", "curve", "penalties", "gkdiving", "gkhandling", "gkkicking",
    "gkreflexes", "gkpositioning"};
// clang-format on

/// What several positions have in common, such as the two full backs.
struct Role {
    struct Weight {
        World::Attribute Attribute;
        int Percentage;
    };

    /// The rating's formula. The percentages add up to 100.
    std::vector<Weight> Formula;
    int TypicalHeight;
    // How far skills outside the formula lie below the player's rating.
    int PaceGap;
    int PowerGap;
    int PassingGap;
    int ShootingGap;
    int DefendingGap;

    /// Where the attribute typically lies, relative to the player's rating.
    int OffsetOf(World::Attribute attribute) const;
};

const Role& RoleOf(int position);

/// The position that a player names as his own: CB for RCB and LCB, and so on.
int NaturalPosition(int position);

/// The positions to which a player of this natural one may also be suited, likeliest first.
std::vector<int> NeighbouringPositions(int position);

} // namespace VEXO::Sandbox::World
