/*
 * Moves crests between the server, the local database and the state. A received list is stripped
 * of expired crests; the stripped list sets the expiry timer and has the filter teams read again.
 * When the timer fires, the expired crests are reported and the list is stripped once more, which
 * sets the timer for the next expiry. Saving is a chain in which the crest goes first and the kits
 * follow only if it succeeded.
 */
#include "Game/Store/Crests/CrestsFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/ScopeExit.h"
#include "Game/Navigation/CrestsJerseysPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/SQL/Team/TeamSqlApi.h"
#include "Game/Store/Jerseys/JerseysActions.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/RosterUpdate/RosterUpdateActions.h"

namespace VEXO::Game {

using Core::Store::AnyAction;
using Core::UI::WithLoadingOverlay;

void CrestsFlow::OnActivated() {
    ConnectToResource<CrestsReceivedAction>(Server::ResourceEnums::Crests, &CrestsState::Crests);
    Register([this](const CrestsReceivedAction& action) {
        return CrestsUpdatedAction{Ownership::GetNonExpired(action.Crests, Now())};
    });
    Register(&CrestsFlow::OnCrestsUpdated);

    Register<CrestsJerseysScreenOpenRequestAction>(&CrestsFlow::OpenScreen);
    Register<CrestsJerseysScreenClosedAction>(&CrestsFlow::CloseScreen);
    Register<CrestsSelectionPanelClosedAction>([this] { MarkViewed(State().Crests, LockerRoomViewedType::Crest); });

    Register<RosterUpdateNationalTeamSelectionRequestedAction>(&CrestsFlow::UpdateFilterTeams);
    // UpdateFilterTeams takes no argument and reads the filter from the state, so the state must
    // have taken in the selected nation or league by then.
    Register<CrestsNationFilterSelectedAction, CrestsLeagueFilterSelectedAction>([this] {
        NavigateBackFrom({CrestsFilterPopupConfig::PopupName});
        return UpdateFilterTeams();
    });

    Register<CrestSaveRequestedAction>(&CrestsFlow::Save);
    Register([](const CrestSaveResultAction& action) {
        return action.Saved ? AnyAction(JerseysSaveRequestedAction{}) : AnyAction(CrestSaveErrorAction{});
    });

    Register<CrestsExpirationTimerElapsedAction>(&CrestsFlow::OnExpirationTimerElapsed);
    // Sending the stripped list as an update leads back to OnCrestsUpdated, which keeps the timer
    // going from one expiry to the next.
    Register<CrestExpiredAction>(
        [this] { return CrestsUpdatedAction{Ownership::GetNonExpired(State().Crests, Now())}; });
}

Task<CrestsFilterTeamsUpdatedAction> CrestsFlow::OnCrestsUpdated(CrestsUpdatedAction action) {
    UpdateExpirationTimer<CrestsExpirationTimerElapsedAction>(*action.Crests);
    co_return co_await UpdateFilterTeams();
}

Task<CrestsFilterTeamsUpdatedAction> CrestsFlow::OpenScreen() {
    // The switch out of club mode is dispatched before the wait, so the screen is opened only
    // after it.
    if (GetState<MenuState>().GameMode == GameMode::ClubTeam)
        Dispatch(ChangeGameModeAction{{GameMode::FantasyTeam}});
    co_await WaitForNavigationAvailable();
    Navigate(ScreenNames::CrestsJerseysScreen);
    co_return co_await UpdateFilterTeams();
}

Task<CrestsFilterTeamsUpdatedAction> CrestsFlow::UpdateFilterTeams() {
    const auto& database = Core::ServiceLocator::Get<TeamSqlApi>();
    FilterTeamList teams = co_await database.ReadTeamsFromDatabase(State().Filter.NationId, State().Filter.LeagueId);
    co_return CrestsFilterTeamsUpdatedAction{RefOf(std::move(teams))};
}

// The save's success closes the screen too, and may come once the user has left it.
void CrestsFlow::CloseScreen() {
    // The two filter popups count as part of the screen, so closing also works while one of them
    // lies on top.
    if (!IsOnTop({ScreenNames::CrestsJerseysScreen, CrestsFilterPopupConfig::PopupName,
                  JerseysFilterPopupConfig::PopupName}))
        return;
    const bool toInventory = State().ScreenOrigin == ScreenOrigin::Inventory;
    Navigate(toInventory ? ScreenNames::ItemScreen : ScreenNames::FantasyManagementScreen, true);
}

Task<std::optional<CrestSaveResultAction>> CrestsFlow::Save() {
    // Kept in a local, because the selection may change during the request and the later check
    // must compare with the crest that was sent.
    const std::int64_t crest = State().SelectedCrest;
    // With nothing selected there is nothing to send, but the answer is still a success, so that
    // the kits are saved.
    if (crest == NothingChosen)
        co_return CrestSaveResultAction{true};
    // Another save must not go while a lost answer is looked into.
    if (_isSaving)
        co_return std::nullopt;
    _isSaving = true;
    // Clears the flag on each way out, an exception included; otherwise one failed save would
    // block those after it.
    const ScopeExit done([this] { _isSaving = false; });
    const auto result = co_await WithLoadingOverlay(_teamApi->SaveRankedTeamCrest(crest));
    // A save whose answer was lost was made once the team that the reloads bring wears the crest; the screen then
    // goes on as after the answer.
    const auto isWorn = [&] { return State().SavedCrest.Get() == crest; };
    // A success ends at once, and so does an error that rules out that the save was carried out.
    // Only a doubtful one waits for the reloads.
    co_return CrestSaveResultAction{
        result.IsSuccess ||
        (result.Error->MayHaveBeenCarriedOut() && co_await FindOutWhetherCarriedOut(isWorn, FlowCancellationToken()))};
}

Task<CrestExpiredAction> CrestsFlow::OnExpirationTimerElapsed() {
    // Every crest that has expired by now, not only the one the timer waited for: two may expire together.
    const auto expired = Ownership::GetExpiredCodes(*State().Crests, Now());
    // This must come before CrestExpiredAction, whose handling in the state clears the saved crest
    // that is compared here.
    if (std::ranges::count(expired, State().SavedCrest.Get()) > 0)
        co_await WithLoadingOverlay(_teamApi->ResetCurrentCrest());
    co_return CrestExpiredAction{expired};
}

} // namespace VEXO::Game
