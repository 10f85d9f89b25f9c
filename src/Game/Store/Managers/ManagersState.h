#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/Managers/ManagersActions.h"

namespace VEXO::Game {

/// The catalogue of managers (`AllManagers` and `FindManager`, in its plain `ManagerDirectory`) and what it can be
/// filtered by. It is filled once per login.
struct ManagersState : Core::Store::BaseState, ManagerDirectory {
    class Store;

    NationLeagueFilters Filters;
    AbilityKeys AbilityIdToLocalizationKey;
};

class ManagersState::Store final : public Core::Store::BaseStore<ManagersState> {
public:
    Observable<ManagerCatalogue> SelectAllManagers(CancellationToken token = {}) const;
    Observable<OrderedMap<std::int64_t, std::vector<std::int64_t>>>
    SelectNationToLeagueFilterIds(CancellationToken token = {}) const;

private:
    void OnActivated() override;
};

namespace ManagersSelectors {

/// The manager of the game mode's team; null when it has none that the catalogue knows.
Observable<Ref<Manager>> SelectAppointedManager(const Core::Store::StoreRegistry& registry,
                                                CancellationToken token = {});

/// These two give his id, and nothing while the team has no manager: read them with `Current`, do not await them.
Observable<std::int64_t> SelectAppointedManagerIndex(const Core::Store::StoreRegistry& registry,
                                                     CancellationToken token = {});
Observable<std::int64_t> SelectAppointedFantasyManagerIndex(const Core::Store::StoreRegistry& registry,
                                                            CancellationToken token = {});

} // namespace ManagersSelectors

} // namespace VEXO::Game
