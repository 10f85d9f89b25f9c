#pragma once

#include "Game/Handlers/AgentSystem/PlayerExchangeData.h"

namespace VEXO::Game {

/// The exchange tab asks for the offers.
struct OnPlayerExchangeRequestSpIdAgentSummaries {};
struct PlayerExchangeSpIdAgentSummariesUpdatedAction {
    std::vector<Ref<Server::SpidAgentSummary>> Summaries;
};
/// The offers by the card they take, with their names and item rows ready.
struct PlayerExchangeLookupTableUpdatedAction {
    PlayerExchangeLookupTable LookupTable;
};
/// The players whose names the search may suggest.
struct PlayerExchangeOnAutocompleteWhitelistUpdated {
    std::vector<std::int64_t> WhiteList;
};
/// A search that suggested nobody.
struct PlayerExchangeOnEmptyNameUpdatedAction {};
struct PlayerExchangeOnSearchNamesUpdatedAction {
    std::vector<std::string> SearchPlayerNames;
};
/// An offer's request button in the list.
struct PlayerExchangeListOnSummarySelectedAction {
    Ref<PlayerExchangeData> SelectedPlayerData;
};
struct PlayerExchangeMaterialPlayerSelectRequestedAction {};
/// The card picked to hand in; the flow finds its offer.
struct PlayerExchangePairSelectRequestedAction {
    Ref<PlayerExpanded> MaterialPlayer;
};
struct PlayerExchangeMaterialSlotClickedAction {
    int MaterialSlotIndex = 0;
};
struct PlayerExchangeMaterialItemsSelectedAction {
    int SlotIndex = 0;
    Ref<ItemExpanded> MaterialItem;
    std::int64_t ItemCount = 0;
};
struct PlayerExchangeMaterialSlotClearAction {
    int SlotIndex = 0;
};
/// The card to hand in and the offer to prepare, together.
struct PlayerExchangePairSelectedAction {
    Ref<PlayerExpanded> Player;
    Ref<PlayerExchangeData> ExchangeData;
};
struct PlayerExchangeSubmissionResponseSuccessfullyReceivedAction {
    Ref<ExchangeSubmissionData> ExchangeSubmissionData;
};
/// The card built for the offer's reward.
struct PlayerExchangeOnRewardPlayerExpandedUpdatedAction {
    Ref<PlayerExpanded> PlayerReward;
};
struct PlayerExchangeSelectPopupBuyDataReadyAction {
    PlayerList Players;
};
/// Empties the preparation; the offers and the last submission stay.
struct PlayerExchangeAllMaterialsClearAction {};
struct PlayerExchangeSubmissionRequestedAction {};
/// The buy tab of the material player popup wants its suggestions.
struct PlayerExchangeUpdatePurchasePlayersList {};
struct PlayerExchangeLeaveListScreen {};

} // namespace VEXO::Game
