#pragma once

#include "Engine/Scene/Geometry.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Store/TeamColor/TeamColorBoostingState.h"
#include "Game/Teams/TeamModel.h"

namespace VEXO::Game::UI {

/// Whose team a view shows: the user's, or that of another user whose details are open.
enum class TeamSource { Own, Viewed };

/// What the stores say, right now, of the squad on screen. It points into them, so do not keep it.
struct ShownSquad {
    static ShownSquad Of(TeamSource source);
    /// The selected preset, with its unsaved edits.
    static ShownSquad Own() { return Of(TeamSource::Own); }

    bool IsLoaded() const { return Squad && Tactic && !Players.empty(); }
    /// False for a few frames whenever new cards are being matched against the colours.
    bool AreColorsKnown() const { return !Unlockable.PlayerIdsToUnlockableTeamColors.empty(); }

    Ref<TeamSquadData> Squad;
    Ref<Server::Tactic> Tactic;
    /// All of the owner's cards.
    const PlayerList& Players;
    const TeamColorBoostingCommonState& Unlockable;
    const TeamColorBoostingCommonDerivativeState& Colors;
};

/// The jerseys that a miniature pitch dresses a team in.
struct PitchKit {
    /// A fantasy team wears its home kit, and a club team that of its club.
    static PitchKit Of(const TeamExpanded& team);

    std::int64_t TeamId = 0;
    int UniformTypeId = 0;
};

/// A starter's offsets on the pitch; the middle for a slot that has none.
Vector2 SpotOf(const Server::Position& slot);
/// The first slot at that position, or null.
Ref<Server::Position> FindSlot(const PositionList& slots, PlayerPosition position);

} // namespace VEXO::Game::UI
