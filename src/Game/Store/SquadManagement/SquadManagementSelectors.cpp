/*
 * Derives live values from the squad as edited by combining the stored squad with the editing
 * copy. One selector chooses between the two, and the player lists, BP totals, salary and club
 * info are all built on that choice, so they agree on which squad they describe. The edit status
 * compares the same pair directly instead.
 */
#include "Game/Store/SquadManagement/SquadManagementSelectors.h"

#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"

namespace VEXO::Game {

namespace {

/// `combine` of the stored squad and the editing copy, which may be null.
template <class Combine>
auto WithEditingCopy(const TeamSelectors::Registry& registry, const CancellationToken& token, Combine combine) {
    // Both sources get the same token, and CombineLatest runs the function again whenever either
    // of them changes, once each has given a value. The stored squad is the first argument and the
    // copy the second.
    const auto copy = registry.GetStore<ModifiedTeamSquadDataState::Store>().SelectModifiedTeamSquadData(token);
    return TeamSelectors::SelectCurrentTeamSquadData(registry, token).CombineLatest(copy, combine);
}

} // namespace

Observable<Ref<TeamSquadData>> SquadManagementSelectors::SelectCurrentModifiedTeamSquadData(const Registry& registry,
                                                                                            CancellationToken token) {
    // The stored squad must not be null, since its Tid is read; a null copy goes to the check as
    // it is. With preset 1 selected and a kept copy of the same team's preset 2, this yields the
    // copy, while the status selector below reports no edits.
    return WithEditingCopy(registry, token, [](const Ref<TeamSquadData>& stored, const Ref<TeamSquadData>& copy) {
        return TeamsHandler::IsCopyOfTeam(copy, stored->Tid()) ? copy : stored;
    });
}

Observable<bool> SquadManagementSelectors::SelectCurrentModifiedTeamSquadDataStatus(const Registry& registry,
                                                                                    CancellationToken token) {
    return WithEditingCopy(registry, token, &TeamsHandler::IsSameSquad);
}

Observable<PlayerList> SquadManagementSelectors::SelectModifiedPlayersByStatus(const Registry& registry,
                                                                               PlayerStatus status,
                                                                               CancellationToken token) {
    // The status is captured by value because the function outlives this call.
    const auto pick = [status](const Ref<const PlayerList>& registered, const Ref<TeamSquadData>& squad) {
        return PlayersHandler::GetPlayersByStatus(*registered, squad, status);
    };
    return registry.GetStore<PlayersState::Store>().SelectRegisteredCards(token).CombineLatest(
        SelectCurrentModifiedTeamSquadData(registry, token), pick);
}

Observable<BigInteger> SquadManagementSelectors::SelectModifiedPlayersTotalBpByStatus(const Registry& registry,
                                                                                      PlayerStatus status,
                                                                                      CancellationToken token) {
    // Sums the list from the selector above, so a change of the cards or of the edited squad also
    // updates the total.
    return SelectModifiedPlayersByStatus(registry, status, std::move(token)).Select([](const PlayerList& players) {
        return PlayersHandler::GetBpSum(players);
    });
}

Observable<std::int64_t> SquadManagementSelectors::SelectCurrentModifiedTeamSalary(const Registry& registry,
                                                                                   CancellationToken token) {
    // The token is used twice in this call and must not be moved: the order in which arguments are
    // evaluated is unspecified, so the other use could see an emptied token.
    return TeamSelectors::SelectSalaryOf(SelectCurrentModifiedTeamSquadData(registry, token), registry, token);
}

Observable<TeamSelectors::ClubInfo> SquadManagementSelectors::SelectModifiedClubInfo(const Registry& registry,
                                                                                     CancellationToken token) {
    // Uses the same calculation as for any other squad source; only the squad fed into it differs.
    return TeamSelectors::SelectClubInfoOf(SelectCurrentModifiedTeamSquadData(registry, token), registry, token);
}

} // namespace VEXO::Game
