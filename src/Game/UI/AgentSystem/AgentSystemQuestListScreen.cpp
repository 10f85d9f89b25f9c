#include "Core/UI/Slice.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/ConstantData/MenuConstants.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Localization/AgentSystemLocalization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Game/UI/CommonComponents/Buttons.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Players/PlayerCard.h"

#include <algorithm>
#include <fmt/format.h>

namespace VEXO::Game::UI {
namespace {

using enum AgentSummaryState;

AgentSystemHandler::Account AccountOf(const AccountState& accounts, const VipSystemState& vip) {
    AgentSystemHandler::Account account{.VipLevel = vip.Current.VipLevel, .MobileVipLevel = vip.Current.MobileVipLevel};
    if (const auto& record = accounts.Account.Get()) {
        account.CreationDate = record->Createdat;
        account.Level = record->Levelinfo ? record->Levelinfo->Level : 0;
        account.Igr = record->Igr;
    }
    return account;
}

std::string StateName(AgentSummaryState state) {
    switch (state) {
    case IndividualComplete:
        return "IndividualComplete";
    case ServerComplete:
        return "ServerComplete";
    case NonTarget:
        return "NonTarget";
    case CooldownTime:
        return "CooldownTime";
    case Outdated:
        return "Outdated";
    default:
        return "Enabled";
    }
}

/// A request that the user may take now or later; the others are dimmed and say why.
bool IsAvailable(AgentSummaryState state) {
    return state != IndividualComplete && state != ServerComplete && state != NonTarget;
}

/// The reward on a request's row: a player's card or an item's picture, with the time until it can be taken again.
class AgentQuestRewardCard final : public Core::UI::ComponentEx {
public:
    void Setup(const Ref<Server::AgentRewardItem>& reward, std::optional<DateTime> expectedResetTime) {
        _emptyItemRewardParentTransform->SetActive(false);
        _playerCard->GetNode().SetActive(false);
        _rewardItemImage->GetNode().SetActive(false);
        _timerParentTransform->SetActive(false);
        _countdown.Cancel();
        _countdown = {};
        if (expectedResetTime)
            CountDown(*expectedResetTime, _countdown.Token()).Forget();

        if (!reward)
            return _emptyItemRewardParentTransform->SetActive(true);
        if (reward->Spid > 0) {
            // A reward without its bound flag is taken as not bound.
            const bool bound = reward->Bound.value_or(false);
            for (const auto& player : GetState<AgentSystemState>().RewardPlayers) {
                if (player->SpId() == reward->Spid && player->Grade() == reward->Grade && player->Bound() == bound) {
                    _playerCard->GetNode().SetActive(true);
                    _playerCard->Setup(player).Forget();
                    return;
                }
            }
            return;
        }
        if (reward->Itemcode < 1)
            return;
        _rewardItemImage->GetNode().SetActive(true);
        const auto row = GetState<StaticDataState>().Items->ValueOr(std::to_string(reward->Itemcode));
        if (!row)
            return _rewardItemImage->ResetSprite();
        _rewardItemImage->SetSpriteAsync(CdnManager::GetItemIcon(std::to_string(row->ItemId), row->Icon)).Forget();
    }

private:
    Task<> CountDown(DateTime resetAt, CancellationToken token) {
        const auto& clock = GetStore<SyncTimeState::Store>();
        while (clock.IsReady() && clock.SynchronizedDate().ToUniversalTime() < resetAt.ToUniversalTime()) {
            const TimeSpan left = resetAt.ToUniversalTime() - clock.SynchronizedDate().ToUniversalTime();
            _timerParentTransform->SetActive(true);
            // Whole days count as hours.
            _timerText->SetKey("$M_AGENT_MAIN_LIST_COOLTIME",
                               {fmt::format("{:02}", static_cast<std::int64_t>(left.TotalHours())),
                                fmt::format("{:02}", left.Minutes()), fmt::format("{:02}", left.Seconds())});
            co_await DelayRealtime(1_s, token);
        }
        _timerParentTransform->SetActive(false);
    }

