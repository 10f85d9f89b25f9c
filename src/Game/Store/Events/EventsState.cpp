/*
 * Stores what the events flow publishes and the event chosen for the details screen, and supplies
 * the VIP levels and the time by which the flow sorts.
 */
#include "Game/Store/Events/EventsState.h"

#include "Core/Store/StoreRegistry.h"
#include "Game/Store/Events/EventsActions.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/VipSystem/VipSystemState.h"

namespace VEXO::Game {

using Core::ServiceLocator;
using Core::Store::StoreRegistry;

void EventsState::Store::OnActivated() {
    // Both lists come from one sort and are replaced together, so they describe the same events.
    Register([](const EventsSortedUpdateAction& action, EventsState& state) {
        state.ServerEvents = action.ServerEvents;
        state.ExpandedEvents = action.ExpandedEvents;
    });
    Register(
        [](const EventDetailsScreenOpenedAction& action, EventsState& state) { state.EventData = action.EventData; });
    Register([](const SetChallengesLastTabAction& action, EventsState& state) {
        state.IsEventLastTab = action.IsEventsLastTab;
    });
    // A swipe changes only the shown event; unlike an opening, it causes no navigation in the
    // flow.
    Register([](const EventSwipeAction& action, EventsState& state) { state.EventData = action.EventData; });
}

VipLevels EventsState::Store::CurrentVipLevels() {
    const auto& vip = ServiceLocator::Get<StoreRegistry>().GetState<VipSystemState>().Current;
    return {.VipLevel = vip.VipLevel, .MobileVipLevel = vip.MobileVipLevel};
}

// Needs the synchronized clock to have had its first timestamp.
DateTime EventsState::Store::Now() {
    return ServiceLocator::Get<StoreRegistry>().GetStore<SyncTimeState::Store>().SynchronizedDate();
}

} // namespace VEXO::Game
