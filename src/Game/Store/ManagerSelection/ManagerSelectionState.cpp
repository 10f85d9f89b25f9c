/*
 * Holds the user's unsaved pick of a manager and the filters on the list, and offers both to views
 * as observables. Actions are the way in: the handlers registered in `OnActivated` each write
 * their part of the state, and the selectors publish from it. The free selectors join this state
 * with the appointed manager, the catalogue and the team's formations. The filtered list is not
 * stored but worked out on request, so it follows the filters held at that moment.
 */
#include "Game/Store/ManagerSelection/ManagerSelectionState.h"

#include "Core/Utils/Collections.h"
#include "Game/Handlers/Managers/ManagersHandler.h"
#include "Game/Store/Managers/ManagersState.h"
#include "Game/Store/RosterUpdate/RosterUpdateActions.h"
#include "Game/Store/Team/TeamState.h"

namespace VEXO::Game {

using Core::Store::StoreRegistry;

namespace {

// Makes a projection that reads one filter by its member pointer, so that the four filter
// selectors can share it. It returns the bare id, which lets a change to one filter pass without
// waking the observers of the others.
auto FilterOf(std::int64_t ManagerFilters::* filter) {
    return [filter](const ManagerSelectionState& state) { return state.Filters.*filter; };
}

} // namespace

void ManagerSelectionState::Store::OnActivated() {
    using State = ManagerSelectionState;

    Register(
        [](const NewManagerSelectedAction& action, State& state) { state.CurrentManagerIndex = action.NewManagerId; });
    // `ManagerSelectionFlow` sends this when the appointed manager is still listed after a filter
    // choice. It replaces whatever the user had picked.
    Register([](const ReselectAppointedManagerAction& action, State& state) {
        state.CurrentManagerIndex = action.AppointedManagerId;
    });
    // A finished roster update discards the pick and the filters just as closing the screen does.
    // The waiting flag and `ManagerInfo` are left alone.
    Register<ManagerSelectionMainScreenClosedAction, RosterUpdateFinishedAction>([](State& state) {
        state.CurrentManagerIndex = NoManager;
        state.Filters = {};
    });
    // Raised for every save request, even one that needs no call to the server. The flow answers
    // those with a result too, which lowers the flag again.
    Register<ManagerSaveRequestedAction>([](State& state) { state.CurrentlyAwaitingServerResponse = true; });
    Register<ManagerSaveResultAction>([](State& state) { state.CurrentlyAwaitingServerResponse = false; });

    Register([](const ManagerSelectionNationFilterSelectedAction& action, State& state) {
        state.Filters.NationId = action.SelectedFilterId;
        // The leagues on offer hang on the nation, so one chosen under the previous nation must
        // not go on filtering. With nation 5 and league 12 set, choosing nation 7 leaves nation 7
        // and no league.
        state.Filters.LeagueId = ManagerFilters::Off;
    });
    Register([](const ManagerSelectionLeagueFilterSelectedAction& action, State& state) {
        state.Filters.LeagueId = action.SelectedFilterId;
    });
    Register([](const ManagerSelectionAbilityFilterSelectedAction& action, State& state) {
        state.Filters.AbilityId = action.SelectedFilterId;
    });
    Register([](const ManagerSelectionFormationFilterSelected& action, State& state) {
        state.Filters.FormationId = action.SelectedFilterId;
    });
    Register([](const ManagerSelectedFormationsSaveAction& action, State& state) {
        // The id and the formations are set together, so an observer does not see one manager's id
        // with another's formations.
        state.ManagerInfo = {action.ManagerInfoIndex, action.Formations};
    });
}

Observable<std::int64_t> ManagerSelectionState::Store::SelectCurrentManagerIndex(CancellationToken token) const {
    return SelectReactiveDistinct(&ManagerSelectionState::CurrentManagerIndex, std::move(token));
}

Observable<bool> ManagerSelectionState::Store::SelectCurrentlyAwaitingServerResponse(CancellationToken token) const {
    return SelectReactiveDistinct(&ManagerSelectionState::CurrentlyAwaitingServerResponse, std::move(token));
}

Observable<std::int64_t> ManagerSelectionState::Store::SelectCurrentNationFilterId(CancellationToken token) const {
    return SelectReactiveDistinct(FilterOf(&ManagerFilters::NationId), std::move(token));
}

Observable<std::int64_t> ManagerSelectionState::Store::SelectCurrentLeagueFilterId(CancellationToken token) const {
    return SelectReactiveDistinct(FilterOf(&ManagerFilters::LeagueId), std::move(token));
}

Observable<std::int64_t> ManagerSelectionState::Store::SelectCurrentAbilityFilterId(CancellationToken token) const {
    return SelectReactiveDistinct(FilterOf(&ManagerFilters::AbilityId), std::move(token));
}

Observable<std::int64_t> ManagerSelectionState::Store::SelectCurrentFormationFilterId(CancellationToken token) const {
    return SelectReactiveDistinct(FilterOf(&ManagerFilters::FormationId), std::move(token));
}

Observable<std::pair<std::int64_t, std::vector<Ref<SQLite::Formation>>>>
ManagerSelectionState::Store::SelectManagerInfo(CancellationToken token) const {
    // Not distinct, unlike the selectors above: an observer must expect the same pair again.
    return SelectReactive(&ManagerSelectionState::ManagerInfo, std::move(token));
}

Observable<std::int64_t> ManagerSelectionSelectors::SelectCurrentOrAppointedManager(const StoreRegistry& registry,
                                                                                    CancellationToken token) {
    // Both sources must have given a value before anything comes out, so a pick alone is not
    // enough. With 7 appointed, no pick gives 7 and a pick of 9 gives 9. Picking 7 itself gives 7
    // a second time, as the result is not made distinct. The token is copied, not moved, because
    // both sources need it.
    return registry.GetStore<ManagerSelectionState::Store>().SelectCurrentManagerIndex(token).CombineLatest(
        ManagersSelectors::SelectAppointedManagerIndex(registry, token),
        [](std::int64_t picked, std::int64_t appointed) { return picked == NoManager ? appointed : picked; });
}

Observable<Ref<Manager>> ManagerSelectionSelectors::SelectCurrentManager(const StoreRegistry& registry,
                                                                         CancellationToken token) {
    // Looks the manager up again when either the id or the catalogue changes. An id that the
    // catalogue lacks is logged and gives null.
    return SelectCurrentOrAppointedManager(registry, token)
        .CombineLatest(registry.GetStore<ManagersState::Store>().SelectAllManagers(token),
                       [](std::int64_t id, const ManagerCatalogue& managers) {
                           return Core::ElementAtOrDefaultAndLog(managers, id);
                       });
}

// A snapshot of three stores, not an observable. A new filter counts only once its handler above
// has stored it, so callers reacting to a filter choice must run after that.
std::vector<std::int64_t> ManagerSelectionSelectors::SelectFilteredManagers(const StoreRegistry& registry) {
    const auto& managers = registry.GetState<ManagersState>();
    return ManagersHandler::FilterManagersByFilters(managers.Filters, managers.AllManagers,
                                                    registry.GetState<TeamState>().PresetFormations,
                                                    registry.GetState<ManagerSelectionState>().Filters);
}

} // namespace VEXO::Game
