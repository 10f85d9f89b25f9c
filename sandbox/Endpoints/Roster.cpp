#include "sandbox/Endpoints/Roster.h"

#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Static/Tables.h"

namespace VEXO::Sandbox::Roster {

namespace {

enum Step { Start, PlayersUpdated, FantasyTeamConfirmed, ClubConfirmed, Finished };

constexpr std::int64_t WeeklyRankingBp = 120'000;

/// The update in which the club was last changed: a change gives the new club's squad, so an update makes one.
struct ClubChange {
    static constexpr auto PartName = "roster_club_change";
    std::optional<std::int64_t> Season;
    static const Schema& Keys();
};
VEXO_RECORD(ClubChange, Key("season", &ClubChange::Season))

/// Refuses the request unless an update is under way and has come this far.
Server::RawAccount_Roster& RequireStep(Call& call, Step step) {
    Server::RawAccount_Roster& roster = *call.Me().Edit<Profile>().Record.Roster;
    if (roster.IsLatestRosterSeason != false || roster.Step < step)
        throw Refusal::BadRequest("The roster update is not at that step.");
    return roster;
}

/// A step may be reported twice, when the first answer was lost.
void Complete(Call& call, Step step) {
    Server::RawAccount_Roster& roster = RequireStep(call, static_cast<Step>(step - 1));
    roster.Step = std::max<std::int64_t>(roster.Step, step);
    SendProfile(call, call.Me());
}

/// Staying with the club keeps its squads, and so does naming again the club that this update changed to. Another
/// change in the same update is refused: each would give a whole squad more, the earlier ones kept.
void ChangeClub(Call& call) {
    const std::int64_t season = RequireStep(call, FantasyTeamConfirmed).Season;
    const std::int64_t club = call.Body<Server::ChangeClubRequest>().TeamId.value_or(0);
    if (Teams::Get(call.Me(), Teams::TeamType::Club).Teamid != club) {
        if (call.Me().Read<ClubChange>().Season == season)
            throw Refusal::BadRequest("The club has been changed already in this update.");
        Teams::FoundClub(call.Host, call.Me(), club);
        call.Me().Edit<ClubChange>().Season = season;
    }
    Cards::SendPlayers(call, call.Me());
    Teams::SendSquads(call, call.Me());
    Teams::SendTeams(call, call.Me());
}

void Finish(Call& call) {
    const auto leagueBp = FromJson<std::int64_t>(Tables::All()["CONSTANTS"]["ROSTER_UPDATE_LEAGUE_RESET_BP_REWARD"]);
    if (!call.Me().Read<Profile>().Record.Roster->Rewarded) {
        Server::RawAccount_Roster& roster = RequireStep(call, ClubConfirmed);
        roster.Step = Finished;
        roster.PrevSeason = roster.Season++;
        roster.IsLatestRosterSeason = roster.Rewarded = true;
        AddBp(call.Me(), leagueBp + WeeklyRankingBp);
    }
    SendProfile(call, call.Me());
    call.Send(Server::ResourceEnums::RosterUpdateReward,
              Server::RosterUpdateReward{.Bp = RefOf(Server::RosterUpdateReward_Bp{leagueBp, WeeklyRankingBp})});
}

const Feature feature([](Routes& routes) {
    routes.Put("/account/roster/update", [](Call& call) { Complete(call, PlayersUpdated); });
    routes.Put("/team/groupranked/confirm", [](Call& call) { Complete(call, FantasyTeamConfirmed); });
    routes.Post("/team/club/change", ChangeClub);
    routes.Put("/team/club/confirm", [](Call& call) { Complete(call, ClubConfirmed); });
    routes.Put("/account/roster/confirm", Finish);
});

} // namespace

void Outdate(Account& account) {
    Server::RawAccount_Roster& roster = *account.Edit<Profile>().Record.Roster;
    if (roster.IsLatestRosterSeason == false)
        return;
    roster.IsLatestRosterSeason = roster.Rewarded = false;
    roster.Step = Start;
}

} // namespace VEXO::Sandbox::Roster
