/*
 * Shows the details of one event and lets the user walk to its neighbours. EventSwipe follows the
 * store's event data and passes the event to the EventDetailsScreen on its own node, which fills
 * the common part and then replaces the lower panel with one chosen by the event's type. A swipe
 * or a tap on an arrow never changes the screen itself: it dispatches an action, and the screen is
 * filled again when the store reports new event data.
 */
#include "Core/Logger/Loggers.h"
#include "Core/UI/Slice.h"
#include "Core/Utils/DateTimeUtils.h"
#include "Engine/Scene/Pointer.h"
#include "Game/Localization/ChallengesLocalization.h"
#include "Game/Localization/Localization.h"
#include "Game/Store/Events/EventsActions.h"
#include "Game/Store/Events/EventsState.h"
#include "Game/UI/Events/EventDetailsPanels.h"

#include <algorithm>
#include <fmt/format.h>

namespace VEXO::Game::UI {
namespace {

using EventEnums::EventType;

// Both ends are turned into local time before they are formatted, so the day or hour shown can
// differ from the one in the event's data.
std::string LocalRange(DateTime start, DateTime end, std::string_view pattern) {
    return start.ToLocalTime().ToString(pattern) + " - " + end.ToLocalTime().ToString(pattern);
}

class EventDetailsScreen final : public Core::UI::Slice {
public:
    void OnEventChanged(const Ref<Server::EventInstance>& event) {
        SetEventInfo(*event);

        _panel.Destroy();
        // Where the old node is still there after Destroy, hiding it keeps it from being seen
        // beside the new panel.
        if (_panel)
            _panel.SetActive(false);
        // A type without a layout yields an empty Template; the screen then shows the common part
        // alone.
        if (const Template layout = PanelFor(EventsHandler::TypeOf(*event))) {
            const auto panel = layout.Instantiate<EventDetailsPanel>(*_eventDetailsTransform);
            _panel = panel->GetNode();
            // The new panel goes ahead of its siblings, whatever the parent already holds.
            _panel.SetSiblingIndex(0);
            panel->SetUp(event);
        }
    }

private:
    void OnCreate() override {
        _targetText->SetMarkup(LocalizeKey("EVENT_DETAIL_USERTYPE") + ": ");
        _timePeriodText->SetMarkup(LocalizeKey("EVENT_DETAIL_DATE") + ": ");
        _objectiveText->SetMarkup(LocalizeKey("EVENT_DETAIL_METHOD") + ": ");
    }

    Template PanelFor(EventType type) const {
        if (type == EventType::LoginNormal)
            return *_normalLogin;
        if (type == EventType::LoginStack)
            return *_loginStack;
        // This leans on the order of the enum: each value from DTNormal to MatchGoal shares one
        // layout, so adding or moving a value within that range changes what is shown here.
        if (type >= EventType::DTNormal && type <= EventType::MatchGoal)
            return *_dtEvents;
        return type == EventType::CraftBoost ? *_eventBoost : Template();
    }

    void SetEventInfo(const Server::EventInstance& event) {
        const Server::RetentionEvent& meta = *event.Meta;
        _eventName->SetText(meta.Title);
        _timeContainer->SetData(event);
        _eventPeriod->SetText(LocalRange(meta.StartAt, meta.EndAt, "yyyy.MM.dd"));

        const bool isBurning = EventsHandler::IsBurningEvent(event, EventsState::Store::Now());
        _burnTimeContainer->SetActive(isBurning);
        // The burning times are stored as text and are parsed only while the window is open. They
        // are shown as hours and minutes, without a date.
        if (isBurning) {
            using Core::DateTimeUtils::ParseW3Cdtf;
            _eventBurningTime->SetText(
                LocalRange(ParseW3Cdtf(meta.BurningStart), ParseW3Cdtf(meta.BurningEnd), "HH:mm"));
        }

        const auto vipStatuses = EventsHandler::GetVipStatuses(event);
        // The title has room for one emblem, while the target row takes the size of the list as
        // its limit and so drops none.
        _vipTitlesContainer->SetData(vipStatuses, 1);
        _vipTargetContainer->SetData(vipStatuses, vipStatuses.size());
        // The event reads as open to all users only if it neither has the Pc flag nor names a VIP
        // status.
        _allUsersText->SetActive(!meta.Pc && vipStatuses.empty());
        _pcImage->SetActive(meta.Pc);
        _pcImageTitle->SetActive(meta.Pc);

        const auto days = EventsLocalization::GetEventWeekDaysKeys(event);
        _daysContainer->SetActive(!days.empty());
        _eventDays->SetMarkup(days);

        const auto method = EventsLocalization::GetEventMethod(EventsHandler::TypeOf(event));
        _eventObjective->SetMarkup(method.value_or(""));
        // A type without a method text leaves the field empty and logs a warning, and the rest of
        // the screen is filled as usual.
        if (!method) {
            Core::Loggers::DefaultLogger.LogWarning(fmt::format(
                "Event type({0}) key not found in the dictionary 'EventEnums.EventTypeKeys'", meta.EventType));
        }
    }

