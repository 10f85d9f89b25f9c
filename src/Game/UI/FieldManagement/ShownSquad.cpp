/*
 * Collects from the stores what a view needs to draw a squad, and works out its kit and the places
 * of its slots. ShownSquad::Of chooses the stores by whose team is shown, and the result holds
 * references into them beside its own squad and tactic handles.
 */
#include "Game/UI/FieldManagement/ShownSquad.h"

#include "Core/Store/StoreRegistry.h"
#include "Game/ConstantData/TeamConstants.h"
#include "Game/Handlers/CrestsJerseys/JerseysHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"

namespace VEXO::Game::UI {

ShownSquad ShownSquad::Of(TeamSource source) {
    const auto& stores = Core::ServiceLocator::Get<Core::Store::StoreRegistry>();
    if (source == TeamSource::Viewed) {
        const auto& viewed = stores.GetState<CurrentTeamInfoDerivativeState>();
        return {viewed.CurrentTeamSquad, viewed.CurrentTeamTactic, viewed.CurrentTeamPlayers,
                stores.GetState<TeamInfoTeamColorBoostingState>(),
                stores.GetState<TeamInfoTeamColorBoostingDerivativeState>()};
    }
    const auto squad = TeamsHandler::GetModifiedOrCurrentTeamSquadData(
        stores.GetState<ModifiedTeamSquadDataState>().ModifiedTeamSquadData,
        stores.GetState<CurrentTeamDerivativeState>().Squad);
    // Without a squad the tactic is null as well, so IsLoaded() answers false.
    return {squad, squad ? squad->LatestTactic() : nullptr, stores.GetState<PlayersState>().Cards(),
            stores.GetState<TeamColorBoostingState>(), stores.GetState<TeamColorBoostingDerivativeState>()};
}

PitchKit PitchKit::Of(const TeamExpanded& team) {
    const auto jerseys = team.CurrentJerseys();
    // A club, or a team without a home jersey, is given its own id and leaves UniformTypeId at 0.
    if (team.TeamType() == TeamType::Club || !jerseys || !jerseys->Home)
        return {.TeamId = team.TeamId()};
    const MungedKitId kit = JerseysHandler::GetCurrentHomeKitDataOfTeam(team);
    return {kit.TeamId, kit.TypeId};
}

Vector2 SpotOf(const Server::Position& slot) {
    // Only the Y index is checked, so this relies on the X index not being the larger of the two.
    if (std::ssize(slot.Starting) <= SquadConstants::PositionYIndex)
        return {0.5f, 0.5f};
    return {static_cast<float>(slot.Starting[SquadConstants::PositionXIndex]),
            static_cast<float>(slot.Starting[SquadConstants::PositionYIndex])};
}

Ref<Server::Position> FindSlot(const PositionList& slots, PlayerPosition position) {
    // Slots are dereferenced while searching, so the list must hold no null entries.
    const auto found = std::ranges::find(slots, position, [](const auto& slot) { return PlayerPosition(slot->Pos); });
    return found == slots.end() ? nullptr : *found;
}

} // namespace VEXO::Game::UI
