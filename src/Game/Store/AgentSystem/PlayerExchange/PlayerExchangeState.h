#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeActions.h"

namespace VEXO::Game {

/// The exchange offers, and the exchange being put together.
struct PlayerExchangeState : Core::Store::BaseState {
    class Store;

    static constexpr auto ExchangeMaterialItemsSlotsDataGroup = "ExchangeMaterialItemsSlots";
    static constexpr int SlotCount = 3;

    PlayerExchangeState();

    std::vector<Ref<Server::SpidAgentSummary>> Summaries;
    /// Player ids (spids without their season) of every card that an offer takes or gives.
    std::vector<std::int64_t> AutocompleteWhiteList;
    std::vector<std::string> SearchPlayerNames;
    /// Chosen in the list, waiting for a card to hand in.
    Ref<PlayerExchangeData> PreselectedExchangeData;
    Ref<PlayerExpanded> MaterialPlayer;
    /// The last successful submission, for the result screen.
    Ref<ExchangeSubmissionData> SubmissionData;
    Ref<PlayerExchangeData> SelectedExchange;
    Ref<PlayerExpanded> RewardPlayer;
    PlayerList BuySuggestionPlayers;
    PlayerExchangeLookupTable PlayerExchangeLookupTable;
    /// Always the slots 0, 1 and 2; reducers change their contents only.
    const OrderedMap<int, Ref<ExchangeMaterialSlotData>> ExchangeMaterialItemsSlots;
};

class PlayerExchangeState::Store final : public Core::Store::BaseStore<PlayerExchangeState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