    Bound<Node> _emptyItemRewardParentTransform{this, "emptyItemRewardParentTransform"};
    Bound<PlayerCardContainer> _playerCard{this, "playerCard"};
    Bound<CdnImage> _rewardItemImage{this, "rewardItemImage"};
    Bound<Node> _timerParentTransform{this, "timerParentTransform"};
    Bound<LocalizedText> _timerText{this, "timerText"};
    CancellationSource _countdown;
};
VEXO_COMPONENT(AgentQuestRewardCard)

std::string TimeLeftText(TimeSpan left) {
    if (left.Days() >= 1)
        return Localize("$M_AGENT_MAIN_LIST_LIMIT_TIME_DAY", {left.Days()});
    if (left.Hours() >= 1)
        return Localize("$M_AGENT_MAIN_LIST_LIMIT_TIME_HOUR", {left.Hours()});
    if (left.Minutes() >= 1)
        return Localize("$M_AGENT_MAIN_LIST_LIMIT_TIME_MIN", {left.Minutes()});
    return Localize("$M_AGENT_MAIN_LIST_LIMIT_TIME_SEC", {std::max(left.Seconds(), 0)});
}

/// One request of the list.
class AgentQuestListItem final : public Core::UI::ComponentEx {
public:
    void Setup(const AgentSummaryExpanded& summary) {
        Button(GetNode()).SetOnClick([id = summary.Id()] { Dispatch(AgentSummarySelectedAction{id}); });
        GetNode().SetName("AgentQuest: " + summary.Title());
        _titleText->SetText(summary.Title());
        GetNode().Set("priority", static_cast<int>(std::clamp<std::int64_t>(summary.Priority(), 0, 99)));
        _stepTransform->SetActive(summary.StepsCount() > 1);
        _stepText->SetText(std::to_string(summary.CurrentStep() + 1));
        _pinTransform->SetActive(summary.Pin().value_or(false));

        const bool available = IsAvailable(summary.State());
        _availableParentTransform->SetActive(available);
        _notAvailableParentTransform->SetActive(!available);
        GetNode().Set("available", available);
        GetNode().Set("state", StateName(summary.State()));
        if (available) {
            _userTargetText->SetMarkup(AgentSystemLocalization::GetTargetStringValue(
                summary.AgentSummary(), GetState<VipSystemDerivativeState>().MaxVipLevel));
            _individualLimitText->SetMarkup(LimitText(summary.IndividualRemainCount(), summary.LimitIndividualCount()));
            _serverLimitText->SetMarkup(LimitText(summary.ServerRemainCount(), summary.LimitServerCount()));
        } else {
            _statusText->SetKey("$M_AGENT_LIST_STATUS_" + StateName(summary.State()));
        }
        const auto& clock = GetStore<SyncTimeState::Store>();
        _timeRemainingText->SetMarkup(
            TimeLeftText(summary.EndDate().ToUniversalTime() - clock.SynchronizedDate().ToUniversalTime()));
        GetNode().Set("materialType", static_cast<int>(summary.MaterialType()));
        _rewardCard->Setup(summary.DisplayRewardItem(), available ? summary.ResetAt() : std::nullopt);
    }

private:
    std::string LimitText(std::int64_t remaining, std::int64_t limit) const {
        if (remaining < 0)
            return LocalizeKey("M_AGENT_REQUEST_TEAM_CONDITION_TOTAL_EMPTY");
        return AgentSystemHandler::GetLimitStringValue(remaining, limit, *_positiveTextColor);
    }

    Bound<LocalizedText> _titleText{this, "titleText"};
    Bound<Node> _availableParentTransform{this, "availableParentTransform"};
    Bound<LocalizedText> _userTargetText{this, "userTargetText"};
    Bound<LocalizedText> _serverLimitText{this, "serverLimitText"};
    Bound<LocalizedText> _timeRemainingText{this, "timeRemainingText"};
    Bound<LocalizedText> _individualLimitText{this, "individualLimitText"};
    Bound<Node> _stepTransform{this, "stepTransform"};
    Bound<LocalizedText> _stepText{this, "stepText"};
    Bound<Node> _pinTransform{this, "pinTransform"};
    Bound<AgentQuestRewardCard> _rewardCard{this, "rewardCard"};
    Bound<Node> _notAvailableParentTransform{this, "notAvailableParentTransform"};
    Bound<LocalizedText> _statusText{this, "statusText"};
    Bound<Color> _positiveTextColor{this, "positiveTextColor"};
};
VEXO_COMPONENT(AgentQuestListItem)

/// The requests of one category, with how many of them are open.
class AgentSystemQuestListTab final : public Core::UI::ComponentEx {
public:
    void Start() override {
        Dispatch(AgentQuestListSortDataPreparedAction{
            AgentSystemHandler::SortDataFor(GetState<AgentSystemState>().Config->UsageDays)});
    }

    void ShowLoading() const { _agentQuestScroll->ShowLoading(); }

    void Setup(AgentSummaries summaries) {
        const auto account = AccountOf(GetState<AccountState>(), GetState<VipSystemState>());
        const int active = AgentSystemHandler::GetActiveRequestCount(
            summaries, GetStore<SyncTimeState::Store>().SynchronizedDate(), account);
        if (!summaries.empty()) {
            const bool isClub = GetState<MenuState>().GameMode == GameMode::ClubTeam;
            _activeCountText->SetKey(isClub ? "$M_AGENT_LIST_HEADER_ENABLEITEM_VALUE_CLUB"
                                            : "$M_AGENT_LIST_HEADER_ENABLEITEM_VALUE",
                                     {active, static_cast<std::int64_t>(summaries.size())});
        }
        _activeCountText->GetNode().SetActive(!summaries.empty());
        _agentQuestScroll->Show<AgentQuestListItem>(
            std::move(summaries),
            [](AgentQuestListItem& row, const Ref<AgentSummaryExpanded>& summary) { row.Setup(*summary); });
    }

