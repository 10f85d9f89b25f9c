/*
 * Draws the screen that lists agent requests by category, with a currency bar and, for the
 * exchange category, another page in place of the list. The screen subscribes to the stores, keeps
 * the sorted categories and rebuilds the open tab once both categories and requests are there.
 * Requests are filtered and sorted by the handler, passed to the list tab and from there to the
 * rows, each of which holds a reward card with its own countdown. User input goes back as
 * dispatched actions: the dropdowns, category buttons and rows change no store state themselves,
 * and the screen redraws when the store reports the change.
 */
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
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Game/UI/AgentSystem/AgentCurrenciesBar.h"
#include "Game/UI/AgentSystem/PlayerExchange/PlayerExchangeInfoTab.h"
#include "Game/UI/CommonComponents/Buttons.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Dropdowns.h"
#include "Game/UI/CommonComponents/LinkButton.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Players/PlayerCard.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace VEXO::Game::UI {
namespace {

using enum AgentSummaryState;

// The name serves twice: as the row node's "state" value and as the ending of the status text's
// localization key. Renaming a string here therefore also changes which text is looked up. A state
// without a case of its own falls to "Enabled".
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
    // Lists the states that block a request, so a newly added state counts as available until it
    // is named here. CooldownTime passes: such a row keeps its normal look and shows a countdown
    // instead of a status text.
    return state != IndividualComplete && state != ServerComplete && state != NonTarget;
}

