/*
 * Keeps the catalogue of managers with its filter data, and derives from it who is appointed. One
 * action fills the whole state. The appointed id is not held here: it is worked out from the
 * team's records and the game mode, then either looked up in the catalogue or passed on as a bare
 * id.
 */
#include "Game/Store/Managers/ManagersState.h"

#include "Core/Utils/Collections.h"
#include "Game/ConstantData/TeamConstants.h"
#include "Game/Handlers/Managers/ManagersHandler.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/Team/TeamState.h"

namespace VEXO::Game {

using Core::Store::StoreRegistry;

namespace {

using OptionalId = std::optional<std::int64_t>;

// Worked out anew when the teams or the game mode change. It is empty when there is no appointed
// id, and it may repeat a value.
Observable<OptionalId> SelectAppointedId(const StoreRegistry& registry, const CancellationToken& token) {
    return registry.GetStore<TeamState::Store>().SelectTeam(token).CombineLatest(
        registry.GetStore<MenuState::Store>().SelectGameMode(token), &ManagersHandler::GetAppointedManager);
}

Observable<std::int64_t> WherePresent(const Observable<OptionalId>& ids) {
    // Empty ids are dropped before the comparison, so 7, none, 7 reaches the observer as a single
    // 7. He is not told that the manager was missing in between.
    return ids.WhereNotNull().Select([](const OptionalId& id) { return id.value(); }).Distinct();
}

} // namespace

void ManagersState::Store::OnActivated() {
    Register([](const ManagersStoreDataPreloadedAction& action, ManagersState& state) {
        state.AllManagers = action.Managers;
        state.Filters = action.Filters;
        state.AbilityIdToLocalizationKey = action.AbilityIdToLocalizationKey;
    });
}

Observable<ManagerCatalogue> ManagersState::Store::SelectAllManagers(CancellationToken token) const {
    return SelectReactive(&ManagersState::AllManagers, std::move(token));
}

Observable<OrderedMap<std::int64_t, std::vector<std::int64_t>>>
ManagersState::Store::SelectNationToLeagueFilterIds(CancellationToken token) const {
    return SelectReactive([](const ManagersState& state) { return state.Filters.NationToLeagueFilterIds; },
                          std::move(token));
}

Observable<Ref<Manager>> ManagersSelectors::SelectAppointedManager(const StoreRegistry& registry,
                                                                   CancellationToken token) {
    const auto lookUp = [](const OptionalId& id, const ManagerCatalogue& managers) -> Ref<Manager> {
        // Having no manager is an ordinary case, so both forms of it return before the lookup,
        // which would log a missing entry.
        if (!id || id == ManagerConstants::NoneManagerId)
            return nullptr;
        return Core::ElementAtOrDefaultAndLog(managers, *id);
    };
    // Made distinct before the join: a team update that keeps the same id causes no new lookup,
    // while a new catalogue still does.
    return SelectAppointedId(registry, token)
        .Distinct()
        .CombineLatest(registry.GetStore<ManagersState::Store>().SelectAllManagers(token), lookUp);
}

Observable<std::int64_t> ManagersSelectors::SelectAppointedManagerIndex(const StoreRegistry& registry,
                                                                        CancellationToken token) {
    return WherePresent(SelectAppointedId(registry, token));
}

Observable<std::int64_t> ManagersSelectors::SelectAppointedFantasyManagerIndex(const StoreRegistry& registry,
                                                                               CancellationToken token) {
    // The mode is fixed, so this follows the fantasy team whatever mode the menu is in.
    return WherePresent(registry.GetStore<TeamState::Store>().SelectTeam(token).Select(
        [](const auto& teams) { return ManagersHandler::GetAppointedManager(teams, GameMode::FantasyTeam); }));
}

} // namespace VEXO::Game
