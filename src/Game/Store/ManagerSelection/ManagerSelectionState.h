#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/ManagerSelection/ManagerSelectionActions.h"

namespace VEXO::Game {

/// An appointment in the making.
struct ManagerSelectionState : Core::Store::BaseState {
    class Store;

    /// The id of the manager whom the user has picked.
    std::int64_t CurrentManagerIndex = NoManager;
    ManagerFilters Filters;
    bool CurrentlyAwaitingServerResponse = false;
    /// A manager and his formations, replaced whole.
    std::pair<std::int64_t, std::vector<Ref<SQLite::Formation>>> ManagerInfo;
};

class ManagerSelectionState::Store final : public Core::Store::BaseStore<ManagerSelectionState> {
public:
    Observable<std::int64_t> SelectCurrentManagerIndex(CancellationToken token = {}) const;
    Observable<bool> SelectCurrentlyAwaitingServerResponse(CancellationToken token = {}) const;
    Observable<std::int64_t> SelectCurrentNationFilterId(CancellationToken token = {}) const;
    Observable<std::int64_t> SelectCurrentLeagueFilterId(CancellationToken token = {}) const;
    Observable<std::int64_t> SelectCurrentAbilityFilterId(CancellationToken token = {}) const;
    Observable<std::int64_t> SelectCurrentFormationFilterId(CancellationToken token = {}) const;
    /// After every change of the state.
    Observable<std::pair<std::int64_t, std::vector<Ref<SQLite::Formation>>>>
    SelectManagerInfo(CancellationToken token = {}) const;

private:
    void OnActivated() override;
};

namespace ManagerSelectionSelectors {

/// The picked id, or else the appointed one. Nothing while the team has no manager.
Observable<std::int64_t> SelectCurrentOrAppointedManager(const Core::Store::StoreRegistry& registry,
                                                         CancellationToken token = {});
/// His entry of the catalogue, or null.
Observable<Ref<Manager>> SelectCurrentManager(const Core::Store::StoreRegistry& registry, CancellationToken token = {});
/// The ids of those who pass the present filters, in display order.
std::vector<std::int64_t> SelectFilteredManagers(const Core::Store::StoreRegistry& registry);

} // namespace ManagerSelectionSelectors

} // namespace VEXO::Game
