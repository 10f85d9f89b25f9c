/*
 * Turns two server sources, the static table's record and the account's own switches, into one
 * restriction map, which the store replaces whole on each update.
 */
#include "Game/Store/Ugc/UgcState.h"

#include "Game/ConstantData/GlobalConstants.h"
#include "Game/Store/StaticData/StaticDataActions.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {
namespace {

UgcRestrictionsUpdatedAction RestrictionsOf(const Ref<Server::UGCInside>& switches) {
    // A null record gives an explicit false entry, not an empty map, so the lookup with at() in
    // OnUgcSynced cannot throw.
    return {{{UgcConstants::Leaderboard, switches && switches->Leaderboard == Json(true)}}};
}

} // namespace

bool UgcState::IsLeaderboardRestricted() const {
    return Restrictions.contains(UgcConstants::Leaderboard) && Restrictions.at(UgcConstants::Leaderboard);
}

void UgcState::Store::OnActivated() {
    Register([](const UgcRestrictionsUpdatedAction& action, UgcState& state) {
        state.Restrictions = action.UgcRestrictions;
    });
}

void UgcFlow::OnActivated() {
    ConnectToResource(
        Server::ResourceEnums::UgcSynced, [] { return Ref<Server::UGCInside>(); },
        [](const Ref<Server::UGCInside>& switches) { return UgcSyncedAction{switches}; });
    Register([](const UgcUpdatedAction& action) { return RestrictionsOf(action.Ugc ? action.Ugc->Ugc : nullptr); });
    Register(&UgcFlow::OnUgcSynced);
}

std::optional<UgcRestrictionsUpdatedAction> UgcFlow::OnUgcSynced(const UgcSyncedAction& action) const {
    // Before the static row has come, the restriction is off.
    auto update = RestrictionsOf(action.UgcSynced);
    // An unchanged value sends no update. With an empty state, which reads as unrestricted, an
    // incoming false yields nothing and an incoming true yields the update.
    if (update.UgcRestrictions.at(UgcConstants::Leaderboard) == GetState<UgcState>().IsLeaderboardRestricted())
        return std::nullopt;
    return update;
}

} // namespace VEXO::Game
