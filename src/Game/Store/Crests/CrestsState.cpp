/*
 * Applies actions to the crest state and derives from it the list of crests to show. The saved
 * crest follows the server's team, while the selected one is the user's choice and may differ
 * until it is saved; NothingChosen stands for no crest in both. A filter choice takes effect here
 * at once, but the teams that match it arrive later in an action of their own.
 */
#include "Game/Store/Crests/CrestsState.h"

#include "Game/ConstantData/TeamConstants.h"
#include "Game/Store/RosterUpdate/RosterUpdateActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/Team/TeamActions.h"
#include "Game/Store/UserInfo/UserInfoActions.h"

namespace VEXO::Game {

namespace {

void OnExpandedTeamsUpdated(const ExpandedTeamsUpdatedAction& action, CrestsState& state) {
    // The index is valid only if the list is longer than it, so an equal size returns as well and
    // both crests stay as they were.
    if (action.ExpandedTeams->size() <= TeamConstants::TeamIdxGroup)
        return;
    const auto worn = action.ExpandedTeams->at(TeamConstants::TeamIdxGroup)->CrestCode().value_or(NothingChosen);
    // An untouched selection follows the server, which replaces a crest that has expired.
    if (state.SelectedCrest.Get() == state.SavedCrest.Get())
        state.SelectedCrest = worn;
    // Written last, because the comparison needs the old value. With 5 saved and selected, a 7
    // from the server changes both; with 9 selected, only the saved crest becomes 7.
    state.SavedCrest = worn;
}

void OnScreenOpenRequest(const CrestsJerseysScreenOpenRequestAction& action, CrestsState& state) {
    // Drops a selection left unsaved from an earlier visit.
    state.SelectedCrest = state.SavedCrest;
    state.ScreenOrigin = action.ScreenOrigin;
    state.SelectJerseyTabOnStart = action.SelectJerseyTabOnStart;
    state.CrestToNavigateTo = action.ItemCodeToNavigateTo.value_or(state.SavedCrest);
}

// Without filter teams the selector returns an empty list until they have been read again, which
// opening the screen does.
void ResetFilters(CrestsState& state) {
    state.FilterTeams = nullptr;
    state.Filter.Clear();
    state.IsAvailableFilter = true;
}

/// A selection of an expired crest goes back to the saved one, unless that is the crest that expired: then nothing is
/// selected, so that no expired crest is offered for saving again.
void OnCrestExpired(const CrestExpiredAction& action, CrestsState& state) {
    for (const std::int64_t crest : action.ExpiredCrests) {
        if (state.SavedCrest == crest)
            state.SavedCrest = NothingChosen;
    }
    // Runs after the saved crest was cleared, and relies on it. If 5 expired, a selected 5 falls
    // back to a saved 3; if 5 was the saved crest too, both end as NothingChosen.
    if (std::ranges::count(action.ExpiredCrests, state.SelectedCrest.Get()) > 0)
        state.SelectedCrest = state.SavedCrest;
}

} // namespace

void CrestsState::Store::OnActivated() {
    Register([](const CrestsJerseysStoreDataPreLoadedAction& action, CrestsState& state) {
        state.Filter = {action.Filters};
        state.IsAvailableFilter = true;
    });
    Register(OnExpandedTeamsUpdated);
    Register(OnScreenOpenRequest);
    Register<CrestsJerseysScreenClosedAction, RosterUpdateFinishedAction, ProfileImageSelectionConfirmedAction>(
        ResetFilters);
    Register([](const CrestsNationFilterSelectedAction& action, CrestsState& state) {
        state.Filter.NationId = action.SelectedNationFilterId;
        // A league left from before might not fit the new nation, so a specific nation widens the
        // league to all. Choosing all nations keeps the league, and choosing a league keeps the
        // nation.
        if (state.Filter.NationId != NationLeagueChoice::All)
            state.Filter.LeagueId = NationLeagueChoice::All;
    });
    Register([](const CrestsLeagueFilterSelectedAction& action, CrestsState& state) {
        state.Filter.LeagueId = action.SelectedLeagueFilterId;
    });
    Register([](const CrestsIsAvailableFilterSelectedAction& action, CrestsState& state) {
        state.IsAvailableFilter = action.IsAvailableFilter;
    });
    Register([](const NewCrestSelectedAction& action, CrestsState& state) {
        state.SelectedCrest = action.CrestId;
        state.CrestToNavigateTo = action.CrestId;
    });
    Register(OnCrestExpired);
    Register([](const CrestsUpdatedAction& action, CrestsState& state) { state.Crests = action.Crests; });
    Register([](const CrestsFilterTeamsUpdatedAction& action, CrestsState& state) {
        state.FilterTeams = action.FilterTeams;
    });
    // Forgets the destination once it was reached; a new selection or the next opening sets it
    // again.
    Register<CrestNavigatedAction>([](CrestsState& state) { state.CrestToNavigateTo.reset(); });
}

std::vector<CrestInfo> CrestsSelectors::SelectFilteredCrestInfos(const Core::Store::StoreRegistry& registry,
                                                                 bool isProfileImage) {
    const auto& state = registry.GetState<CrestsState>();
    // A null list of teams means that they are not read yet, which differs from a read that found
    // none.
    if (!state.Crests || !state.FilterTeams.Get())
        return {};
    const auto infos =
        CrestsHandler::GetCrestInfos(*registry.GetState<StaticDataState>().FootballGroupCrest, *state.Crests,
                                     registry.GetStore<SyncTimeState::Store>().SynchronizedDate(), isProfileImage);
    return CrestsHandler::GetFilteredCrestInfos(infos, *state.FilterTeams.Get(), state.IsAvailableFilter);
}

} // namespace VEXO::Game
