/*
 * Turns raw event lists into sorted, expanded ones for the events state. A server update and the
 * opening of the list both run through OnServerEventsUpdate, which sorts by VIP levels and time,
 * loads the reward items and returns the action that the state stores.
 */
#include "Game/Store/Events/EventsFlow.h"

#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/MainMenu/MainMenuApi.h"
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Store/Events/EventsState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {

using Core::ServiceLocator;

void EventsFlow::OnActivated() {
    ConnectToResource<EventsUpdateAction>(Server::ResourceEnums::EventInstances, &EventsState::ServerEvents);
    Register<EventListOpenedAction>(&EventsFlow::OnEventListOpened);
    Register(&EventsFlow::OnServerEventsUpdate);
    Register<RequestEventDataAction>(&EventsFlow::OnRequestEventData);
    Register<EventDetailsScreenOpenedAction>(&EventsFlow::OnEventDetailsScreenOpened);
}

Task<Core::Store::AnyAction> EventsFlow::OnEventListOpened() {
    const EventList events = GetState<EventsState>().ServerEvents;
    // With nothing stored there is nothing to sort again, so no action results.
    if (events.empty())
        co_return {};
    // Stored events are sorted again because the VIP levels and the time may have changed since.
    co_return co_await OnServerEventsUpdate({events});
}

Task<EventsSortedUpdateAction> EventsFlow::OnServerEventsUpdate(EventsUpdateAction action) {
    const EventList sorted = co_await GetRelevantSortedEventsInstances(std::move(action.UnsortedServerEvents));
    co_return EventsSortedUpdateAction{sorted, EventsHandler::EventInstancesToExpandedEvents(sorted)};
}

Task<> EventsFlow::OnRequestEventData() {
    co_await ServiceLocator::Get<EventsApi>().GetEventsData();
}

SetChallengesLastTabAction EventsFlow::OnEventDetailsScreenOpened() {
    Navigate(ScreenNames::EventDetailsScreen);
    // Opening an event also marks the events tab as the last one used.
    return {.IsEventsLastTab = true};
}

Task<EventList> EventsFlow::GetRelevantSortedEventsInstances(EventList source) {
    const EventList sorted = EventsHandler::GetSortedEvents(std::move(source), EventsState::Store::CurrentVipLevels(),
                                                            EventsState::Store::Now());
    co_await LoadEventRewards(sorted);
    co_return sorted;
}

// Takes the list by reference and is no coroutine itself; the caller keeps the list alive by
// awaiting the task.
Task<> EventsFlow::LoadEventRewards(const EventList& events) const {
    return ServiceLocator::Get<StaticDataApiWrapper>().FetchStaticItems(
        GetState<StaticDataState>().Items, EventsHandler::GetRewardItemCodes(events), false, FlowCancellationToken());
}

} // namespace VEXO::Game
