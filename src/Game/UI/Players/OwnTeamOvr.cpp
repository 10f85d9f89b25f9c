#include "Game/UI/Players/OwnTeamOvr.h"

#include "Core/Store/StoreRegistry.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/TeamColor/TeamColorBoostingState.h"

namespace VEXO::Game::UI {

PlayerSortingHandler::DisplayedOvr OwnTeamOvr(std::optional<std::int64_t> level) {
    const auto& stores = Core::ServiceLocator::Get<Core::Store::StoreRegistry>();
    return {.Calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>(),
            .Overrides = {.Level = level,
                          .TeamColorBoostData =
                              stores.GetState<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData},
            .Squad = stores.GetState<CurrentTeamDerivativeState>().Squad};
}

} // namespace VEXO::Game::UI
