#pragma once

#include "Game/Localization/Localization.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/StaticData/StaticDataActions.h"
#include "sandbox/Static/Tables.h"
#include "tests/Support/TestDatabase.h"

namespace VEXO::Bench {

/// The database and the stores that making cards reads, with the world's trait and craft tables in them, as the
/// loading leaves them. The caller's engine must be running.
inline void PrepareCardExpansion() {
    Tests::OpenTestDatabase();
    Core::ServiceLocator::Emplace<Game::Localization>();
    auto& registry = Core::ServiceLocator::Emplace<Core::Store::StoreRegistry>();
    registry.RegisterStores<Game::StaticDataState, Game::LivePerformanceState>();
    registry.Dispatch(Game::PlayerTraitUpdatedAction{RefOf(Sandbox::Tables::Rows().Staticplayertrait)});
    registry.Dispatch(
        Game::PlayerCraftStaticValuesUpdatedAction{Sandbox::Tables::Rows().Staticplayercraftstaticvalues});
}

} // namespace VEXO::Bench
