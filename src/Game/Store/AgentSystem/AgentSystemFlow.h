#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Store/AgentSystem/AgentSystemActions.h"
#include "Game/Store/Players/PlayersActions.h"

namespace VEXO::Game {

/// Turns the agents' records into the client's view of them, ends cooldowns on time, and saves pins.
class AgentSystemFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    AgentSystemCategoriesExpandedUpdatedAction
    OnAgentSystemCategoriesUpdated(const AgentSystemCategoriesUpdatedAction& action) const;
    AgentSystemSummariesExpandedUpdatedAction
    OnAgentSystemSummariesUpdatedCreateExpandedSummaries(const AgentSystemSummariesUpdatedAction& action) const;
    void OnAgentSystemSummariesUpdatedFetchStaticItems(const AgentSystemSummariesUpdatedAction& action) const;
    Task<AgentSystemRewardPlayersUpdatedAction>
    OnAgentSystemSummariesUpdatedFetchRewardPlayers(AgentSystemSummariesUpdatedAction action) const;
    void OnAgentSystemScreenOpened() const;
    /// Locked cards may serve no request.
    AgentSystemLockedPlayersFound OnExpandedPlayersChanged(const PlayersUpdatedAction& action) const;
    /// Opens the request's information, and forgets its materials when one of them has gone.
    Core::Store::AnyAction OnAgentSummarySelectedAction(const AgentSummarySelectedAction& action) const;
    Task<Core::Store::AnyAction> ProcessQuestPinCache();

    Task<Core::Store::AnyAction>
    OnAgentSystemQuestSubmissionRequestedAction(AgentSystemQuestSubmissionRequestedAction action);
    Task<Core::Store::AnyAction>
    OnAgentSystemSubmissionResponseSuccessfullyReceived(AgentSystemSubmissionResponseSuccessfullyReceivedAction action);
    void OnAgentSystemNavigateToQuestResultScreenAction() const;
    Task<> OnAgentRepeatRequestStarted(AgentQuestRepeatRequestStartedAction action);
    void OnAgentSystemMultiRequestProgressUpdated() const;
    Task<> OnAgentQuestRepeatRequestCheckFailed() const;

    /// Ends the cooldown of every request whose reset has come, then times the next one.
    void UpdateCooldownTimer();

    CancellationSource _cooldownTimer;

    /// Offers cards for the slot and places the one chosen; a trained card loses its training first.
    Task<Core::Store::AnyAction> OnQuestConditionProgressionScreenPlayerMaterialCardClicked(
        QuestConditionProgressionScreenPlayerMaterialCardClickedAction action) const;
};

} // namespace VEXO::Game
