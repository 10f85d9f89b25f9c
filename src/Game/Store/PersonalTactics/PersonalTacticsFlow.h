#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/PersonalTactics/PersonalTacticsState.h"

namespace VEXO::Game {

class INotificationManager;
class TeamApi;

/// Applies single edits to the working copy's slots, and saves them. Before a match the working copy is the temporary
/// squad's own slots, so that an edit reaches that squad at once.
class PersonalTacticsFlow final : public Core::Store::BaseFlow {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;

    AnyAction OnParticipationUpdated(const ParticipationUpdatedAction& action);
    AnyAction OnInstructionUpdated(const InstructionUpdatedAction& action);
    Task<AnyAction> OnSaveRequested(PersonalTacticsSaveRequestedAction action);
    /// Null when there is no such slot.
    Ref<Server::Position> FindSlot(std::int64_t positionIdx) const;

    Core::Inject<TeamApi> _teamRestApi;
    Core::Inject<INotificationManager> _notificationManager;
};

} // namespace VEXO::Game
