/*
 * Reads the upgrade formula's factors from the region's craft point table, and cards from the
 * current players table. Both factor queries get their table from `CraftPointTable`, so an unknown
 * region throws before any query is made.
 */
#include "Game/SQL/Crafting/CraftingSqlApi.h"

#include "Game/ConstantData/LocalizationConstants.h"
#include "Game/SQL/Players/PlayersSqlApi.h"

namespace VEXO::Game {

namespace {

// A table name cannot be bound as a value, so the region becomes part of the SQL text; the lookup
// admits only the map's keys.
std::string CraftPointTable(const std::string& region) {
    if (!LocalizationConstants::RegionToDefaultLanguageMap().contains(region))
        throw ArgumentError("There are no craft points for the region " + region);
    return "craft_point_" + region;
}

} // namespace

Task<Rows<SQLite::CraftingRequirementPointsFactors>>
CraftingSqlApi::ReadCraftingRequiredPointsFactors(std::int64_t ovr, std::int64_t grade,
                                                  const std::string& region) const {
    // The values follow the order of the marks, grade before rating, which is the reverse of the
    // parameters; the material query does likewise.
    return Query<SQLite::CraftingRequirementPointsFactors>(
        {"SELECT tp_offsetvalue, tpovr_weight, tpcraftlv_weight, rpoint_correction FROM " + CraftPointTable(region) +
             " WHERE player_craftlv=? AND tplayer_OVR=?",
         {grade, ovr}});
}

Task<Rows<SQLite::CraftingMaterialPointsFactors>>
CraftingSqlApi::ReadCraftingMaterialPointsFactors(std::int64_t ovr, std::int64_t craftLv,
                                                  const std::string& region) const {
    return Query<SQLite::CraftingMaterialPointsFactors>(
        {"SELECT mp_offsetvalue, mpovr_weight, mpcraftlv_weight, mpoint_correction FROM " + CraftPointTable(region) +
             " WHERE player_craftlv=? AND mplayer_OVR=?",
         {craftLv, ovr}});
}

Task<Rows<SQLite::PlayerLp>> CraftingSqlApi::GetDbPlayers(const Server::BlackList& playersBlackList,
                                                          bool isLpTableReady,
                                                          const std::vector<std::int64_t>& spIds) const {
    const std::string table = PlayersSqlApi::GetPlayersTableName(isLpTableReady);
    Sql query =
        Sql("SELECT * FROM " + table + " WHERE ") + PlayerConditions::GetBlackListCondition(playersBlackList, table);
    // `Require` can extend the whole statement because it already ends in the blacklist's
    // condition, which is never empty. Without spids nothing is added.
    PlayerConditions::Require(query, PlayerConditions::GetSpidCondition(spIds));
    return Query<SQLite::PlayerLp>(std::move(query));
}

} // namespace VEXO::Game
