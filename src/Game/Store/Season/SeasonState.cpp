/*
 * Keeps the latest season data and offers it as streams that skip absent values. The raw season
 * info and its expanded form are written by the same action, so they describe the same answer of
 * the server. Two of the selectors read the current season out of the raw info, and the end time
 * comes from the expanded one.
 */
#include "Game/Store/Season/SeasonState.h"

#include "Game/Store/Season/SeasonActions.h"

namespace VEXO::Game {
namespace {

using Seasons = GroupRankedManagerSeasonInfoExpanded;
using Season = Ref<Server::SeasonInfo_Current>;

// Null both before the info has arrived and when it names no current season; the selectors below
// treat the two alike.
Season CurrentSeason(const SeasonState& state) {
    return state.GroupRankedManagerSeasonInfo ? state.GroupRankedManagerSeasonInfo->Current : nullptr;
}

} // namespace

void SeasonState::Store::OnActivated() {
    Register([](const ManagerRankSeasonDataReceivedAction& action, SeasonState& state) {
        state.GroupRankedManagerSeasonInfo = action.GroupRankedManagerSeasonInfo;
        state.GroupRankedManagerSeasonInfoExpanded = MakeRef<Seasons>(action.GroupRankedManagerSeasonInfo);
    });
    Register([](const ManagerSeasonRewardDataReceivedAction& action, SeasonState& state) {
        state.SeasonReward = action.RankedManagerModeSeasonRewards;
    });
}

Observable<Ref<Seasons>> SeasonState::Store::SelectGroupRankedManagerSeasonInfoExpanded(CancellationToken token) const {
    return SelectReactiveNotNull(&SeasonState::GroupRankedManagerSeasonInfoExpanded, token);
}

// A season may come without a division reward group. The filter has to precede the dereference,
// and a subscriber then simply waits.
Observable<std::int64_t> SeasonState::Store::SelectDivisionRewardGroup(CancellationToken token) const {
    return SelectReactiveNotNull(&CurrentSeason, token)
        .Where([](const Season& season) { return season->DivisionRewardGroup.has_value(); })
        .Select([](const Season& season) { return *season->DivisionRewardGroup; });
}

// The season info is fetched repeatedly, so a refresh that brings the same group again is not
// passed on.
Observable<std::int64_t> SeasonState::Store::SelectRankRewardGroup(CancellationToken token) const {
    return SelectReactiveNotNull(&CurrentSeason, token)
        .Select([](const Season& season) { return season->RankRewardGroup; })
        .Distinct();
}

// Built on the expanded info, whose end time is optional; a refresh with an unchanged end passes
// nothing.
Observable<DateTime> SeasonState::Store::SelectRankedManagerSeasonEndTime(CancellationToken token) const {
    return SelectGroupRankedManagerSeasonInfoExpanded(token)
        .Where([](const Ref<Seasons>& seasons) { return seasons->CurrentSeasonEndAt.has_value(); })
        .Select([](const Ref<Seasons>& seasons) { return *seasons->CurrentSeasonEndAt; })
        .Distinct();
}

} // namespace VEXO::Game