    /// Sets the rows up again from the same requests.
    void UpdateItems() const {
        if (_agentQuestScroll->IsInitialized())
            _agentQuestScroll->Refresh();
    }

private:
    Bound<LocalizedText> _activeCountText{this, "activeCountText"};
    Bound<AdaptiveScroll> _agentQuestScroll{this, "agentQuestScroll"};
};
VEXO_COMPONENT(AgentSystemQuestListTab)

/// The agents' categories as tabs, over the requests of the open one.
class AgentSystemQuestListScreen final : public Core::UI::Slice {
    void Start() override {
        _agentSystemQuestListTab->ShowLoading();
        Subscribe<AgentSystemState>(&AgentSystemQuestListScreen::OnCategoriesUpdated,
                                    AgentSystemState::CategoriesExpandedDataGroup);
        Subscribe<AgentSystemState>(&AgentSystemQuestListScreen::OnSummariesUpdated,
                                    AgentSystemState::SummariesExpandedDataGroup);
        Subscribe<AgentSystemState>(&AgentSystemQuestListScreen::RefreshOpenTab,
                                    AgentSystemState::QuestScreenFiltersDataGroup,
                                    AgentSystemState::QuestScreenOpenedCategoryDataGroup);
        Subscribe<AgentSystemState>(&AgentSystemQuestListScreen::OnAgentStateChanged);
        Subscribe<StaticDataState>(&AgentSystemQuestListScreen::UpdateItems, StaticDataState::DataGroupItems);
        Dispatch(AgentSystemScreenOpenedAction{});
    }

    void OnShow() override { _alreadyNavigatedBack = false; }

    void OnAndroidBackButton() override {
        if (std::exchange(_alreadyNavigatedBack, true))
            return;
        NavigateBack();
    }

    void OnCategoriesUpdated() {
        auto categories = GetState<AgentSystemState>().CategoriesExpanded.Get();
        std::ranges::stable_sort(categories, {}, &AgentCategoryExpanded::Priority);
        if (!IsFeatureOn("AgentSpecialTab"))
            std::erase_if(categories,
                          [](const auto& category) { return category->Type() == AgentCategoryType::Special; });
        if (categories.empty())
            return;
        const bool isSame = std::ranges::equal(categories, _sortedCategories, {}, &AgentCategoryExpanded::Id,
                                               &AgentCategoryExpanded::Id);
        if (!isSame) {
            _sortedCategories = categories;
            _dynamicTabs->ResetButtons();
            for (const auto& category : _sortedCategories) {
                _dynamicTabs->AddButton(category->Name(), [id = category->Id()] {
                    if (GetState<AgentSystemState>().CurrentlyOpenedCategoryId.Get() != id)
                        Dispatch(AgentCategoryTabChangedAction{id});
                });
            }
        }
        // Categories may come after the requests, or in the same frame.
        RefreshOpenTab();
    }

    /// Player rewards and the agent items arrive on their own; the rows show them once they do.
    void OnAgentStateChanged() {
        const auto& state = GetState<AgentSystemState>();
        if (state.RewardPlayers.size() == _shownRewardPlayers && state.AgentItemConditionCodes == _shownItemCodes)
            return;
        _shownRewardPlayers = state.RewardPlayers.size();
        _shownItemCodes = state.AgentItemConditionCodes;
        UpdateItems();
    }

    void UpdateItems() const { _agentSystemQuestListTab->UpdateItems(); }

    /// The first call comes at once; a list kept from an earlier visit is shown then, an empty one only once the
    /// server has answered.
    void OnSummariesUpdated() {
        if (std::exchange(_isSubscribedToSummaries, true) ||
            !GetState<AgentSystemState>().SummariesExpanded.Get().empty())
            _areSummariesInitialized = true;
        RefreshOpenTab();
    }

    void RefreshOpenTab() {
        const auto& state = GetState<AgentSystemState>();
        if (_sortedCategories.empty() || !_areSummariesInitialized)
            return;
        const auto& opened = state.CurrentlyOpenedCategoryId.Get();
        auto category = std::ranges::find_if(_sortedCategories,
                                             [&](const auto& category) { return opened && category->Id() == *opened; });
        if (category == _sortedCategories.end())
            category = _sortedCategories.begin();
        _dynamicTabs->SetButtonSelected(static_cast<int>(category - _sortedCategories.begin()));
        _agentSystemQuestListTab->Setup(AgentSystemHandler::GetFilteredSortedPinnedAgentList(
            *state.FilterAndSortSettings.Get(), **category, state.SummariesExpanded.Get(),
            GetStore<SyncTimeState::Store>().SynchronizedDate()));
    }

    Bound<DynamicTabs> _dynamicTabs{this, "dynamicTabs"};
    Bound<AgentSystemQuestListTab> _agentSystemQuestListTab{this, "agentSystemQuestListTab"};
    std::vector<Ref<AgentCategoryExpanded>> _sortedCategories;
    std::size_t _shownRewardPlayers = 0;
    std::vector<std::int64_t> _shownItemCodes;
    bool _isSubscribedToSummaries = false;
    bool _areSummariesInitialized = false;
    bool _alreadyNavigatedBack = false;
};
VEXO_SCREEN(AgentSystemQuestListScreen)

} // namespace
} // namespace VEXO::Game::UI
