#pragma once

#include "Engine/Scene/Geometry.h"

namespace VEXO::Game {

/// The colours in which a team's screens are dressed, and which crests show well on them.
struct TeamTheme {
    Color BackgroundColor = Color::Black();
    Color FontColor = Color::White();
    bool UseLightTeamCrest = false;
    bool UseLightLeagueCrest = false;

    bool operator==(const TeamTheme&) const = default;
};

} // namespace VEXO::Game
