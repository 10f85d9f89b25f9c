#pragma once

#include "Core/UI/ComponentEx.h"
#include "Core/UI/IInputProvider.h"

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
    Core::Inject<Core::UI::IInputProvider> _inputProvider;
};

} // namespace VEXO::Game::UI
