/*
 * Gathers what the rating of a user's card depends on. OwnTeamOvr reads the current squad and its
 * simulated colours from the stores for a whole list, while SquadColourOverrides works on one card
 * with the squad and colours its caller supplies.
 */
#include "Game/UI/Players/OwnTeamOvr.h"

#include "Core/Store/StoreRegistry.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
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

PlayerInfoOverrides SquadColourOverrides(const PlayerExpanded& card, const Ref<TeamSquadData>& squad,
                                         const Ref<SimulatedTeamColorBoostData>& colours) {
    PlayerInfoOverrides overrides{.TeamColorBoostData = colours};
    // Without a squad there is no status to look up, so the colours stay as given.
    if (squad) {
        const PlayerPosition position = PlayerPositionHandler::GetPlayerPositionInSquad(card, squad);
        // The status depends on the position, hence the lookup before it. The explicit 0 is set
        // beside the colour data, which stays in the overrides.
        if (PlayerPositionHandler::GetPlayerStatus(card, position, *squad) == PlayerStatus::Unregistered)
            overrides.TeamColorBoost = 0;
    }
    return overrides;
}

} // namespace VEXO::Game::UI
