#pragma once

#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Teams/TeamModel.h"

// What the manager does during a match, and what becomes of it. Players are named by their person's id.

namespace VEXO::Game {

struct RankedTeamTacticsSaveRequestedAction {
    Ref<TeamSquadData> SquadData;
};
struct RankedTeamFormationPopupOpenedAction {
    PlayerPositions Positions;
};
struct RankedTeamFormationPopupManuallyClosedAction {
    Ref<TeamSquadData> SquadData;
};
struct RankedTeamPersonalTacticsPopupManuallyClosedAction {
    Ref<TeamSquadData> SquadData;
};

struct PlayersSwap {
    std::int64_t InPlayerId = 0;
    std::int64_t OutPlayerId = 0;

    auto operator<=>(const PlayersSwap&) const = default;
};

/// The substitutions have been sent to the match, which has yet to make them.
struct ManagerModePlayerSwapsDispatchedAction {
    std::vector<PlayersSwap> PlayerSwaps;
};
/// Makes the local squad follow these swaps, unless it has them already.
struct ManagerModePlayerSwapSyncRequestedAction {
    std::vector<PlayersSwap> PlayerSwaps;
};

/// The match has made a swap that the user asked for.
struct NotifyKnownSwapPlayerOurSideAction {
    std::int64_t OutPlayerId = 0;
    std::int64_t InPlayerId = 0;
};
/// The match has made a swap of its own accord, or before this link was opened.
struct NotifyUnknownSwapPlayerOurSideAction {
    std::int64_t OutPlayerId = 0;
    std::int64_t InPlayerId = 0;
};
/// The match has made a substitution in the opponent's squad: the card `OutCardId` leaves the pitch for `InCardId`.
/// The indices are the two players' in the feed.
struct NotifySwapPlayerOpponentSideAction {
    int Side = 0;
    std::string OutCardId;
    std::string InCardId;
    int OutPlayerIndex = 0;
    int InPlayerIndex = 0;
};

} // namespace VEXO::Game
