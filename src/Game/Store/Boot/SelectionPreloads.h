#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/Store/Crests/CrestsActions.h"
#include "Game/Store/Managers/ManagersActions.h"

/// Both read the local database, and throw when it is damaged.
namespace VEXO::Game {

Task<ManagersStoreDataPreloadedAction> PreloadManagersStoreData();
Task<CrestsJerseysStoreDataPreLoadedAction> PreloadCrestsJerseysStoreData();

} // namespace VEXO::Game
