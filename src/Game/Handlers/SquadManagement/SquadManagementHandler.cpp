#include "Game/Handlers/SquadManagement/SquadManagementHandler.h"

#include "Core/Utils/Collections.h"
#include "Game/Handlers/Teams/TeamsHandler.h"

namespace VEXO::Game {

namespace {

PlayerList StartersAmong(const PlayerList& players, const TeamSquadData& squad) {
    PlayerList starters;
    for (const std::string& playerId : squad.PlayerIds()) {
        const auto player = FindPlayer(players, playerId);
        if (!player)
            Core::WarnOfMissingKey(playerId);
        else if (PlayerPositionHandler::GetPlayerPosition(*player, squad) < PlayerPosition::SUB)
            starters.push_back(player);
    }
    return starters;
}

} // namespace

bool SquadManagementHandler::IsModifiedSquadDataAppropriate(const Ref<TeamSquadData>& modified,
                                                            const Ref<TeamSquadData>& current) {
    return TeamsHandler::IsSameSquad(modified, current);
}

std::optional<SquadManagementHandler::BoostsInfo> SquadManagementHandler::TryGetBoostsInfo(
    const Ref<TeamSquadData>& squad, const PlayerList& players, const CatchAllAssignment& catchAll,
    const UnlockableTeamColors& unlockable, const TeamColorTable& allTeamColorBoosts,
    const PlayerOvrCalculator& ovrCalculator, const Ref<Server::Tactic>& tacticOverride) {
    const Ref<Server::Tactic> tactic = tacticOverride || !squad ? tacticOverride : squad->LatestTactic();
    if (!tactic || !tactic->Positions)
        return std::nullopt;

    const PlayerList starters = squad ? StartersAmong(players, *squad) : players;
    const auto positions = PlayerPositionHandler::GetPlayersPositionsInSquad(starters, squad, tactic);
    const auto simulation = TeamColorBoostHandler::SimulateTeamColorBoost(starters, squad, positions, unlockable,
                                                                          allTeamColorBoosts, ovrCalculator, catchAll);
    const auto& categories = simulation->TeamColorBoostInfo;
    return BoostsInfo{categories.at(0), categories.at(1), categories.at(2)};
}

} // namespace VEXO::Game
