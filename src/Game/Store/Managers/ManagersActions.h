#pragma once

#include "Game/Teams/NationLeagueFilters.h"

#include <map>
#include <string>

namespace VEXO::Game {

/// What the manager selection takes from the local database, read once per login.
struct ManagersStoreDataPreloadedAction {
    NationLeagueFilters Filters;
    std::map<std::int64_t, std::string> AbilityIdToLocalizationKey;
};

} // namespace VEXO::Game
