/*
 * Fills the lower part of an event's details for four kinds of event: a plain login, a stacked
 * login, counted progress and a crafting boost. SetUp is the way in and ends in the virtual Fill
 * of the panel at hand. The two panels made of steps turn the event's rewards into RewardStep
 * values through StepsOf and hand them to a scroll, which has one component draw one step. Nothing
 * here subscribes to the store, so a panel shows the event and the item table as they were when
 * SetUp ran.
 */
#include "Game/UI/Events/EventDetailsPanels.h"

#include "Game/Localization/Localization.h"
#include "Game/UI/CommonComponents/Grade2.h"
#include "Game/UI/Crafting/CraftingProbabilityBar.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Resources/ResourcesUtils.h"

#include <algorithm>

namespace VEXO::Game::UI {

using EventEnums::EventType;

void EventDetailsPanel::SetUp(const Ref<Server::EventInstance>& event) {
    // The node is bound with IfPresent, so a layout may do without the notice; hence the test
    // before its use.
    if (_platformText)
        _platformText->SetActive(!EventsHandler::IsEventSupported(*event));
    Fill(event);
}

namespace {

/// A step that has items, as far as the user has come.
struct RewardStep {
    EventRewards Rewards;
    // Threshold of the kept step before this one, or 0 for the first. Together with Threshold it
    // bounds this step's segment of the progress line.
    std::int64_t PreviousThreshold = 0;
    std::int64_t Threshold = 0;
    bool IsReached = false;
    // True for one step at most: the furthest one that is reached.
    bool IsLastReached = false;
    // Place among the kept steps, which can differ from the place in the event's own list, as
    // steps without rewards are left out.
    std::size_t Index = 0;
    bool IsLast = false;
};

// Keeps the steps for which GetStepRewards gives a value, in the event's order. With counts of 3,
// 5 and 10 and an event count of 6, the steps run 0 to 3, 3 to 5 and 5 to 10; the first two are
// reached, the second is the last reached and the third is the last. Were the step of 5 to have no
// rewards, the step of 10 would run from 3 and have index 1.
std::vector<RewardStep> StepsOf(const Server::EventInstance& event, const EventsHandler::Items& items) {
    std::vector<RewardStep> steps;
    for (const auto& step : event.Meta->Reward) {
        if (auto rewards = EventsHandler::GetStepRewards(*step, items)) {
            // The braces are evaluated before push_back adds anything, so back() is still the step
            // before and size() is the index that this step will get.
            steps.push_back({.Rewards = std::move(*rewards),
                             .PreviousThreshold = steps.empty() ? 0 : steps.back().Threshold,
                             .Threshold = step->Count,
                             .IsReached = event.Count >= step->Count,
                             .Index = steps.size()});
        }
    }
    if (!steps.empty())
        steps.back().IsLast = true;
    // Searching from the back meets the furthest reached step first. If none is reached, the
    // search ends at rend() and no step gets the mark.
    const auto last = std::ranges::find_if(steps.rbegin(), steps.rend(), &RewardStep::IsReached);
    if (last != steps.rend())
        last->IsLastReached = true;
    return steps;
}

// A single card: its face shows the event's display item, while its hint lists the items of the
// first reward step.
class EventDetailsNormalLogin final : public EventDetailsPanel {
    void Fill(const Ref<Server::EventInstance>& event) override {
        const auto shown = EventsHandler::GetEventRewardDisplayItem(*event, Items());
        // A reward that the item table lacks shows no card at all, rather than an empty one or another event's.
        GetNode().SetActive(bool(shown.Item));
        if (!shown.Item)
            return;
        // front() needs a reward list with at least one step. If that step gives no rewards, the
        // hint gets an empty list and the card still shows the display item.
        const auto listed = EventsHandler::GetStepRewards(*event->Meta->Reward.front(), Items());
        _reward->SetData(*event, {shown}, listed.value_or(EventRewards{}));
        GetNode().Set("collected", EventsHandler::IsEventRewardReceived(*event));
    }

