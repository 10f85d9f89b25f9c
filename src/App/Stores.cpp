#include "App/Stores.h"

#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Login/LoginState.h"
#include "Game/Store/ServerInfo/ServerInfoState.h"
#include "Game/Store/Socket/SocketFlow.h"
#include "Game/Store/StaticData/StaticDataFlow.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeFlow.h"
#include "Game/Store/SyncTime/SyncTimeState.h"

namespace VEXO::App {

using namespace Game;

void AddStores(Core::Store::StoreRegistry& registry) {
    registry.RegisterFlows<SocketFlow>();
    registry.RegisterStores<StaticDataState>();
    registry.RegisterFlows<StaticDataFlow>();
    registry.RegisterStores<SyncTimeState>();
    registry.RegisterFlows<SyncTimeFlow>();
    registry.RegisterStores<AccountState>();
    registry.RegisterStores<LoginState>();
    registry.RegisterStores<ServerInfoState>();
}

void AddDerivativeStores([[maybe_unused]] Core::Store::StoreRegistry& registry) {}

} // namespace VEXO::App
