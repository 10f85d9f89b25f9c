#pragma once

#include "Game/Teams/NationLeagueFilters.h"

namespace VEXO::Game {

/// What the crest and jersey selections take from the local database, read once per login.
struct CrestsJerseysStoreDataPreLoadedAction {
    NationLeagueFilters Filters;
};

} // namespace VEXO::Game
