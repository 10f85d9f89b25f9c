#include "Game/Store/PersonalTactics/PersonalTacticsFlow.h"

#include "Game/Handlers/Players/InstructionsHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Rest/Team/TeamApi.h"
#include "Game/Store/Matchup/MatchupActions.h"

#include <algorithm>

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
    Register(&PersonalTacticsFlow::OnParticipationUpdated);
    Register(&PersonalTacticsFlow::OnInstructionUpdated);
    Register(&PersonalTacticsFlow::OnSaveRequested);
    Register<PreMatchTemporarySquadCreatedAction, PreMatchTemporarySquadUpdatedAction>(&OnTemporarySquadShown);
}

Ref<Server::Position> PersonalTacticsFlow::FindSlot(std::int64_t positionIdx) const {
    const PositionList& positions = GetState<PersonalTacticsState>().Positions;
    const auto slot = std::ranges::find_if(positions, [=](const auto& each) { return each->Idx == positionIdx; });
    return slot == positions.end() ? nullptr : *slot;
}

AnyAction PersonalTacticsFlow::OnParticipationUpdated(const ParticipationUpdatedAction& action) {
    const int rate =
        action.IsAttack ? TacticConstants::AttackParticipationIndex : TacticConstants::DefenseParticipationIndex;
    const auto slot = FindSlot(action.PositionIdx);
    if (!slot || rate >= std::ssize(slot->Starting) || slot->Starting[rate] == action.Participation)
        return PersonalTacticsUpdateRedundantAction{};
    slot->Starting[rate] = action.Participation;
    return PersonalTacticsUpdatedAction{GetState<PersonalTacticsState>().Positions};
}

AnyAction PersonalTacticsFlow::OnInstructionUpdated(const InstructionUpdatedAction& action) {
    const auto slot = FindSlot(action.PositionIdx);
    if (!slot)
        return PersonalTacticsUpdateRedundantAction{};
    if (!slot->Instructions)
        slot->Instructions = MakeRef<Server::Instructions>();

    auto& option = *slot->Instructions.*InstructionsHandler::MemberOf(action.InstructionGroupType);
    if (std::exchange(option, action.InstructionTypeIndex) == action.InstructionTypeIndex)
        return PersonalTacticsUpdateRedundantAction{};
    return PersonalTacticsUpdatedAction{GetState<PersonalTacticsState>().Positions};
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
