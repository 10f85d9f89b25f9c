#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Handlers/Events/EventsHandler.h"

namespace VEXO::Game {

/// The user's live events as of the last sort, which happens when they arrive and when their list opens.
struct EventsState : Core::Store::BaseState {
    class Store;

    static constexpr auto EventDataGroup = "EventDataGroup";

    EventList ServerEvents;
    ExpandedEventList ExpandedEvents;
    /// The one that the details screen shows.
    DataGroup<Ref<EventExpanded>> EventData{this, EventDataGroup};
    /// The challenges screen reopens on its events tab.
    bool IsEventLastTab = false;
};

class EventsState::Store final : public Core::Store::BaseStore<EventsState> {
public:
    /// What the rules of events need to know of the user and the time.
    static VipLevels CurrentVipLevels();
    static DateTime Now();

private:
    void OnActivated() override;
};

} // namespace VEXO::Game
