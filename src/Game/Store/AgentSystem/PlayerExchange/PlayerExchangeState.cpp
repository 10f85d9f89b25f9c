/*
 * Turns the exchange's actions into state, from the offers' arrival through the choice of card,
 * offer and items to the submitted result. The three slots are built once with the state and
 * shared by reference, so reducers refill or clear them in place, while the other fields are
 * simply replaced. Choosing a pair starts a fresh selection, and the action that clears all
 * materials ends it.
 */
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeState.h"

namespace VEXO::Game {
namespace {

// Builds new slot objects on each call, so two states never share one. Each slot is given its own
// key, 0 to 2, as its index.
OrderedMap<int, Ref<ExchangeMaterialSlotData>> EmptySlots() {
    OrderedMap<int, Ref<ExchangeMaterialSlotData>> slots;
    for (int index = 0; index < PlayerExchangeState::SlotCount; ++index)
        slots[index] = RefOf(ExchangeMaterialSlotData(index));
    return slots;
}

// Empties the slots but keeps the objects and their keys, which works although the map is const
// because only the referenced data changes.
void ClearSlots(PlayerExchangeState& state) {
    for (const auto& [index, slot] : state.ExchangeMaterialItemsSlots)
        slot->Clear();
}

} // namespace

// The map is const, so it can be filled only here, in the initializer list.
PlayerExchangeState::PlayerExchangeState() : ExchangeMaterialItemsSlots(EmptySlots()) {}

void PlayerExchangeState::Store::OnActivated() {
    using State = PlayerExchangeState;
    Register([](const PlayerExchangeSpIdAgentSummariesUpdatedAction& action, State& state) {
        state.Summaries = action.Summaries;
    });
    Register([](const PlayerExchangeOnAutocompleteWhitelistUpdated& action, State& state) {
        state.AutocompleteWhiteList = action.WhiteList;
    });
    Register([](const PlayerExchangeOnEmptyNameUpdatedAction&, State& state) { state.SearchPlayerNames.clear(); });
    Register([](const PlayerExchangeListOnSummarySelectedAction& action, State& state) {
        state.PreselectedExchangeData = action.SelectedPlayerData;
        state.SearchPlayerNames.clear();
    });
    Register([](const PlayerExchangeMaterialItemsSelectedAction& action, State& state) {
        // An index without a slot, such as 3, finds nothing and the action is dropped without
        // marking the group dirty.
        if (const auto* slot = state.ExchangeMaterialItemsSlots.TryGet(action.SlotIndex)) {
            (*slot)->SetMaterial(action.MaterialItem, action.ItemCount);
            state.SetDirty(State::ExchangeMaterialItemsSlotsDataGroup);
        }
    });
    Register([](const PlayerExchangeMaterialSlotClearAction& action, State& state) {
        if (const auto* slot = state.ExchangeMaterialItemsSlots.TryGet(action.SlotIndex)) {
            (*slot)->Clear();
            state.SetDirty(State::ExchangeMaterialItemsSlotsDataGroup);
        }
    });
    // Drops the exchange being put together but keeps the offers, the lookup table and
    // SubmissionData, so the last result can still be shown after the selection is gone.
    Register([](const PlayerExchangeAllMaterialsClearAction&, State& state) {
        state.MaterialPlayer = nullptr;
        state.RewardPlayer = nullptr;
        state.PreselectedExchangeData = nullptr;
        state.SelectedExchange = nullptr;
        state.SearchPlayerNames.clear();
        state.BuySuggestionPlayers.clear();
        ClearSlots(state);
        state.SetDirty(State::ExchangeMaterialItemsSlotsDataGroup);
    });
    // The offer stops being preselected and becomes the selected one. The former reward and items
    // belonged to the previous pair, so they go too; the new reward stays null until its own
    // action brings the expanded card.
    Register([](const PlayerExchangePairSelectedAction& action, State& state) {
        state.PreselectedExchangeData = nullptr;
        state.MaterialPlayer = action.Player;
        state.SelectedExchange = action.ExchangeData;
        state.RewardPlayer = nullptr;
        ClearSlots(state);
    });
    Register([](const PlayerExchangeSubmissionResponseSuccessfullyReceivedAction& action, State& state) {
        state.SubmissionData = action.ExchangeSubmissionData;
    });
    Register([](const PlayerExchangeOnRewardPlayerExpandedUpdatedAction& action, State& state) {
        state.RewardPlayer = action.PlayerReward;
    });
    Register([](const PlayerExchangeSelectPopupBuyDataReadyAction& action, State& state) {
        state.BuySuggestionPlayers = action.Players;
    });
    Register([](const PlayerExchangeLeaveListScreen&, State& state) { state.SearchPlayerNames.clear(); });
    Register([](const PlayerExchangeLookupTableUpdatedAction& action, State& state) {
        state.PlayerExchangeLookupTable = action.LookupTable;
    });
    Register([](const PlayerExchangeOnSearchNamesUpdatedAction& action, State& state) {
        state.SearchPlayerNames = action.SearchPlayerNames;
    });
}

} // namespace VEXO::Game
