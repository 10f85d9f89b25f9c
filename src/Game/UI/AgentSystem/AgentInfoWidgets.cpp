/*
 * Fills the widgets of the agent information screens from a request's summary: the title panel,
 * the bar of chain steps, the condition lists and the rewards. AgentInfoPanel and StepBarView also
 * start an endless one-second loop in Start, which redraws their time from a field that Setup
 * replaces, so a widget can be set up again for another request while its loop runs. The lists
 * work with the child views they are bound to: entries beyond those are not shown, and views left
 * over are hidden.
 */
#include "Game/UI/AgentSystem/AgentInfoWidgets.h"

#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Game/UI/CommonComponents/LinkButton.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace VEXO::Game::UI {
namespace {

// Pads to at least two digits: 4 gives "04", while 125 stays "125".
std::string TwoDigits(std::int64_t value) {
    return fmt::format("{:02}", value);
}

} // namespace

void SetUpAgentInfoControls(LinkButton& informationLink, const Toggle& pin, const Button& proceed) {
    const auto& links =
        Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<StaticDataState>().ContentsProbLink.Get();
    // Static data that has not arrived counts as no link, and the link button is then hidden.
    const std::string link = links ? links->ValueOr("AGENT") : std::string();
    informationLink.SetActive(!link.empty());
    informationLink.SetLink(link);
    proceed.SetOnClick([] {
        auto& screens = Core::ServiceLocator::Get<Core::UI::IScreenManager>();
        // Dropped while this screen is still the current one, so that going back from the
        // conditions does not land here again.
        screens.RemoveCurrentFromHistory();
        screens.Navigate(ScreenNames::AgentSystemQuestConditionProgressionScreen);
    });
    pin.OnValueChanged([](bool isOn) {
        auto& stores = Core::ServiceLocator::Get<Core::Store::StoreRegistry>();
        const auto& state = stores.GetState<AgentSystemState>();
        // The selection is looked up when the pin is toggled, not when the handler is set, so the
        // pin applies to the request selected at that moment. With none selected nothing is
        // dispatched.
        if (state.SelectedSummary())
            stores.Dispatch(AgentQuestPinStateChangedAction{*state.CurrentlySelectedSummaryId, isOn});
    });
}

// A time of 1 day, 0 hours, 3 minutes and 4 seconds gives the numbers 01, 03 and 04 in their
// localized phrases, with the hours left out. Less than one second also gives an empty text, since
// no part is above zero.
std::string RemainingTimeText(TimeSpan left) {
    if (left <= TimeSpan{})
        return {};
    std::vector<std::string> parts;
    const auto add = [&parts](std::int64_t value, const char* key) {
        if (value > 0)
            parts.push_back(LocalizeKey(key, {TwoDigits(value)}));
    };
    add(left.Days(), "M_AGENT_MAIN_LIST_LIMIT_TIME_DAY");
    add(left.Hours(), "M_AGENT_MAIN_LIST_LIMIT_TIME_HOUR");
    add(left.Minutes(), "M_AGENT_MAIN_LIST_LIMIT_TIME_MIN");
    add(left.Seconds(), "M_AGENT_MAIN_LIST_LIMIT_TIME_SEC");
    return fmt::format("{}", fmt::join(parts, " "));
}

void AgentInfoPanel::Start() {
    Tick().Forget();
}

// Works the time out anew from _endTime and the synchronized clock at each turn, so late wake-ups
// do not add up to an error.
Task<> AgentInfoPanel::Tick() {
    for (;;) {
        // A sign-out forgets the server's clock while the screen is still on its way out; the text stays as it is.
        if (const auto& clock = GetStore<SyncTimeState::Store>(); clock.IsReady()) {
            _timeRemainingText->SetMarkup(
                RemainingTimeText(_endTime.ToUniversalTime() - clock.SynchronizedDate().ToUniversalTime()));
        }
        co_await DelayRealtime(1_s);
    }
}

