#pragma once

#include "Game/Handlers/TeamColor/TeamColorBoostHandler.h"
#include "Game/Teams/TeamModel.h"
#include "SQLite/Formation.h"

namespace VEXO::Game {

/// What the squad screens ask about the squad on display.
class SquadManagementHandler {
public:
    struct BoostsInfo {
        SimulatedTeamColorBoostData::Info Affiliation;
        SimulatedTeamColorBoostData::Info Enhance;
        SimulatedTeamColorBoostData::Info Feature;
    };

    // The edits of the pitch. Each gives a new copy of the squad, and leaves the one it was given as it was.

    /// Moves a starter to another position and spot. Work rates and instructions belong to a group of positions, and
    /// are reset when the slot leaves it.
    static Ref<TeamSquadData> MovePlayer(const TeamSquadData& squad, const PlayerExpanded& player,
                                         PlayerPosition position, float offsetX, float offsetY);
    /// The swaps in order, each by the positions as they stood before the first.
    static Ref<TeamSquadData>
    SwapPlayers(const TeamSquadData& squad, const PlayerPositions& positions,
                const std::vector<std::pair<Ref<PlayerExpanded>, Ref<PlayerExpanded>>>& swaps);
    /// The formation's entries go to the tactic's slots by their place in the list, whoever stands there.
    static Ref<TeamSquadData> ApplyFormation(const TeamSquadData& squad, const SQLite::Formation& formation);

    /// The colours that the squad's starters earn; without a squad, those of all the given players. A member who is not
    /// among `players` is left out. None when there is no tactic with positions, or when the colours cannot be worked
    /// out.
    static std::optional<BoostsInfo>
    TryGetBoostsInfo(const Ref<TeamSquadData>& squad, const PlayerList& players, const CatchAllAssignment& catchAll,
                     const UnlockableTeamColors& unlockable, const TeamColorTable& allTeamColorBoosts,
                     const PlayerOvrCalculator& ovrCalculator, const Ref<Server::Tactic>& tacticOverride = {});
};

} // namespace VEXO::Game
