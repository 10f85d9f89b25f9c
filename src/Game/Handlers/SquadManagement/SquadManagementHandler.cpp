/*
 * Edits a squad on copies and asks which team colours it earns. The edits clone the squad first
 * and then write into the clone's latest tactic, where MovePlayer and ApplyFormation share
 * UpdatePlayerPosition so that a slot's work rates, instructions and offsets stay in step with its
 * position. TryGetBoostsInfo takes another path: it chooses the tactic, narrows the cards to the
 * starters, and runs the team colour simulation on them.
 */
#include "Game/Handlers/SquadManagement/SquadManagementHandler.h"

#include "Core/Utils/Collections.h"
#include "Game/ConstantData/TacticConstants.h"
#include "Game/ConstantData/TeamConstants.h"
#include "Game/Handlers/Teams/TeamsHandler.h"

#include <string_view>
#include <unordered_map>

namespace VEXO::Game {

namespace {

PlayerList StartersAmong(const PlayerList& players, const TeamSquadData& squad) {
    // One pass over the cards, however many the account owns; the squad names few.
    std::unordered_map<std::string_view, Ref<PlayerExpanded>> members;
    for (const std::string& playerId : squad.PlayerIds())
        members.emplace(playerId, nullptr);
    for (const auto& player : players) {
        // If several cards carry the same id, the first one is kept.
        if (const auto member = members.find(player->ServerPlayerId()); member != members.end() && !member->second)
            member->second = player;
    }
    PlayerList starters;
    // Going through the squad's ids again puts the starters in the squad's order, not in that of
    // the cards.
    for (const std::string& playerId : squad.PlayerIds()) {
        const auto& player = members.at(playerId);
        if (!player)
            Core::WarnOfMissingKey(playerId);
        else if (PlayerPositionHandler::GetPlayerPosition(*player, squad) < PlayerPosition::SUB)
            starters.push_back(player);
    }
    return starters;
}

void UpdatePlayerPosition(Server::Position& slot, PlayerPosition position, float offsetX, float offsetY) {
    constexpr double WorkRate = TacticConstants::DefaultParticipation;
    // The groups have to be compared before Pos is overwritten, or the old group would be lost.
    if (PlayerPositionHandler::PlayerPositionToGroup(PlayerPosition(slot.Pos)) !=
        PlayerPositionHandler::PlayerPositionToGroup(position)) {
        slot.Starting.clear();
        slot.Instructions = nullptr;
    }
    slot.Pos = static_cast<int>(position);
    // Cuts off the old offsets, or fills missing work rates with the default, so that the new
    // offsets land at PositionXIndex and right after it. A list cleared above is filled with
    // defaults entirely.
    slot.Starting.resize(SquadConstants::PositionXIndex, WorkRate);
    slot.Starting.insert(slot.Starting.end(), {offsetX, offsetY});
}

} // namespace

Ref<TeamSquadData> SquadManagementHandler::MovePlayer(const TeamSquadData& squad, const PlayerExpanded& player,
                                                      PlayerPosition position, float offsetX, float offsetY) {
    const auto copy = TeamsHandler::CloneTeamSquadData(squad);
    // value_or gives a copy of the list, but its entries are references to the clone's slots, so
    // the changes reach the clone. A tactic without positions leaves the clone unchanged.
    for (const auto& slot : copy->LatestTactic()->Positions.value_or(PositionList())) {
        if (copy->GetPlayerIdAtPosition(*slot) == player.ServerPlayerId())
            UpdatePlayerPosition(*slot, position, offsetX, offsetY);
    }
    return copy;
}

Ref<TeamSquadData>
SquadManagementHandler::SwapPlayers(const TeamSquadData& squad, const PlayerPositions& positions,
                                    const std::vector<std::pair<Ref<PlayerExpanded>, Ref<PlayerExpanded>>>& swaps) {
    const auto copy = TeamsHandler::CloneTeamSquadData(squad);
    for (const auto& [first, second] : swaps)
        TeamsHandler::SwapPlayersInSquad(*copy, positions, *first, *second);
    return copy;
}

Ref<TeamSquadData> SquadManagementHandler::ApplyFormation(const TeamSquadData& squad,
                                                          const SQLite::Formation& formation) {
    const auto copy = TeamsHandler::CloneTeamSquadData(squad);
    Server::Tactic& tactic = *copy->LatestTactic();
    if (!tactic.Positions)
        return copy;

    const auto positions = formation.Positions();
    tactic.Formation = formation.FormationId;
    // The shorter list sets the end: 11 entries against 18 slots change the first 11 and leave 7
    // alone. The offsets are read by the same index, so they have to be at least as long as the
    // part used.
    for (std::size_t slot = 0; slot < std::min(positions.size(), tactic.Positions->size()); ++slot) {
        UpdatePlayerPosition(*tactic.Positions->at(slot), PlayerPosition(positions[slot]), formation.OffsetX()[slot],
                             formation.OffsetY()[slot]);
    }
    return copy;
}

std::optional<SquadManagementHandler::BoostsInfo> SquadManagementHandler::TryGetBoostsInfo(
    const Ref<TeamSquadData>& squad, const PlayerList& players, const CatchAllAssignment& catchAll,
    const UnlockableTeamColors& unlockable, const TeamColorTable& allTeamColorBoosts,
    const PlayerOvrCalculator& ovrCalculator, const Ref<Server::Tactic>& tacticOverride) {
    // An override wins over the squad's own tactic and also serves when there is no squad. With
    // neither, the tactic is null and the answer is none.
    const Ref<Server::Tactic> tactic = tacticOverride || !squad ? tacticOverride : squad->LatestTactic();
    if (!tactic || !tactic->Positions)
        return std::nullopt;

    const PlayerList starters = squad ? StartersAmong(players, *squad) : players;
    const auto positions = PlayerPositionHandler::GetPlayersPositionsInSquad(starters, squad, tactic);
    // The simulation is passed as a function so that TrySimulate can catch what it throws. It runs
    // before TrySimulate returns, so capturing by reference is enough.
    const auto simulation = TeamColorBoostHandler::TrySimulate([&] {
        return TeamColorBoostHandler::SimulateTeamColorBoost(starters, squad, positions, unlockable, allTeamColorBoosts,
                                                             ovrCalculator, catchAll);
    });
    if (!simulation)
        return std::nullopt;
    const auto& categories = simulation->TeamColorBoostInfo;
    // SimulateTeamColorBoost adds one entry for each category in the order of the enum, even an
    // empty one, so these indices have to follow TeamColorCategoryEnum.
    return BoostsInfo{categories.at(0), categories.at(1), categories.at(2)};
}

} // namespace VEXO::Game
