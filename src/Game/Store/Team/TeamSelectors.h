#pragma once

#include "Core/Store/StoreRegistry.h"
#include "Engine/Base/BigInteger.h"
#include "Engine/Tasks/Reactive.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Teams/TeamModel.h"

namespace VEXO::Game {

/// The team of the menu's game mode and its stored squads, as they change. None of them emits null: while the team or
/// the squad is not there, they hold back.
class TeamSelectors {
public:
    using Registry = Core::Store::StoreRegistry;

    struct TeamWithMode {
        Ref<TeamExpanded> Team;
        Game::GameMode GameMode{};
    };

    struct ClubInfo {
        Game::GameMode GameMode{};
        /// Of the starters.
        std::int64_t CurrentTeamSalary = 0;
        /// What all registered cards are worth, then the starters, then the substitutes.
        BigInteger GroupTotalBp;
        BigInteger FieldBp;
        BigInteger SubstituteBp;
    };

    /// A new team is emitted before it has been given its squads.
    static Observable<TeamWithMode> SelectCurrentTeamWithMode(const Registry& registry, CancellationToken token = {});
    static Observable<Ref<TeamExpanded>> SelectCurrentTeam(const Registry& registry, CancellationToken token = {});

    /// These two build their squad afresh for every change of the team store or the menu.
    static Observable<Ref<TeamSquadData>> SelectCurrentTeamSquadData(const Registry& registry,
                                                                     CancellationToken token = {});
    static Observable<Ref<TeamSquadData>> SelectTeamSquadData(const Registry& registry, int presetIndex,
                                                              CancellationToken token = {});

    static Observable<std::int64_t> SelectCurrentTeamSalary(const Registry& registry, CancellationToken token = {});
    static Observable<ClubInfo> SelectClubInfo(const Registry& registry, CancellationToken token = {});

    /// The same two for any squad.
    static Observable<std::int64_t> SelectSalaryOf(const Observable<Ref<TeamSquadData>>& squad,
                                                   const Registry& registry, CancellationToken token = {});
    static Observable<ClubInfo> SelectClubInfoOf(const Observable<Ref<TeamSquadData>>& squad, const Registry& registry,
                                                 CancellationToken token = {});
};

} // namespace VEXO::Game
