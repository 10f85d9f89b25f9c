/*
 * Reacts to jersey actions by loading, filtering, expiring and saving kits. Received kits are
 * stripped of expired ones, and that update sets the expiration timer and reads the catalogue
 * again. An expiry leads back to the same update, which sets the timer for the kits that remain.
 * Filters are read from the state, not from the action, so the reducers must have run first.
 */
#include "Game/Store/Jerseys/JerseysFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/ScopeExit.h"
#include "Game/Navigation/CrestsJerseysPopups.h"
#include "Game/SQL/Jersey/JerseySqlApi.h"
#include "Game/Store/Crests/CrestsActions.h"
#include "Game/Store/RosterUpdate/RosterUpdateActions.h"

namespace VEXO::Game {

using Core::Store::AnyAction;
using Core::UI::WithLoadingOverlay;

void JerseysFlow::OnActivated() {
    ConnectToResource<JerseysRecievedAction>(Server::ResourceEnums::Jerseys, &JerseysState::Jerseys);
    Register([this](const JerseysRecievedAction& action) {
        return JerseysUpdatedAction{Ownership::GetNonExpired(action.Jerseys, Now())};
    });
    Register(&JerseysFlow::OnJerseysUpdated);

    Register<CrestsJerseysScreenOpenRequestAction, RosterUpdateNationalTeamSelectionRequestedAction>(
        &JerseysFlow::UpdateFilterJerseys);
    // The filter popup is closed before the catalogue is read under the new choice.
    Register<JerseysNationFilterSelectedAction, JerseysLeagueFilterSelectedAction>([this] {
        NavigateBackFrom({JerseysFilterPopupConfig::PopupName});
        return UpdateFilterJerseys();
    });
    Register<JerseysSelectionPanelClosedAction>([this] { MarkViewed(State().Jerseys, LockerRoomViewedType::Jersey); });

    Register<JerseysSaveRequestedAction>(&JerseysFlow::Save);
    Register<JerseysSaveSuccessAction>([] { return CrestsJerseysScreenClosedAction{}; });

    Register<JerseysExpirationTimerElapsedAction>(&JerseysFlow::OnExpirationTimerElapsed);
    Register<JerseyExpiredAction>(
        [this] { return JerseysUpdatedAction{Ownership::GetNonExpired(State().Jerseys, Now())}; });
}

Task<FilterJerseyUpdatedAction> JerseysFlow::OnJerseysUpdated(JerseysUpdatedAction action) {
    UpdateExpirationTimer<JerseysExpirationTimerElapsedAction>(*action.Jerseys);
    co_return co_await UpdateFilterJerseys();
}

Task<FilterJerseyUpdatedAction> JerseysFlow::UpdateFilterJerseys() {
    const auto& database = Core::ServiceLocator::Get<JerseySqlApi>();
    FilterJerseyList kits = co_await database.ReadJerseysFromDatabase(State().Filter.NationId, State().Filter.LeagueId);
    co_return FilterJerseyUpdatedAction{RefOf(std::move(kits))};
}

Task<AnyAction> JerseysFlow::Save() {
    // A copy, because the selection in the state may change while the save is awaited, and the
    // lost-answer check must compare with what was sent.
    const KitSlots kits = State().SelectedJerseys;
    // With no kit chosen there is nothing to send, yet success is reported so that the screen
    // closes.
    if (kits == NoKits)
        co_return JerseysSaveSuccessAction{};
    // A second request during a save yields no action; the first one reports the outcome.
    if (_isSaving)
        co_return std::nullopt;
    _isSaving = true;
    // Clears the flag on every way out, including an exception, or no later save could start.
    const ScopeExit done([this] { _isSaving = false; });
    const auto result = co_await WithLoadingOverlay(_teamApi->SaveRankedTeamJersey(kits[0], kits[1], kits[2]));
    // A save whose answer was lost was made once the team that the reloads bring wears the kits.
    const auto isWorn = [&] { return State().SavedJerseys.Get() == kits; };
    if (result.IsSuccess ||
        (result.Error->MayHaveBeenCarriedOut() && co_await FindOutWhetherCarriedOut(isWorn, FlowCancellationToken())))
        co_return JerseysSaveSuccessAction{};
    co_return JerseysSaveErrorAction{};
}

Task<JerseyExpiredAction> JerseysFlow::OnExpirationTimerElapsed() {
    const auto expired = Ownership::GetExpiredCodes(*State().Jerseys, Now());
    // The server is asked to reset the kits only if a worn one expired. This comes before the
    // expired action, whose reducer removes those kits from `SavedJerseys`.
    if (std::ranges::find_first_of(expired, State().SavedJerseys.Get()) != expired.end())
        co_await WithLoadingOverlay(_teamApi->ResetCurrentJersey());
    co_return JerseyExpiredAction{expired};
}

} // namespace VEXO::Game
