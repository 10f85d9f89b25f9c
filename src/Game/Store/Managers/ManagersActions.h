#pragma once

#include "Game/Teams/Manager.h"
#include "Game/Teams/NationLeagueFilters.h"

namespace VEXO::Game {

/// What the manager selection takes from the local database, read once per login.
struct ManagersStoreDataPreloadedAction {
    ManagerCatalogue Managers;
    NationLeagueFilters Filters;
    AbilityKeys AbilityIdToLocalizationKey;
};

} // namespace VEXO::Game
