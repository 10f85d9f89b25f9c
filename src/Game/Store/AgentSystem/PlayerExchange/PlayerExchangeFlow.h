#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeActions.h"

namespace VEXO::Game {

/// Fetches the exchange offers and groups them by the card they take, leads the user through choosing a card, an
/// offer and the items, builds the reward's card, and submits the exchange.
class PlayerExchangeFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    Task<> OnPlayerExchangeRequestSpIdAgentSummaries() const;
    Task<Core::Store::AnyAction>
    OnPlayerExchangeSpIdSummariesUpdated(PlayerExchangeSpIdAgentSummariesUpdatedAction action) const;
    Task<Core::Store::AnyAction> OnPlayerExchangeSubmissionRequestedAction() const;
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
};

} // namespace VEXO::Game
