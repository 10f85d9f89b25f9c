#pragma once

#include "Game/Handlers/TeamColor/TeamColorFilter.h"
#include "Game/Teams/TeamColorBoostData.h"

#include <functional>

namespace VEXO::Game {

/// By id in decimal.
using TeamColorTable = Server::StaticRows<Server::StaticTEAMCOLORBOOSTS>;
/// By card id, the colours whose conditions the card meets.
using UnlockableTeamColors = OrderedMap<std::string, std::vector<std::int64_t>>;
/// For each kind, the catch-all colour of every club or nation that earns it in one squad.
using CatchAllAssignment = OrderedMap<TeamColorCatchAllConditions, OrderedMap<std::int64_t, std::int64_t>>;

/// Reads the texts and numbers of a colour's row. An unknown one is an `ArgumentError`.
class TeamColorHandler {
public:
    static TeamColorCategoryEnum StringToCategoryEnum(std::string_view text);
    /// In any letter case.
    static TeamColorTypesEnum StringToTypeEnum(std::string_view text);
    static TeamColorTypesEnum LongToTypeEnum(std::int64_t number);
};

/// Decides which colours a line-up reaches, at which level, and which of them each player carries.
///
/// A colour is reached at the highest level for which enough players meet its conditions. In each category a player
/// carries the one that does most for his position, unless the user has chosen another for him.
class TeamColorBoostHandler {
public:
    /// `positions` must hold every player. `squad` only selects the user's choices, and may be null. With `isAll` a
    /// player carries every colour that he has reached. Throws for a row that lacks a level or names no attribute.
    static Ref<SimulatedTeamColorBoostData>
    SimulateTeamColorBoost(const PlayerList& players, const Ref<TeamSquadData>& squad, const PlayerPositions& positions,
                           const UnlockableTeamColors& unlockable, const TeamColorTable& allTeamColorBoosts,
                           const PlayerOvrCalculator& ovrCalculator, const CatchAllAssignment& catchAll,
                           bool isAll = false);
    /// Runs a simulation for a view or a store, which shows no colours rather than fail: a failure, such as that of a
    /// row without a level or a position without a rating formula, is logged and gives null.
    static Ref<SimulatedTeamColorBoostData>
    TrySimulate(const std::function<Ref<SimulatedTeamColorBoostData>()>& simulate);

    /// The emblem for a level. The highest level of every colour has the highest emblem.
    static std::int64_t GetIconLevel(const Server::StaticTEAMCOLORBOOSTS& row, std::int64_t level);

    static int CatchAllColorOf(TeamColorCatchAllConditions kind);
    /// The player's club or nation.
    static std::int64_t CatchAllIdOf(TeamColorCatchAllConditions kind, const PlayerExpanded& player);
};

} // namespace VEXO::Game
