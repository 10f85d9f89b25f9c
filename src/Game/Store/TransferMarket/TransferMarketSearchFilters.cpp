/*
 * Puts the choices of the four filter groups back to their "none" values and leaves the loaded
 * lists of clubs, nations, traits and team colours as they are.
 */
#include "Game/Store/TransferMarket/TransferMarketSearchFilters.h"

namespace VEXO::Game {

void SearchScreenTeamAndLeagueFilter::Reset() {
    SelectedTeamsIds.clear();
    SelectedLeagueId = NoSearchSelection;
}

void SearchScreenNationAndContinentFilter::Reset() {
    SelectedNationId = NoSearchSelection;
    SelectedContinentId = NoSearchSelection;
}

void SearchScreenTraitsFilter::Reset() {
    SelectedTraitsIds = EmptySlots;
    TraitsFilterIndex = -1;
}

void SearchScreenTeamColorFilter::Reset() {
    SelectedCategoryId = -1;
    SelectedTypeId = -1;
    SelectedTeamColorFilter = nullptr;
}

} // namespace VEXO::Game
