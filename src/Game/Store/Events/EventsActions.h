/*
 * Messages between the events flow and its state: raw lists arrive as EventsUpdateAction and
 * return sorted and expanded as EventsSortedUpdateAction, while others report openings, swipes and
 * tabs.
 */
#pragma once

#include "Game/Handlers/Events/EventsHandler.h"

namespace VEXO::Game {

struct EventListOpenedAction {};
struct RequestEventDataAction {};

struct EventsUpdateAction {
    EventList UnsortedServerEvents;
};
struct EventsSortedUpdateAction {
    EventList ServerEvents;
    ExpandedEventList ExpandedEvents;
};

struct EventDetailsScreenOpenedAction {
    Ref<EventExpanded> EventData;
};
struct EventSwipeAction {
    Ref<EventExpanded> EventData;
};
struct SetChallengesLastTabAction {
    bool IsEventsLastTab = false;
};

} // namespace VEXO::Game
