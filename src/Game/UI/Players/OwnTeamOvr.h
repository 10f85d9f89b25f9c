#pragma once

#include "Game/Handlers/Players/PlayerSortingHandler.h"

#include <cstdint>
#include <optional>

namespace VEXO::Game::UI {

/// How a list of the user's cards rates them: in the current team's squad, with its simulated team colours, and at the
/// level given (an upgrade's lists rate every card at level 1).
PlayerSortingHandler::DisplayedOvr OwnTeamOvr(std::optional<std::int64_t> level = {});

} // namespace VEXO::Game::UI
