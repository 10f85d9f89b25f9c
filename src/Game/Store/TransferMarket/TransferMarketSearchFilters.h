#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Ref.h"
#include "Game/ConstantData/FilterConstants.h"

#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace VEXO::Server {
struct StaticPLAYERTRAIT;
}

namespace VEXO::Game {

class TeamColorFilter;

/// A choice of "none" in the search's id filters.
inline constexpr std::int64_t NoSearchSelection = -1;

/// The clubs and leagues that the search offers, and the choice among them. A reducer replaces it whole, except for
/// `Reset`.
struct SearchScreenTeamAndLeagueFilter {
    std::vector<std::int64_t> TeamsIds;
    std::set<std::int64_t> SelectedTeamsIds;
    std::vector<std::int64_t> LeaguesIds;
    std::int64_t SelectedLeagueId = NoSearchSelection;

    /// Forgets the choice and keeps the lists.
    void Reset();
};

struct SearchScreenNationAndContinentFilter {
    std::vector<std::int64_t> NationsIds;
    std::int64_t SelectedNationId = NoSearchSelection;
    std::vector<std::int32_t> ContinentsIds;
    std::int32_t SelectedContinentId = NoSearchSelection;

    void Reset();
};

struct SearchScreenTraitsFilter {
    static constexpr int SlotCount = 3;
    using TraitSlots = std::array<int, SlotCount>;
    static constexpr TraitSlots EmptySlots = {-1, -1, -1};

    std::vector<Ref<Server::StaticPLAYERTRAIT>> Traits;
    /// One trait id for each slot; -1 is an empty slot.
    TraitSlots SelectedTraitsIds = EmptySlots;
    /// The slot being chosen for, or -1.
    int TraitsFilterIndex = -1;

    void Reset();
};

struct SearchScreenTeamColorFilter {
    using TeamColors = OrderedMap<std::int64_t, Ref<const TeamColorFilter>>;
    using TypesByCategory = OrderedMap<int, std::vector<int>>;

    Ref<const TeamColors> AllParsedTeamColorBoosts = MakeRef<const TeamColors>();
    std::vector<TeamColorCategoryEnum> CategoriesIds;
    /// -1 is every category.
    int SelectedCategoryId = -1;
    Ref<const TypesByCategory> TypesIdsToCategoriesIdsMap = MakeRef<const TypesByCategory>();
    /// -1 is every type.
    int SelectedTypeId = -1;
    Ref<const TeamColorFilter> SelectedTeamColorFilter;

    void Reset();
};

} // namespace VEXO::Game