void AgentInfoPanel::Setup(const AgentSummaryExpanded& summary, TimeSpan timeLeft) {
    GetNode().Set("transferMarket", summary.Effect() == AgentEffectType::IconTm);
    // Kept as a moment on the server's clock, because timeLeft itself is out of date by the next
    // tick.
    _endTime = GetStore<SyncTimeState::Store>().SynchronizedDate().ToUniversalTime() + timeLeft;
    // Written at once, as the loop may take up to a second to come round.
    _timeRemainingText->SetMarkup(RemainingTimeText(timeLeft));
    _title->SetText(summary.Title());
    _userTargetText->SetMarkup(AgentSystemLocalization::GetTargetStringValue(
        summary.AgentSummary(), GetState<VipSystemDerivativeState>().MaxVipLevel));
    _materialIdentifier->Setup(AgentSystemMaterialType::None, summary.MaterialType(), std::nullopt);
    // A negative remaining count is shown as "-"; zero still goes through the formatter with its
    // maximum.
    const auto limit = [this](std::int64_t remaining, std::int64_t max) {
        return remaining < 0 ? std::string("-")
                             : AgentSystemHandler::GetLimitStringValue(remaining, max, *_positiveTextColor);
    };
    _serverLimitText->SetMarkup(limit(summary.ServerRemainCount(), summary.LimitServerCount()));
    _individualLimitText->SetMarkup(limit(summary.IndividualRemainCount(), summary.LimitIndividualCount()));
}
VEXO_COMPONENT(AgentInfoPanel)

void StepBarView::Start() {
    Tick().Forget();
}

// Counts its own field down by a second per turn and does not read a clock. The second is taken
// off before the text is written: 65 seconds first show as 01:04, and 3725 as 62:04. The turn
// after the field reaches zero hides the text, while the loop goes on so that a later Setup can
// start the timer again.
Task<> StepBarView::Tick() {
    for (;;) {
        if (_timerTimeSpan <= TimeSpan{}) {
            _timerText->GetNode().SetActive(false);
        } else {
            _timerText->GetNode().SetActive(true);
            _timerTimeSpan -= 1_s;
            // Minutes count on past the hour.
            _timerText->SetText(fmt::format("{}:{}",
                                            TwoDigits(static_cast<std::int64_t>(_timerTimeSpan.TotalMinutes())),
                                            TwoDigits(_timerTimeSpan.Seconds())));
        }
        co_await DelayRealtime(1_s);
    }
}

void StepBarView::Setup(int stepIndex, int totalSteps, bool isAvailable, bool isCompleted, bool isSelected,
                        std::optional<TimeSpan> timeRemaining, std::function<void()> onClick) {
    // No time given means zero, which hides the timer at the loop's next turn.
    _timerTimeSpan = timeRemaining.value_or(TimeSpan{});
    _button->SetOnClick(std::move(onClick));
    // The last step has no corner and uses another picture. That choice depends on position alone,
    // not on isAvailable.
    const bool isLast = stepIndex == totalSteps - 1;
    _stepCornerTransform->SetActive(!isLast);
    _stepImage->SetActive(!isLast);
    _unavailableStepImage->SetActive(isLast);
    _checkmarkTransform->SetActive(isCompleted);
    _stepText->GetNode().SetActive(!isCompleted);
    _stepText->SetKey("$AGENT_MAIN_LIST_STEP", {stepIndex + 1});
    // A completed step counts as available here even when isAvailable is false, and being selected
    // is enough to keep a step from being inactive.
    GetNode().Set("available", isAvailable || isCompleted);
    GetNode().Set("selected", isSelected);
    GetNode().Set("inactive", !isAvailable && !isCompleted && !isSelected);
    GetNode().SetName("step" + std::to_string(stepIndex));
}
VEXO_COMPONENT(StepBarView)

void AgentInfoStepBar::Setup(const std::vector<Step>& steps) const {
    const int total = static_cast<int>(steps.size());
    // Runs over the views rather than the steps, so views beyond the step count are hidden. With
    // more steps than views it is the earliest steps that go unshown.
    for (int view = 0; view < std::ssize(*_stepBarViews); ++view) {
        const auto& stepView = _stepBarViews->at(static_cast<std::size_t>(view));
        stepView->GetNode().SetActive(view < total);
        if (view >= total)
            continue;
        // With three steps, view 0 shows step 2 and view 2 shows step 0.
        const int index = total - 1 - view;
        const Step& step = steps.at(static_cast<std::size_t>(index));
        stepView->Setup(index, total, step.IsAvailable, step.IsCompleted, step.IsSelected, step.TimeRemaining,
                        step.OnClick);
    }
}
VEXO_COMPONENT(AgentInfoStepBar)

