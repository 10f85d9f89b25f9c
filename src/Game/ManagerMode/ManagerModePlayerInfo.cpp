/*
 * Builds pitch table entries by joining what the match stores hold of a player with the index he
 * has in the match. Both public calls end in PlayerDataToBePlayerInfo, which merges a card with
 * live values, so a change there reaches the full table and single entries alike. The swap lookup
 * decides whose card is shown. Nothing is cached: a new call reads the stores again.
 */
#include "Game/ManagerMode/ManagerModePlayerInfo.h"

#include "Core/Utils/Collections.h"

namespace VEXO::Game {

std::vector<ManagerModePlayer> ManagerModePlayerInfo::ForAllPlayers(const PlayerIdMap& homeIdMap,
                                                                    const PlayerIdMap& awayIdMap) const {
    std::vector<ManagerModePlayer> entries;
    const auto idMapOf = [&](int side) -> const PlayerIdMap& { return side == 0 ? homeIdMap : awayIdMap; };
    const auto addSide = [&](int side, const std::vector<std::int64_t>& playerIds) {
        for (const std::int64_t playerId : playerIds) {
            if (const int* index = Core::TryGetValueAndLog(idMapOf(side), playerId))
                entries.push_back(PlayerDataToBePlayerInfo(side, playerId, *index));
        }
    };

    // Where the stores and the feed disagree on which side is ours, the feed's configuration holds.
    const int ourSide = _players.TeamSide();
    std::vector<std::int64_t> ours = _players.GetPlayerIds(true);
    std::vector<std::int64_t> theirs = _players.GetPlayerIds(false);
    // The first id stands for the whole list: if our side's map lacks it, the two lists trade
    // places. An empty list proves nothing and leaves them as they are.
    if (!ours.empty() && !idMapOf(ourSide).contains(ours.front()))
        std::swap(ours, theirs);

    addSide(ourSide, ours);
    addSide(1 - ourSide, theirs);
    return entries;
}

std::optional<ManagerModePlayer> ManagerModePlayerInfo::ForPlayer(int side, int playerIndex, std::int64_t playerId,
                                                                  const OverallRatingOverrides* overrideRating) const {
    if (!IsOnSide(side == _players.TeamSide(), playerId))
        return std::nullopt;
    ManagerModePlayer entry = PlayerDataToBePlayerInfo(side, playerId, playerIndex);
    // The overrides are overall ratings worked out for the new eleven: they belong in the OVR, not the match rating.
    if (overrideRating)
        entry.Ovr = overrideRating->at(playerId);
    return entry;
}

bool ManagerModePlayerInfo::IsOnSide(bool isMySide, std::int64_t playerId) const {
    return std::ranges::count(_players.GetPlayerIds(isMySide), playerId) > 0;
}

ManagerModePlayer ManagerModePlayerInfo::PlayerDataToBePlayerInfo(int side, std::int64_t playerId, int index) const {
    const bool isMySide = side == _players.TeamSide();
    const std::optional<std::int64_t> substitute = _swapData(playerId);
    // A substitute counts only if this side's ids include him; otherwise the player's own card is
    // used.
    const bool isReplaced = substitute && IsOnSide(isMySide, *substitute);

    const IMatchPlayers::Card card = _players.GetCard(isMySide, isReplaced ? *substitute : playerId);
    // Live values stay keyed by the id asked for: if 12 has replaced 7, jersey, OVR and position
    // are those of 12, while stamina and rating are looked up under 7.
    const IMatchPlayers::LiveValues live = _players.GetLiveValues(side, playerId);
    return {.Index = index,
            .Jersey = card.Jersey,
            .Ovr = card.Ovr,
            .PosId = card.PosId,
            .Stamina = live.Stamina,
            .Rating = static_cast<float>(live.Rating)};
}

} // namespace VEXO::Game
