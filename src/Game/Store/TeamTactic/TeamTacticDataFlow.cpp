/*
 * Sends a tactic to the server and answers with a success or a failure action; the failure action
 * opens a popup. When an error leaves open whether the server has saved, the squads in `TeamState`
 * are compared with the values sent.
 */
#include "Game/Store/TeamTactic/TeamTacticDataFlow.h"

#include "Engine/Json/Record.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Rest/Team/TeamApi.h"
#include "Game/Store/Team/TeamState.h"

namespace VEXO::Game {

void TeamTacticDataFlow::OnActivated() {
    Register(&TeamTacticDataFlow::OnSaveTactic);
    Register<SaveTacticFailedAction>(&TeamTacticDataFlow::OnSaveTacticFailed);
}

Task<Core::Store::AnyAction> TeamTacticDataFlow::OnSaveTactic(SaveTacticAction action) {
    const auto result = co_await _teamRestApi->SaveTactic(action.Tid, action.SquadIndex, action.TacticId,
                                                          *action.Tactic, action.CopyFrom);
    const auto isSaved = [this, action] { return IsSaved(action); };
    // `Error` is read only after a failure. An error that rules out a save counts as failed at
    // once, without the wait for the stores.
    const bool isSucceeded = result.IsSuccess || (result.Error->MayHaveBeenCarriedOut() &&
                                                  co_await FindOutWhetherCarriedOut(isSaved, FlowCancellationToken()));
    if (action.CopyFrom) {
        const auto key = isSucceeded ? "M_USERINFO_TEAMTACTICSAVE_MSG_SUCCESS" : "M_USERINFO_TEAMTACTICSAVE_MSG_FAIL";
        _notificationManager->ShowNotification(LocalizeKey(key), isSucceeded);
    }
    if (!isSucceeded)
        co_return SaveTacticFailedAction{};
    co_return SaveTacticSuccessfulAction{action.Tid, action.TacticId, action.Tactic};
}

bool TeamTacticDataFlow::IsSaved(const SaveTacticAction& action) const {
    const auto squad = GetState<TeamState>().FindSquad(action.Tid, action.SquadIndex);
    // Checked before `at`, since the squad held may have no such slot.
    if (!squad || action.TacticId >= std::ssize(squad->Tactics))
        return false;
    const auto& saved = squad->Tactics.at(action.TacticId)->Teamtactics;
    // Compared as JSON, so that equal values count as saved even though they are in two separate
    // records.
    return saved && ToJson(*saved) == ToJson(*action.Tactic);
}

void TeamTacticDataFlow::OnSaveTacticFailed() {
    // The popup is not awaited, so the handler ends while it is still open.
    OpenPopup(
        GenericInfoPopupConfig{.PopupDescription = "Failed to save tactic", .EnabledButtons = InfoButtons::Confirm})
        .Forget();
}

} // namespace VEXO::Game
