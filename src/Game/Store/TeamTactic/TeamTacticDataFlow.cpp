#include "Game/Store/TeamTactic/TeamTacticDataFlow.h"

#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Rest/Team/TeamApi.h"

namespace VEXO::Game {

void TeamTacticDataFlow::OnActivated() {
    Register(&TeamTacticDataFlow::OnSaveTactic);
    Register<SaveTacticFailedAction>(&TeamTacticDataFlow::OnSaveTacticFailed);
}

Task<Core::Store::AnyAction> TeamTacticDataFlow::OnSaveTactic(SaveTacticAction action) {
    const auto result = co_await _teamRestApi->SaveTactic(action.Tid, action.SquadIndex, action.TacticId,
                                                          *action.Tactic, action.CopyFrom);
    if (action.CopyFrom) {
        const auto key =
            result.IsSuccess ? "M_USERINFO_TEAMTACTICSAVE_MSG_SUCCESS" : "M_USERINFO_TEAMTACTICSAVE_MSG_FAIL";
        _notificationManager->ShowNotification(LocalizeKey(key), result.IsSuccess);
    }
    if (!result.IsSuccess)
        co_return SaveTacticFailedAction{};
    co_return SaveTacticSuccessfulAction{action.Tid, action.TacticId, action.Tactic};
}

void TeamTacticDataFlow::OnSaveTacticFailed() {
    OpenPopup(
        GenericInfoPopupConfig{.PopupDescription = "Failed to save tactic", .EnabledButtons = InfoButtons::Confirm})
        .Forget();
}

} // namespace VEXO::Game