void AgentConditionListItem::Setup(const std::string& header, const std::string& condition,
                                   AgentSystemMaterialType kind, std::int64_t amount) const {
    _headerText->SetMarkup(header);
    _conditionText->SetMarkup(condition);
    _materialIdentifier->Setup(AgentSystemMaterialType::None, kind, amount);
}
VEXO_COMPONENT(AgentConditionListItem)

void AgentConditionList::Setup(const std::string& headerKey, const std::vector<Row>& rows) const {
    // Clear hides the whole list, so a new set-up has to show it again.
    GetNode().SetActive(true);
    _headerText->SetKey(headerKey);
    for (std::size_t index = 0; index < _items->size(); ++index) {
        const auto& item = _items->at(index);
        item->GetNode().SetActive(index < rows.size());
        if (index < rows.size())
            item->Setup(rows[index].Texts.Header, rows[index].Texts.Condition, rows[index].Kind, rows[index].Amount);
    }
}
VEXO_COMPONENT(AgentConditionList)

void AgentInfoRewards::ShowRewards(const std::vector<Ref<Server::AgentRewardItem>>& rewards,
                                   const std::vector<Handle<SmallRewardItemWithHint>>& views,
                                   const Handle<PlayerCardContainer>& card, float alpha) const {
    // Hidden until a player reward finds its player, so a card from an earlier request does not
    // stay.
    card->GetNode().SetActive(false);
    std::size_t next = 0;
    const auto& items = GetState<StaticDataState>().Items.Get();
    for (const auto& reward : rewards) {
        // A reward with a Spid above zero is a player: it uses the card and takes none of the item
        // views. There is one card, so of several player rewards the last one matched stays on it.
        if (reward->Spid > 0) {
            for (const auto& player : GetState<AgentSystemState>().RewardPlayers.Get()) {
                if (AgentSystemHandler::IsRewardPlayer(*reward, *player)) {
                    card->GetNode().SetActive(true);
                    card->GetNode().SetAlpha(alpha);
                    card->Setup(player).Forget();
                    break;
                }
            }
            continue;
        }
        // An unknown item takes no view: left as it was, the view would go on showing an earlier request's reward.
        if (next >= views.size() || !items || !items->ValueOr(std::to_string(reward->Itemcode)))
            continue;
        const auto& view = views[next++];
        view->GetNode().SetActive(true);
        view->GetNode().SetAlpha(alpha);
        view->SetData(reward->Itemcode, reward->Count);
    }
    // Skipped rewards do not advance next, so it equals the number of views in use; the rest may
    // hold earlier data.
    for (; next < views.size(); ++next)
        views[next]->GetNode().SetActive(false);
}

void AgentInfoRewards::Setup(const AgentSummaryExpanded& summary, const Server::AgentSubRequest& step,
                             int stepIndex) const {
    // A single step gets no section of its own; its reward can appear in the section of the whole
    // request instead.
    const bool chain = summary.SubRequests().size() > 1;
    _stepRewardParentTransform->SetActive(chain);
    if (chain) {
        _stepRewardHeaderText->SetKey("$M_AGENT_COMPLITE_SERIAL_TITLE", {stepIndex + 1});
        _stepNoRewardParentTransform->SetActive(step.Reward.empty());
        ShowRewards(step.Reward, *_stepRewardItems, *_stepRewardPlayer, *_availableRewardAlpha);
    }
    // A single step's reward stands in when the request carries none. A chain without a reward of
    // its own does not fall back, and shows the no-reward node.
    const auto& rewards = !chain && summary.Reward().empty() ? step.Reward : summary.Reward();
    _chainRewards->SetActive(true);
    _chainNoRewardParentTransform->SetActive(rewards.empty());
    using enum AgentSummaryState;
    // These states dim the request's rewards with the completed alpha; step rewards keep the
    // available alpha whatever the state.
    const bool finished =
        summary.State() == IndividualComplete || summary.State() == ServerComplete || summary.State() == NonTarget;
    ShowRewards(rewards, *_chainRewardItems, *_chainRewardPlayer,
                finished ? *_completedRewardAlpha : *_availableRewardAlpha);
}
VEXO_COMPONENT(AgentInfoRewards)

} // namespace VEXO::Game::UI
