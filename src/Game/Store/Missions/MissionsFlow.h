#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/Missions/MissionsActions.h"

namespace VEXO::Game {

/// Fetches the missions and their gauge's items, and counts down to the next reset.
class MissionsFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    Task<> OnMissionsRequestedAction();
    void OnMissionsUpdatedAction(const MissionsUpdatedAction& action);
    void OnMissionGaugeUpdated(const MissionGaugeUpdatedAction& action) const;

    TimeSpan _timeLeft;
    /// Only the answer to a request restarts the countdown; a pushed list leaves it alone.
    bool _restartsCountdown = false;
    CancellationSource _countdown;
};

} // namespace VEXO::Game
