/*
 * Holds the position toggling rule and the reducers that turn draft pack actions into state.
 * Loading the pack info or committing an edit sets both lists of nominated players to the same
 * ids, while an edit in progress touches the working copy alone. Changing or clearing a filter
 * leaves the last search results in place; they go when a search delivers another map, when an
 * edit is committed or when the pre-use info is cleared.
 */
#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackState.h"

#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Store/Items/ItemsPreOpenActions.h"

#include <algorithm>
#include <span>

namespace VEXO::Game {

namespace {

// Gives a view of the handler's own list, so nothing is copied. A code that stands for a single
// position gives an empty span, which is how the caller tells it from a group.
std::span<const PlayerPosition> GroupOf(PlayerPosition position) {
    switch (position) {
    case PlayerPosition::GROUP_FW:
        return PlayerPositionHandler::FWGroup;
    case PlayerPosition::GROUP_MF:
        return PlayerPositionHandler::MFGroup;
    case PlayerPosition::GROUP_DF:
        return PlayerPositionHandler::DFGroup;
    default:
        return {};
    }
}

} // namespace

void DesignatedPlayerPackState::DraftPlayersFilters::TogglePositions(const std::vector<PlayerPosition>& positions) {
    for (const PlayerPosition position : positions) {
        const auto group = GroupOf(position);
        if (group.empty()) {
            // Erasing reports how many elements went: zero means that the position was not chosen,
            // so it is added instead. A position listed twice in one action ends up as it began.
            if (!Positions.erase(position))
                Positions.insert(position);
            continue;
        }
        // Decided once, before the loop below alters the set, so that the members of a group are
        // either all added or all removed.
        const bool isWhole =
            std::ranges::all_of(group, [&](PlayerPosition member) { return Positions.contains(member); });
        for (const PlayerPosition member : group) {
            if (isWhole)
                Positions.erase(member);
            else
                Positions.insert(member);
        }
    }
}

void DesignatedPlayerPackState::Store::OnActivated() {
    using State = DesignatedPlayerPackState;
    Register([](const PlayerPackPreUseInfoUpdatedAction& action, State& state) {
        std::vector<std::int64_t> spids;
        // Without pack info both lists end up empty rather than keeping the ids of the pack
        // before.
        if (action.PackPlayers)
            for (const auto& player : action.PackPlayers->Players)
                spids.push_back(player->Spid);
        // The copy has to come before the move, which leaves spids without its contents.
        state.NominatedPlayers = spids;
        state.EditNominatedPlayers = std::move(spids);
    });
    Register([](const NominatedDraftPackPlayersUpdatedAction& action, State& state) {
        state.NominatedPlayers = action.NominatedPlayers;
        state.EditNominatedPlayers = action.NominatedPlayers;
        state.Filters.Clear();
        state.FilteredExpandedPlayers = std::make_shared<const DraftPackCards>();
    });
    Register([](const EditedDraftPackPlayersUpdatedAction& action, State& state) {
        state.EditNominatedPlayers = action.EditedPlayers;
    });
    Register([](const NameFilterChangedAction& action, State& state) { state.Filters.Name = action.NewText; });
    Register([](const SearchScreenPositionToggledAction& action, State& state) {
        state.Filters.TogglePositions(action.Positions);
    });
    Register([](const PositionFilterChangedAction& action, State& state) {
        state.Filters.Positions = {action.PlayerPositions.begin(), action.PlayerPositions.end()};
    });
    Register([](const LeagueFilterChangedAction& action, State& state) {
        // A team chosen under the previous league may not belong to the new one, so the team is
        // opened again. Choosing a team leaves the league alone.
        state.Filters.TeamId = -1;
        state.Filters.LeagueId = action.LeagueId;
    });
    Register([](const TeamFilterChangedAction& action, State& state) { state.Filters.TeamId = action.TeamId; });
    Register(
        [](const NationalityFilterChangedAction& action, State& state) { state.Filters.NationId = action.NationId; });
    Register([](const OvrFilterChangedAction& action, State& state) { state.Filters.Ovr = action.OvrMinMax; });
    Register([](const SalaryFilterChangedAction& action, State& state) { state.Filters.Salary = action.SalaryMinMax; });
    Register([](const NationsChangedAction& action, State& state) {
        state.NationIds = action.Ids;
        state.CurrentPopupType = DraftPackPopupType::Nations;
    });
    Register([](const ClubsChangedAction& action, State& state) {
        // The ids and the kind of popup change in the same step, so a view that reads both finds a
        // list that fits the popup.
        state.ClubIds = action.Ids;
        state.CurrentPopupType = DraftPackPopupType::Clubs;
    });
    Register([](const LeaguesChangedAction& action, State& state) {
        state.LeagueIds = action.Ids;
        state.CurrentPopupType = DraftPackPopupType::Leagues;
    });
    Register<ClearFiltersAction>([](State& state) { state.Filters.Clear(); });
    Register([](const FilteredExpandedPlayersChangedAction& action, State& state) {
        state.FilteredExpandedPlayers = action.ExpandedPlayers;
    });
    // The choice lists stay for the next pack.
    Register<ClearPreUseInfoAction>([](State& state) {
        state.NominatedPlayers.clear();
        state.EditNominatedPlayers.clear();
        state.Filters.Clear();
        state.FilteredExpandedPlayers = std::make_shared<const DraftPackCards>();
    });
}

} // namespace VEXO::Game
