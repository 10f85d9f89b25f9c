/*
 * Holds the owned kits, the filtered catalogue and two sets of kit slots: those saved on the team
 * and those chosen on screen. A slot where both agree counts as untouched, and team updates and
 * expiries rely on that comparison to keep the player's unsaved choices. The selector joins
 * catalogue and owned kits into the list to show.
 */
#include "Game/Store/Jerseys/JerseysState.h"

#include "Game/ConstantData/TeamConstants.h"
#include "Game/Store/Crests/CrestsActions.h"
#include "Game/Store/RosterUpdate/RosterUpdateActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/Team/TeamActions.h"

namespace VEXO::Game {

namespace {

void OnExpandedTeamsUpdated(const ExpandedTeamsUpdatedAction& action, JerseysState& state) {
    // Without the group team there is nothing to read, so both slot sets stay as they are.
    if (action.ExpandedTeams->size() <= TeamConstants::TeamIdxGroup)
        return;
    const KitSlots worn = JerseysHandler::GetKitSlots(*action.ExpandedTeams->at(TeamConstants::TeamIdxGroup));
    // An untouched slot follows the server, which replaces a kit that has expired.
    KitSlots selected = state.SelectedJerseys;
    // Must run before `SavedJerseys` is overwritten, since the old saved kits show which slots are
    // untouched. With saved 1, 2, 3, selected 1, 9, 3 and worn 4, 2, 3, the selection becomes 4,
    // 9, 3.
    for (std::size_t slot = 0; slot < worn.size(); ++slot) {
        if (selected[slot] == state.SavedJerseys->at(slot))
            selected[slot] = worn[slot];
    }
    state.SelectedJerseys = selected;
    state.SavedJerseys = worn;
}

// Opening the screen drops choices that were never saved. Without a requested kit, the view goes
// to the one in the first slot.
void OnScreenOpenRequest(const CrestsJerseysScreenOpenRequestAction& action, JerseysState& state) {
    state.SelectedJerseys = state.SavedJerseys;
    state.JerseyToNavigateTo = action.ItemCodeToNavigateTo.value_or(state.SavedJerseys->front());
}

// With the catalogue list null, the selector returns an empty list until the next read arrives.
void ResetFilters(JerseysState& state) {
    state.FilterJerseys = nullptr;
    state.Filter.Clear();
    state.IsAvailableFilter = true;
}

/// A slot that held an expired kit goes back to the saved one, unless that is the kit that expired: then it is empty,
/// so that no expired kit is offered for saving again.
void OnJerseyExpired(const JerseyExpiredAction& action, JerseysState& state) {
    const auto hasExpired = [&](std::int64_t kit) { return std::ranges::count(action.ExpiredJerseys, kit) > 0; };
    KitSlots& saved = state.SavedJerseys.GetForChange();
    KitSlots& selected = state.SelectedJerseys.GetForChange();
    // The saved slots are cleared first, so the loop below can copy from them without bringing an
    // expired kit back. With saved 5, 6, 7, selected 5, 9, 7 and kits 5 and 9 expired, the
    // selection ends as empty, 6, 7.
    std::ranges::replace_if(saved, hasExpired, NothingChosen);
    for (std::size_t slot = 0; slot < selected.size(); ++slot) {
        if (hasExpired(selected[slot]))
            selected[slot] = saved[slot];
    }
}

} // namespace

void JerseysState::Store::OnActivated() {
    Register([](const CrestsJerseysStoreDataPreLoadedAction& action, JerseysState& state) {
        state.Filter = {action.Filters};
        state.IsAvailableFilter = true;
    });
    Register(OnExpandedTeamsUpdated);
    Register(OnScreenOpenRequest);
    Register<CrestsJerseysScreenClosedAction, RosterUpdateFinishedAction>(ResetFilters);
    Register([](const NewJerseySelectedAction& action, JerseysState& state) {
        // `at` rejects a slot number outside the range instead of writing past the end.
        state.SelectedJerseys.GetForChange().at(action.SlotNumber) = action.UniformId;
        state.JerseyToNavigateTo = action.UniformId;
    });
    Register([](const JerseysUpdatedAction& action, JerseysState& state) { state.Jerseys = action.Jerseys; });
    Register([](const FilterJerseyUpdatedAction& action, JerseysState& state) {
        state.FilterJerseys = action.FilterJerseys;
    });
    Register([](const JerseysNationFilterSelectedAction& action, JerseysState& state) {
        state.Filter.NationId = action.SelectedNationFilterId;
        // A league picked under the previous nation does not carry over to the new one.
        state.Filter.LeagueId = NationLeagueChoice::All;
    });
    Register([](const JerseysLeagueFilterSelectedAction& action, JerseysState& state) {
        state.Filter.LeagueId = action.SelectedLeagueFilterId;
    });
    Register([](const JerseysIsAvailableFilterSelectedAction& action, JerseysState& state) {
        state.IsAvailableFilter = action.IsAvailableFilter;
    });
    Register(OnJerseyExpired);
    // Stays set until a later save succeeds or a screen resets it.
    Register<JerseysSaveErrorAction>([](JerseysState& state) { state.FailedToSaveJerseys = true; });
    Register<JerseysSaveSuccessAction, ResetJerseysSaveErrorAction>(
        [](JerseysState& state) { state.FailedToSaveJerseys = false; });
    // Cleared once the view has moved, so the same jump is not requested again.
    Register<JerseyNavigatedAction>([](JerseysState& state) { state.JerseyToNavigateTo.reset(); });
}

std::vector<JerseyInfo> JerseysSelectors::SelectAvailableJerseys(const Core::Store::StoreRegistry& registry) {
    const auto& state = registry.GetState<JerseysState>();
    // Both lists load separately, so either may still be missing here.
    if (!state.Jerseys || !state.FilterJerseys.Get())
        return {};
    return JerseysHandler::GetAvailableJerseys(*registry.GetState<StaticDataState>().FootballGroupJersey,
                                               *state.FilterJerseys.Get(), *state.Jerseys, state.IsAvailableFilter,
                                               registry.GetStore<SyncTimeState::Store>().SynchronizedDate());
}

} // namespace VEXO::Game
