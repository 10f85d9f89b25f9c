#pragma once

#include "Engine/Base/Random.h"
#include "sandbox/World/World.h"

/// Pronounceable names, each put together from a stem and an ending of its culture.
namespace VEXO::Sandbox::World::Names {

std::string Given(Culture culture, Random& random);
std::string Family(Culture culture, Random& random);
std::string Town(Culture culture, Random& random);
std::string Club(Culture culture, const std::string& town, Random& random);
std::string Stadium(Culture culture, const std::string& town, Random& random);

} // namespace VEXO::Sandbox::World::Names