    Bound<EventRewardPreview> _reward{this, "reward"};
};
VEXO_COMPONENT(EventDetailsNormalLogin)

class EventLoginStackScrollItem final : public Component {
public:
    void SetData(const Server::EventInstance& event, const RewardStep& step) {
        // The day comes from the threshold and not from the index: with thresholds of 1, 3 and 7
        // the second card is given 3.
        _dayNumText->SetKey("$M_EVENT_NOTICE_POPUP_LOGIN_STACK_DAY", {step.Threshold});
        // Each reached day counts as collected, while the state below holds for the furthest of
        // them alone.
        GetNode().Set("collected", step.IsReached);
        GetNode().Set("lastCollected", step.IsLastReached);
        _reward->SetData(event, step.Rewards);
    }

private:
    Bound<LocalizedText> _dayNumText{this, "dayNumText"};
    Bound<EventRewardPreview> _reward{this, "reward"};
};
VEXO_COMPONENT(EventLoginStackScrollItem)

class EventDetailsLoginStack final : public EventDetailsPanel {
    void Fill(const Ref<Server::EventInstance>& event) override {
        _accumulatedDaysText->SetKey("$EVENT_DETAIL_PROGRESS_LOGIN_STACK1", {event->Count});
        _scroll->Show<EventLoginStackScrollItem>(
            StepsOf(*event, Items()),
            [event](EventLoginStackScrollItem& day, const RewardStep& step) { day.SetData(*event, step); });
    }

    Bound<LocalizedText> _accumulatedDaysText{this, "accumulatedDaysText"};
    Bound<GridAdaptiveScroll> _scroll{this, "scroll"};
};
VEXO_COMPONENT(EventDetailsLoginStack)

struct ProgressKeys {
    // Heads the whole panel and takes the event's count; the other three label a single column and
    // take its threshold.
    const char* Accumulated;
    const char* Active;
    const char* Complete;
    // Labels the columns while nothing has been counted yet.
    const char* Inactive;
};

/// The numbers in the keys of wins and goals are crossed in the string table.
ProgressKeys ProgressKeysOf(EventType type) {
    switch (type) {
    case EventType::MatchCount:
        return {"$EVENT_DETAIL_PROGRESS_MATCH1_INFO", "$EVENT_DETAIL_PROGRESS_MATCH1",
                "$EVENT_DETAIL_PROGRESS_MATCH1_COMPLETE", "$EVENT_DETAIL_PROGRESS_MATCH1_INACTIVE"};
    case EventType::MatchWin:
        // The heading uses the MATCH3 text while the active and complete labels use MATCH2; the
        // goal case below has it the other way round.
        return {"$EVENT_DETAIL_PROGRESS_MATCH3_INFO", "$EVENT_DETAIL_PROGRESS_MATCH2",
                "$EVENT_DETAIL_PROGRESS_MATCH2_COMPLETE", "$EVENT_DETAIL_PROGRESS_MATCH1_INACTIVE"};
    case EventType::MatchGoal:
        return {"$EVENT_DETAIL_PROGRESS_MATCH2_INFO", "$EVENT_DETAIL_PROGRESS_MATCH3",
                "$EVENT_DETAIL_PROGRESS_MATCH3_COMPLETE", "$EVENT_DETAIL_PROGRESS_MATCH3_INACTIVE"};
    // Any type without a case of its own gets these texts, so a new kind of counted event shows
    // them until it is given a case.
    default:
        return {"$EVENT_DETAIL_PROGRESS_DT1", "$EVENT_DETAIL_PROGRESS_DT2", "$EVENT_DETAIL_PROGRESS_DT2_COMPLETE",
                "$EVENT_DETAIL_PROGRESS_DT2_INACTIVE"};
    }
}

/// One column of the track: a step's reward, its threshold and its segment of the progress line.
class EventDetailsProgressItem final : public Component {
public:
    void SetData(const Server::EventInstance& event, const RewardStep& step) {
        _reward->SetData(event, step.Rewards);
        GetNode().Set("completed", step.IsReached);

        const ProgressKeys keys = ProgressKeysOf(EventsHandler::TypeOf(event));
        // The choice depends on the event's count and not on this step's segment: from a count of
        // 1 on, each unreached column reads as active, even one whose segment is still empty.
        const char* unreachedKey = event.Count == 0 ? keys.Inactive : keys.Active;
        _progressText->SetKey(step.IsReached ? keys.Complete : unreachedKey, {step.Threshold});

        const float fill = SegmentFill(step, event.Count);
        _fillingLine->SetFillAmount(fill);
        // The line's head points on to the next step: not on a segment still to begin, nor on the last one once full.
        _arrowCap->SetActive(fill > 0 && !(step.IsLast && step.IsReached));
        // The cap gets the same fraction as the fill, so the arrow head stays at the end of the
        // filled part.
        GetNode().Set("capAt", fill);
        // The track begins at the first column; each later one marks where its step begins.
        _imageMask->SetColor(step.Index == 0 ? Color::Clear() : *_maskColor);
    }

private:
    // The share of this step's segment that the count has covered, from 0 to 1. For a step from 3
    // to 10, a count of 3 gives 0, a count of 6 gives 3/7, about 0.43, and a count of 10 gives 1.
    static float SegmentFill(const RewardStep& step, std::int64_t count) {
        if (step.IsReached)
            return 1;
        if (count <= step.PreviousThreshold)
            return 0;
        // The checks above have taken both ends, so the count lies strictly between the two
        // thresholds and the divisor is above 0, even in a list where two steps share a threshold.
        return static_cast<float>(count - step.PreviousThreshold) /
               static_cast<float>(step.Threshold - step.PreviousThreshold);
    }

