/*
 * Applies the agent system's actions to `AgentState`; `Store::OnActivated` binds each action type
 * to the handler that changes the state. Chosen materials sit in three maps keyed by request id
 * and then by condition index, and placing, deselecting, submitting, locking and resetting all
 * work on those slots. The selection is kept as ids and looked up in `SummariesExpanded` when
 * needed, so it can point at a summary that the list no longer holds. Handlers that edit a summary
 * in place must mark its data group dirty themselves.
 */
#include "Game/Store/AgentSystem/AgentSystemState.h"

#include "Engine/Base/Strings.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/VipSystem/VipSystemState.h"

#include <algorithm>

namespace VEXO::Game {
namespace {

using AgentState = AgentSystemState;

// Indexing the map inserts an empty entry for a request seen for the first time, and the null
// check then fills it with a new slot map. The slot type is deduced from the map, so players,
// items and coaches share this helper. Use it only to place a material: a mere lookup would leave
// an empty entry behind.
template <class Map>
auto& SlotsOf(Map& map, const std::string& requestId) {
    auto& slots = map[requestId];
    if (!slots)
        slots = RefOf(typename std::remove_cvref_t<decltype(*slots)>{});
    return *slots;
}

// Closes the open tab when its category has gone from the new list. With "b" open and a list of
// "a" and "c", `none_of` is true and the id is cleared; a missing or blank id is left as it is.
void OnCategoriesExpandedUpdated(const AgentSystemCategoriesExpandedUpdatedAction& action, AgentState& state) {
    state.CategoriesExpanded = action.CategoriesExpanded;
    const auto& opened = state.CurrentlyOpenedCategoryId.Get();
    if (!opened || Strings::IsBlank(*opened))
        return;
    if (std::ranges::none_of(action.CategoriesExpanded,
                             [&](const auto& category) { return category->Id() == *opened; }))
        state.CurrentlyOpenedCategoryId = std::nullopt;
}

void OnSummarySelected(const AgentSummarySelectedAction& action, AgentState& state) {
    state.CurrentlySelectedSummaryId = action.AgentSummaryId;
    // `SelectedSummary` reads the id stored just above, so the assignment has to come first. An id
    // with no matching summary stays selected, but its step is cleared.
    const auto summary = state.SelectedSummary();
    if (!summary) {
        state.CurrentlySelectedSubRequestId = std::nullopt;
        return;
    }
    // The current step is preferred, then the first one; a request without steps gets no selected
    // step.
    if (const auto step = summary->CurrentSubRequest())
        state.CurrentlySelectedSubRequestId = step->Id;
    else if (!summary->SubRequests().empty())
        state.CurrentlySelectedSubRequestId = summary->SubRequests().front()->Id;
    else
        state.CurrentlySelectedSubRequestId = std::nullopt;
}

// Empties one slot. The lookups use `ValueOr` instead of `SlotsOf`, so deselecting from a request
// without slots creates none. The deny buttons are hidden even when nothing was erased.
void OnMaterialDeselected(const AgentMaterialDeselectedAction& action, AgentState& state) {
    using enum AgentSystemMaterialType;
    switch (action.MaterialType) {
    case Item:
        if (const auto slots = state.MaterialItems.ValueOr(action.AgentSummaryId))
            slots->erase(action.ConditionIndex);
        break;
    case Coach:
        if (const auto slots = state.MaterialCoaches.ValueOr(action.AgentSummaryId))
            slots->erase(action.ConditionIndex);
        break;
    case Player:
        if (const auto slots = state.MaterialPlayers.ValueOr(action.AgentSummaryId)) {
            // Without a player id the slot is emptied whatever it holds. With one, the index
            // counts only if that slot holds this player; otherwise the first slot that does is
            // emptied. For slots 0:"a" and 1:"b", index 0 with player "b" erases slot 1 and keeps
            // "a".
            if (!action.ServerPlayerId || slots->ValueOr(action.ConditionIndex) == *action.ServerPlayerId) {
                slots->erase(action.ConditionIndex);
                break;
            }
            for (const auto& [index, player] : *slots) {
                if (player == *action.ServerPlayerId) {
                    slots->erase(index);
                    // Leaving at once matters, because the loop must not go on over a map that has
                    // just lost an entry.
                    break;
                }
            }
        }
        break;
    default:
        // An unknown material type skips the line after the switch, so the deny buttons stay as
        // they were.
        return;
    }
    state.AreDenyButtonsDisplayedOnMaterialCards = false;
}

/// Frees the player from every request's slots. Nothing stops one card from being placed in two slots of a request,
/// so every slot that holds it is emptied, not only the first: a card that is spent or locked stays in none.
void ReleasePlayer(AgentState& state, const std::string& playerId) {
    for (auto& [requestId, slots] : state.MaterialPlayers) {
        // Indexes are gathered first and erased afterwards, so the map is not changed while it is
        // being walked. With "a" in slots 0 and 2, `held` becomes 0, 2 and both go.
        std::vector<int> held;
        for (const auto& [index, player] : *slots) {
            if (player == playerId)
                held.push_back(index);
        }
        for (const int index : held)
            slots->erase(index);
    }
}

// Drops all slots of the submitted request, then frees its players from the other requests too.
// Items and coaches placed in other requests stay there. The result and its player map must not be
// null. `SubmissionData` is kept until the reward screen is hidden.
void OnSubmissionReceived(const AgentSystemSubmissionResponseSuccessfullyReceivedAction& action, AgentState& state) {
    const std::string requestId = action.SubmissionData->AgentSubmitResult->Requestid;
    state.MaterialPlayers.erase(requestId);
    state.MaterialItems.erase(requestId);
    state.MaterialCoaches.erase(requestId);
    for (const auto& [index, player] : *action.SubmissionData->MaterialPlayers)
        ReleasePlayer(state, player);
    state.SubmissionData = action.SubmissionData;
}

void OnPinCacheProcessed(const AgentQuestPinCacheProcessedAction& action, AgentState& state) {
    // The pending toggle is dropped whatever the outcome; without `PinData` the summary keeps its
    // pin and order.
    state.CachedPinData.reset();
    if (!action.PinData)
        return;
    for (const auto& summary : state.SummariesExpanded.Get()) {
        if (summary->Id() == action.PinData->RequestId) {
            summary->SetPin(action.PinData->IsPinned);
            summary->SetOrder(action.PinData->Order);
            // The summary was changed through its reference and the list was not reassigned, so
            // the change has to be flagged by hand.
            state.SetDirty(AgentSystemState::SummariesExpandedDataGroup);
            return;
        }
    }
}

} // namespace

// Combines two stores into one account. Without an account record only the VIP levels are filled
// in, and a record without level information counts as level 0.
AgentSystemHandler::Account AgentAccountOf(const AccountState& accounts, const VipSystemState& vip) {
    AgentSystemHandler::Account account{.VipLevel = vip.Current.VipLevel, .MobileVipLevel = vip.Current.MobileVipLevel};
    if (const auto& record = accounts.Account.Get()) {
        account.CreationDate = record->Createdat;
        account.Level = record->Levelinfo ? record->Levelinfo->Level : 0;
        account.Igr = record->Igr;
    }
    return account;
}

// Returns null when nothing is selected or the selected id is not in the current list, so callers
// have to check.
Ref<AgentSummaryExpanded> AgentSystemState::SelectedSummary() const {
    if (!CurrentlySelectedSummaryId)
        return nullptr;
    for (const auto& summary : SummariesExpanded.Get()) {
        if (summary->Id() == *CurrentlySelectedSummaryId)
            return summary;
    }
    return nullptr;
}

bool AgentSystemState::IsAgentQuestRepeatable() const {
    const auto summary = SelectedSummary();
    return summary && summary->IsRepeatable();
}

void AgentSystemState::Store::OnActivated() {
    Register([](const AgentSystemCategoriesUpdatedAction& action, AgentState& state) {
        state.Categories = action.Categories;
    });
    Register(&OnCategoriesExpandedUpdated);
    Register(
        [](const AgentSystemSummariesUpdatedAction& action, AgentState& state) { state.Summaries = action.Summaries; });
    Register([](const AgentSystemSummariesExpandedUpdatedAction& action, AgentState& state) {
        state.SummariesExpanded = action.SummariesExpanded;
    });
    Register([](const AgentSystemItemConditionCodesUpdatedAction& action, AgentState& state) {
        state.AgentItemConditionCodes = action.ItemConditionCodes;
    });
    Register([](const AgentSystemConfigUpdatedAction& action, AgentState& state) {
        // A null config is replaced by a default one, so `Config` is not null after this action.
        state.Config = action.Config ? action.Config : RefOf(Server::AgentConfig{});
    });
    Register([](const AgentSystemMultiRequestProgressUpdatedAction& action, AgentState& state) {
        state.MultiRequestProgress = action.MultiRequestProgress;
    });
    Register([](const AgentQuestRepeatRequestStartedAction& action, AgentState& state) {
        state.IsRepeatRequestInProgress = action.IsRepeatRequestInProgress;
    });
    Register([](const AgentQuestRepeatRequestFinishedAction& action, AgentState& state) {
        state.IsRepeatRequestInProgress = action.IsRepeatRequestInProgress;
    });
    Register([](const AgentCategoryTabChangedAction& action, AgentState& state) {
        state.CurrentlyOpenedCategoryId = action.CurrentlyOpenedCategoryId;
    });
    Register(&OnSummarySelected);
    Register([](const AgentSystemSummarySubRequestSelectedAction& action, AgentState& state) {
        state.CurrentlySelectedSubRequestId = action.CurrentlySelectedSubRequestId;
    });
    Register([](const AgentMaterialPlayerSelectedAction& action, AgentState& state) {
        state.AreDenyButtonsDisplayedOnMaterialCards = false;
        // Placing a player overwrites what the slot held but does not look for the same player in
        // other slots.
        SlotsOf(state.MaterialPlayers, action.AgentSummaryId)[action.ConditionIndex] =
            action.SelectedPlayer->ServerPlayerId();
    });
    Register([](const AgentMaterialItemSelectedAction& action, AgentState& state) {
        state.AreDenyButtonsDisplayedOnMaterialCards = false;
        SlotsOf(state.MaterialItems, action.AgentSummaryId)[action.ConditionIndex] = action.Item;
    });
    Register([](const AgentMaterialCoachSelectedAction& action, AgentState& state) {
        state.AreDenyButtonsDisplayedOnMaterialCards = false;
        SlotsOf(state.MaterialCoaches, action.AgentSummaryId)[action.ConditionIndex] = action.CoachId;
    });
    Register(&OnMaterialDeselected);
    Register([](const AgentMaterialCardsDenyButtonShowRequestedAction&, AgentState& state) {
        state.AreDenyButtonsDisplayedOnMaterialCards = true;
    });
    Register([](const AgentSystemLockedPlayersFound& action, AgentState& state) {
        for (const auto& player : action.LockedPlayerList)
            ReleasePlayer(state, player);
    });
    Register([](const AgentSystemMaterialResetRequestedAction& action, AgentState& state) {
        state.MaterialPlayers.erase(action.AgentSummaryId);
        state.MaterialItems.erase(action.AgentSummaryId);
        state.MaterialCoaches.erase(action.AgentSummaryId);
        state.AreDenyButtonsDisplayedOnMaterialCards = false;
    });
    Register(&OnSubmissionReceived);
    Register([](const AgentSystemRewardPlayersUpdatedAction& action, AgentState& state) {
        state.RewardPlayers = action.RewardPlayers;
    });
    Register([](const AgentSystemRewardScreenWasHiddenAction&, AgentState& state) {
        state.SubmissionData = nullptr;
        state.AreDenyButtonsDisplayedOnMaterialCards = false;
    });
    Register([](const AgentSystemSummaryCooldownExpiredAction& action, AgentState& state) {
        for (const auto& summary : state.SummariesExpanded.Get()) {
            if (summary->Id() == action.SummaryId) {
                // Changes the shared summary in place, hence the dirty mark that follows. An id
                // that is not in the list changes nothing.
                summary->UpdateState(AgentSummaryState::Enabled);
                state.SetDirty(AgentSystemState::SummariesExpandedDataGroup);
                return;
            }
        }
    });
    Register([](const AgentQuestListFilterChangedAction& action, AgentState& state) {
        const auto& old = *state.FilterAndSortSettings.Get();
        // Filter, sort and sort data are each changed by building a new settings object that
        // carries over the other two values. `old` refers to the current object, which is read in
        // full before the assignment replaces it.
        state.FilterAndSortSettings =
            RefOf(AgentQuestFilterAndSortSettings{action.FilterTypes, old.Sort, old.SortData});
    });
    Register([](const AgentQuestListSortChangedAction& action, AgentState& state) {
        const auto& old = *state.FilterAndSortSettings.Get();
        state.FilterAndSortSettings = RefOf(AgentQuestFilterAndSortSettings{old.Filter, action.SortType, old.SortData});
    });
    Register([](const AgentQuestListSortDataPreparedAction& action, AgentState& state) {
        const auto& old = *state.FilterAndSortSettings.Get();
        state.FilterAndSortSettings = RefOf(AgentQuestFilterAndSortSettings{old.Filter, old.Sort, action.SortData});
    });
    Register([](const AgentQuestPinStateChangedAction& action, AgentState& state) {
        // Only remembers the toggle; the summary itself changes in `OnPinCacheProcessed`. A second
        // toggle before then replaces the first, even one for another request.
        state.CachedPinData = AgentSystemState::PinToggle{action.RequestId, action.IsPinned};
    });
    Register(&OnPinCacheProcessed);
}

} // namespace VEXO::Game
