#include "App/Stores.h"

#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Login/LoginState.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/ServerInfo/ServerInfoState.h"
#include "Game/Store/Socket/SocketFlow.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/StaticData/StaticDataFlow.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeFlow.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TacticsFilter/TacticsFilterState.h"
#include "Game/Store/Team/TeamFlow.h"
#include "Game/Store/Team/TeamState.h"

namespace VEXO::App {

using namespace Game;

void AddStores(Core::Store::StoreRegistry& registry) {
    registry.RegisterFlows<SocketFlow>();
    registry.RegisterStores<StaticDataState>();
    registry.RegisterFlows<StaticDataFlow>();
    registry.RegisterStores<SyncTimeState>();
    registry.RegisterFlows<SyncTimeFlow>();
    registry.RegisterStores<AccountState>();
    registry.RegisterStores<TeamState>();
    registry.RegisterFlows<TeamFlow>();
    registry.RegisterStores<LoginState>();
    registry.RegisterStores<ServerInfoState>();
    registry.RegisterStores<MenuState>();
    registry.RegisterStores<SquadManagementState>();
    registry.RegisterStores<ModifiedTeamSquadDataState>();
    registry.RegisterStores<TacticsFilterState>();
}

void AddDerivativeStores(Core::Store::StoreRegistry& registry) {
    registry.RegisterStores<CurrentTeamDerivativeState>();
}

} // namespace VEXO::App
