#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/PersonalTactics/PersonalTacticsState.h"

namespace VEXO::Game {

class INotificationManager;
class TeamApi;

/// Saves the working copy's slots, and takes the temporary squad's slots as the working copy before a match. The edits
/// of single slots are the working copy's reducers.
class PersonalTacticsFlow final : public Core::Store::BaseFlow {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;

    Task<AnyAction> OnSaveRequested(PersonalTacticsSaveRequestedAction action);

    Core::Inject<TeamApi> _teamRestApi;
    Core::Inject<INotificationManager> _notificationManager;
};

} // namespace VEXO::Game
