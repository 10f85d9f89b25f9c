#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Ref.h"
#include "Server/Static/StaticData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VEXO::Game {

template <class Row>
using StaticTable = Ref<Server::StaticRows<Row>>;
template <class Key, class Row>
using StaticListTable = Ref<OrderedMap<Key, std::vector<Ref<Row>>>>;
using StaticNumbers = Ref<OrderedMap<std::string, std::int64_t>>;
using StaticSettings = StaticTable<Server::StaticValue<std::int64_t>>;
/// By reward group, then by the highest division reached.
using DivisionRewardsTable =
    Ref<OrderedMap<std::string, OrderedMap<std::string, std::vector<Ref<Server::StaticItemCount>>>>>;
/// By reward group, then by the last rank of a bracket.
using RankRewardsTable =
    Ref<OrderedMap<std::string, Server::StaticRows<Server::StaticGROUPRANKTABLEMANAGEMODE_SEASON_REWARD_RANK>>>;

/// What the rules read of the server's static tables. `StaticDataState` answers it, so a rule takes this and never
/// the store's header. A table that has not arrived is null, and following it throws.
class IStaticTables {
public:
    /// Null while the item's row is missing.
    virtual Ref<Server::StaticITEM> FindItemRow(const std::string& itemCode) const = 0;
    /// Null until the items' group has arrived.
    virtual StaticListTable<std::string, Server::StaticINSTANT_ITEM_ICON> InstantItemIconTable() const = 0;
    virtual Ref<Server::StaticCLUBHOUSE_INFO> ClubHouse() const = 0;
    virtual StaticTable<Server::StaticPLAYERCRAFTREWARD> CraftRewards() const = 0;
    /// How amounts of money are grouped into units.
    virtual Ref<Server::StaticUNIT_CONVERSION> UnitConversionRow() const = 0;

protected:
    ~IStaticTables() = default;
};

/// The tables as the static data's store holds them now, for a service that is not handed them. Keep no reference
/// across a dispatch or an await: logout replaces them.
const IStaticTables& CurrentStaticTables();

} // namespace VEXO::Game
