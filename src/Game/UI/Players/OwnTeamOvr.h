#pragma once

#include "Game/Handlers/Players/PlayerSortingHandler.h"

#include <cstdint>
#include <optional>

namespace VEXO::Game::UI {

/// How a list of the user's cards rates them: in the current team's squad, with its simulated team colours, and at the
/// level given (an upgrade's lists rate every card at level 1).
PlayerSortingHandler::DisplayedOvr OwnTeamOvr(std::optional<std::int64_t> level = {});

/// How a row of a squad's list rates its card: with the squad's simulated team colours, none of which reaches a card
/// left out of the squad.
PlayerInfoOverrides SquadColourOverrides(const PlayerExpanded& card, const Ref<TeamSquadData>& squad,
                                         const Ref<SimulatedTeamColorBoostData>& colours);

} // namespace VEXO::Game::UI
