/*
 * Holds the lookups by event id and the reducers that keep WebMallState current. Each update
 * action replaces its whole member rather than merging into it, so what an update leaves out is
 * gone from the state.
 */
#include "Game/Store/WebMall/WebMallState.h"

#include <algorithm>

namespace VEXO::Game {
namespace {

template <class T>
Ref<T> FindEvent(const std::vector<Ref<T>>& list, const std::string& eventId) {
    // If an id occurs twice, the first entry wins. No match gives null, which callers have to
    // check.
    const auto found = std::ranges::find_if(list, [&](const Ref<T>& entry) { return entry->EventId == eventId; });
    return found == list.end() ? nullptr : *found;
}

} // namespace

Ref<Server::WebmallEventGacha> WebMallState::GetGachaByEventId(const std::string& eventId) const {
    return FindEvent(Gachas, eventId);
}

Ref<Server::WebmallEventGachaBluemarble>
WebMallState::GetBluemarbleTemplateByEventId(const std::string& eventId) const {
    return FindEvent(GachaBluemarbles, eventId);
}

void WebMallState::Store::OnActivated() {
    Register([](const WebMallEventTabsUpdatedAction& action, WebMallState& state) { state.EventTabs = action.Data; });
    Register([](const WebMallEventGachasUpdatedAction& action, WebMallState& state) { state.Gachas = action.Data; });
    Register([](const WebMallEventGachaBluemarblesUpdatedAction& action, WebMallState& state) {
        state.GachaBluemarbles = action.Data;
    });
    Register([](const WebMallEventVisitedTabsUpdatedAction& action, WebMallState& state) {
        state.VisitedTabs = action.Data;
    });
    Register(
        [](const WebMallEventUserUpdatedAction& action, WebMallState& state) { state.WebmallEventUser = action.Data; });
    Register([](const WebMallEventGachaRewardsReceivedAction& action, WebMallState& state) {
        state.WebMallRewards = action.Data;
    });
    // Clears the optional itself, so that prizes already shown differ from a roll that brought an
    // empty list.
    Register<WebMallEventGachaRewardsResetAction>([](WebMallState& state) { state.WebMallRewards.reset(); });
}

} // namespace VEXO::Game
