#pragma once

#include "Game/ManagerMode/ManagerModePlayerInfo.h"
#include "Game/Store/ManagerModeMatch/InMatchActions.h"

namespace VEXO::Game {

/// The user's substitutions on one link, and which tactics have changes that the match has not been told of.
///
/// A substitution is *reserved* while the formation popup is open, *requested* when the popup closes, and *complete*
/// when the feed reports it. The slot map starts as the feed's index-to-id map, and two of the user's players exchange
/// their slots in it as soon as their swap is requested, so its first eleven are always the starters.
class ManagerModeSwapPlayersData {
public:
    ManagerModeSwapPlayersData(PlayerIndexToIdMap playersIndexToId, int userTeamSide)
        : _playersIndexToId(std::move(playersIndexToId)), _userTeamSide(userTeamSide) {}

    const PlayerIndexToIdMap& SlotMap() const { return _playersIndexToId; }
    int FirstUserSlot() const { return _userTeamSide == 0 ? 0 : Feed::SquadSize; }

    /// A flag is one of `FormationChangeFlags`. A tactic that does not exist has none, and takes none.
    int ChangedFlags(int tacticIndex) const;
    void AddChangedFlag(int tacticIndex, int flag);
    void RemoveChangedFlag(int tacticIndex, int flag);

    /// Two players have changed places, and now stand at these positions.
    void ReserveSwapPlayer(int tacticIndex, std::int64_t leftPlayerId, PlayerPosition leftPlayerPosition,
                           std::int64_t rightPlayerId, PlayerPosition rightPlayerPosition);
    /// Requests as many of the reserved substitutions as one command holds, and returns them. The rest stay reserved.
    std::vector<PlayersSwap> RequestReservedSwaps();
    void RequestSwapPlayer(std::int64_t outPlayerId, std::int64_t inPlayerId);
    /// Also for a swap that was never requested.
    void CompleteSwapPlayer(std::int64_t outPlayerId, std::int64_t inPlayerId);

    /// The shortest run of known swaps that leads from one player to the other; absent when there is none.
    std::optional<std::vector<PlayersSwap>> GetSwapChain(std::int64_t outId, std::int64_t inId) const;
    /// The first complete swap in which that player went off.
    std::optional<PlayersSwap> GetRequestSwapDataByOutId(std::int64_t outId) const;

private:
    struct SwapData {
        PlayersSwap Players;
        bool IsComplete = false;
    };

    void CheckSubstitutePlayer(std::int64_t outId, std::int64_t inId);
    SwapData* FindSwapData(const PlayersSwap& swap);
    void SwapPlayers(std::int64_t outPlayerId, std::int64_t inPlayerId);

    PlayerIndexToIdMap _playersIndexToId;
    int _userTeamSide;
    /// Reserved, and merged so that no player is named twice.
    std::vector<PlayersSwap> _substituteData;
    /// Requested or complete, in the order in which they arose.
    std::vector<SwapData> _swapData;
    std::array<int, Feed::TacticPresetCount> _changedFlags{};
};

} // namespace VEXO::Game
