#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Game/ManagerMode/ManagerModeDataManager.h"

namespace VEXO::Game {

/// A side's player ids to their indices in the match.
using PlayerIdMap = OrderedMap<std::int64_t, int>;
/// Indices in the match to player ids.
using PlayerIndexToIdMap = OrderedMap<int, std::int64_t>;
/// The id of whoever has come on for the player with this id, if that substitution is complete.
using CompletedSwapLookup = std::function<std::optional<std::int64_t>(std::int64_t outPlayerId)>;
/// Player ids to overall ratings worked out by the caller, which stand in for the stores' own.
using OverallRatingOverrides = OrderedMap<std::int64_t, int>;

/// What the match stores know of the two squads. Players are named by id, and a side is 0 at home and 1 away.
class IMatchPlayers {
public:
    struct LiveValues {
        /// In tenths.
        int Rating = 1;
        int Stamina = 0;
    };

    struct Card {
        /// The number that the user gave him, or else his club's.
        int Jersey = 0;
        /// At that position, with his side's team-colour boosts.
        int Ovr = 0;
        /// In the user's edited squad, or in the opponent's match squad.
        int PosId = 0;
    };

    virtual ~IMatchPlayers() = default;

    /// Without the user's edited squad there are no positions to show.
    virtual bool HasModifiedSquad() const = 0;
    virtual int TeamSide() const = 0;
    virtual std::vector<std::int64_t> GetPlayerIds(bool isMySide) const = 0;
    /// The defaults while the feed has reported nothing of him.
    virtual LiveValues GetLiveValues(int side, std::int64_t playerId) const = 0;
    /// The player is looked for on the given side first, then on the other.
    virtual Card GetCard(bool isMySide, std::int64_t playerId) const = 0;
};

/// Makes the entries of the pitch's player table.
class ManagerModePlayerInfo {
public:
    ManagerModePlayerInfo(const IMatchPlayers& players, CompletedSwapLookup swapData)
        : _players(players), _swapData(std::move(swapData)) {}

    /// A player whom his side's map lacks is logged and left out.
    std::vector<ManagerModePlayer> ForAllPlayers(const PlayerIdMap& homeIdMap, const PlayerIdMap& awayIdMap) const;
    /// Empty when the side has no such player. With `overrideRating`, his overall rating is the one it gives, and a
    /// player that it lacks is the caller's error.
    std::optional<ManagerModePlayer> ForPlayer(int side, int playerIndex, std::int64_t playerId,
                                               const OverallRatingOverrides* overrideRating = nullptr) const;

private:
    bool IsOnSide(bool isMySide, std::int64_t playerId) const;
    ManagerModePlayer PlayerDataToBePlayerInfo(int side, std::int64_t playerId, int index) const;

    const IMatchPlayers& _players;
    CompletedSwapLookup _swapData;
};

} // namespace VEXO::Game