    Bound<LocalizedText> _eventName{this, "eventName"};
    Bound<EventRemainingTime> _timeContainer{this, "timeContainer"};
    Bound<EventVipEmblems> _vipTitlesContainer{this, "vipTitlesContainer"};
    Bound<Node> _pcImageTitle{this, "pcImageTitle"};

    Bound<LocalizedText> _timePeriodText{this, "timePeriodText"};
    Bound<LocalizedText> _eventPeriod{this, "eventPeriod"};
    Bound<Node> _burnTimeContainer{this, "burnTimeContainer"};
    Bound<LocalizedText> _eventBurningTime{this, "eventBurningTime"};
    Bound<Node> _daysContainer{this, "daysContainer"};
    Bound<LocalizedText> _eventDays{this, "eventDays"};
    Bound<LocalizedText> _targetText{this, "targetText"};
    Bound<Node> _allUsersText{this, "allUsersText"};
    Bound<Node> _pcImage{this, "pcImage"};
    Bound<EventVipEmblems> _vipTargetContainer{this, "vipTargetContainer"};
    Bound<LocalizedText> _objectiveText{this, "objectiveText"};
    Bound<LocalizedText> _eventObjective{this, "eventObjective"};

    Bound<Node> _eventDetailsTransform{this, "eventDetailsTransform"};
    Bound<Template> _normalLogin{this, "normalLogin"};
    Bound<Template> _loginStack{this, "loginStack"};
    Bound<Template> _dtEvents{this, "dtEvents"};
    Bound<Template> _eventBoost{this, "eventBoost"};
    // The lower panel made last, kept so that the next event can remove it.
    Node _panel;
};
VEXO_SCREEN(EventDetailsScreen)

/// Shows the store's chosen event on the screen that it lies on. A swipe, or a tap on an arrow, walks round all events,
/// also the unlisted.
class EventSwipe final : public Core::UI::ComponentEx {
    void Start() override {
        GetNode().OnPointer(PointerEventType::Up, [this](const PointerEvent& event) { OnPointerUp(event); });
        _previousButton->OnClick([this] { Walk(false); });
        _nextButton->OnClick([this] { Walk(true); });
        Subscribe<EventsState>(&EventSwipe::OnEventDataChanged, EventsState::EventDataGroup);
    }

    // The event is also kept for Walk, which needs it to find its place in the list. Null data
    // leaves the screen as it is and makes Walk do nothing.
    void OnEventDataChanged() {
        _lastEvent = GetState<EventsState>().EventData.Get();
        if (_lastEvent)
            GetNode().GetComponent<EventDetailsScreen>()->OnEventChanged(_lastEvent->EventInstance);
    }

    void OnPointerUp(const PointerEvent& pointer) const {
        // Negative when the finger moves left, which walks forward. With the default threshold of
        // 100, a press at 400 let go at 250 gives -150 and walks on; one let go at 310 gives -90
        // and does nothing. Vertical movement plays no part.
        const float travel = pointer.Position.X - pointer.PressPosition.X;
        if (std::abs(travel) > *_swipeThreshold)
            Walk(travel < 0);
    }

    void Walk(bool isForward) const {
        const auto& events = GetState<EventsState>().ExpandedEvents;
        if (events.empty() || !_lastEvent)
            return;
        // The search goes by id, so the event is found even if the list now holds another object
        // for it.
        const auto current = std::ranges::find(events, _lastEvent->EventInstance->Id,
                                               [](const auto& event) { return event->EventInstance->Id; });
        // With events A, B and C, forward from C leads to A and backward from A leads to C. If the
        // shown event has left the list, forward leads to A and backward to C. Each condition
        // tests isGone first, since stepping on from end() is not allowed.
        const bool isGone = current == events.end();
        if (isForward)
            Dispatch(EventSwipeAction{isGone || current + 1 == events.end() ? events.front() : *(current + 1)});
        else
            Dispatch(EventSwipeAction{isGone || current == events.begin() ? events.back() : *(current - 1)});
    }

    Bound<float> _swipeThreshold{this, "swipeThreshold", 100.f};
    Bound<Button> _previousButton{this, "previousButton"};
    Bound<Button> _nextButton{this, "nextButton"};
    Ref<EventExpanded> _lastEvent;
};
VEXO_COMPONENT(EventSwipe)

} // namespace
} // namespace VEXO::Game::UI
