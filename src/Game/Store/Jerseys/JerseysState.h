#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/Jerseys/JerseysActions.h"
#include "Game/Teams/NationLeagueFilters.h"

namespace VEXO::Game {

/// The kits that the user owns, the filters of the kit grids, and the fantasy team's three kits.
struct JerseysState : Core::Store::BaseState {
    class Store;

    static constexpr auto JerseySelectionDataGroup = "JerseySelection";
    static constexpr auto FiltersUpdateDataGroup = "FiltersUpdate";

    /// Null until the server has sent them.
    Ref<JerseyList> Jerseys;
    /// The kits that pass the nation and league filters; null from the close of a selection to the next reload.
    DataGroup<Ref<FilterJerseyList>> FilterJerseys{this, FiltersUpdateDataGroup};
    NationLeagueChoice Filter;
    DataGroup<bool> IsAvailableFilter{this, FiltersUpdateDataGroup, true};

    /// What is chosen on the screen, and what the server holds.
    DataGroup<KitSlots> SelectedJerseys{this, JerseySelectionDataGroup, NoKits};
    DataGroup<KitSlots> SavedJerseys{this, JerseySelectionDataGroup, NoKits};
    /// The grid scrolls there once.
    std::optional<std::int64_t> JerseyToNavigateTo;
    /// Until a screen has reacted.
    bool FailedToSaveJerseys = false;
};

class JerseysState::Store final : public Core::Store::BaseStore<JerseysState> {
    void OnActivated() override;
};

namespace JerseysSelectors {

/// In display order. Empty until both the owned kits and the filter's kits are there.
std::vector<JerseyInfo> SelectAvailableJerseys(const Core::Store::StoreRegistry& registry);

} // namespace JerseysSelectors

} // namespace VEXO::Game
