#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/Store/ManagerModeMatch/ManagerModeLoop.h"

// Where the live-match loop meets the match's stores. The store registry comes from the service locator.

namespace VEXO::Game {

/// A loop that works on the stores, the game server and the screens.
Ref<ManagerModeLoop> CreateManagerModeLoop();

/// How to reach the relay of the stored match. Empty when there is no match.
Task<std::optional<ConnectionInfo>> GetCurrentMatchConnectionInfo(bool isReentry);

/// For the live HUD: dispatches the open link's statistics, possession, swaps, current half and dry spells as actions,
/// for as long as the result lives. The start and the end of a half are the notices' to dispatch.
[[nodiscard]] std::vector<Subscription> DispatchFeedActions(ManagerModeLoop& managerMode);

/// Waits for the feed's configuration on a new link. Six ticks look for it, and the seventh asks the relay again,
/// unless the link is a re-entry and has asked already.
class ConfigDataPoll {
public:
    /// Returns whether this tick looked for the configuration.
    bool Tick(ManagerModeLoop& managerMode, bool isReentry);
    void Restart() { _configDataCheckCount = 0; }

private:
    int _configDataCheckCount = 0;
};

} // namespace VEXO::Game
