/*
 * Saves the working copy of a tactic's slots and tells which requests changed nothing. A save
 * without modifications is answered at once; otherwise the slots go to the server, and a failure
 * that may still have been carried out is checked against the stores before it counts as one.
 * Temporary squads shown before a match replace the working copy through an update action.
 */
#include "Game/Store/PersonalTactics/PersonalTacticsFlow.h"

#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Rest/Team/TeamApi.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Teams/SquadSnapshot.h"

namespace VEXO::Game {

using Core::Store::AnyAction;

namespace {

std::optional<PersonalTacticsUpdatedAction> OnTemporarySquadShown(const Ref<TeamSquadData>& squad) {
    // A tactic without slots leaves the working copy alone.
    if (const auto& positions = squad->LatestTactic()->Positions)
        return PersonalTacticsUpdatedAction{*positions};
    return std::nullopt;
}

} // namespace

void PersonalTacticsFlow::OnActivated() {
    Register(&PersonalTacticsFlow::OnSaveRequested);
    Register<PreMatchTemporarySquadCreatedAction, PreMatchTemporarySquadUpdatedAction>(&OnTemporarySquadShown);
    Register<ParticipationUpdatedAction, InstructionUpdatedAction>(&PersonalTacticsFlow::OnSlotEdited);
    // Whole updates raise the revision as well. Without this, the next edit that changes nothing
    // would be taken for a change.
    Register<PersonalTacticsUpdatedAction>([this] { _seenRevision = GetState<PersonalTacticsState>().Revision; });
}

std::optional<PersonalTacticsUpdateRedundantAction> PersonalTacticsFlow::OnSlotEdited() {
    const int revision = GetState<PersonalTacticsState>().Revision;
    // Seen 3 and now 4 means that the reducer made the edit, so there is nothing to tell. If the
    // next edit finds 4 again, it changed nothing.
    if (std::exchange(_seenRevision, revision) != revision)
        return std::nullopt;
    return PersonalTacticsUpdateRedundantAction{};
}

Task<AnyAction> PersonalTacticsFlow::OnSaveRequested(PersonalTacticsSaveRequestedAction action) {
    if (!GetState<PersonalTacticsState>().ModifiedStatus)
        co_return PersonalTacticsSaveRedundantAction{};

    SquadSnapshot squad = TeamsHandler::SnapshotOf(*action.CurrentTeamSquadData);
    squad.TeamId = action.TeamExpanded->Tid();
    squad.SquadIndex = action.TeamExpanded->SelectedSquad();
    // Copied before the wait, since the working copy may be edited while the request is under way.
    // The check below must compare the slots that were sent.
    const PositionList positions = GetState<PersonalTacticsState>().Positions;
    const auto result = co_await _teamRestApi->UpdateInstruction(squad, positions);
    // Of a save whose answer was lost: made once the stores hold the server's squad with the slots sent.
    squad.Tactic = RefOf(Server::Tactic{*squad.Tactic});
    // Set on the new tactic made above, so holders of the former one keep their slots.
    squad.Tactic->Positions = positions;
    const auto isSaved = [this, squad] { return GetState<TeamState>().HoldsSquad(squad); };
    if (result.IsSuccess ||
        (result.Error->MayHaveBeenCarriedOut() && co_await FindOutWhetherCarriedOut(isSaved, FlowCancellationToken())))
        co_return PersonalTacticsSaveSuccessfulAction{};
    _notificationManager->ShowNotification(Localize("$M_GROUPMGT_FOMATIONSAVE_FAIL"), false);
    co_return PersonalTacticsSaveFailedAction{};
}

} // namespace VEXO::Game
