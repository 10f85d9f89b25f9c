#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/Events/EventsActions.h"

namespace VEXO::Game {

/// Fetches and sorts the events. A list is published only once the items of its rewards have been asked for.
class EventsFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    Task<Core::Store::AnyAction> OnEventListOpened();
    Task<EventsSortedUpdateAction> OnServerEventsUpdate(EventsUpdateAction action);
    Task<> OnRequestEventData();
    SetChallengesLastTabAction OnEventDetailsScreenOpened();

    Task<EventList> GetRelevantSortedEventsInstances(EventList source);
    Task<> LoadEventRewards(const EventList& events) const;
};

} // namespace VEXO::Game
