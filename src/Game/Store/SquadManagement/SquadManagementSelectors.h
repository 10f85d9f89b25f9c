#pragma once

#include "Game/Players/PlayerExpanded.h"
#include "Game/Store/Team/TeamSelectors.h"

namespace VEXO::Game {

/// The squad as it is shown, with the user's unsaved edits, and what follows from it.
class SquadManagementSelectors {
public:
    using Registry = Core::Store::StoreRegistry;

    /// The editing copy if it belongs to the current team, even as another preset (`TeamsHandler::IsCopyOfTeam`); or
    /// else the stored squad. The pitch shows the copy only when it is of the selected preset (`ShownSquad`), so the
    /// two differ while a copy of another preset is kept: a failed save keeps the copy.
    static Observable<Ref<TeamSquadData>> SelectCurrentModifiedTeamSquadData(const Registry& registry,
                                                                             CancellationToken token = {});
    /// Whether the selected preset has unsaved edits.
    static Observable<bool> SelectCurrentModifiedTeamSquadDataStatus(const Registry& registry,
                                                                     CancellationToken token = {});

    /// Of the registered cards, in their order.
    static Observable<PlayerList> SelectModifiedPlayersByStatus(const Registry& registry, PlayerStatus status,
                                                                CancellationToken token = {});
    static Observable<BigInteger> SelectModifiedPlayersTotalBpByStatus(const Registry& registry, PlayerStatus status,
                                                                       CancellationToken token = {});
    static Observable<std::int64_t> SelectCurrentModifiedTeamSalary(const Registry& registry,
                                                                    CancellationToken token = {});
    static Observable<TeamSelectors::ClubInfo> SelectModifiedClubInfo(const Registry& registry,
                                                                      CancellationToken token = {});
};

} // namespace VEXO::Game
