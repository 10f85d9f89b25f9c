/*
 * Keeps the derived data of the request list up to date and carries a submission from its
 * confirmation to its result. Updates from the server are turned into expanded categories and
 * summaries, the items and cards they mention are fetched, and one timer watches the nearest
 * cooldown. A submission sends the materials chosen for the selected request and ends in a result,
 * a refusal or a lost answer. After a lost answer the holdings from before sending are compared
 * with later reloads to rebuild the result, and `_isFindingOut` holds back further submissions
 * until that search ends.
 */
#include "Game/Store/AgentSystem/AgentSystemFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/ScopeExit.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/AgentPlayerSelectPopups.h"
#include "Game/Navigation/AgentSystemPopups.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Rest/Agent/AgentApi.h"
#include "Game/Rest/Club/ClubApi.h"
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/AgentSystem/AgentSubmission.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Players/IntensiveTrainingReset.h"
#include "Game/Store/Players/PlayerExpansion.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Server/ResourceEnums.h"

#include <algorithm>
#include <fmt/format.h>

namespace VEXO::Game {

using Core::ServiceLocator;
using Server::ResourceEnums;
using PopupStrategy = Core::UI::PreviousPopupHandlingStrategy;

namespace {

GenericInfoPopupConfig RepeatPopup(std::string description) {
    auto popup = GenericInfoPopupConfig::Message(std::move(description));
    popup.PopupTitle = "$M_AGENT_GROWTH_UX_REPEAT_017";
    popup.ConfirmButtonText = "$M_AGENT_GROWTH_UX_REPEAT_020";
    popup.IsAndroidBackButtonAllowed = true;
    return popup;
}

void LogError(const std::string& text) {
    Loggers::DefaultLogger.LogError(text);
}

template <class Map>
auto ValuesOf(const Map& slots) {
    std::vector<typename Map::mapped_type> values;
    for (const auto& [index, value] : slots)
        values.push_back(value);
    return values;
}

// None when the request has no slots of this kind, as opposed to an empty list when its slots are
// there but hold nothing. The slot numbers are dropped; the values keep the map's order.
template <class Map>
auto ValuesFor(const OrderedMap<std::string, Ref<Map>>& materials, const std::string& requestId) {
    using Values = decltype(ValuesOf(std::declval<const Map&>()));
    const auto slots = materials.ValueOr(requestId);
    return slots ? std::optional<Values>(ValuesOf(*slots)) : std::nullopt;
}

} // namespace

void AgentSystemFlow::OnActivated() {
    ConnectToResource<AgentSystemCategoriesUpdatedAction>(ResourceEnums::AgentCategories,
                                                          &AgentSystemState::Categories);
    ConnectToResource<AgentSystemSummariesUpdatedAction>(ResourceEnums::AgentSummaries, &AgentSystemState::Summaries);
    ConnectToResource<AgentSystemItemConditionCodesUpdatedAction>(ResourceEnums::AgentItemConditionCodes,
                                                                  &AgentSystemState::AgentItemConditionCodes);
    ConnectToResource<AgentSystemConfigUpdatedAction>(ResourceEnums::AgentConfig, &AgentSystemState::Config);
    ConnectToResource<AgentSystemMultiRequestProgressUpdatedAction>(ResourceEnums::MultiRequestProgress,
                                                                    &AgentSystemState::MultiRequestProgress);

    Register(&AgentSystemFlow::OnAgentSystemCategoriesUpdated);
    // New summaries can change which cooldown ends first, and an expiry makes room for the next
    // one, so both work the timer out anew.
    Register<AgentSystemSummaryCooldownExpiredAction, AgentSystemSummariesExpandedUpdatedAction>(
        &AgentSystemFlow::UpdateCooldownTimer);
    Register(&AgentSystemFlow::OnAgentSystemSummariesUpdatedCreateExpandedSummaries);
    Register(&AgentSystemFlow::OnAgentSystemSummariesUpdatedFetchStaticItems);
    Register(&AgentSystemFlow::OnAgentSystemSummariesUpdatedFetchRewardPlayers);
    Register(&AgentSystemFlow::OnAgentSummarySelectedAction);
    Register(&AgentSystemFlow::OnExpandedPlayersChanged);
    Register<AgentSystemScreenOpenedAction>(&AgentSystemFlow::OnAgentSystemScreenOpened);
    Register<AgentQuestInfoScreenClosedAction, AgentTmAcqInfoScreenClosedAction>(
        &AgentSystemFlow::ProcessQuestPinCache);
    Register(&AgentSystemFlow::OnAgentSystemQuestSubmissionRequestedAction);
    Register(&AgentSystemFlow::OnAgentSystemSubmissionResponseSuccessfullyReceived);
    Register<AgentSystemNavigateToQuestResultScreenAction>(
        &AgentSystemFlow::OnAgentSystemNavigateToQuestResultScreenAction);
    Register(&AgentSystemFlow::OnAgentRepeatRequestStarted);
    Register<AgentQuestRepeatRequestCheckAction>(&AgentSystemFlow::OnAgentSystemMultiRequestProgressUpdated);
    Register<AgentQuestRepeatRequestCheckFailedAction>(&AgentSystemFlow::OnAgentQuestRepeatRequestCheckFailed);
    Register(&AgentSystemFlow::OnQuestConditionProgressionScreenPlayerMaterialCardClicked);
}

AgentSystemCategoriesExpandedUpdatedAction
AgentSystemFlow::OnAgentSystemCategoriesUpdated(const AgentSystemCategoriesUpdatedAction& action) const {
    AgentSystemCategoriesExpandedUpdatedAction expanded;
    for (const auto& category : action.Categories)
        expanded.CategoriesExpanded.push_back(RefOf(AgentCategoryExpanded(category)));
    return expanded;
}

AgentSystemSummariesExpandedUpdatedAction AgentSystemFlow::OnAgentSystemSummariesUpdatedCreateExpandedSummaries(
    const AgentSystemSummariesUpdatedAction& action) const {
    const auto& syncTime = GetStore<SyncTimeState::Store>();
    // The account and its VIP state are read once, so every request of the batch is judged by the
    // same values.
    const auto account = AgentAccountOf(GetState<AccountState>(), GetState<VipSystemState>());

    AgentSystemSummariesExpandedUpdatedAction expanded;
    for (const auto& summary : action.Summaries) {
        // The verdict holds for the moment of this update. A reset time that comes later is
        // reported by the cooldown timer.
        AgentSummaryExpanded::Verdict verdict{
            .State = AgentSystemHandler::GetAgentState(*summary, syncTime.SynchronizedDate(), account),
            .MaterialType = AgentSystemHandler::GetAgentMaterialType(*summary),
            .DisplayRewardItem = AgentSystemHandler::GetDisplayRewardItem(*summary),
            .IndividualRemainCount = AgentSystemHandler::GetIndividualRemainCount(*summary),
            .ServerRemainCount = AgentSystemHandler::GetServerRemainCount(*summary),
        };
        verdict.CurrDate = syncTime.SynchronizedDate();
        expanded.SummariesExpanded.push_back(RefOf(AgentSummaryExpanded(
            summary, std::move(verdict), summary->Order.value_or(0), summary->Pin.value_or(false))));
    }
    return expanded;
}

// One timer serves all requests, set to the nearest reset. With resets in 30, 10 and 20 seconds it
// runs for 10; its expiry leads back here, and the next run lasts the remaining 10 seconds of the
// third. This relies on the store having taken the expired request out of `CooldownTime` by then:
// otherwise the same one would be found due again and again.
void AgentSystemFlow::UpdateCooldownTimer() {
    // The old timer must go first, or it would still fire beside the new one. A cancelled source
    // stays cancelled, so a fresh one takes its place.
    _cooldownTimer.Cancel();
    _cooldownTimer = {};

    const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate().ToUniversalTime();
    std::optional<std::string> due;
    std::optional<std::string> next;
    TimeSpan shortest;
    for (const auto& summary : GetState<AgentSystemState>().SummariesExpanded.Get()) {
        if (summary->State() != AgentSummaryState::CooldownTime || !summary->ResetAt())
            continue;
        const TimeSpan remaining = summary->ResetAt()->ToUniversalTime() - now;
        if (remaining <= TimeSpan{}) {
            // Keeps the first due request found; the others wait for the next pass.
            due = due.value_or(summary->Id());
        } else if (!next || remaining < shortest) {
            next = summary->Id();
            shortest = remaining;
        }
    }
    if (due) {
        // Its expiry comes back here, which frees the next due one, and times the rest once none is due.
        Dispatch(AgentSystemSummaryCooldownExpiredAction{*due});
        return;
    }
    if (next) {
        // The id is copied into the callback, because `next` is gone by the time the timer fires.
        Timer(shortest, [id = *next] { return AgentSystemSummaryCooldownExpiredAction{id}; }, _cooldownTimer.Token());
    }
}

void AgentSystemFlow::OnAgentSystemSummariesUpdatedFetchStaticItems(
    const AgentSystemSummariesUpdatedAction& action) const {
    std::vector<std::string> codes;
    // Codes of 0 and below are skipped and repeated ones go in once: 7, 0, 7, 9 gives "7", "9".
    // The order of first appearance is kept, so the rewards of whole requests come before those of
    // their steps.
    const auto add = [&codes](std::int64_t code) {
        const std::string text = std::to_string(code);
        if (code > 0 && std::ranges::find(codes, text) == codes.end())
            codes.push_back(text);
    };
    for (const auto& summary : action.Summaries) {
        for (const auto& reward : summary->Reward)
            add(reward->Itemcode);
    }
    for (const auto& summary : action.Summaries) {
        for (const auto& step : summary->Subrequests) {
            for (const auto& reward : step->Reward)
                add(reward->Itemcode);
            for (const auto& condition : step->ItemCondition.value_or(std::vector<Ref<Server::RequestItemCondition>>{}))
                add(condition->Itemcode);
        }
    }
    // Without codes there is nothing to ask for, and no request is made.
    if (codes.empty())
        return;
    ServiceLocator::Get<StaticDataApiWrapper>()
        .FetchStaticItems(GetState<StaticDataState>().Items, codes, false, FlowCancellationToken())
        .Forget();
}

// The action is taken by value because the coroutine goes on after its first wait, when the
// dispatched one may be gone.
Task<AgentSystemRewardPlayersUpdatedAction>
AgentSystemFlow::OnAgentSystemSummariesUpdatedFetchRewardPlayers(AgentSystemSummariesUpdatedAction action) const {
    ServerPlayerList rewards;
    const auto add = [&rewards](const std::vector<Ref<Server::AgentRewardItem>>& items) {
        for (const auto& reward : items) {
            // A reward with a spid is a player; others are left to the item fetch. The card is
            // made up for display: it belongs to nobody yet, so it gets no id, and it starts at
            // level 1.
            if (reward->Spid > 0)
                rewards.push_back(RefOf(
                    Server::Player{.Spid = reward->Spid, .Grade = reward->Grade, .Bound = reward->Bound, .Level = 1}));
        }
    };
    for (const auto& summary : action.Summaries)
        add(summary->Reward);
    for (const auto& summary : action.Summaries) {
        for (const auto& step : summary->Subrequests)
            add(step->Reward);
    }
    const PlayerExpansion expansion = co_await ExpandPlayers(rewards);
    // A player that the database lacks costs only a log line; the other cards still go out.
    for (const auto spid : expansion.MissingSpids)
        LogError(fmt::format("Agent System reward player with SpId {} not found in database", spid));

    AgentSystemRewardPlayersUpdatedAction updated{expansion.Cards};
    // The user's cards are read after the wait, so that changes made during the expansion are
    // included.
    const auto& owned = *GetState<PlayersState>().ExpandedPlayers.Get();
    updated.RewardPlayers.insert(updated.RewardPlayers.end(), owned.begin(), owned.end());
    co_return updated;
}

// Opens the request's screen, then checks that the materials chosen for it earlier are still
// there. If one is gone, the answer is a reset for this request; otherwise nothing further is
// dispatched.
Core::Store::AnyAction AgentSystemFlow::OnAgentSummarySelectedAction(const AgentSummarySelectedAction& action) const {
    const auto& state = GetState<AgentSystemState>();
    const auto summary = std::ranges::find(state.Summaries, action.AgentSummaryId, &Server::AgentSummary::Id);
    if (summary == state.Summaries.end())
        return {};
    const auto& categories = state.CategoriesExpanded.Get();
    const auto category = std::ranges::find(categories, (*summary)->Category, &AgentCategoryExpanded::Id);
    // With an unknown category no screen opens, but the materials are still checked.
    if (category != categories.end()) {
        Screens().Navigate((*category)->Type() == AgentCategoryType::Normal ? ScreenNames::AgentSystemQuestInfoScreen
                                                                            : ScreenNames::AgentSystemTmAcqInfoScreen,
                           false, PopupStrategy::Keep, false);
    }

    const auto& owned = *GetState<PlayersState>().ExpandedPlayers.Get();
    const auto players = state.MaterialPlayers.ValueOr(action.AgentSummaryId);
    const auto items = state.MaterialItems.ValueOr(action.AgentSummaryId);
    const auto coaches = state.MaterialCoaches.ValueOr(action.AgentSummaryId);
    const auto cards = AgentSystemHandler::RetrieveExpandedPlayers(players.Get(), owned);
    // Until the coaches have arrived a chosen coach cannot be told gone.
    std::optional<std::vector<std::string>> ownedCoaches;
    if (const auto& trainers = GetState<TrainingCoachState>().TrainingCoaches) {
        // Created even when the list turns out empty: owning no coach is an answer, while a null
        // pointer below stands for coaches that have not arrived.
        ownedCoaches.emplace();
        for (const auto& trainer : *trainers)
            ownedCoaches->push_back(trainer->Id);
    }
    if (AgentSystemHandler::CheckIfSelectedMaterialDoesNotExist(cards, items.Get(), coaches.Get(), owned,
                                                                GetState<ItemsState>().ExpandedItems.Get(),
                                                                ownedCoaches ? &*ownedCoaches : nullptr))
        return AgentSystemMaterialResetRequestedAction{action.AgentSummaryId};
    return {};
}

AgentSystemLockedPlayersFound AgentSystemFlow::OnExpandedPlayersChanged(const PlayersUpdatedAction& action) const {
    // Locks are judged by the synchronized time, not the device's clock, and by one moment for all
    // cards.
    const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
    AgentSystemLockedPlayersFound locked;
    for (const auto& card : action.ExpandedPlayers) {
        if (PlayerLockHandler::GetLockState(card->LockInfo(), now) == PlayerLockState::Locked)
            locked.LockedPlayerList.push_back(card->ServerPlayerId());
    }
    return locked;
}

void AgentSystemFlow::OnAgentSystemScreenOpened() const {
    auto& api = ServiceLocator::Get<AgentApi>();
    api.GetRequests().Forget();
    api.GetCategory().Forget();
}

// Saves the pin state that was cached while an info screen was open. Only the final state counts:
// a pin switched on and off again matches the summary and sends nothing. Every way out returns a
// processed action, which carries pin data only after a confirmed save.
Task<Core::Store::AnyAction> AgentSystemFlow::ProcessQuestPinCache() {
    const auto& state = GetState<AgentSystemState>();
    if (!state.CachedPinData)
        co_return AgentQuestPinCacheProcessedAction{};
    // Copied, because the state may change while the save is awaited.
    const auto cached = *state.CachedPinData;
    const auto& summaries = state.SummariesExpanded.Get();
    const auto summary = std::ranges::find(summaries, cached.PinRequestId, &AgentSummaryExpanded::Id);
    if (summary == summaries.end() || (*summary)->Pin().value_or(false) == cached.IsPinned)
        co_return AgentQuestPinCacheProcessedAction{};

    // A new pin goes behind the highest order among the pinned requests: with orders 2 and 5 it
    // gets 6, and the first pin of all gets 1. Removing a pin sends 0.
    std::int64_t order = 0;
    if (cached.IsPinned) {
        for (const auto& other : summaries) {
            if (other->Pin().value_or(false))
                order = std::max(order, other->Order().value_or(0));
        }
        ++order;
    }
    const auto result = co_await ServiceLocator::Get<AgentApi>().SavePinInfo(
        {{.RequestId = cached.PinRequestId, .Pin = cached.IsPinned, .Order = order}});
    if (!result.IsSuccess) {
        // The server may have saved the pin although the call failed. That is looked into
        // separately, while this action reports nothing saved for now.
        if (result.Error && result.Error->MayHaveBeenCarriedOut())
            ShowPinAsSaved(cached.PinRequestId, cached.IsPinned).Forget();
        co_return AgentQuestPinCacheProcessedAction{};
    }
    co_return AgentQuestPinCacheProcessedAction{AgentQuestPinCacheProcessedAction::UpdatedPinData{
        cached.PinRequestId, cached.IsPinned, cached.IsPinned ? std::optional(order) : std::nullopt}};
}

Task<> AgentSystemFlow::ShowPinAsSaved(std::string requestId, bool isPinned) {
    // A request missing from the list counts as not saved yet. The reference to `requestId` stays
    // valid because the coroutine's frame holds it until the wait below is over.
    const auto isSaved = [this, &requestId, isPinned] {
        const auto& summaries = GetState<AgentSystemState>().SummariesExpanded.Get();
        const auto summary = std::ranges::find(summaries, requestId, &AgentSummaryExpanded::Id);
        return summary != summaries.end() && (*summary)->Pin().value_or(false) == isPinned;
    };
    co_await FindOutWhetherCarriedOut(isSaved, [this] { return RereadRequests(); }, FlowCancellationToken());
}

Task<> AgentSystemFlow::RereadRequests() const {
    // Awaited, so that whoever waits for this task goes on only after the request has ended.
    co_await ServiceLocator::Get<AgentApi>().GetRequests();
}

// Sends the selected request's materials and decides where the user goes next. Once a request is
// found, each way out except a successful answer returns `reset` for it.
Task<Core::Store::AnyAction>
AgentSystemFlow::OnAgentSystemQuestSubmissionRequestedAction(AgentSystemQuestSubmissionRequestedAction action) {
    const auto& state = GetState<AgentSystemState>();
    const auto& summaries = state.Summaries;
    const auto selected =
        std::ranges::find(summaries, state.CurrentlySelectedSummaryId.value_or(""), &Server::AgentSummary::Id);
    if (selected == summaries.end())
        co_return Core::Store::AnyAction{};
    // The id is copied because the list it comes from may be replaced during the waits below.
    const std::string requestId = (*selected)->Id;

    Server::AgentSubmitRequest::AgentSubmitRequestData materials{
        .PlayerIds = ValuesFor(state.MaterialPlayers, requestId),
        .ItemIds = ValuesFor(state.MaterialItems, requestId),
        .CoachIds = ValuesFor(state.MaterialCoaches, requestId),
        .Repeat = action.RepeatCount,
    };
    const AgentSystemMaterialResetRequestedAction reset{requestId};
    // A second submission would change the very holdings by which the lost one is being traced,
    // and its effects could be taken for the first one's.
    if (_isFindingOut) {
        co_await ShowErrorPopupAndReturnToAgentListScreen(AgentUnansweredPopup("$M_AGENT_SUBMIT_STILL_CHECKING"));
        co_return reset;
    }
    const TimeSpan timeout = action.RepeatCount <= 1 ? AgentSystemState::RequestTimeoutSeconds
                                                     : AgentSystemState::RequestTimeoutSecondsForRepeat;
    const std::string version = GetState<LivePerformanceState>().CurrentVersion();
    // Has to be taken before the call: afterwards the stores may already show what the submission
    // spent, and there would be nothing left to compare.
    LostSubmission asSent = AsItGoesOut(requestId, action.RepeatCount);
    const auto result = co_await ServiceLocator::Get<AgentApi>().SubmitRequest(requestId, version, materials, timeout);
    // Only a failure that leaves the outcome open goes this way. Any other failure goes on to the
    // reading below, which ends in a refusal when there is no data.
    if (!result.IsSuccess && result.Error && result.Error->MayHaveBeenCarriedOut()) {
        LogError("AgentSystemFlow: SubmitRequest got no answer; finding out whether it was carried out");
        // Set before the search starts, because the search clears it when it ends. In the other
        // order a search that ended at once would leave the flag set for good.
        _isFindingOut = true;
        DoubtOutcome("M_UNCERTAIN_ACTION_AGENT");
        ShowWhatWasSubmittedAfterAll(std::move(asSent)).Forget();
        // The list waits meanwhile; the result opens over it once it is known.
        Screens().RemoveCurrentFromHistory();
        Screens().Navigate(ScreenNames::AgentSystemQuestListScreen, false, PopupStrategy::HideAndRemoveFromHistory);
        co_return reset;
    }

    try {
        const auto outcome = ReadAgentSubmission(result, "AgentSystemFlow");
        if (!outcome.Submitted) {
            co_await ShowErrorPopupAndReturnToAgentListScreen(outcome.Refusal);
            co_return reset;
        }
        const auto& submitted = outcome.Submitted;
        // Read after the wait, and by the id that the answer names, so the result is shown with
        // the materials of the request it belongs to.
        const auto& latest = GetState<AgentSystemState>();
        co_return AgentSystemSubmissionResponseSuccessfullyReceivedAction{RefOf(AgentSubmissionData(
            submitted, latest.MaterialPlayers.ValueOr(submitted->Requestid),
            latest.MaterialItems.ValueOr(submitted->Requestid), latest.MaterialCoaches.ValueOr(submitted->Requestid)))};
    } catch (const std::exception& error) {
        // C++ does not allow `co_await` inside a catch handler, so this only logs, and the popup
        // follows after the block.
        LogError(std::string("AgentSystemFlow: ") + error.what());
    }
    // An answer that cannot be read ends in the request list, which shows what the server made of it.
    co_await OpenPopup(AgentMessagePopup(AgentUnreadableText), PopupStrategy::Keep, false);
    Screens().RemoveCurrentFromHistory();
    Screens().Navigate(ScreenNames::AgentSystemQuestListScreen, false, PopupStrategy::Keep, false);
    co_return reset;
}

// Records all that is needed to recognise this submission later without its answer: the chosen
// materials, the holdings before it and the rewards it may give. Without a current step it returns
// early, and only spent materials can then show that it went through.
AgentSystemFlow::LostSubmission AgentSystemFlow::AsItGoesOut(const std::string& requestId, std::int64_t repeat) const {
    const auto& state = GetState<AgentSystemState>();
    LostSubmission lost{.RequestId = requestId,
                        .Repeat = std::max<std::int64_t>(repeat, 1),
                        .Players = state.MaterialPlayers.ValueOr(requestId),
                        .Items = state.MaterialItems.ValueOr(requestId),
                        .Coaches = state.MaterialCoaches.ValueOr(requestId),
                        .Before = AgentHoldings::Now()};
    if (lost.Players) {
        // The cards' records are kept, not just their ids, since a spent card is no longer in the
        // store when the result has to name its spid and grade. An id without a held card is
        // passed over.
        for (const auto& [slot, id] : *lost.Players) {
            for (const auto& card : GetState<PlayersState>().Cards()) {
                if (card->ServerPlayerId() == id)
                    lost.Cards.push_back(card->ServerPlayer);
            }
        }
    }
    if (lost.Items) {
        for (const auto& [slot, item] : *lost.Items)
            lost.PlacedItems.push_back(item);
    }
    const auto summary = state.SelectedSummary();
    const auto step = summary ? summary->CurrentSubRequest() : nullptr;
    if (!step)
        return lost;
    lost.Step = summary->CurrentStep();
    lost.MayFail = AgentSystemHandler::IsAgentRequestFailPossible(step.Get());
    for (const auto& reward : step->Reward) {
        // Players and items are told apart because they show differently: a player as a new card
        // of that spid, an item as a grown total of its code.
        if (reward->Spid > 0)
            lost.RewardSpids.insert(reward->Spid);
        else
            lost.RewardCodes.insert(reward->Itemcode);
    }
    lost.FailureRewards = step->FailureReward.value_or(std::vector<Ref<Server::AgentFailureRewardItem>>{});
    return lost;
}

// Builds the record that the lost answer would have held, from what has changed. It expects that
// the submission is known to have gone through: for a request that cannot fail, success is assumed
// without looking for a reward.
Ref<Server::AgentSubmitResult> AgentSystemFlow::ResultFound(const LostSubmission& lost) {
    const auto spent = AgentHoldings::Spent(lost.Cards);
    const auto rewarded = lost.Before.NewCardsOf(lost.RewardSpids);
    // A request that may fail gives back its items when it does, and its reward only when it does not.
    const bool success = !lost.MayFail || lost.Before.IsAnyTaken(lost.PlacedItems) || !rewarded.empty() ||
                         lost.Before.HasAnyGrown(lost.RewardCodes);
    auto result = RefOf(Server::AgentSubmitResult{.Success = success,
                                                  .CurrentStep = lost.Step,
                                                  .Requestid = lost.RequestId,
                                                  .Count = RefOf(Server::AgentSubmitResult_Count{lost.Repeat, 0})});
    result->Removedplayers.emplace();
    // Lists the cards found missing, not all those placed, so a card that is still held is not
    // reported as removed.
    for (const auto& card : spent)
        result->Removedplayers->push_back(
            RefOf(Server::AgentRemovedPlayer{card->Id, card->Spid, card->Grade, card->Bound}));
    for (const auto& card : rewarded)
        result->Selectedplayer.push_back(RefOf(
            Server::AgentSubmitResult_Selectedplayer{card->ServerPlayerId(), card->SpId(), card->ServerPlayer->Grade}));
    if (success)
        return result;
    // The placed count is for one pass, so it is multiplied: 2 of an item over 3 passes give back
    // 6.
    for (const auto& item : lost.PlacedItems) {
        result->Returneditems.push_back(
            RefOf(Server::AgentReturnedItem{item.ItemId, item.SlotIndex, item.Count * lost.Repeat, item.ItemCode}));
    }
    result->Failurerewards = lost.FailureRewards;
    return result;
}

Task<> AgentSystemFlow::ShowWhatWasSubmittedAfterAll(LostSubmission lost) {
    // Clears the flag on every way out, exceptions included; otherwise no submission could be sent
    // any more.
    const ScopeExit done([this] { _isFindingOut = false; });
    std::set<std::int64_t> failureCodes;
    for (const auto& reward : lost.FailureRewards)
        failureCodes.insert(reward->Itemcode);
    // What a submission spends and what it gives come back in the same reload: a card or an item gone, a reward come,
    // or, for a request that failed, its consolation.
    const auto isCarriedOut = [&] {
        // Any single sign is enough, since which of them appears depends on the request: one that
        // takes only items shows no spent card, and a failed one brings no reward.
        return !AgentHoldings::Spent(lost.Cards).empty() || lost.Before.IsAnyTaken(lost.PlacedItems) ||
               !lost.Before.NewCardsOf(lost.RewardSpids).empty() || lost.Before.HasAnyGrown(lost.RewardCodes) ||
               lost.Before.HasAnyGrown(failureCodes);
    };
    // If no sign turns up, this ends without a result, and submissions are open again.
    if (!co_await FindOutWhetherCarriedOut(isCarriedOut, FlowCancellationToken()))
        co_return;
    // Worked out before waiting for the popups, so that cards or items that come and go while the
    // notice is open do not get into the result.
    const auto result = ResultFound(lost);
    // The notice and the way back to the list go first; the result follows there.
    co_await WaitForPopupsClosed();
    // The user may have moved on to another request meanwhile. A result screen would then break in
    // on it, so a notification takes its place.
    if (GetState<AgentSystemState>().CurrentlySelectedSummaryId != lost.RequestId) {
        ServiceLocator::Get<INotificationManager>().ShowNotification(LocalizeKey("M_AGENT_SUBMIT_DONE_LATER"), true);
        co_return;
    }
    // From here the found result takes the same path as an ordinary answer. The materials come
    // from the record made before sending, as the state's own were given up with the reset.
    Dispatch(AgentSystemSubmissionResponseSuccessfullyReceivedAction{
        RefOf(AgentSubmissionData(result, lost.Players, lost.Items, lost.Coaches))});
}

// Chooses between the result screen and the repeat flow. A request that cannot be repeated, or a
// repeat already under way, leads to the result.
Task<Core::Store::AnyAction> AgentSystemFlow::OnAgentSystemSubmissionResponseSuccessfullyReceived(
    AgentSystemSubmissionResponseSuccessfullyReceivedAction action) {
    const auto& state = GetState<AgentSystemState>();
    if (!state.IsAgentQuestRepeatable() || state.IsRepeatRequestInProgress.Get())
        co_return AgentSystemNavigateToQuestResultScreenAction{};
    const auto& count = action.SubmissionData->AgentSubmitResult->Count;
    // Only a count of exactly 0 requests stops the repeat; an answer without a count starts it
    // like any other number.
    if (!count || count->Requests != 0)
        co_return AgentQuestRepeatRequestStartedAction{true};
    // The popup is awaited first, so the action that reports no repeat follows only after it.
    co_await OpenPopup(RepeatPopup("$M_AGENT_GROWTH_UX_REPEAT_018"), PopupStrategy::Keep, true);
    co_return AgentQuestRepeatRequestStartedAction{false};
}

void AgentSystemFlow::OnAgentSystemNavigateToQuestResultScreenAction() const {
    Screens().RemoveCurrentFromHistory();
    Screens().Navigate(ScreenNames::AgentSystemQuestResultScreen, false, PopupStrategy::Keep, false);
}

Task<> AgentSystemFlow::OnAgentRepeatRequestStarted(AgentQuestRepeatRequestStartedAction action) {
    // Waits before looking at the flag, so both outcomes hold until navigation is possible; only a
    // running repeat then opens the loading screen.
    co_await WaitForNavigationAvailable(FlowCancellationToken());
    if (!action.IsRepeatRequestInProgress)
        co_return;
    Screens().RemoveCurrentFromHistory();
    Screens().Navigate(ScreenNames::AgentSystemMultiRequestLoadingScreen, false, PopupStrategy::Keep, false);
}

void AgentSystemFlow::OnAgentSystemMultiRequestProgressUpdated() const {
    ServiceLocator::Get<AgentApi>().CheckMulti().Forget();
}

Task<> AgentSystemFlow::OnAgentQuestRepeatRequestCheckFailed() const {
    const auto& submission = GetState<AgentSystemState>().SubmissionData;
    // The notice needs at least one counted failure. Without a submission or a count, the failed
    // check passes silently.
    if (!submission || !submission->AgentSubmitResult->Count || submission->AgentSubmitResult->Count->Failures < 1)
        co_return;
    co_await OpenPopup(RepeatPopup("$M_AGENT_GROWTH_UX_REPEAT_019"), PopupStrategy::Keep, true);
}

Task<Core::Store::AnyAction> AgentSystemFlow::OnQuestConditionProgressionScreenPlayerMaterialCardClicked(
    QuestConditionProgressionScreenPlayerMaterialCardClickedAction action) const {
    const auto chosen = co_await OpenPopup(AgentPlayerSelectHalfPopupConfig{
        .PlayerCondition = action.PlayerCondition,
        .CategoryType = action.AgentCategoryType,
        .CurrentMaterialPlayers = action.CurrentMaterialPlayers,
        .SelectedExpandedPlayers = action.SelectedExpandedPlayers,
        .ConditionIndex = action.ConditionIndex,
        .SelectedPlayerSlotIndex = action.SelectedPlayerSlotIndex,
    });
    const Ref<PlayerExpanded> card = chosen.SelectedPlayer;
    // Closing the popup without a choice gives no card, and the slot stays as it was.
    if (!card)
        co_return Core::Store::AnyAction{};
    // A card with an intensive training boost is placed only after the user has agreed to lose it
    // and the reset has succeeded. If either fails, nothing is selected.
    if (PlayersHandler::IsPlayerHasIntensiveTrainingBoost(*card)) {
        const ClubHouseSaleTrainedPlayerPopupConfig warning{card, IntensiveMarketResetReason::TeamManagement};
        if (!(co_await OpenPopup(warning)).Confirm)
            co_return Core::Store::AnyAction{};
        if (!co_await ResetIntensiveTraining(card, IntensiveMarketResetReason::Agent, FlowCancellationToken()))
            co_return Core::Store::AnyAction{};
    }
    // Summary and slot come from the tap, not from the current state, so the card goes where it
    // was asked for even if the selection changed while the popups were open.
    co_return AgentMaterialPlayerSelectedAction{action.AgentSummaryId, action.ConditionIndex, card};
}

} // namespace VEXO::Game
