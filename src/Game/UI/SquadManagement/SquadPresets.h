#pragma once

#include "Core/UI/ComponentEx.h"

namespace VEXO::Game::UI {

class RadioButtons;

/// Switches among the current team's squads. The one that is on is always the one that the server has confirmed.
class SquadPresets final : public Core::UI::ComponentEx {
public:
    /// Another preset is about to be asked for: the last moment to save what belongs to the one on show.
    Event<> Leaving;

private:
    void Start() override;
    void Refresh() const;
    void OnPresetSelected(int preset) const;

    Bound<RadioButtons> _radioButtons{this, "buttons"};
};

} // namespace VEXO::Game::UI
