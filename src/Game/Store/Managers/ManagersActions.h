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

/// Asks for nothing: the catalogue is read by the boot's loading, once per login.
struct LoadManagersRequestedAction {};

} // namespace VEXO::Game
