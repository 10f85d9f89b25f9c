#pragma once

#include "Game/Players/PlayerExpanded.h"
#include "Game/SQL/Players/PlayerConditions.h"

namespace VEXO::Game {

/// Cards by spid.
using DraftPackCards = OrderedMap<std::int64_t, Ref<PlayerExpanded>>;
/// The cards of a search; a new search is a new map, even an equal one.
using DraftPackPlayers = std::shared_ptr<const DraftPackCards>;

/// Which of the three choice lists was filled last.
enum class DraftPackPopupType { Nations, Leagues, Clubs };

struct NominatePlayerToDraftPackAction {
    std::int64_t SpId = 0;
};
/// Sent before `NominatePlayerToDraftPackAction`, so the pack's cards hold the player before the list changes.
struct AddPlayerExpandedForDraftPlayerPackAction {
    Ref<PlayerExpanded> Player;
};
struct DismissPlayerFromDraftPackAction {
    std::int64_t SpId = 0;
};
/// The edited list, committed.
struct NominatedDraftPackPlayersUpdatedAction {
    std::vector<std::int64_t> NominatedPlayers;
};
struct EditedDraftPackPlayersUpdatedAction {
    std::vector<std::int64_t> EditedPlayers;
};
struct DraftPlayerPackEditClosedAction {};

struct NameFilterChangeRequestedAction {
    std::string NewText;
};
/// No text means no name filter.
struct NameFilterChangedAction {
    std::optional<std::string> NewText;
};
struct PositionFilterRequestedAction {};
struct PositionFilterChangedAction {
    std::vector<PlayerPosition> PlayerPositions;
};
struct LeagueFilterRequestedAction {};
struct LeagueFilterChangedAction {
    std::int64_t LeagueId = -1;
};
struct NationalityFilterRequestedAction {};
struct NationalityFilterChangedAction {
    std::int64_t NationId = -1;
};
struct TeamFilterRequestedAction {};
struct TeamFilterChangedAction {
    std::int64_t TeamId = -1;
};
struct SalaryFilterChangeRequestedAction {
    std::string Min;
    std::string Max;
};
struct SalaryFilterChangedAction {
    FilterRange SalaryMinMax;
};
struct OvrFilterChangeRequestedAction {
    std::string Min;
    std::string Max;
};
struct OvrFilterChangedAction {
    FilterRange OvrMinMax;
};
struct LeaguesChangedAction {
    std::vector<std::int64_t> Ids;
};
struct ClubsChangedAction {
    std::vector<std::int64_t> Ids;
};
struct NationsChangedAction {
    std::vector<std::int64_t> Ids;
};
/// A group code toggles its whole group.
struct SearchScreenPositionToggledAction {
    std::vector<PlayerPosition> Positions;
};
struct DraftPackMainSearchButtonClickedAction {};
struct FilteredExpandedPlayersChangedAction {
    DraftPackPlayers ExpandedPlayers;
};
struct ClearFiltersAction {};
/// The nominated players' cards without their prices. They fill in only what the priced cards lack, whichever of the
/// two answers comes first.
struct UnpricedDraftPackPlayersBuiltAction {
    DraftPackCards ExpandedPlayers;
};

} // namespace VEXO::Game
