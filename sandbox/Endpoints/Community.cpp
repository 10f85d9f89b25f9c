#include "Game/ConstantData/MatchConstants.h"
#include "Server/ClubRecords.h"
#include "Server/ErrorCodes.h"
#include "Server/NewsRecords.h"
#include "Server/UserProfileRecords.h"
#include "sandbox/Endpoints/Ladder.h"
#include "sandbox/Endpoints/Leaderboards.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"

#include <algorithm>

namespace VEXO::Sandbox {
namespace {

using Server::ResourceEnums;

/// The one owners' club, which every player's account joins.
constexpr auto ClubId = "touchline";
constexpr auto ClubName = "Touchline Society";
/// It borrows the crest of a team of the world.
constexpr int LogoTeamIndex = 42;

std::string ClubLogo() {
    return std::to_string(World::Teams().at(LogoTeamIndex).TeamId);
}

std::int64_t CountMembers(Backend& host) {
    return std::ranges::count_if(host.Accounts().All(), [](const Account& account) {
        return account.Read<Profile>().Record.ClubSystemId == ClubId;
    });
}

void SendClubDashboard(Call& call) {
    if (call.Param("id") != call.Me().Read<Profile>().Record.ClubSystemId)
        throw Refusal::BadRequest("NOT_A_MEMBER");
    call.Send(ResourceEnums::ClubDashboardInfo,
              Server::ClubDashboardInfo{
                  .Id = ClubId, .Name = ClubName, .Logo = ClubLogo(), .MemberCnt = CountMembers(call.Host)});
}

const Account* FindProfileOwner(Backend& host, const std::string& id) {
    for (const World::Team& team : World::Teams()) {
        if (id == Leaderboards::RegularIdPrefix + std::to_string(team.TeamId))
            return &Teams::Opponent(host, team.TeamId);
    }
    return host.Accounts().Find(id);
}

/// The boards' first ten places are the super champions', the rest the champions'.
constexpr std::int64_t SuperChampionsPlaces = 10;
constexpr std::int64_t SuperChampionsDivision = 800;
constexpr std::int64_t ChampionsDivision = 900;

/// The clubs' ladder: fifty steps, ten apart, from the top.
constexpr std::int64_t FirstClubRankDivision = 10010;
constexpr std::int64_t ClubRankDivisionStep = 10;
constexpr int ClubRankDivisions = 50;

/// A random draw that is the same for the same account at every call.
Random DiceOf(const Account& account) {
    return Random(std::hash<std::string>()(account.Id()));
}

Ref<Server::UserProfile_Record> RecordOf(std::int64_t wins, std::int64_t draws, std::int64_t losses) {
    return RefOf(Server::UserProfile_Record{.Wons = wins, .Losts = losses, .Draws = draws});
}

/// A run of matches that could have been played: every win took a goal, and the wins between the other results
/// stretch the longest winning run to at least the share that each gap has to hold.
struct DrawnSeason {
    Ref<Server::UserProfile_Record> Record;
    std::int64_t Goals = 0;
    std::int64_t LongestWinningRun = 0;
};

/// The goals and the longest winning run of a season with that record.
DrawnSeason SeasonOf(Random& dice, int won, int drawn, int lost, std::pair<int, int> goalsPerWin) {
    const int gaps = drawn + lost + 1;
    const int shortestRun = (won + gaps - 1) / gaps;
    return {.Record = RecordOf(won, drawn, lost),
            .Goals = won * dice.Range(goalsPerWin.first, goalsPerWin.second) + dice.Range(0, drawn + 1),
            .LongestWinningRun =
                won == 0 ? 0 : dice.Range(std::max(shortestRun, 1), std::max(shortestRun, won / 3) + 1)};
}

DrawnSeason DrawSeason(Random& dice, std::pair<int, int> wins, std::pair<int, int> draws, std::pair<int, int> losses,
                       std::pair<int, int> goalsPerWin) {
    const int won = dice.Range(wins.first, wins.second);
    const int drawn = dice.Range(draws.first, draws.second);
    const int lost = dice.Range(losses.first, losses.second);
    return SeasonOf(dice, won, drawn, lost, goalsPerWin);
}

/// The manager mode's league as the account stands in it. A computer-run owner has played a season of its own, in the
/// division where he was last met, or in one of his own before anyone has met him.
Ref<Server::UserProfile_GroupRankedManagerLeague> ManagerLeagueOf(const Account& account) {
    const auto& league = account.Read<Ladder::Standing>().League;
    const auto& records = *league.SeasonRecords;
    Server::UserProfile_GroupRankedManagerLeague shown{
        .Matchtype = Game::MatchupConstants::ManagerModeMatchType,
        .Division = league.Division,
        .Record = RecordOf(records.Wons, records.Draws, records.Losts),
        .Rank = Leaderboards::RankOf(league),
        .Maxstreaks = records.Maxstreaks,
        .Goals = records.Goals,
        .Maxgoals = records.Maxgoals,
        .Elorating = league.Elorating,
        .Maxelorating = league.Maxelorating,
        .IsPlacement = league.PlacementResultDivision == 0,
    };
    if (Teams::IsComputerRun(account)) {
        Random dice = DiceOf(account);
        const auto& divisions = Tables::Divisions();
        const std::int64_t drawn = divisions.at(dice.Range(0, static_cast<int>(divisions.size())));
        shown.Division = shown.IsPlacement ? drawn : league.Division;
        const DrawnSeason season = DrawSeason(dice, {20, 60}, {4, 16}, {8, 30}, {1, 4});
        shown.Record = season.Record;
        shown.Rank = dice.Range(1, 5000);
        shown.Maxstreaks = season.LongestWinningRun;
        shown.Goals = season.Goals;
        shown.Maxgoals = dice.Range(3, 7);
        shown.IsPlacement = false;
    }
    return RefOf(shown);
}

/// The club team's league, which this server plays as friendlies only: only a computer-run owner has a record in it.
Ref<Server::UserProfile_ClubLeague> ClubLeagueOf(const Account& account) {
    if (!Teams::HasClub(account))
        return nullptr;
    const auto& team = Teams::Get(account, Teams::TeamType::Club);
    if (!Teams::IsComputerRun(account))
        return RefOf(Server::UserProfile_ClubLeague{.Teamcode = team.Teamid.value_or(0),
                                                    .Teamvalue = Teams::Value(account),
                                                    .Leagueid = team.Leagueid.value_or(0)});
    Random dice = DiceOf(account);
    const auto difficulty = dice.Pick(std::vector<std::int64_t>{1, 2, 3, 11, 12, 13, 14});
    const DrawnSeason season = DrawSeason(dice, {5, 40}, {2, 12}, {2, 20}, {1, 3});
    return RefOf(Server::UserProfile_ClubLeague{
        .Teamcode = team.Teamid.value_or(0),
        .Teamvalue = Teams::Value(account),
        .MaxDifficulty = difficulty,
        .Record = season.Record,
        .Rank = dice.Range(1, 20),
        .Championships = dice.Range(0, 4),
        .Goal = season.Goals,
        .FriendMatchWins = dice.Range(0, 30),
        .Leagueid = team.Leagueid.value_or(0),
    });
}

/// The club team's rank, drawn from the divisions of the club ladder for a computer-run owner. This server runs no
/// club ladder, so an owner's own club has never been ranked.
Ref<Server::UserProfile_ClubRankedLeague> ClubRankedLeagueOf(const Account& account) {
    if (!Teams::HasClub(account) || !Teams::IsComputerRun(account))
        return nullptr;
    Random dice = DiceOf(account);
    dice.Next();
    const auto division = FirstClubRankDivision + ClubRankDivisionStep * dice.Range(0, ClubRankDivisions);
    const DrawnSeason season = DrawSeason(dice, {5, 40}, {2, 12}, {2, 20}, {1, 3});
    return RefOf(Server::UserProfile_ClubRankedLeague{
        .Division = division,
        .Record = season.Record,
        .Goal = season.Goals,
        .Maxstreaks = season.LongestWinningRun,
    });
}

/// A computer-run owner on a ranked mode's board shows on his profile what the board shows of him: its record, rating
/// and place, and the champions' division that his place gives. His goals and longest run are drawn to fit that record.
template <class League>
Ref<League> AsOnTheBoard(Backend& host, const Account& viewer, const Account& owner, ResourceEnums board,
                         Ref<League> drawn) {
    const std::int64_t team = Teams::Get(owner, Teams::TeamType::Club).Teamid.value_or(0);
    const auto row = Leaderboards::RowOf(host, viewer, board, team);
    if (!row)
        return drawn;
    const auto& details = *row->Details;
    Random dice = DiceOf(owner);
    const DrawnSeason season = SeasonOf(dice, static_cast<int>(details.Wons), static_cast<int>(details.Draws),
                                        static_cast<int>(details.Losts), {1, 4});
    League shown = drawn ? *drawn : League{};
    shown.Division = row->Rank <= SuperChampionsPlaces ? SuperChampionsDivision : ChampionsDivision;
    shown.Record = season.Record;
    shown.Rank = row->Rank;
    shown.Maxstreaks = season.LongestWinningRun;
    shown.Goals = season.Goals;
    shown.Maxgoals = std::max<std::int64_t>(shown.Maxgoals, 3);
    shown.Elorating = row->Elo;
    shown.Maxelorating = std::max(shown.Maxelorating, row->Elo);
    shown.IsPlacement = false;
    return RefOf(shown);
}

Server::UserProfile ProfileOf(Backend& host, const Account& viewer, const Account& account) {
    const auto& record = account.Read<Profile>().Record;
    const auto& level = *record.Levelinfo;
    const auto& fantasy = Teams::Get(account, Teams::TeamType::Group);
    Server::UserProfile profile{.Aid = record.Id, .IsLatestRosterSeason = true};
    profile.AccountSummary = RefOf(Server::UserProfile_AccountSummary{
        .Iconid = record.Profile && record.Profile->Iconid ? *record.Profile->Iconid : 0,
        .Name = record.Name,
        .Level = RefOf(Server::UserProfile_Level{level.Level, level.Exp, level.Requiredexp}),
        .Createdate = record.Createdat,
        .Logindate = record.Touchedat,
        .FormationCopycount = record.Profile ? record.Profile->FormationCopyCount : 0,
    });
    if (Teams::IsComputerRun(account)) {
        // A computer-run owner has played for a while, and others have learnt from it. His level is his account's.
        Random dice = DiceOf(account);
        auto& summary = *profile.AccountSummary;
        summary.Level->Requiredexp = 1000 + 40 * summary.Level->Level;
        summary.Level->Exp = dice.Range(0, static_cast<int>(*summary.Level->Requiredexp));
        summary.Createdate = host.Now().AddDays(-dice.Range(90, 900));
        summary.Logindate = host.Now().AddHours(-dice.Range(1, 72));
        summary.FormationCopycount = dice.Range(0, 400);
    }
    profile.ActiveTeams = {{"0", Teams::HasClub(account)}, {"1", true}};
    profile.ClubLeague = ClubLeagueOf(account);
    profile.ClubRankedLeague = ClubRankedLeagueOf(account);
    profile.GroupTeam = RefOf(Server::UserProfile_GroupTeam{
        .Crestcode = fantasy.GroupRanked ? fantasy.GroupRanked->CrestCode : std::nullopt});
    profile.GroupRankedManagerLeague = ManagerLeagueOf(account);
    if (Teams::IsComputerRun(account)) {
        // The manager mode's division where he was met outranks the board's.
        if (account.Read<Ladder::Standing>().League.PlacementResultDivision == 0)
            profile.GroupRankedManagerLeague =
                AsOnTheBoard(host, viewer, account, ResourceEnums::GroupRankedManagerChampionsTop100,
                             profile.GroupRankedManagerLeague);
        profile.GroupRankedLeague =
            AsOnTheBoard(host, viewer, account, ResourceEnums::GroupRankedChampionsTop100, profile.GroupRankedLeague);
        profile.GroupRankedLeague2Vs2 = AsOnTheBoard(
            host, viewer, account, ResourceEnums::GroupRanked2vs2ChampionsTop100, profile.GroupRankedLeague2Vs2);
    }
    if (record.ClubSystemId == ClubId)
        profile.ClubSystem = RefOf(Server::UserProfile_ClubSystem{ClubName, ClubLogo(), CountMembers(host)});
    return profile;
}

const Account& Viewable(const Account* account) {
    if (!account)
        throw Refusal(Server::ErrorCodeGameServer::PROFILE_NOT_FOUND);
    if (account->Read<ProfilePrivacy>().IsPrivate)
        throw Refusal(Server::ErrorCodeGameServer::PROFILE_BLOCKED);
    return *account;
}

void SendUserProfile(Call& call) {
    const Account& account = Viewable(FindProfileOwner(call.Host, call.Param("id")));
    call.Send(ResourceEnums::UserProfile, ProfileOf(call.Host, call.Me(), account));
}

/// The owner of that name: an account's, or else a computer-run owner's, who has an account only once he is met or
/// looked up, though the boards and the matches name him all the same. Names are compared whole and exactly, as they
/// were typed.
const Account* FindProfileOwnerByName(Backend& host, const std::string& name) {
    if (name.empty())
        return nullptr;
    const auto& accounts = host.Accounts().All();
    const auto owner = std::ranges::find_if(
        accounts, [&](const Account& account) { return account.Read<Profile>().Record.Name == name; });
    if (owner != accounts.end())
        return &*owner;
    for (const World::Team& team : World::Teams()) {
        if (Teams::ComputerRunOwnerName(team.TeamId) == name)
            return &Teams::Opponent(host, team.TeamId);
    }
    return nullptr;
}

void SendUserProfileByName(Call& call) {
    const Account& account = Viewable(FindProfileOwnerByName(call.Host, call.Param("name")));
    call.Send(ResourceEnums::UserProfile, ProfileOf(call.Host, call.Me(), account));
}

/// The sandbox publishes no news.
void SendNewsCenterInfo(Call& call) {
    call.Send(ResourceEnums::NewsCenterInfo,
              Server::NewsCenterInfo{.Config = MakeRef<Server::NewsCenterInfo_Config>()});
}

const Feature feature([](Routes& routes) {
    // The world's computer-run owners, whose accounts come as they are met or looked up, are not its members, though
    // an older sandbox made them so.
    routes.OnNewAccount(Stage::Rest, [](Backend&, Account& account) {
        if (!Teams::IsComputerRun(account))
            account.Edit<Profile>().Record.ClubSystemId = ClubId;
    });
    routes.OnStart([](Backend& host) {
        for (Account& account : host.Accounts().All()) {
            if (Teams::IsComputerRun(account) && !account.Read<Profile>().Record.ClubSystemId.empty())
                account.Edit<Profile>().Record.ClubSystemId.clear();
        }
    });
    routes.Get("/clubsystem/{id}/info", SendClubDashboard);
    routes.Get("/user/profile/{id}", SendUserProfile);
    routes.Get("/user/profile/name/{name}", SendUserProfileByName);
    routes.Get("/newscenter/info", SendNewsCenterInfo);
});

} // namespace

VEXO_RECORD(ProfilePrivacy, Key("is_private", &ProfilePrivacy::IsPrivate))

} // namespace VEXO::Sandbox
