/*
 * Answers questions about a team and its squads by reading the records they hold, keeping no state
 * of its own. Absent optional fields and unusable indexes turn into a default, a null or an empty
 * optional.
 */
#include "Game/Teams/TeamModel.h"

#include "Game/ConstantData/TeamConstants.h"

#include <algorithm>

namespace VEXO::Game {

// With ten slots, 9 is kept while 10 or -1 gives 0, so LatestTactic can fail only when Tactics is
// empty.
int TeamSquadData::LatestTacticId() const {
    const auto slot = TeamSquadList->LatestTacticIdx.value_or(0);
    return slot >= 0 && slot < std::ssize(Tactics) ? static_cast<int>(slot) : 0;
}

bool TeamSquadData::HasPlayer(const std::string& playerId) const {
    return std::ranges::find(PlayerIds(), playerId) != PlayerIds().end();
}

// Checks only that the index is set and within the list; the id stored there is not looked at.
bool TeamSquadData::IsPlayerIdAtPosition(const Server::Position& position) const {
    return position.Idx && *position.Idx >= 0 && *position.Idx < std::ssize(PlayerIds());
}

std::optional<std::string> TeamSquadData::GetPlayerIdAtPosition(const Server::Position& position) const {
    if (!IsPlayerIdAtPosition(position))
        return std::nullopt;
    return PlayerIds()[*position.Idx];
}

std::int64_t TeamExpanded::TeamId() const {
    return ServerTeam->Teamid.value_or(TeamConstants::DefaultTeamID);
}

Ref<Server::Team_JerseyCode> TeamExpanded::CurrentJerseys() const {
    return ServerTeam->GroupRanked ? ServerTeam->GroupRanked->JerseyCode : nullptr;
}

std::optional<std::int64_t> TeamExpanded::CrestCode() const {
    return ServerTeam->GroupRanked ? ServerTeam->GroupRanked->CrestCode : std::nullopt;
}

std::int64_t TeamExpanded::GetSelectedSquadForGivenMatchType(const std::string& matchType) const {
    return ServerTeam->SquadIdx.ValueOr(matchType);
}

// Matches each squad's own Index, not its place in the vector.
Ref<TeamSquadData> TeamExpanded::FindSquad(std::int64_t index) const {
    const auto squad = std::ranges::find(TeamSquadDataList, index, &TeamSquadData::Index);
    return squad == TeamSquadDataList.end() ? nullptr : *squad;
}

} // namespace VEXO::Game