/// The reward on a request's row: a player's card or an item's picture, with the time until it can be taken again.
class AgentQuestRewardCard final : public Core::UI::ComponentEx {
public:
    void Setup(const Ref<Server::AgentRewardItem>& reward, std::optional<DateTime> expectedResetTime) {
        // A card is set up again in place when items or reward players arrive, so everything is
        // hidden first and each path below turns on only what it needs. Without this, a picture
        // from the previous setup could stay beside a player's card.
        _emptyItemRewardParentTransform->SetActive(false);
        _playerCard->GetNode().SetActive(false);
        _rewardItemImage->GetNode().SetActive(false);
        _timerParentTransform->SetActive(false);
        // The earlier countdown has to end before another starts, or two loops would write the
        // same timer text with different end times. The fresh source is needed because a cancelled
        // one would hand out tokens that are already cancelled.
        _countdown.Cancel();
        _countdown = {};
        if (expectedResetTime)
            CountDown(*expectedResetTime, _countdown.Token()).Forget();

        if (!reward)
            return _emptyItemRewardParentTransform->SetActive(true);
        // A positive Spid marks a player reward, whose card data comes from the separately loaded
        // RewardPlayers. While no player matches, the card stays blank; the screen sets the rows
        // up again when that data group changes, and the search then succeeds.
        if (reward->Spid > 0) {
            for (const auto& player : GetState<AgentSystemState>().RewardPlayers.Get()) {
                if (AgentSystemHandler::IsRewardPlayer(*reward, *player)) {
                    _playerCard->GetNode().SetActive(true);
                    _playerCard->Setup(player).Forget();
                    return;
                }
            }
            // Stops here even without a match, so that a player reward never falls through to the
            // item picture.
            return;
        }
        if (reward->Itemcode < 1)
            return;
        _rewardItemImage->GetNode().SetActive(true);
        // The item table may lack the code, for instance before it has loaded. The sprite is then
        // reset rather than left showing an earlier item, and the screen's OnItemsRefreshed
        // repeats the setup when the items change.
        const auto row = GetState<StaticDataState>().Items->ValueOr(std::to_string(reward->Itemcode));
        if (!row)
            return _rewardItemImage->ResetSprite();
        _rewardItemImage->SetSpriteAsync(CdnManager::GetItemIcon(std::to_string(row->ItemId), row->Icon)).Forget();
    }

private:
    // Rewrites the timer about once a second until the synchronized clock reaches the reset time,
    // then hides it. The remaining time is computed afresh from the clock on each pass, so delays
    // that run long do not add up. If the clock is not ready, the loop body is skipped and the
    // timer is hidden.
    Task<> CountDown(DateTime resetAt, CancellationToken token) {
        const auto& clock = GetStore<SyncTimeState::Store>();
        while (clock.IsReady() && clock.SynchronizedDate().ToUniversalTime() < resetAt.ToUniversalTime()) {
            const TimeSpan left = resetAt.ToUniversalTime() - clock.SynchronizedDate().ToUniversalTime();
            // With 1 day, 2 hours, 5 minutes and 9 seconds left, the three values are "26", "05"
            // and "09".
            _timerParentTransform->SetActive(true);
            // Whole days count as hours, so that a cooldown of a day or more does not read as one about to end.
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
    // Belongs to the countdown of the latest Setup; Setup cancels and replaces it.
    CancellationSource _countdown;
};
VEXO_COMPONENT(AgentQuestRewardCard)

std::string TimeLeftText(TimeSpan left) {
    // Uses only the largest unit that is at least one, cut down rather than rounded: 2 days and 23
    // hours gives 2 with the day text, and 59 minutes and 59 seconds gives 59 with the minute
    // text.
    if (left.Days() >= 1)
        return Localize("$M_AGENT_MAIN_LIST_LIMIT_TIME_DAY", {left.Days()});
    if (left.Hours() >= 1)
        return Localize("$M_AGENT_MAIN_LIST_LIMIT_TIME_HOUR", {left.Hours()});
    if (left.Minutes() >= 1)
        return Localize("$M_AGENT_MAIN_LIST_LIMIT_TIME_MIN", {left.Minutes()});
    // A request past its end has negative parts, which fail every test above, so it arrives here
    // and is shown as 0 seconds.
    return Localize("$M_AGENT_MAIN_LIST_LIMIT_TIME_SEC", {std::max(left.Seconds(), 0)});
}

/// One request of the list.
class AgentQuestListItem final : public Core::UI::ComponentEx {
public:
    void Setup(const AgentSummaryExpanded& summary) {
        // The handler captures the id by value, as the summary is only a reference that may be
        // gone by the time of the click.
        Button(GetNode()).SetOnClick([id = summary.Id()] { Dispatch(AgentSummarySelectedAction{id}); });
        GetNode().SetName("AgentQuest: " + summary.Title());
        _titleText->SetText(summary.Title());
        // Clamped before the narrowing cast, so the node gets 0 to 99: a priority of 250 becomes
        // 99 and -4 becomes 0.
        GetNode().Set("priority", static_cast<int>(std::clamp<std::int64_t>(summary.Priority(), 0, 99)));
        // Steps count from zero in the data and from one on screen, so CurrentStep 0 reads "1".
        // The badge is hidden for a request with a single step.
        _stepTransform->SetActive(summary.StepsCount() > 1);
        _stepText->SetText(std::to_string(summary.CurrentStep() + 1));
        _pinTransform->SetActive(summary.Pin().value_or(false));

        const bool available = IsAvailable(summary.State());
        _availableParentTransform->SetActive(available);
        _notAvailableParentTransform->SetActive(!available);
        GetNode().Set("available", available);
        GetNode().Set("state", StateName(summary.State()));
        // Only the half of the row that is shown gets new texts; the other half keeps its old ones
        // while hidden, and they are replaced when the request's availability changes and Setup
        // runs again.
        if (available) {
            _userTargetText->SetMarkup(AgentSystemLocalization::GetTargetStringValue(
                summary.AgentSummary(), GetState<VipSystemDerivativeState>().MaxVipLevel));
            _individualLimitText->SetMarkup(LimitText(summary.IndividualRemainCount(), summary.LimitIndividualCount()));
            _serverLimitText->SetMarkup(LimitText(summary.ServerRemainCount(), summary.LimitServerCount()));
        } else {
            _statusText->SetKey("$M_AGENT_LIST_STATUS_" + StateName(summary.State()));
        }
        const auto& clock = GetStore<SyncTimeState::Store>();
        // Computed once for each Setup and not ticking, unlike the reward's countdown; it moves on
        // when the row is next set up. Both times are turned to UTC before subtracting, so that a
        // time zone offset does not enter the result.
        _timeRemainingText->SetMarkup(
            TimeLeftText(summary.EndDate().ToUniversalTime() - clock.SynchronizedDate().ToUniversalTime()));
        GetNode().Set("materialType", static_cast<int>(summary.MaterialType()));
        // A blocked row passes no reset time, so its reward card shows no countdown beside the
        // status text.
        _rewardCard->Setup(summary.DisplayRewardItem(), available ? summary.ResetAt() : std::nullopt);
    }

private:
    std::string LimitText(std::int64_t remaining, std::int64_t limit) const {
        // A negative remaining count stands for having no number to show and gets a fixed text;
        // zero is a real count and goes through the handler.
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

/// The orders of the list; picking one closes the list at once.
class AgentQuestListSortDropdownController final : public DropdownController<> {
    // The position in this array is the row's index: OnItemCreated reads the sort from it and
    // OnUpdated finds the row to tick by it. None is left out because it is the state before a
    // choice and cannot be picked; NumberOfItems follows the array's size.
    static constexpr QuestListSortType Sorts[] = {QuestListSortType::Normal, QuestListSortType::Name,
                                                  QuestListSortType::UseRate, QuestListSortType::TimeLeft};

    int NumberOfItems() const override { return static_cast<int>(std::size(Sorts)); }

    void OnAfterInitialize() override { Subscribe<AgentSystemState>(&AgentQuestListSortDropdownController::OnUpdated); }

    void OnItemCreated(int index, const Handle<DropdownOption>& row) override {
        const auto sort = Sorts[index];
        row->SetText(LocalizeKey(AgentSystemHandler::GetSortDataByCategory(sort).SortCode));
        row->GetNode().SetName("sort" + std::to_string(index));
        row->SetButtonAction([this, sort] {
            Close();
            Dispatch(AgentQuestListSortChangedAction{sort});
        });
    }

    void OnUpdated() {
        const auto sort = GetState<AgentSystemState>().FilterAndSortSettings->Sort;
        if (sort == QuestListSortType::None)
            return _dropdownButton->SetText(LocalizeKey("M_AGENT_GROWTH_UX_LIST_011"));
        _dropdownButton->SetText(LocalizeKey(AgentSystemHandler::GetSortDataByCategory(sort).SortCode));
        // Runs over the rows created so far rather than over Sorts, since the store may change
        // before the dropdown has made its rows.
        for (std::size_t index = 0; index < _dropdown->CreatedItems.size(); ++index)
            _dropdown->CreatedItems[index]->SetSelected(Sorts[index] == sort);
    }
};
VEXO_COMPONENT(AgentQuestListSortDropdownController)

/// The kinds of reward that the list may be narrowed to. Ticks wait for the last row, which confirms them.
class AgentQuestListFilterDropdownController final : public DropdownController<> {
    // The filter rows have indexes 0 to 4 and the confirming row has index 5. A further filter
    // type needs this count raised and an entry in Confirm's list, and its value must be the next
    // single bit, because TypeAt derives it from the index.
    static constexpr int FilterCount = 5;

    int NumberOfItems() const override { return FilterCount + 1; }

    void OnAfterInitialize() override {
        Subscribe<AgentSystemState>(&AgentQuestListFilterDropdownController::OnUpdated);
    }

    // Row 0 gives 1, row 1 gives 2 and row 4 gives 16, so a whole selection fits in one integer
    // with a bit for each row.
    static QuestListFilterType TypeAt(int index) { return static_cast<QuestListFilterType>(std::int64_t{1} << index); }

    void OnItemCreated(int index, const Handle<DropdownOption>& row) override {
        row->SetConfirms(index == FilterCount);
        if (index == FilterCount) {
            row->SetText(LocalizeKey("M_AGENT_LIST_FILTER_CONFIRM"));
            row->GetNode().SetName("filterConfirm");
            row->SetButtonAction([this] { Confirm(); });
            return;
        }
        row->SetText(LocalizeKey(AgentSystemHandler::GetFilterDataByCategory(TypeAt(index)).FilterCode));
        row->GetNode().SetName("filter" + std::to_string(index));
        row->SetButtonAction([this, index, row] {
            // Flips the row's bit in the pending selection only; nothing is dispatched yet. With
            // rows 0 and 2 ticked the value is 5; a click on row 2 makes it 1, and a further click
            // on row 1 makes it 3.
            _changedFilters ^= static_cast<std::int64_t>(TypeAt(index));
            row->SetSelected((_changedFilters & static_cast<std::int64_t>(TypeAt(index))) != 0);
        });
    }

    // Loads the store's filter into the pending selection again, which OnClose emptied if the list
    // was last closed without confirming. Otherwise the first click would start from nothing and
    // confirming would drop the earlier filters.
    void OnOpen() override { OnUpdated(); }

    void OnClose() override {
        // Reads and clears the flag in one step, so a confirmation covers a single close. On a
        // close without it, the pending ticks are thrown away and the rows go back to the
        // confirmed filter.
        if (!std::exchange(_isFilterConfirmed, false)) {
            _changedFilters = 0;
            ShowTicks(_confirmed.Filter);
        }
    }

    void OnUpdated() {
        const std::int64_t filter = GetState<AgentSystemState>().FilterAndSortSettings->Filter;
        const std::int64_t checked = AgentSystemHandler::GetCheckedFilterType(filter);
        _confirmed.SetFilterValues(checked);
        if (checked == 0) {
            _dropdownButton->SetText(LocalizeKey("M_AGENT_GROWTH_UX_LIST_009"));
        } else {
            // The button names the ticked row with the highest index and adds the number of ticked
            // rows. A filter of 10 has bits 2 and 8, so it shows the name of row 3 followed by
            // "(2)".
            int count = 0;
            int largest = 0;
            for (int index = 0; index < FilterCount; ++index) {
                if ((checked & static_cast<std::int64_t>(TypeAt(index))) != 0) {
                    ++count;
                    largest = index;
                }
            }
            _dropdownButton->SetText(fmt::format(
                "{} ({})", LocalizeKey(AgentSystemHandler::GetFilterDataByCategory(TypeAt(largest)).FilterCode),
                count));
        }
        _changedFilters |= checked;
        ShowTicks(checked);
    }

    void ShowTicks(std::int64_t filter) const {
        // Bounded both by FilterCount, so that the confirming row is never ticked, and by the rows
        // that exist so far.
        for (int index = 0; index < FilterCount && index < std::ssize(_dropdown->CreatedItems); ++index)
            _dropdown->CreatedItems[index]->SetSelected((filter & static_cast<std::int64_t>(TypeAt(index))) != 0);
    }

    void Confirm() {
        // Must be set before Close, because OnClose reads it to tell a confirmation from a
        // dismissal that discards the ticks.
        _isFilterConfirmed = true;
        if (_changedFilters != 0) {
            // Each type is passed with its own on or off value, so a filter that was unticked is
            // also cleared from the settings and not merely left as it was.
            for (const auto type :
                 {QuestListFilterType::None, QuestListFilterType::PlayerPack, QuestListFilterType::CoachPack,
                  QuestListFilterType::BpPack, QuestListFilterType::CoinToken, QuestListFilterType::Etc}) {
                const auto bit = static_cast<std::int64_t>(type);
                _confirmed.SetFilterValues(bit != 0 && (_changedFilters & bit) != 0, type);
            }
            _changedFilters = 0;
        } else {
            // Confirming with nothing ticked is a valid choice and clears the filter.
            _confirmed.SetFilterValues(std::int64_t{0});
        }
        Close();
        Dispatch(AgentQuestListFilterChangedAction{_confirmed.Filter});
    }

    AgentQuestFilterAndSortSettings _confirmed;
    // The selection being edited, one bit for each row; it counts for the list only after Confirm.
    std::int64_t _changedFilters = 0;
    bool _isFilterConfirmed = false;
};
VEXO_COMPONENT(AgentQuestListFilterDropdownController)

/// The requests of one category, with how many of them are open.
class AgentSystemQuestListTab final : public Core::UI::ComponentEx {
public:
    void Start() override {
        Dispatch(AgentQuestListSortDataPreparedAction{
            AgentSystemHandler::SortDataFor(AgentConfigExpanded(GetState<AgentSystemState>().Config).UsageDays())});
        _filterDropdown->Initialize();
        _filterDropdown->Close();
        _sortDropdown->Initialize();
        _sortDropdown->Close();
    }

    /// The back key closes an open list first.
    bool CloseDropdowns() const {
        // The result tells the caller whether the key press was used up: true means a list was
        // open and the screen must not navigate back as well.
        if (!_filterDropdown->IsOpen() && !_sortDropdown->IsOpen())
            return false;
        _filterDropdown->Close();
        _sortDropdown->Close();
        return true;
    }

    void ShowLoading() const { _agentQuestScroll->ShowLoading(); }

    void Setup(AgentSummaries summaries, AgentCategoryType categoryType) {
        const auto account = AgentAccountOf(GetState<AccountState>(), GetState<VipSystemState>());
        const int active = AgentSystemHandler::GetActiveRequestCount(
            summaries, GetStore<SyncTimeState::Store>().SynchronizedDate(), account);
        if (!summaries.empty()) {
            // Club mode has a text of its own for the same two numbers, the open requests and all
            // requests in the filtered list.
            const bool isClub = GetState<MenuState>().GameMode == GameMode::ClubTeam;
            _activeCountText->SetKey(isClub ? "$M_AGENT_LIST_HEADER_ENABLEITEM_VALUE_CLUB"
                                            : "$M_AGENT_LIST_HEADER_ENABLEITEM_VALUE",
                                     {active, static_cast<std::int64_t>(summaries.size())});
        }
        // An empty list keeps the count's text but hides it: another category's count would be wrong over it.
        _activeCountText->GetNode().SetActive(!summaries.empty());
        // Kept as a copy before the list is moved into the scroll below. UpdateItems looks
        // requests up here by row index, so this list and the scroll's must have the same order
        // and length.
        _displayedAgentSummaries = summaries;
        _agentQuestScroll->Show<AgentQuestListItem>(
            std::move(summaries),
            [](AgentQuestListItem& row, const Ref<AgentSummaryExpanded>& summary) { row.Setup(*summary); });
        // The rows fly in the first time a kind of category is shown, and stand at once on later refreshes.
        const bool seen = !_tabsOpened.insert(categoryType).second;
        // Both conditions must hold: a kind of category seen before whose list has not yet been
        // shown in sequence still gets the animation.
        const bool atOnce = seen && _agentQuestScroll->ShowedSequentiallyAlready();
        _agentQuestScroll->HideItemsAndShowSequentially(TimeSpan::FromSeconds(*_delayBetweenItems),
                                                        TimeSpan::FromSeconds(*_firstItemDelay), false, atOnce);
    }

    /// Sets the rows in sight up again from the same requests, where they stand: rows still to come in keep waiting.
    void UpdateItems() const {
        // Touches only rows that the scroll has created; rows made later are set up by the
        // callback given to Show. Neither the scroll's content nor its animation is restarted,
        // which is why late data comes through here and not through Setup.
        for (const auto& [index, item] : _agentQuestScroll->GetCreatedItems()) {
            if (const auto row = item.As<AgentQuestListItem>())
                row->Setup(*_displayedAgentSummaries.at(static_cast<std::size_t>(index)));
        }
    }

private:
    Bound<LocalizedText> _activeCountText{this, "activeCountText"};
    Bound<AdaptiveScroll> _agentQuestScroll{this, "agentQuestScroll"};
    Bound<AgentQuestListFilterDropdownController> _filterDropdown{this, "filterDropdown"};
    Bound<AgentQuestListSortDropdownController> _sortDropdown{this, "sortDropdown"};
    Bound<float> _delayBetweenItems{this, "delayBetweenItems", 0.03f};
    Bound<float> _firstItemDelay{this, "firstItemDelay", 0.2f};
    // Holds kinds and not ids, so two categories of the same type share one first showing.
    std::set<AgentCategoryType> _tabsOpened;
    AgentSummaries _displayedAgentSummaries;
};
VEXO_COMPONENT(AgentSystemQuestListTab)

/// The agents' categories as tabs, over the requests of the open one.
class AgentSystemQuestListScreen final : public Core::UI::Slice {
    void Start() override {
        const auto& links = GetState<StaticDataState>().ContentsProbLink.Get();
        const std::string link = links ? links->ValueOr("AGENT") : std::string();
        _informationLinkButton->SetActive(!link.empty());
        _informationLinkButton->SetLink(link);
        // Neither tab shows before a category does; the requests' tab then waits for its requests.
        _agentSystemQuestListTab->GetNode().SetActive(false);
        // The hiding has to come before the subscriptions: a handler runs once while subscribing,
        // and with data already in the store it may open a tab, which hiding afterwards would
        // undo.
        _playerExchangeInfoTab->GetNode().SetActive(false);
        _agentSystemQuestListTab->ShowLoading();
        Subscribe<AgentSystemState>(&AgentSystemQuestListScreen::OnCategoriesUpdated,
                                    AgentSystemState::CategoriesExpandedDataGroup);
        Subscribe<AgentSystemState>(&AgentSystemQuestListScreen::OnSummariesUpdated,
                                    AgentSystemState::SummariesExpandedDataGroup);
        Subscribe<AgentSystemState>(&AgentSystemQuestListScreen::RefreshOpenTab,
                                    AgentSystemState::QuestScreenFiltersDataGroup,
                                    AgentSystemState::QuestScreenOpenedCategoryDataGroup);
        Subscribe<AgentSystemState>(&AgentSystemQuestListScreen::UpdateItems, AgentSystemState::RewardPlayersDataGroup);
        // Subscribes without naming a data group, so the handler itself compares the item codes to
        // skip changes that do not concern it.
        Subscribe<AgentSystemState>(&AgentSystemQuestListScreen::OnAgentStateChanged);
        Subscribe<StaticDataState>(&AgentSystemQuestListScreen::OnItemsRefreshed, StaticDataState::DataGroupItems);
        Subscribe<ItemsState>(&AgentSystemQuestListScreen::UpdateCurrencies, ItemsState::ItemsScreenInventoryGroup);
        // Dispatched last, so that the handlers are in place for whatever changes the action
        // brings about.
        Dispatch(AgentSystemScreenOpenedAction{});
    }

    void OnShow() override { _alreadyNavigatedBack = false; }

    void OnAndroidBackButton() override {
        if (_agentSystemQuestListTab->CloseDropdowns())
            return;
        // Only the first press navigates; repeated presses while the screen is leaving do nothing
        // until OnShow clears the flag.
        if (std::exchange(_alreadyNavigatedBack, true))
            return;
        NavigateBack();
    }

    void OnCategoriesUpdated() {
        // Works on a copy, since sorting and erasing must not touch the store's list. The sort is
        // stable, so categories of equal priority keep the store's order and the tabs do not swap
        // places between updates.
        auto categories = GetState<AgentSystemState>().CategoriesExpanded.Get();
        std::ranges::stable_sort(categories, {}, &AgentCategoryExpanded::Priority);
        if (!IsFeatureOn("AgentSpecialTab"))
            std::erase_if(categories,
                          [](const auto& category) { return category->Type() == AgentCategoryType::Special; });
        if (categories.empty())
            return;
        // Compares ids in sorted order. An update that leaves both the ids and their order
        // unchanged keeps the existing buttons, while a change of priority that moves a category
        // rebuilds them.
        const bool isSame = std::ranges::equal(categories, _sortedCategories, {}, &AgentCategoryExpanded::Id,
                                               &AgentCategoryExpanded::Id);
        if (isSame)
            return;
        _sortedCategories = categories;
        _dynamicTabs->ResetButtons();
        for (const auto& category : _sortedCategories) {
            _dynamicTabs->AddButton(category->Name(), [id = category->Id()] {
                // The open category is read at the time of the click, so tapping the tab that is
                // already open dispatches nothing.
                if (GetState<AgentSystemState>().CurrentlyOpenedCategoryId.Get() != id)
                    Dispatch(AgentCategoryTabChangedAction{id});
            });
        }
        // Until the requests come, the requests' tab shows its loader.
        if (!_areSummariesInitialized)
            _agentSystemQuestListTab->GetNode().SetActive(true);
        // Categories may come after the requests, or in the same frame; new buttons know nothing of the open tab.
        RefreshOpenTab();
    }

    /// The agent items arrive on their own; the rows and the currencies show them once they do. The player rewards
    /// have a data group of their own.
    void OnAgentStateChanged() {
        const auto& codes = GetState<AgentSystemState>().AgentItemConditionCodes;
        // The remembered codes start out empty, so the first call does nothing until the store has
        // some codes.
        if (codes == _shownItemCodes)
            return;
        _shownItemCodes = codes;
        OnItemsRefreshed();
    }

    void UpdateItems() const { _agentSystemQuestListTab->UpdateItems(); }

    void OnItemsRefreshed() const {
        UpdateItems();
        UpdateCurrencies();
    }

    void UpdateCurrencies() const {
        const auto& state = GetState<AgentSystemState>();
        const auto& account = GetState<AccountState>().Account.Get();
        // Without an account, its currencies or any item codes there is nothing to count, and the
        // bar is emptied rather than left with old amounts.
        if (!account || !account->Currency || state.AgentItemConditionCodes.empty())
            return _currenciesBar->SetCoinInfos({});
        _currenciesBar->SetCoinInfos(AgentSystemHandler::GetAgentCoinInfos(
            GetState<ItemsState>().ExpandedItems.Get(), state.AgentItemConditionCodes, *account->Currency,
            GetState<StaticDataState>(), GetStore<SyncTimeState::Store>().SynchronizedDate()));
    }

    /// The first call comes at once; a list kept from an earlier visit is shown then, an empty one only once the
    /// server has answered.
    void OnSummariesUpdated() {
        if (std::exchange(_isSubscribedToSummaries, true) ||
            !GetState<AgentSystemState>().SummariesExpanded.Get().empty())
            _areSummariesInitialized = true;
        // Every later change of the requests rebuilds the open tab too: a cooldown that ends or a pin that lands would
        // otherwise leave the rows, their order and the count of open requests stale.
        RefreshOpenTab();
    }

    void RefreshOpenTab() {
        const auto& state = GetState<AgentSystemState>();
        // Categories and requests may arrive in either order. Both handlers call this method, and
        // the one that comes second gets past this check.
        if (_sortedCategories.empty() || !_areSummariesInitialized)
            return;
        const auto& opened = state.CurrentlyOpenedCategoryId.Get();
        auto category = std::ranges::find_if(_sortedCategories,
                                             [&](const auto& category) { return opened && category->Id() == *opened; });
        // Falls back to the first tab when no category is open yet or the open one is not among
        // the tabs, as when the special category has been erased.
        if (category == _sortedCategories.end())
            category = _sortedCategories.begin();
        // The position in _sortedCategories is also the button's index, because
        // OnCategoriesUpdated adds the buttons in that order.
        _dynamicTabs->SetButtonSelected(static_cast<int>(category - _sortedCategories.begin()));
        // The exchange has a page of its own in place of a list.
        const bool isExchange = (*category)->Type() == AgentCategoryType::Exchange;
        _agentSystemQuestListTab->GetNode().SetActive(!isExchange);
        _playerExchangeInfoTab->GetNode().SetActive(isExchange);
        if (isExchange)
            return _playerExchangeInfoTab->Setup(**category);
        _agentSystemQuestListTab->Setup(
            AgentSystemHandler::GetFilteredSortedPinnedAgentList(*state.FilterAndSortSettings.Get(), **category,
                                                                 state.SummariesExpanded.Get(),
                                                                 GetStore<SyncTimeState::Store>().SynchronizedDate()),
            (*category)->Type());
    }

    Bound<LinkButton> _informationLinkButton{this, "informationLinkButton"};
    Bound<DynamicTabs> _dynamicTabs{this, "dynamicTabs"};
    Bound<AgentSystemQuestListTab> _agentSystemQuestListTab{this, "agentSystemQuestListTab"};
    Bound<AgentCurrenciesBar> _currenciesBar{this, "currenciesBar"};
    Bound<PlayerExchangeInfoTab> _playerExchangeInfoTab{this, "playerExchangeInfoTab"};
    std::vector<Ref<AgentCategoryExpanded>> _sortedCategories;
    std::vector<std::int64_t> _shownItemCodes;
    // Tells the first call of OnSummariesUpdated, made while subscribing, from the later ones that
    // follow a real change.
    bool _isSubscribedToSummaries = false;
    // Once true it stays true, so an empty list of requests is then shown as empty instead of as
    // loading.
    bool _areSummariesInitialized = false;
    bool _alreadyNavigatedBack = false;
};
VEXO_SCREEN(AgentSystemQuestListScreen)

} // namespace
} // namespace VEXO::Game::UI
