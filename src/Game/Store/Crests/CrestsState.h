#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/Crests/CrestsActions.h"

namespace VEXO::Game {

/// The crests that the user owns, the filters of the crest grids, and the fantasy team's crest.
struct CrestsState : Core::Store::BaseState {
    class Store;

    static constexpr auto CrestSelectionDataGroup = "CrestSelection";
    static constexpr auto FiltersUpdateDataGroup = "FiltersUpdate";

    /// Null until the server has sent them.
    Ref<CrestList> Crests;
    /// The teams that pass the nation and league filters; null from the close of a selection to the next reload.
    DataGroup<Ref<FilterTeamList>> FilterTeams{this, FiltersUpdateDataGroup};
    NationLeagueChoice Filter;
    DataGroup<bool> IsAvailableFilter{this, FiltersUpdateDataGroup, true};

    /// What is chosen on the screen, and what the server holds.
    DataGroup<std::int64_t> SelectedCrest{this, CrestSelectionDataGroup, NothingChosen};
    DataGroup<std::int64_t> SavedCrest{this, CrestSelectionDataGroup, NothingChosen};
    /// The grid scrolls there once.
    std::optional<std::int64_t> CrestToNavigateTo;

    Game::ScreenOrigin ScreenOrigin = ScreenOrigin::MainMenu;
    bool SelectJerseyTabOnStart = true;
};

class CrestsState::Store final : public Core::Store::BaseStore<CrestsState> {
    void OnActivated() override;
};

namespace CrestsSelectors {

/// In display order. Empty until both the owned crests and the filter's teams are there.
std::vector<CrestInfo> SelectFilteredCrestInfos(const Core::Store::StoreRegistry& registry, bool isProfileImage);

} // namespace CrestsSelectors

} // namespace VEXO::Game
