/*
 * Runs the player exchange from the offers' arrival to the result screen, as handlers that mostly
 * take one store action and return the next. Incoming offers become a named lookup table, which in
 * turn feeds the search whitelist. Choosing an offer or a card leads to one pair action, from
 * which the reward card is built. A submission reads that prepared pair and the filled item slots
 * from the state. If its answer is lost, a detached check compares the user's holdings with a
 * snapshot taken before sending and rebuilds the result, and _isFindingOut holds back further
 * submissions meanwhile.
 */
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeFlow.h"

#include "Engine/Base/ScopeExit.h"
#include "Engine/Base/Unicode.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/AgentSystemPopups.h"
#include "Game/Navigation/PlayerExchangePopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Agent/AgentApi.h"
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Rest/Transfer/TransferApi.h"
#include "Game/Store/AgentSystem/AgentSubmission.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeState.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Players/PlayerExpansion.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TransferMarket/MarketCards.h"
#include "Server/ResourceEnums.h"

#include <algorithm>
#include <fmt/format.h>

namespace VEXO::Game {

using Core::ServiceLocator;
using Core::Store::AnyAction;
using Server::ResourceEnums;

namespace {

void LogError(const std::string& text) {
    Loggers::DefaultLogger.LogError(text);
}

// Goes through the player id because names are looked up by it, not by SpId. A player without a
// name gives an empty string, so callers need no check of their own.
Task<std::string> ShortNameOf(std::int64_t spid) {
    const auto name = co_await ServiceLocator::Get<Localization>().GetPlayerShortName(
        static_cast<int>(PlayersHandler::SpidToPlayerId(spid)));
    co_return name.value_or("");
}

} // namespace

// Handlers that take their action as a parameter are registered without naming it; those without a
// parameter must name the action type here.
void PlayerExchangeFlow::OnActivated() {
    ConnectToResource<PlayerExchangeSpIdAgentSummariesUpdatedAction>(ResourceEnums::SpidAgentSummaries,
                                                                     &PlayerExchangeState::Summaries);
    // The Game:: qualifier is needed because the handler has the same name as the action, and
    // inside the class the method would hide the struct.
    Register<Game::OnPlayerExchangeRequestSpIdAgentSummaries>(
        &PlayerExchangeFlow::OnPlayerExchangeRequestSpIdAgentSummaries);
    Register(&PlayerExchangeFlow::OnPlayerExchangeSpIdSummariesUpdated);
    Register<PlayerExchangeSubmissionRequestedAction>(&PlayerExchangeFlow::OnPlayerExchangeSubmissionRequestedAction);
    Register(&PlayerExchangeFlow::OnPlayerExchangeOnRewardSpIdPlayerUpdatedAction);
    Register(&PlayerExchangeFlow::OnPlayerExchangeOnPlayerSelectedToPreparing);
    Register(&PlayerExchangeFlow::OnPlayerExchangePairSelectRequested);
    Register(&PlayerExchangeFlow::OnPlayerExchangeMaterialSlotClicked);
    Register<PlayerExchangeLookupTableUpdatedAction>(&PlayerExchangeFlow::OnPlayerExchangeLookupTableUpdated);
    Register<PlayerExchangeOnSearchNamesUpdatedAction>(&PlayerExchangeFlow::OnPlayerExchangeOnSearchNameListUpdated);
    Register<PlayerExchangeMaterialPlayerSelectRequestedAction>(
        &PlayerExchangeFlow::OnPlayerExchangeMaterialPlayerSelectRequested);
    Register<PlayerExchangeSubmissionResponseSuccessfullyReceivedAction>(
        &PlayerExchangeFlow::OnPlayerExchangeSubmissionResponseSuccessfullyReceived);
}

// Nothing is returned from here: the answer comes back through the resource connected in
// OnActivated. The check after a lost submission calls this too, to get a fresh list of offers.
Task<> PlayerExchangeFlow::OnPlayerExchangeRequestSpIdAgentSummaries() const {
    // The offers arrive as resources.
    co_await ServiceLocator::Get<AgentApi>().GetExchangePlayers();
}

// Groups the offers by the card they take, then fills in names and item data before the table is
// handed on. The action is taken by value because the coroutine outlives the call at its first
// wait, when a reference could dangle.
Task<AnyAction>
PlayerExchangeFlow::OnPlayerExchangeSpIdSummariesUpdated(PlayerExchangeSpIdAgentSummariesUpdatedAction action) const {
    auto table = AgentSystemHandler::BuildPlayerExchangeLookupTable(action.Summaries);
    for (auto& [key, offers] : table) {
        // Looked up once per key, as the offers under one key share the card they take; the
        // resulting player differs per offer and is looked up for each.
        const std::string conditionName = co_await ShortNameOf(key.SpId);
        for (const auto& offer : offers) {
            offer->ConditionPlayerName = conditionName;
            offer->ResultPlayerName = co_await ShortNameOf(offer->ResultPlayerSpId);
        }
    }
    // Each item code is listed once, in order of first appearance: rewards 11 and 12 with
    // condition 12 give "11", "12".
    std::vector<std::string> codes;
    const auto add = [&codes](const std::vector<ExchangeItemData>& items) {
        for (const auto& item : items) {
            std::string code = std::to_string(item.ItemCode);
            if (std::ranges::find(codes, code) == codes.end())
                codes.push_back(std::move(code));
        }
    };
    for (const auto& [key, offers] : table) {
        for (const auto& offer : offers) {
            add(offer->RewardItems);
            add(offer->ConditionItems);
        }
    }
    // Waited for before the table is returned, so that whoever reacts to the new table finds the
    // item fetch already finished.
    co_await ServiceLocator::Get<StaticDataApiWrapper>().FetchStaticItems(GetState<StaticDataState>().Items, codes,
                                                                          true, FlowCancellationToken());
    co_return PlayerExchangeLookupTableUpdatedAction{std::move(table)};
}

// Reads the table from the state, not from the action, so the state must have taken in the update
// first. Both sides of an offer count: the card handed in and the card received.
PlayerExchangeOnAutocompleteWhitelistUpdated PlayerExchangeFlow::OnPlayerExchangeLookupTableUpdated() const {
    PlayerExchangeOnAutocompleteWhitelistUpdated whitelist;
    const auto add = [&whitelist](std::int64_t spid) {
        // Duplicates are dropped after the conversion, so two SpIds that belong to one player id
        // give a single entry.
        const std::int64_t id = PlayersHandler::SpidToPlayerId(spid);
        if (std::ranges::find(whitelist.WhiteList, id) == whitelist.WhiteList.end())
            whitelist.WhiteList.push_back(id);
    };
    for (const auto& [key, offers] : GetState<PlayerExchangeState>().PlayerExchangeLookupTable) {
        add(key.SpId);
        for (const auto& offer : offers)
            add(offer->ResultPlayerSpId);
    }
    return whitelist;
}

// Tells the user when a search matches no offer. An empty list of names ends quietly, and the
// first offer that matches on either side ends the scan without a popup.
void PlayerExchangeFlow::OnPlayerExchangeOnSearchNameListUpdated() const {
    const auto& state = GetState<PlayerExchangeState>();
    if (state.SearchPlayerNames.empty())
        return;
    // Compares whole names apart from case: "ANNA" matches "Anna", "Ann" does not.
    const auto named = [&](const std::string& name) {
        return std::ranges::any_of(state.SearchPlayerNames, [&](const std::string& searched) {
            return Unicode::EqualsIgnoreCase(searched, name);
        });
    };
    for (const auto& [key, offers] : state.PlayerExchangeLookupTable) {
        for (const auto& offer : offers) {
            if (named(offer->ConditionPlayerName) || named(offer->ResultPlayerName))
                return;
        }
    }
    GenericInfoPopupConfig popup{.PopupTitle = "$M_COMMON_POPUP_TITLE",
                                 .PopupDescription = "$M_SPID_AGENT_LIST_SEARCH_EMPTY_DESC",
                                 .ConfirmButtonText = "$M_AGENT_INSIDE_POPUP_CONFIRM",
                                 .EnabledButtons = InfoButtons::Confirm};
    OpenPopup(std::move(popup), PopupStrategy::Keep, true).Forget();
}

// Prepares an offer picked in the list with the first reserve card that suits it, without asking
// which card to use. If no card suits, an empty action is returned and the screen stays as it is.
AnyAction PlayerExchangeFlow::OnPlayerExchangeOnPlayerSelectedToPreparing(
    const PlayerExchangeListOnSummarySelectedAction& action) const {
    if (!action.SelectedPlayerData)
        return {};
    const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
    for (const auto& card :
         AgentSystemHandler::ExchangeableReservePlayers(*GetState<PlayersState>().ExpandedPlayers.Get(), now)) {
        if (!AgentSystemHandler::IsPlayerSuitableForExchange(*card, *action.SelectedPlayerData))
            continue;
        // Must come before Navigate, while the list is still the current screen; afterwards it
        // would drop the preparation screen instead.
        Screens().RemoveCurrentFromHistory();
        Screens().Navigate(ScreenNames::PlayerExchangePreparationScreen, false, PopupStrategy::Keep, false);
        return PlayerExchangePairSelectedAction{card, action.SelectedPlayerData};
    }
    return {};
}

// Lets the user pick a card that at least one offer could take. Closing the popup without a pick
// returns an empty action, so the preparation is left unchanged.
Task<AnyAction> PlayerExchangeFlow::OnPlayerExchangeMaterialPlayerSelectRequested() const {
    PlayerExchangeSelectHalfPopupConfig config;
    for (const auto& summary : GetState<PlayerExchangeState>().Summaries) {
        // Only the first subrequest's condition is used; an offer without subrequests or without a
        // player condition adds nothing to the popup.
        if (!summary->Subrequests.empty() && summary->Subrequests.front()->PlayerCondition)
            config.PlayerConditions.push_back(*summary->Subrequests.front()->PlayerCondition);
    }
    const auto result = co_await OpenPopup(std::move(config));
    if (!result.SelectedPlayer)
        co_return AnyAction{};
    co_return PlayerExchangePairSelectRequestedAction{result.SelectedPlayer};
}

// Finds the offer for a picked card: the preselected one if it takes this card, else the only one,
// else the one the user picks from a popup. With three offers and no usable preselection the popup
// opens; with one it does not.
Task<AnyAction>
PlayerExchangeFlow::OnPlayerExchangePairSelectRequested(PlayerExchangePairSelectRequestedAction action) const {
    if (!action.MaterialPlayer)
        co_return AnyAction{};
    const auto key = AgentSystemHandler::ExpandedPlayerToPlayerExchangeLookupTableKey(*action.MaterialPlayer);
    const auto& state = GetState<PlayerExchangeState>();
    const auto offers = state.PlayerExchangeLookupTable.ValueOr(key);
    // A key that is not in the table ends up here as well, since the lookup then gives an empty
    // list.
    if (offers.empty()) {
        LogError(fmt::format("Missing player exchange conditions for key {}.", key.ToString()));
        co_return AnyAction{};
    }
    // An offer chosen in the list wins, but only one that takes this card.
    if (state.PreselectedExchangeData && std::ranges::find(offers, state.PreselectedExchangeData) != offers.end())
        co_return PlayerExchangePairSelectedAction{action.MaterialPlayer, state.PreselectedExchangeData};
    if (offers.size() == 1)
        co_return PlayerExchangePairSelectedAction{action.MaterialPlayer, offers.front()};
    const auto result = co_await OpenPopup(TargetExchangePlayerPairSelectPopupConfig{offers});
    if (!result.SelectedExchangeData)
        co_return AnyAction{};
    co_return PlayerExchangePairSelectedAction{action.MaterialPlayer, result.SelectedExchangeData};
}

// Builds the reward card once a pair is chosen. The pair is already in the state by then, which
// the comparison with SelectedExchange further down relies on.
Task<AnyAction>
PlayerExchangeFlow::OnPlayerExchangeOnRewardSpIdPlayerUpdatedAction(PlayerExchangePairSelectedAction action) const {
    const auto offer = action.ExchangeData;
    if (!offer)
        co_return AnyAction{};
    // Built as the user's own cards are, with the week's form when it is in use, so that the reward shows what the
    // card will be once it is received.
    const auto expansion = co_await ExpandPlayers({RefOf(Server::Player{.Spid = offer->ResultPlayerSpId,
                                                                        .Grade = offer->ResultPlayerGrade,
                                                                        .Bound = offer->IsResultPlayerBound,
                                                                        .Level = 1})});
    if (expansion.Cards.empty()) {
        LogError(
            fmt::format("Player exchange reward player with SpId {} not found in database", offer->ResultPlayerSpId));
        co_return AnyAction{};
    }
    // A quicker build for a later pair may have finished first; this card belongs to that pair only if it is still
    // the one being prepared.
    if (GetState<PlayerExchangeState>().SelectedExchange != offer)
        co_return AnyAction{};
    co_return PlayerExchangeOnRewardPlayerExpandedUpdatedAction{expansion.Cards.front()};
}

// Opens the item choice for one condition slot and reports the pick under the same slot index.
Task<AnyAction>
PlayerExchangeFlow::OnPlayerExchangeMaterialSlotClicked(PlayerExchangeMaterialSlotClickedAction action) const {
    const auto& state = GetState<PlayerExchangeState>();
    const auto offer = state.SelectedExchange;
    // With three condition items, indexes 0 to 2 pass. std::ssize is signed, so the comparison
    // with the int index involves no unsigned conversion.
    if (!offer || action.MaterialSlotIndex < 0 || action.MaterialSlotIndex >= std::ssize(offer->ConditionItems))
        co_return AnyAction{};
    // A copy, so the count used after the popup is the one the popup was opened with.
    const ExchangeItemData condition = offer->ConditionItems[static_cast<std::size_t>(action.MaterialSlotIndex)];
    const auto result =
        co_await OpenPopup(PlayerExchangeItemSelectHalfPopupConfig{condition, state.ExchangeMaterialItemsSlots});
    if (!result.SelectedItem)
        co_return AnyAction{};
    // The count comes from the condition, not from the user: a slot takes exactly what the offer
    // asks for.
    co_return PlayerExchangeMaterialItemsSelectedAction{action.MaterialSlotIndex, result.SelectedItem, condition.Count};
}

// Confirms, sends and reads an exchange. It ends in one of four ways: nothing changes, the
// preparation is cleared after a refusal or an error, the result is passed on, or a lost answer is
// handed to ShowWhatWasExchangedAfterAll.
Task<AnyAction> PlayerExchangeFlow::OnPlayerExchangeSubmissionRequestedAction() {
    const auto& state = GetState<PlayerExchangeState>();
    const auto materialPlayer = state.MaterialPlayer;
    const auto rewardPlayer = state.RewardPlayer;
    const auto offer = state.SelectedExchange;
    // The reward card is not required, as it is built separately and may not be ready when the
    // user submits.
    if (!materialPlayer || !offer)
        co_return AnyAction{};

    // A reference into the offer's summary, kept alive by the local offer. The first step alone
    // decides whether the user is warned that the exchange can fail.
    const auto& steps = offer->AgentSummary->Subrequests;
    const bool failPossible = !steps.empty() && AgentSystemHandler::IsAgentRequestFailPossible(steps.front().Get());
    GenericInfoPopupConfig confirmation{.PopupTitle =
                                            failPossible ? "$M_SPID_AGENT_SCREEN_POPUP_TITLE" : "$M_AGENT_REQUEST_SEND",
                                        .PopupDescription = failPossible ? "$M_SPID_AGENT_SCREEN_POPUP_DESC"
                                                                         : "$M_AGENT_REQUEST_ITEM_POPUP_DESCRIPTION",
                                        .ConfirmButtonText = "$M_AGENT_INSIDE_POPUP_CONFIRM",
                                        .CancelButtonText = "$M_AGENT_INSIDE_POPUP_CANCEL",
                                        .EnabledButtons = InfoButtons::Confirm | InfoButtons::Cancel,
                                        .IsAndroidBackButtonAllowed = true};
    if (!(co_await OpenPopup(std::move(confirmation))).IsConfirmed())
        co_return AnyAction{};
    // Checked after the confirmation, so that a check begun while the popup was open is noticed
    // too. Sending now would mix two exchanges in the holdings that the check compares.
    if (_isFindingOut) {
        co_await ShowErrorPopupAndReturnToAgentListScreen(AgentUnansweredPopup("$M_SPID_AGENT_SUBMIT_STILL_CHECKING"));
        co_return PlayerExchangeAllMaterialsClearAction{};
    }

    // The real code goes with each item: an exchange whose answer is lost rebuilds from it what came back.
    std::vector<Server::AgentSubmitRequest::AgentItem> items;
    // Read from the state again, after the popup. Empty slots are skipped but the others keep
    // their index: with slots 0 and 2 filled, the items carry SlotIndex 0 and 2.
    for (const auto& [index, slot] : GetState<PlayerExchangeState>().ExchangeMaterialItemsSlots) {
        if (slot->SelectedItem)
            items.push_back({.Count = slot->SelectedItemCount,
                             .ItemId = slot->SelectedItem->Id(),
                             .ItemCode = slot->SelectedItem->ItemCode(),
                             .SlotIndex = index});
    }
    const Server::AgentSubmitRequest::AgentSubmitRequestData materials{
        .PlayerIds = std::vector{materialPlayer->ServerPlayerId()},
        .ItemIds = items,
        .CoachIds = std::vector<std::string>{},
        .Repeat = 1,
    };
    const std::string version = GetState<LivePerformanceState>().CurrentVersion();
    // Must be taken before the request goes out. A later snapshot could already contain the
    // reward, and the comparison would then find nothing new.
    AgentHoldings before = AgentHoldings::Now();
    const auto result =
        co_await ServiceLocator::Get<AgentApi>().SubmitRequest(offer->AgentSummary->Id, version, materials, 5_s);
    // Only errors that leave the outcome open go this way; a definite failure falls through to
    // ReadAgentSubmission and is shown as a refusal.
    if (!result.IsSuccess && result.Error && result.Error->MayHaveBeenCarriedOut()) {
        LogError("Player exchange flow: SubmitRequest got no answer; finding out whether it was carried out");
        // Set before the check starts, which clears it when it ends, however it ends.
        _isFindingOut = true;
        // The player stays with the exchange as it was sent, to send it again should it turn out not carried out.
        DoubtOutcome("M_UNCERTAIN_ACTION_EXCHANGE");
        ShowWhatWasExchangedAfterAll(RefOf(ExchangeSubmissionData{.SelectedExchange = offer,
                                                                  .MaterialPlayer = materialPlayer,
                                                                  .RewardPlayer = rewardPlayer,
                                                                  .RequestItems = items}),
                                     std::move(before))
            .Forget();
        co_return AnyAction{};
    }

    // Made outside the try because it is shown after it: co_await is not allowed inside a catch
    // handler, so the handler only logs and control falls through to the popup.
    const auto generic = AgentMessagePopup(AgentUnreadableText);
    try {
        const auto outcome = ReadAgentSubmission(result, "Player exchange flow");
        if (!outcome.Submitted) {
            co_await ShowErrorPopupAndReturnToAgentListScreen(outcome.Refusal);
            co_return PlayerExchangeAllMaterialsClearAction{};
        }
        co_return PlayerExchangeSubmissionResponseSuccessfullyReceivedAction{RefOf(ExchangeSubmissionData{
            .SelectedExchange = offer,
            .MaterialPlayer = materialPlayer,
            .RewardPlayer = rewardPlayer,
            .RequestItems = items,
            .SubmitResult = outcome.Submitted,
        })};
    } catch (const std::exception& error) {
        LogError(std::string("Player exchange flow: ") + error.what());
    }
    co_await OpenPopup(generic);
    Screens().RemoveCurrentFromHistory();
    Screens().Navigate(ScreenNames::AgentSystemQuestListScreen, false, PopupStrategy::Keep, false);
    co_return PlayerExchangeAllMaterialsClearAction{};
}

// Waits for evidence of what became of the sent exchange and rebuilds the server's result from it.
// It runs detached, so its parameters are held by value and the outcome is dispatched rather than
// returned.
Task<> PlayerExchangeFlow::ShowWhatWasExchangedAfterAll(Ref<ExchangeSubmissionData> sent, AgentHoldings before) {
    // Covers the early return and exceptions as well; if the flag stayed set, every later
    // submission would be turned away.
    const ScopeExit done([this] { _isFindingOut = false; });
    const Ref<Server::Player> card = sent->MaterialPlayer->ServerPlayer;
    const std::string offerId = sent->SelectedExchange->AgentSummary->Id;
    const std::int64_t rewardSpid = sent->SelectedExchange->ResultPlayerSpId;
    const auto& steps = sent->SelectedExchange->AgentSummary->Subrequests;
    // The item codes a failed first step would pay out; growth in one of them since the snapshot
    // is read as a failed exchange.
    std::set<std::int64_t> consolations;
    if (!steps.empty()) {
        for (const auto& reward :
             steps.front()->FailureReward.value_or(std::vector<Ref<Server::AgentFailureRewardItem>>{}))
            consolations.insert(reward->Itemcode);
    }
    // A success takes the card and brings the new one; a failure keeps the card and brings the consolation. The
    // offers' list, read at once, may tell that the exchange was made before the account's reload tells how.
    const auto isHandedIn = [&] {
        // Either sign is enough: the handed-in card is spent, or a card with the reward's SpId has
        // appeared since the snapshot.
        return !AgentHoldings::Spent({card}).empty() || !before.NewCardsOf({rewardSpid}).empty();
    };
    const auto isConsoled = [&] { return before.HasAnyGrown(consolations); };
    const auto isOfferGone = [&] {
        return std::ranges::none_of(GetState<PlayerExchangeState>().Summaries,
                                    [&](const auto& summary) { return summary->Id == offerId; });
    };
    // A vanished offer proves that the exchange happened but not how it went, so it counts only
    // once the reloads are over. While they still run, a missing offer with unchanged holdings
    // keeps the check waiting.
    const auto isCarriedOut = [&] { return isHandedIn() || isConsoled() || (isOfferGone() && AreReloadsOver()); };
    // Without proof that the exchange was carried out, no result is dispatched; only the flag is
    // cleared.
    if (!co_await FindOutWhetherCarriedOut(
            isCarriedOut, [this] { return OnPlayerExchangeRequestSpIdAgentSummaries(); }, FlowCancellationToken()))
        co_return;

    // Whatever was carried out without a hand-in is a failure, including an offer that is merely
    // gone after the reloads. The count pair is then {1, 1}, against {1, 0} for a success.
    const bool success = isHandedIn();
    auto result = RefOf(Server::AgentSubmitResult{
        .Success = success, .Requestid = offerId, .Count = RefOf(Server::AgentSubmitResult_Count{1, success ? 0 : 1})});
    // Makes the optional list present but empty, so a failure reports no removed cards, and the
    // success branch has a list to add to.
    result->Removedplayers.emplace();
    if (success) {
        result->Removedplayers->push_back(
            RefOf(Server::AgentRemovedPlayer{card->Id, card->Spid, card->Grade, card->Bound}));
        for (const auto& reward : before.NewCardsOf({rewardSpid})) {
            result->Selectedplayer.push_back(RefOf(Server::AgentSubmitResult_Selectedplayer{
                reward->ServerPlayerId(), reward->SpId(), reward->ServerPlayer->Grade}));
        }
    } else {
        // A failure gives the submitted items back, so they are listed from what was sent, each
        // with its slot, count and real code.
        for (const auto& item : sent->RequestItems) {
            result->Returneditems.push_back(
                RefOf(Server::AgentReturnedItem{item.ItemId, item.SlotIndex, item.Count, item.ItemCode}));
        }
        if (!steps.empty())
            result->Failurerewards =
                steps.front()->FailureReward.value_or(std::vector<Ref<Server::AgentFailureRewardItem>>{});
    }
    // Completes the same object that was made at submission, so the result carries the offer and
    // cards as they were then, whatever the user has prepared since.
    sent->SubmitResult = result;
    // The notice and the way back to the list go first; the result follows there.
    co_await WaitForPopupsClosed();
    Dispatch(PlayerExchangeSubmissionResponseSuccessfullyReceivedAction{sent});
}

// Opens the result screen and then empties the preparation. The screen can still show the
// exchange, because clearing leaves the last submission in place.
PlayerExchangeAllMaterialsClearAction
PlayerExchangeFlow::OnPlayerExchangeSubmissionResponseSuccessfullyReceived() const {
    Screens().Navigate(ScreenNames::PlayerExchangeResultScreen, false, PopupStrategy::Keep, false);
    return {};
}

} // namespace VEXO::Game