    Bound<EventRewardPreview> _reward{this, "reward"};
    Bound<LocalizedText> _progressText{this, "progressText"};
    Bound<Image> _fillingLine{this, "fillingLine"};
    Bound<Node> _arrowCap{this, "arrowCap"};
    Bound<Node> _imageMask{this, "imageMask"};
    Bound<Color> _maskColor{this, "maskColor"};
};
VEXO_COMPONENT(EventDetailsProgressItem)

class EventDetailsProgress final : public EventDetailsPanel {
    void Fill(const Ref<Server::EventInstance>& event) override {
        _accumulatedText->SetKey(ProgressKeysOf(EventsHandler::TypeOf(*event)).Accumulated, {event->Count});
        _rewardAdaptiveScroll->Show<EventDetailsProgressItem>(
            StepsOf(*event, Items()),
            [event](EventDetailsProgressItem& column, const RewardStep& step) { column.SetData(*event, step); });
    }

    Bound<LocalizedText> _accumulatedText{this, "accumulatedText"};
    Bound<AdaptiveScroll> _rewardAdaptiveScroll{this, "rewardAdaptiveScroll"};
};
VEXO_COMPONENT(EventDetailsProgress)

class EventDetailsCraft final : public EventDetailsPanel {
    // The event must carry a CraftBoost in its Meta, as both this method and RemainingUses
    // dereference it. The details screen keeps to this by choosing the boost layout by event type.
    void Fill(const Ref<Server::EventInstance>& event) override {
        const Server::CraftBoost& boost = *event->Meta->CraftBoost;
        // The rate is a percentage and the bar gets what is left of the whole: a rate of 30 gives
        // 1 - 0.3 = 0.7. The cast makes this a division of floats.
        _craftingProbabilityBar->SetFillAmountWithAnimation(1 - static_cast<float>(boost.BoostRate) / 100, 1);
        _boostPercentageText->SetKey("$M_EVENT_DETAIL_CRAFT_BOOST_GAGE_RATE", {boost.BoostRate});
        _remainingNumberText->SetMarkup(RemainingUses(*event));
        ShowClasses(boost.ClassList);

        // With a single grade the lower badge and the gap text are hidden, and the upper badge
        // alone stands for it.
        const bool isRange = boost.GradeMin != boost.GradeMax;
        _gradeMin->GetNode().SetActive(isRange);
        _gradeGapText->SetActive(isRange);
        _gradeMin->SetData(boost.GradeMin);
        _gradeMax->SetData(boost.GradeMax);
        _minMaxAbilityText->SetKey("$EVENT_DETAIL_CRAFT_BOOST_OVR_RANGE", {boost.OvrMin, boost.OvrMax});
    }

