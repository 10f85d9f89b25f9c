#include "Game/Store/AgentSystem/AgentSystemFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/AgentPlayerSelectPopups.h"
#include "Game/Navigation/AgentSystemPopups.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/Navigation/ScreenNames.h"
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
    const auto account = AgentAccountOf(GetState<AccountState>(), GetState<VipSystemState>());

    AgentSystemSummariesExpandedUpdatedAction expanded;
    for (const auto& summary : action.Summaries) {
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

void AgentSystemFlow::UpdateCooldownTimer() {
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
        Timer(shortest, [id = *next] { return AgentSystemSummaryCooldownExpiredAction{id}; }, _cooldownTimer.Token());
    }
}

void AgentSystemFlow::OnAgentSystemSummariesUpdatedFetchStaticItems(
    const AgentSystemSummariesUpdatedAction& action) const {
    std::vector<std::string> codes;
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
    if (codes.empty())
        return;
    ServiceLocator::Get<StaticDataApiWrapper>()
        .FetchStaticItems(GetState<StaticDataState>().Items, codes, false, FlowCancellationToken())
        .Forget();
}

Task<AgentSystemRewardPlayersUpdatedAction>
AgentSystemFlow::OnAgentSystemSummariesUpdatedFetchRewardPlayers(AgentSystemSummariesUpdatedAction action) const {
    ServerPlayerList rewards;
    const auto add = [&rewards](const std::vector<Ref<Server::AgentRewardItem>>& items) {
        for (const auto& reward : items) {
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
    for (const auto spid : expansion.MissingSpids)
        LogError(fmt::format("Agent System reward player with SpId {} not found in database", spid));

    AgentSystemRewardPlayersUpdatedAction updated{expansion.Cards};
    const auto& owned = *GetState<PlayersState>().ExpandedPlayers.Get();
    updated.RewardPlayers.insert(updated.RewardPlayers.end(), owned.begin(), owned.end());
    co_return updated;
}

Core::Store::AnyAction AgentSystemFlow::OnAgentSummarySelectedAction(const AgentSummarySelectedAction& action) const {
    const auto& state = GetState<AgentSystemState>();
    const auto summary = std::ranges::find(state.Summaries, action.AgentSummaryId, &Server::AgentSummary::Id);
    if (summary == state.Summaries.end())
        return {};
    const auto& categories = state.CategoriesExpanded.Get();
    const auto category = std::ranges::find(categories, (*summary)->Category, &AgentCategoryExpanded::Id);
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

Task<Core::Store::AnyAction> AgentSystemFlow::ProcessQuestPinCache() {
    const auto& state = GetState<AgentSystemState>();
    if (!state.CachedPinData)
        co_return AgentQuestPinCacheProcessedAction{};
    const auto cached = *state.CachedPinData;
    const auto& summaries = state.SummariesExpanded.Get();
    const auto summary = std::ranges::find(summaries, cached.PinRequestId, &AgentSummaryExpanded::Id);
    if (summary == summaries.end() || (*summary)->Pin().value_or(false) == cached.IsPinned)
        co_return AgentQuestPinCacheProcessedAction{};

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
    if (!result.IsSuccess)
        co_return AgentQuestPinCacheProcessedAction{};
    co_return AgentQuestPinCacheProcessedAction{AgentQuestPinCacheProcessedAction::UpdatedPinData{
        cached.PinRequestId, cached.IsPinned, cached.IsPinned ? std::optional(order) : std::nullopt}};
}

Task<Core::Store::AnyAction>
AgentSystemFlow::OnAgentSystemQuestSubmissionRequestedAction(AgentSystemQuestSubmissionRequestedAction action) {
    const auto& state = GetState<AgentSystemState>();
    const auto& summaries = state.Summaries;
    const auto selected =
        std::ranges::find(summaries, state.CurrentlySelectedSummaryId.value_or(""), &Server::AgentSummary::Id);
    if (selected == summaries.end())
        co_return Core::Store::AnyAction{};
    const std::string requestId = (*selected)->Id;

    Server::AgentSubmitRequest::AgentSubmitRequestData materials{
        .PlayerIds = ValuesFor(state.MaterialPlayers, requestId),
        .ItemIds = ValuesFor(state.MaterialItems, requestId),
        .CoachIds = ValuesFor(state.MaterialCoaches, requestId),
        .Repeat = action.RepeatCount,
    };
    const TimeSpan timeout = action.RepeatCount <= 1 ? AgentSystemState::RequestTimeoutSeconds
                                                     : AgentSystemState::RequestTimeoutSecondsForRepeat;
    const std::string version = GetState<LivePerformanceState>().CurrentVersion();
    const auto result = co_await ServiceLocator::Get<AgentApi>().SubmitRequest(requestId, version, materials, timeout);

    const AgentSystemMaterialResetRequestedAction reset{requestId};
    try {
        const auto outcome = ReadAgentSubmission(result, "AgentSystemFlow");
        if (!outcome.Submitted) {
            co_await ShowErrorPopupAndReturnToAgentListScreen(outcome.Refusal);
            co_return reset;
        }
        const auto& submitted = outcome.Submitted;
        const auto& latest = GetState<AgentSystemState>();
        co_return AgentSystemSubmissionResponseSuccessfullyReceivedAction{RefOf(AgentSubmissionData(
            submitted, latest.MaterialPlayers.ValueOr(submitted->Requestid),
            latest.MaterialItems.ValueOr(submitted->Requestid), latest.MaterialCoaches.ValueOr(submitted->Requestid)))};
    } catch (const std::exception& error) {
        LogError(std::string("AgentSystemFlow: ") + error.what());
    }
    // An answer that cannot be read ends like one that never came, under the agents' own title.
    co_await OpenPopup(AgentMessagePopup(AgentPopupTitle), PopupStrategy::Keep, false);
    Screens().RemoveCurrentFromHistory();
    Screens().Navigate(ScreenNames::AgentSystemQuestListScreen, false, PopupStrategy::Keep, false);
    co_return reset;
}

Task<Core::Store::AnyAction> AgentSystemFlow::OnAgentSystemSubmissionResponseSuccessfullyReceived(
    AgentSystemSubmissionResponseSuccessfullyReceivedAction action) {
    const auto& state = GetState<AgentSystemState>();
    if (!state.IsAgentQuestRepeatable() || state.IsRepeatRequestInProgress.Get())
        co_return AgentSystemNavigateToQuestResultScreenAction{};
    const auto& count = action.SubmissionData->AgentSubmitResult->Count;
    if (!count || count->Requests != 0)
        co_return AgentQuestRepeatRequestStartedAction{true};
    co_await OpenPopup(RepeatPopup("$M_AGENT_GROWTH_UX_REPEAT_018"), PopupStrategy::Keep, true);
    co_return AgentQuestRepeatRequestStartedAction{false};
}

void AgentSystemFlow::OnAgentSystemNavigateToQuestResultScreenAction() const {
    Screens().RemoveCurrentFromHistory();
    Screens().Navigate(ScreenNames::AgentSystemQuestResultScreen, false, PopupStrategy::Keep, false);
}

Task<> AgentSystemFlow::OnAgentRepeatRequestStarted(AgentQuestRepeatRequestStartedAction action) {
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
    if (!card)
        co_return Core::Store::AnyAction{};
    if (PlayersHandler::IsPlayerHasIntensiveTrainingBoost(*card)) {
        const ClubHouseSaleTrainedPlayerPopupConfig warning{card, IntensiveMarketResetReason::TeamManagement};
        if (!(co_await OpenPopup(warning)).Confirm)
            co_return Core::Store::AnyAction{};
        if (!co_await ResetIntensiveTraining(card, IntensiveMarketResetReason::Agent, FlowCancellationToken()))
            co_return Core::Store::AnyAction{};
    }
    co_return AgentMaterialPlayerSelectedAction{action.AgentSummaryId, action.ConditionIndex, card};
}

} // namespace VEXO::Game
