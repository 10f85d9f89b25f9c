#include "Game/Store/PersonalTactics/PersonalTacticsFlow.h"

#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Rest/Team/TeamApi.h"
#include "Game/Store/Matchup/MatchupActions.h"

namespace VEXO::Game {

using Core::Store::AnyAction;

namespace {

std::optional<PersonalTacticsUpdatedAction> OnTemporarySquadShown(const Ref<TeamSquadData>& squad) {
    if (const auto& positions = squad->LatestTactic()->Positions)
        return PersonalTacticsUpdatedAction{*positions};
    return std::nullopt;
}

} // namespace

void PersonalTacticsFlow::OnActivated() {
    Register(&PersonalTacticsFlow::OnSaveRequested);
    Register<PreMatchTemporarySquadCreatedAction, PreMatchTemporarySquadUpdatedAction>(&OnTemporarySquadShown);
}

Task<AnyAction> PersonalTacticsFlow::OnSaveRequested(PersonalTacticsSaveRequestedAction action) {
    const auto& state = GetState<PersonalTacticsState>();
    if (!state.ModifiedStatus)
        co_return PersonalTacticsSaveRedundantAction{};

    SquadSnapshot squad = TeamsHandler::SnapshotOf(*action.CurrentTeamSquadData);
    squad.TeamId = action.TeamExpanded->Tid();
    squad.SquadIndex = action.TeamExpanded->SelectedSquad();
    if ((co_await _teamRestApi->UpdateInstruction(squad, state.Positions)).IsSuccess)
        co_return PersonalTacticsSaveSuccessfulAction{};
    _notificationManager->ShowNotification(Localize("$M_GROUPMGT_FOMATIONSAVE_FAIL"), false);
    co_return PersonalTacticsSaveFailedAction{};
}

} // namespace VEXO::Game
