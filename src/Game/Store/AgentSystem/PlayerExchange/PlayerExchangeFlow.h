#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Store/AgentSystem/AgentSubmission.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeActions.h"

namespace VEXO::Game {

/// Fetches the exchange offers and groups them by the card they take, leads the user through choosing a card, an
/// offer and the items, builds the reward's card, and submits the exchange.
class PlayerExchangeFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    Task<> OnPlayerExchangeRequestSpIdAgentSummaries() const;
    Task<Core::Store::AnyAction>
    OnPlayerExchangeSpIdSummariesUpdated(PlayerExchangeSpIdAgentSummariesUpdatedAction action) const;
    Task<Core::Store::AnyAction> OnPlayerExchangeSubmissionRequestedAction();
    /// Finds out from the account's reloads and the offers whether the server carried out an exchange whose answer
    /// was lost, and then shows its result as the answer would have.
    Task<> ShowWhatWasExchangedAfterAll(Ref<ExchangeSubmissionData> sent, AgentHoldings before);
    Task<Core::Store::AnyAction>
    OnPlayerExchangeOnRewardSpIdPlayerUpdatedAction(PlayerExchangePairSelectedAction action) const;
    Core::Store::AnyAction
    OnPlayerExchangeOnPlayerSelectedToPreparing(const PlayerExchangeListOnSummarySelectedAction& action) const;
    Task<Core::Store::AnyAction>
    OnPlayerExchangePairSelectRequested(PlayerExchangePairSelectRequestedAction action) const;
    Task<Core::Store::AnyAction>
    OnPlayerExchangeMaterialSlotClicked(PlayerExchangeMaterialSlotClickedAction action) const;
    PlayerExchangeOnAutocompleteWhitelistUpdated OnPlayerExchangeLookupTableUpdated() const;
    void OnPlayerExchangeOnSearchNameListUpdated() const;
    Task<Core::Store::AnyAction> OnPlayerExchangeMaterialPlayerSelectRequested() const;
    PlayerExchangeAllMaterialsClearAction OnPlayerExchangeSubmissionResponseSuccessfullyReceived() const;

    /// An exchange's outcome is being found out: another one could hand in its card a second time.
    bool _isFindingOut = false;
};

} // namespace VEXO::Game
