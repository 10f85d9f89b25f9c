#pragma once

#include "Game/Handlers/CrestsJerseys/CrestsHandler.h"
#include "Game/Teams/NationLeagueFilters.h"

namespace VEXO::Game {

/// Where the crests and jerseys screen was opened from, and so where it returns to.
enum class ScreenOrigin { MainMenu, Inventory };

/// What the crest and jersey selections take from the local database, read once per login.
struct CrestsJerseysStoreDataPreLoadedAction {
    NationLeagueFilters Filters;
};

struct CrestsJerseysScreenOpenRequestAction {
    Game::ScreenOrigin ScreenOrigin = ScreenOrigin::MainMenu;
    bool SelectJerseyTabOnStart = false;
    /// The crest or kit to scroll to, in place of the one that is worn.
    std::optional<std::int64_t> ItemCodeToNavigateTo;
};
struct CrestsJerseysScreenClosedAction {};
struct CrestsSelectionPanelClosedAction {};

struct CrestsReceivedAction {
    Ref<CrestList> Crests;
};
/// Without those that have expired.
struct CrestsUpdatedAction {
    Ref<CrestList> Crests;
};
struct CrestsFilterTeamsUpdatedAction {
    Ref<FilterTeamList> FilterTeams;
};

struct CrestsNationFilterSelectedAction {
    std::int64_t SelectedNationFilterId = 0;
};
struct CrestsLeagueFilterSelectedAction {
    std::int64_t SelectedLeagueFilterId = 0;
};
struct CrestsIsAvailableFilterSelectedAction {
    bool IsAvailableFilter = false;
};

struct CrestsExpirationTimerElapsedAction {};
struct CrestExpiredAction {
    std::vector<std::int64_t> ExpiredCrests;
};

struct NewCrestSelectedAction {
    std::int64_t CrestId = 0;
};
struct CrestNavigatedAction {};

/// Saves the crest and then the kits, and closes the screen when both have succeeded.
struct CrestSaveRequestedAction {};
struct CrestSaveResultAction {
    bool Saved = false;
};
struct CrestSaveErrorAction {};

} // namespace VEXO::Game
