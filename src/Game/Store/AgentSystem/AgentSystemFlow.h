#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/AgentSystem/AgentSystemActions.h"

namespace VEXO::Game {

/// Turns the agents' records into the client's view of them, ends cooldowns on time, and saves pins.
class AgentSystemFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    AgentSystemCategoriesExpandedUpdatedAction
    OnAgentSystemCategoriesUpdated(const AgentSystemCategoriesUpdatedAction& action) const;
    AgentSystemSummariesExpandedUpdatedAction
    OnAgentSystemSummariesUpdatedCreateExpandedSummaries(const AgentSystemSummariesUpdatedAction& action) const;
    void OnAgentSystemSummariesUpdatedFetchStaticItems(const AgentSystemSummariesUpdatedAction& action) const;
    void OnAgentSystemScreenOpened() const;
    Task<Core::Store::AnyAction> ProcessQuestPinCache();

    /// Ends the cooldown of every request whose reset has come, then times the next one.
    void UpdateCooldownTimer();

    CancellationSource _cooldownTimer;
};

} // namespace VEXO::Game
