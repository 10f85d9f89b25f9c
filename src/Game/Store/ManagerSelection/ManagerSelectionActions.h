#pragma once

#include "Game/Teams/Manager.h"
#include "SQLite/Formation.h"

#include <vector>

namespace VEXO::Game {

struct NewManagerSelectedAction {
    std::int64_t NewManagerId = NoManager;
};

/// A choice in one of the four filter popups, which closes it.
struct ManagerFilterChoice {
    /// Of the nation, league, ability or formation.
    std::int64_t SelectedFilterId = ManagerFilters::Off;
    /// He is picked again if he passes the new filters.
    std::int64_t AppointedManagerId = NoManager;

    const ManagerFilterChoice& GetData() const { return *this; }
};
/// Also clears the league.
struct ManagerSelectionNationFilterSelectedAction : ManagerFilterChoice {};
struct ManagerSelectionLeagueFilterSelectedAction : ManagerFilterChoice {};
struct ManagerSelectionAbilityFilterSelectedAction : ManagerFilterChoice {};
struct ManagerSelectionFormationFilterSelected : ManagerFilterChoice {};

struct ReselectAppointedManagerAction {
    std::int64_t AppointedManagerId = NoManager;
};
struct ManagerSelectionFiltersUpdatedAction {};

/// Appoints the picked manager to the game mode's team, unless he is the one named here.
struct ManagerSaveRequestedAction {
    std::int64_t AppointedManagerId = NoManager;
};
struct ManagerSaveResultAction {
    bool Saved = false;
};
struct ManagerSaveErrorAction {};

/// Drops the pick and the filters, and leaves the screen.
struct ManagerSelectionMainScreenClosedAction {};

/// Keeps a manager with the formations read for him, for a view that shows them.
struct ManagerSelectedFormationsSaveAction {
    std::vector<Ref<SQLite::Formation>> Formations;
    std::int64_t ManagerInfoIndex = 0;
};

} // namespace VEXO::Game
