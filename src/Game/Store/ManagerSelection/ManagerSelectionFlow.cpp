#include "Game/Store/ManagerSelection/ManagerSelectionFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Game/Handlers/Managers/ManagersHandler.h"
#include "Game/Navigation/ManagerPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Team/TeamApi.h"
#include "Game/Store/ManagerSelection/ManagerSelectionState.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/Team/TeamState.h"

namespace VEXO::Game {

using Core::Store::AnyAction;
using Core::UI::WithLoadingOverlay;

void ManagerSelectionFlow::OnActivated() {
    Register(&ManagerSelectionFlow::OnSaveRequested);
    Register<ManagerSelectionNationFilterSelectedAction, ManagerSelectionLeagueFilterSelectedAction,
             ManagerSelectionAbilityFilterSelectedAction, ManagerSelectionFormationFilterSelected>(
        &ManagerSelectionFlow::OnFilterSelected);
    Register<ReselectAppointedManagerAction>([] { return ManagerSelectionFiltersUpdatedAction{}; });
    // Each goes back one step from what it closes, and from nowhere else: a save may be answered after the user has
    // gone on, once another request's failure has taken the loading overlay down.
    Register<ManagerSelectionMainScreenClosedAction>(
        [] { NavigateBackFrom({ScreenNames::ManagerSelectionMainScreen}); });
    Register<ManagerSelectionFiltersUpdatedAction>([] {
        NavigateBackFrom(
            {ManagerSelectionCustomizableListPopupConfig::PopupName, ManagerSelectionGridPopupConfig::PopupName});
    });
    Register([](const ManagerSaveResultAction& result) -> AnyAction {
        if (result.Saved)
            return ManagerSelectionMainScreenClosedAction{};
        return ManagerSaveErrorAction{};
    });
}

AnyAction ManagerSelectionFlow::OnFilterSelected(const ManagerFilterChoice& choice) const {
    const auto listed = ManagerSelectionSelectors::SelectFilteredManagers(Registry());
    if (std::ranges::find(listed, choice.AppointedManagerId) != listed.end())
        return ReselectAppointedManagerAction{choice.AppointedManagerId};
    return ManagerSelectionFiltersUpdatedAction{};
}

/// The overlay keeps the user on the screen, since a success goes back from wherever he is.
Task<ManagerSaveResultAction> ManagerSelectionFlow::OnSaveRequested(ManagerSaveRequestedAction action) {
    const std::int64_t picked = GetState<ManagerSelectionState>().CurrentManagerIndex;
    if (picked == NoManager || picked == action.AppointedManagerId)
        co_return {.Saved = true};

    auto& teamApi = Core::ServiceLocator::Get<TeamApi>();
    if (ManagersHandler::GetCurrentManagerTeam(GetState<MenuState>().GameMode) == TeamType::Group)
        co_return {(co_await WithLoadingOverlay(teamApi.AppointFantasyManager(picked))).IsSuccess};

    const auto club = GetState<TeamState>().FindTeam(TeamType::Club);
    if (!club)
        co_return {.Saved = false};
    co_return {(co_await WithLoadingOverlay(teamApi.AppointClubManager(club->Tid(), picked))).IsSuccess};
}

} // namespace VEXO::Game
