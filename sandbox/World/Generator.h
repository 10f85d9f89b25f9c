#pragma once

#include "sandbox/World/World.h"

namespace VEXO::Sandbox::World {

/// Everything that depends on the seed, each list in ascending order of id.
struct Contents {
    std::vector<Nation> Nations;
    std::vector<League> Leagues;
    std::vector<Team> Teams;
    std::vector<Person> People;
    std::vector<CardClass> Classes;
    std::vector<Card> Cards;
    std::vector<Manager> Managers;
};

/// The same seed gives the same world with every compiler and optimisation level.
Contents Generate(std::uint64_t seed);

} // namespace VEXO::Sandbox::World
