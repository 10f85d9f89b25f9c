#include "Game/Store/AgentSystem/AgentSystemFlow.h"

#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Rest/Agent/AgentApi.h"
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Server/ResourceEnums.h"

#include <algorithm>

namespace VEXO::Game {

using Core::ServiceLocator;
using Server::ResourceEnums;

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
    Register<AgentSystemScreenOpenedAction>(&AgentSystemFlow::OnAgentSystemScreenOpened);
    Register<AgentQuestInfoScreenClosedAction, AgentTmAcqInfoScreenClosedAction>(
        &AgentSystemFlow::ProcessQuestPinCache);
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
    const auto& vip = GetState<VipSystemState>().Current;
    const auto& record = GetState<AccountState>().Account.Get();
    AgentSystemHandler::Account account{.VipLevel = vip.VipLevel, .MobileVipLevel = vip.MobileVipLevel};
    if (record) {
        account.CreationDate = record->Createdat;
        account.Level = record->Levelinfo ? record->Levelinfo->Level : 0;
        account.Igr = record->Igr;
    }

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

} // namespace VEXO::Game
