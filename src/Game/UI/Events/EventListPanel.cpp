/*
 * Lists the events and opens the details of the one that is tapped. The panel announces its
 * opening with an action and then hands the displayed events to its scroll again on each update of
 * the events or the static data. A row copies what it shows into its widgets and does not keep the
 * event; the reference lives on in the row's click callback, which dispatches it to the store.
 */
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Localization/ChallengesLocalization.h"
#include "Game/Store/Events/EventsActions.h"
#include "Game/Store/Events/EventsState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/Events/EventViews.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

namespace VEXO::Game::UI {

using namespace EventEnums;

namespace {

class EventScrollItem final : public Core::UI::ComponentEx {
public:
    void SetData(const Server::EventInstance& event, const EventsHandler::Items& items, std::function<void()> onClick) {
        GetNode().SetName("Event: " + event.Meta->Title);
        Button(GetNode()).SetOnClick(std::move(onClick));
        _eventName->SetText(event.Meta->Title);
        _timeContainer->SetData(event);
        ShowMarks(event);
        ShowReward(event, items);
        ShowStatus(event);
    }

private:
    void ShowMarks(const Server::EventInstance& event) const {
        const auto platform = EventsHandler::CheckPlatformType(event.Meta->Opts);
        // Mpc lights both marks, M and PC one each, and any other platform leaves both off.
        _deviceImage->Set("mobile", platform == PlatformType::M || platform == PlatformType::Mpc);
        _deviceImage->Set("pc", platform == PlatformType::PC || platform == PlatformType::Mpc);
        _pcImage->SetActive(event.Meta->Pc);
        // A row has room for one emblem, so only the first status can appear.
        _vipEmblemContainer->SetData(EventsHandler::GetVipStatuses(event), 1);
    }

    void ShowReward(const Server::EventInstance& event, const EventsHandler::Items& items) {
        const bool isCraftBoost = EventsHandler::TypeOf(event) == EventType::CraftBoost;
        _eventBoostImage->SetActive(isCraftBoost);
        _craftIcon->SetActive(isCraftBoost);

        const auto item = EventsHandler::GetEventRewardDisplayItem(event, items).Item;
        // Without a display item the picture is cleared, so the icon cannot keep one from an
        // earlier filling.
        if (!item)
            return _eventIcon->SetSprite({});
        GetNode().Set("paysCurrency", ItemsHandler::IsCurrency(item->ItemId));
        // The picture is loaded in the background: Forget drops the task, so the row is shown
        // without waiting for it.
        _eventIcon->SetSpriteAsync(CdnManager::GetItemIcon(std::to_string(item->ItemId), item->Icon)).Forget();
    }

    void ShowStatus(const Server::EventInstance& event) {
        const auto status = EventsHandler::GetClientEventStatus(event, EventsState::Store::CurrentVipLevels());
        const auto progress = EventsHandler::GetCurrentRewardProgress(event);
        const auto target = EventsHandler::GetTotalRewardTarget(event);
        const auto type = EventsHandler::TypeOf(event);
        const bool isAhead = status == ClientEventStatus::Started || status == ClientEventStatus::NotStarted;
        // Only three kinds of event have a line, and only while their status is Started or
        // NotStarted. The status text below is set in either case.
        const bool showsProgress = isAhead && (type == EventType::LoginStack || type == EventType::MatchCount ||
                                               type == EventType::LoginSignin);

        GetNode().Set("status", EnumName(status));
        _progressLine->SetActive(showsProgress);
        // A target of 0 gives an empty line instead of a division by zero. Otherwise 3 of 12 fills
        // 0.25 of it; the casts keep the fraction, which a division of integers would drop.
        _progressLine->SetFillAmount(target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 0);
        _eventStatus->SetMarkup(EventsLocalization::GetEventStatusKey(status, event, progress, target));
    }

    Bound<LocalizedText> _eventName{this, "eventName"};
    Bound<LocalizedText> _eventStatus{this, "eventStatus"};
    Bound<Image> _progressLine{this, "progressLine"};
    Bound<EventRemainingTime> _timeContainer{this, "timeContainer"};
    Bound<CdnImage> _eventIcon{this, "eventIcon"};
    Bound<Node> _eventBoostImage{this, "eventBoostImage"};
    Bound<Node> _craftIcon{this, "craftIcon"};
    Bound<Node> _deviceImage{this, "deviceImage"};
    Bound<Node> _pcImage{this, "pcImage"};
    Bound<EventVipEmblems> _vipEmblemContainer{this, "vipEmblemContainer"};
};
VEXO_COMPONENT(EventScrollItem)

/// The events tab of the challenges screen.
class EventListPanel final : public Core::UI::ComponentEx {
    void Start() override {
        Dispatch(EventListOpenedAction{});
        // The rows draw on both the events and the item table, so an update of either fills the
        // list anew.
        Subscribe<EventsState, StaticDataState>(&EventListPanel::OnEventsUpdated);
    }

    void OnEventsUpdated() {
        // This is a copy, so the events dropped below stay in the store, where the swipe on the
        // details screen still walks through them.
        auto events = GetState<EventsState>().ExpandedEvents;
        std::erase_if(events, [](const auto& event) { return !event->IsDisplayed; });
        _eventsScroll->Show<EventScrollItem>(events, [](EventScrollItem& row, const Ref<EventExpanded>& event) {
            // The item table is looked up when a row is filled, not when the list is built. The
            // click callback captures the event by value and so keeps it alive until the user
            // taps.
            row.SetData(*event->EventInstance, *GetState<StaticDataState>().Items.Get(),
                        [event] { Dispatch(EventDetailsScreenOpenedAction{event}); });
        });
    }

    Bound<AdaptiveScroll> _eventsScroll{this, "eventsScroll"};
};
VEXO_COMPONENT(EventListPanel)

} // namespace

} // namespace VEXO::Game::UI
