#pragma once

#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/Events/EventViews.h"

namespace VEXO::Game::UI {

/// The lower part of an event's details, which depends on its kind. One is made for each event shown.
class EventDetailsPanel : public Core::UI::ComponentEx {
public:
    void SetUp(const Ref<Server::EventInstance>& event);

protected:
    virtual void Fill(const Ref<Server::EventInstance>& event) = 0;
    static const EventsHandler::Items& Items() { return *GetState<StaticDataState>().Items.Get(); }

private:
    /// Says that playing here does not count.
    Bound<Node> _platformText{this, "platformText", IfPresent};
};

} // namespace VEXO::Game::UI
