#pragma once

#include "Core/UI/ComponentEx.h"

namespace VEXO::Game::UI {

/// A tooltip of the mission gauge. It stays until the next touch anywhere, or until the screen closes it.
class MissionGaugeTooltip : public Core::UI::ComponentEx {
public:
    /// Hides it, and says whether it was showing.
    bool Close();

private:
    void Update() override;

    /// A quick tap begins and ends in the frame that shows the tooltip.
    bool _hasBeenSeen = false;
};

} // namespace VEXO::Game::UI
