#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Store/AgentSystem/AgentSubmission.h"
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
    /// A pin whose answer was lost shows as the server keeps it, saved or not, once the list has been read again.
    Task<> ShowPinAsSaved(std::string requestId, bool isPinned);
    Task<> RereadRequests() const;

    Task<Core::Store::AnyAction>
    OnAgentSystemQuestSubmissionRequestedAction(AgentSystemQuestSubmissionRequestedAction action);
    Task<Core::Store::AnyAction>
    OnAgentSystemSubmissionResponseSuccessfullyReceived(AgentSystemSubmissionResponseSuccessfullyReceivedAction action);
    /// A submission whose answer was lost, as it went out.
    struct LostSubmission {
        std::string RequestId;
        std::int64_t Repeat = 1;
        std::int64_t Step = 0;
        bool MayFail = false;
        Ref<OrderedMap<int, std::string>> Players;
        Ref<OrderedMap<int, Server::AgentSubmitRequest::AgentItem>> Items;
        Ref<OrderedMap<int, std::string>> Coaches;
        std::vector<Ref<Server::Player>> Cards;
        std::vector<Server::AgentSubmitRequest::AgentItem> PlacedItems;
        std::set<std::int64_t> RewardSpids;
        std::set<std::int64_t> RewardCodes;
        std::vector<Ref<Server::AgentFailureRewardItem>> FailureRewards;
        AgentHoldings Before;
    };
    LostSubmission AsItGoesOut(const std::string& requestId, std::int64_t repeat) const;
    /// Finds out from the account's reloads whether the server carried out a submission whose answer was lost, and
    /// then shows its result as the answer would have.
    Task<> ShowWhatWasSubmittedAfterAll(LostSubmission lost);
    /// The result that the lost answer would have carried, from what the reloads brought.
    static Ref<Server::AgentSubmitResult> ResultFound(const LostSubmission& lost);
    void OnAgentSystemNavigateToQuestResultScreenAction() const;
    Task<> OnAgentRepeatRequestStarted(AgentQuestRepeatRequestStartedAction action);
    void OnAgentSystemMultiRequestProgressUpdated() const;
    Task<> OnAgentQuestRepeatRequestCheckFailed() const;

    /// Ends the cooldown of every request whose reset has come, then times the next one.
    void UpdateCooldownTimer();

    CancellationSource _cooldownTimer;
    /// A submission's outcome is being found out: another one could spend its materials a second time.
    bool _isFindingOut = false;

    /// Offers cards for the slot and places the one chosen; a trained card loses its training first.
    Task<Core::Store::AnyAction> OnQuestConditionProgressionScreenPlayerMaterialCardClicked(
        QuestConditionProgressionScreenPlayerMaterialCardClickedAction action) const;
};

} // namespace VEXO::Game
