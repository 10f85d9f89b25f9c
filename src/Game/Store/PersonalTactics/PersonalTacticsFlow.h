#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/PersonalTactics/PersonalTacticsState.h"

namespace VEXO::Game {

class INotificationManager;
class TeamApi;

/// Saves the working copy's slots, and takes the temporary squad's slots as the working copy before a match. The edits
/// of single slots are the working copy's reducers; an edit that changes nothing is answered as such.
class PersonalTacticsFlow final : public Core::Store::BaseFlow {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;

    void InitializeRuntimeState() override { _seenRevision = 0; }

    Task<AnyAction> OnSaveRequested(PersonalTacticsSaveRequestedAction action);
    /// After the working copy's reducer: tells an edit of a slot that changed nothing.
    std::optional<PersonalTacticsUpdateRedundantAction> OnSlotEdited();

    /// The working copy's revision as the last update left it.
    int _seenRevision = 0;

    Core::Inject<TeamApi> _teamRestApi;
    Core::Inject<INotificationManager> _notificationManager;
};

} // namespace VEXO::Game