    // Builds the text of the uses left, with the number in a colour of its own. A limit of 5 and a
    // count of 2 give 3 left of 5.
    std::string RemainingUses(const Server::EventInstance& event) const {
        // Wraps the text in a colour tag, which is why the caller passes the result to SetMarkup
        // rather than SetText.
        const auto colored = [this](bool isPositive, const std::string& text) {
            const Color color = isPositive ? *_positiveRemainingNumberTextColor : *_usualRemainingNumberTextColor;
            return "<color=#" + color.ToHex() + ">" + text + "</color>";
        };
        const auto limit = event.Meta->CraftBoost->LimitCount;
        // The test is for the presence of a limit, so a limit of 0 is still a limit and does not
        // read as countless.
        if (!limit)
            return colored(true, Localize("$M_EVENT_DETAIL_CRAFT_BOOST_COUNTLESS"));

        const auto remaining = *limit - event.Count;
        // The refresh changes the wording only; the number left is worked out the same way for
        // daily and total limits. Once the count equals the limit, 0 is left and takes the usual
        // colour.
        if (event.Meta->Refresh == "daily") {
            return LocalizeKey("M_EVENT_DETAIL_CRAFT_BOOST_COUNT_DAY_PREFIX") + " " +
                   colored(remaining > 0, LocalizeKey("M_EVENT_DETAIL_CRAFT_BOOST_COUNT_DAY_NOW", {remaining})) + " " +
                   Localize("$M_EVENT_DETAIL_CRAFT_BOOST_COUNT_DAY", {*limit});
        }
        return colored(remaining > 0, LocalizeKey("M_EVENT_DETAIL_CRAFT_BOOST_COUNT_NOW", {remaining})) + " " +
               Localize("$M_EVENT_DETAIL_CRAFT_BOOST_COUNT_TOTAL", {*limit});
    }

    /// Every class of the boost is shown: the icons keep their spacing while they fit the row, and beyond that
    /// come closer and overlap rather than run out of it.
    void ShowClasses(const std::vector<std::int64_t>& classIds) const {
        // An empty list stands for all classes, so a text takes the place of the icons.
        _allClassesText->SetActive(classIds.empty());
        _classIcons->SetActive(!classIds.empty());
        const auto count = static_cast<float>(classIds.size());
        // The gap at which the icons exactly fill the row. With the default sizes, 5 icons give
        // 235 / 4 = 58.75, which is cut to the maximum of 8; 8 icons give 55 / 7, about 7.9; 10
        // icons give -65 / 9, about -7.2, so they overlap. Fewer than two icons have no gap, and
        // the test avoids a division by zero.
        const float fitting = count > 1 ? (*_classIconAreaWidth - *_classIconWidth * count) / (count - 1) : 0;
        _classIcons->Set("spacing", count > 1 ? std::min(*_maxSpacing, fitting) : *_maxSpacing);
        // Icons are only added here and none is removed, so Fill relies on a fresh panel for each
        // event.
        for (const auto classId : classIds)
            Image(_classIcon->Instantiate(*_classIcons)).SetSprite(ResourcesUtils::GetClassIcon(classId));
    }

    Bound<CraftingProbabilityBar> _craftingProbabilityBar{this, "craftingProbabilityBar"};
    Bound<LocalizedText> _boostPercentageText{this, "boostPercentageText"};
    Bound<LocalizedText> _remainingNumberText{this, "remainingNumberText"};
    Bound<Color> _positiveRemainingNumberTextColor{this, "positiveColor"};
    Bound<Color> _usualRemainingNumberTextColor{this, "usualColor"};
    Bound<Node> _classIcons{this, "classIcons"};
    // The row is not measured: the spacing is worked out from this width and the icon width below,
    // so both must agree with the layout.
    Bound<float> _classIconAreaWidth{this, "classIconAreaWidth", 535.f};
    Bound<float> _classIconWidth{this, "classIconWidth", 60.f};
    Bound<float> _maxSpacing{this, "maxClassIconSpacing", 8.f};
    Bound<Template> _classIcon{this, "classIcon"};
    Bound<Node> _allClassesText{this, "allClassesText"};
    Bound<Grade2> _gradeMin{this, "gradeMin"};
    Bound<Node> _gradeGapText{this, "gradeGapText"};
    Bound<Grade2> _gradeMax{this, "gradeMax"};
    Bound<LocalizedText> _minMaxAbilityText{this, "minMaxAbilityText"};
};
VEXO_COMPONENT(EventDetailsCraft)

} // namespace

} // namespace VEXO::Game::UI
