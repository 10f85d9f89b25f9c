#pragma once

#include "Game/Handlers/TeamColor/TeamColorBoostHandler.h"
#include "Game/Teams/TeamModel.h"

namespace VEXO::Game {

/// What the squad screens ask about the squad on display.
class SquadManagementHandler {
public:
    struct BoostsInfo {
        SimulatedTeamColorBoostData::Info Affiliation;
        SimulatedTeamColorBoostData::Info Enhance;
        SimulatedTeamColorBoostData::Info Feature;
    };

    /// Whether there is an editing copy, and it is one of that squad.
    static bool IsModifiedSquadDataAppropriate(const Ref<TeamSquadData>& modified, const Ref<TeamSquadData>& current);

    /// The colours that the squad's starters earn; without a squad, those of all the given players. A member who is not
    /// among `players` is left out. None when there is no tactic with positions.
    static std::optional<BoostsInfo>
    TryGetBoostsInfo(const Ref<TeamSquadData>& squad, const PlayerList& players, const CatchAllAssignment& catchAll,
                     const UnlockableTeamColors& unlockable, const TeamColorTable& allTeamColorBoosts,
                     const PlayerOvrCalculator& ovrCalculator, const Ref<Server::Tactic>& tacticOverride = {});
};

} // namespace VEXO::Game
