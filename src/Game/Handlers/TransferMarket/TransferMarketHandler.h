#pragma once

#include "Game/ConstantData/FilterConstants.h"
#include "Game/ConstantData/PlayerConstants.h"
#include "Game/ConstantData/TransferMarketConstants.h"
#include "Server/PlayerRecords.h"

#include <array>
#include <set>

namespace VEXO::Server {
struct StaticPLAYERCRAFTREWARD;
}

namespace VEXO::Game {

/// The rules of the transfer market.
class TransferMarketHandler {
public:
    using FilterBounds = TransferMarketConstants::FilterBounds;
    /// A lower and an upper bound; -1 leaves a side open.
    using IntRange = std::pair<int, int>;
    static constexpr std::size_t StatFilterSlots = 3;

    /// A card that stands for a player whom the user does not own. `craftReward` is the row of that grade.
    static Ref<Server::Player> CreateDummyPlayerBySpId(std::int64_t spId, std::int64_t grade,
                                                       const Server::StaticPLAYERCRAFTREWARD& craftReward);

    /// A range filter's stored bounds, each side falling back to the type's default where nothing is stored.
    static FilterBounds GetMinMaxFilterValues(MinMaxFilterType type, std::optional<int> storedMin,
                                              std::optional<int> storedMax);
    /// The feet count only from level 1 up; every other range as soon as one side holds a value.
    static bool IsMinMaxFilterActive(MinMaxFilterType type, const FilterBounds& bounds);
    /// Each chosen attribute with its bounds; of two slots on one attribute the later one counts.
    static OrderedMap<PlayerAttributeId, IntRange>
    GetAttributeFilterValue(const std::array<PlayerAttributeId, StatFilterSlots>& selection,
                            const std::array<IntRange, StatFilterSlots>& values);
    /// A slot holds a trait unless it is -1; trait 0 is a trait like any other.
    static bool IsTraitsFilterActive(const std::vector<int>& selectedTraitsIds);
    /// Choosing none of the positions, or all of them, leaves the search open.
    static bool IsPositionFilterActive(const std::set<PlayerPosition>& positions);

    /// The query's characters appear in the name in their order, each perhaps after others, whatever their case. An
    /// empty query matches every name.
    static bool MatchesClassQuery(const std::string& name, const std::string& query);

    /// Whether the team-colour list shows a colour of the type, its text as the static row has it. A chosen type
    /// admits itself alone; otherwise the category decides, and grade and normal colours are never listed by it.
    static bool IsTeamColorTypeListed(const std::string& type, int chosenCategory, int chosenType);
    /// The types that the list offers under a category; a category without its own list offers all types only.
    static std::vector<int> TeamColorTypesOf(int category, const OrderedMap<int, std::vector<int>>& typesByCategory);

    /// One entry of a search: a database row at one craft level.
    struct SearchPair {
        std::size_t Row = 0;
        std::int64_t Grade = 1;
    };
    /// Every row once for each level of the range, the levels ascending within a row.
    static std::vector<SearchPair> ExpandSearchRows(std::size_t rowCount, IntRange craftLevels);
    /// Whether a card's rating passes the search's range; both ends are inclusive.
    static bool IsOvrInRange(int ovr, IntRange range);
};

} // namespace VEXO::Game
