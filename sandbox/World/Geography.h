#pragma once

#include "sandbox/World/World.h"

/// The hand-written part of the world, from which the generator grows the rest.
namespace VEXO::Sandbox::World::Geography {

struct LeaguePlan {
    World::League League;
    int ClubCount;
    /// The typical starter's rating at the strongest and at the weakest club.
    int Strongest;
    int Weakest;
};

struct ExhibitionSide {
    Id TeamId;
    std::string_view Name;
    Kit Colours;
};

/// The side of the retired players.
inline constexpr Id HallOfFameId = DefaultTeamId + 1;

std::vector<Nation> Nations();
std::vector<LeaguePlan> Leagues();
/// Leagues founded after the others, whose growth leaves the rest of the world unchanged.
std::vector<LeaguePlan> LaterLeagues();
std::vector<ExhibitionSide> ExhibitionSides();
/// Colours that go well together on a shirt and a crest.
const std::vector<Kit>& ClubColours();
const std::vector<Kit>& GoalkeeperColours();

} // namespace VEXO::Sandbox::World::Geography
