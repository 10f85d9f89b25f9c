#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackActions.h"

#include <set>

namespace VEXO::Game {

/// The players whom the user nominates for a draft pack, and the search that finds them. Views subscribe to the whole
/// store.
struct DesignatedPlayerPackState : Core::Store::BaseState {
    class Store;

    /// An open id is -1, and a null or empty name means no name filter.
    struct DraftPlayersFilters {
        std::int64_t NationId = -1;
        std::int64_t TeamId = -1;
        std::int64_t LeagueId = -1;
        std::set<PlayerPosition> Positions;
        std::optional<std::string> Name;
        std::optional<FilterRange> Ovr;
        std::optional<FilterRange> Salary;

        void Clear() { *this = {.Name = std::string()}; }
        /// Group codes toggle their whole group: a partly chosen group becomes whole, a whole one is removed.
        void TogglePositions(const std::vector<PlayerPosition>& positions);
    };

    /// What an open request sends.
    std::vector<std::int64_t> NominatedPlayers;
    /// The copy that the edit screen changes, committed when it closes.
    std::vector<std::int64_t> EditNominatedPlayers;
    DraftPlayersFilters Filters;
    /// The last search; a new search is a new map even when equal.
    DraftPackPlayers FilteredExpandedPlayers = std::make_shared<const DraftPackCards>();
    std::vector<std::int64_t> LeagueIds;
    std::vector<std::int64_t> ClubIds;
    std::vector<std::int64_t> NationIds;
    DraftPackPopupType CurrentPopupType = DraftPackPopupType::Nations;
};

class DesignatedPlayerPackState::Store final : public Core::Store::BaseStore<DesignatedPlayerPackState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
