#pragma once

#include "Game/SQL/Players/PlayerConditions.h"
#include "SQLite/PlayerRows.h"

namespace VEXO::Game {

/// The factors of the upgrade formula, and cards for the upgrade screen. A region is the configured one, not the
/// licence region; an unknown one is an `ArgumentError`.
class CraftingSqlApi final : public SqlApi {
public:
    Task<Rows<SQLite::CraftingRequirementPointsFactors>>
    ReadCraftingRequiredPointsFactors(std::int64_t ovr, std::int64_t grade, const std::string& region) const;
    Task<Rows<SQLite::CraftingMaterialPointsFactors>>
    ReadCraftingMaterialPointsFactors(std::int64_t ovr, std::int64_t craftLv, const std::string& region) const;

    /// Without spids, every card that is not blacklisted.
    Task<Rows<SQLite::PlayerLp>> GetDbPlayers(const Server::BlackList& playersBlackList, bool isLpTableReady,
                                              const std::vector<std::int64_t>& spIds) const;
};

} // namespace VEXO::Game
