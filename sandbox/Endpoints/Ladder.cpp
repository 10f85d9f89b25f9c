/*
 * Runs the manager mode's ranked league: three placement matches give a division, cycles of ten
 * move it up or down, and a monthly season ends in a settlement that pays rewards. An account's
 * state is its Standing, shared by the match listener and the routes. A match passes
 * RefuseOnceTheSeasonIsOver, then Introduce, then CountMatch, which hands the result to
 * RecordMatch. After the month turns, Settle has to run on the old league before NewLeague
 * replaces it, so both CloseSeason and OpenSeason call it. The other ranked modes only get an
 * unplayed league and histories.
 */
#include "sandbox/Endpoints/Ladder.h"

#include "Core/Utils/DateTimeUtils.h"
#include "Game/ConstantData/CurrencyItemID.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Leaderboards.h"
#include "sandbox/Endpoints/Matches.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Static/Tables.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace VEXO::Sandbox::Ladder {

VEXO_RECORD(Standing, Key("league", &Standing::League), Key("win_streak", &Standing::WinStreak),
            Key("history", &Standing::History), Key("reward", &Standing::Reward))

namespace {

using League = Server::GroupRankedLeague;
using Server::ResourceEnums;
using std::to_string;

using ItemCounts = std::vector<Ref<Server::StaticItemCount>>;

constexpr TimeSpan SettlementTime = 1_h;
/// The division of a league that has not been placed this season.
constexpr std::int64_t UnratedDivision = 0;
// A lower number is a better division, from 3100 at the bottom up to 1000. The best division
// reached is therefore found with std::min.
constexpr std::int64_t BottomDivision = 3100;
/// The best division open to the user; the two above it are the champions'.
constexpr std::int64_t TopDivision = 1000;
constexpr int MaxPlacementMatchRound = 3;
constexpr int MaxDivisionsMatchRound = 10;
constexpr int MathResultWinPoint = 3;
constexpr int MathResultDrawPoint = 1;
constexpr int MathResultLosePoint = 0;
constexpr int StayScore = 10;
constexpr int PromotionScore = 18;
// Ten wins give 30 points, so 31 keeps the top division from ever being promoted.
constexpr int UnreachableScore = MaxDivisionsMatchRound * MathResultWinPoint + 1;
// Three placement wins give 9 points, and 9 / 2 is 4 whole steps, the furthest above the bottom
// that placement can lead.
constexpr int PlacementPointsPerDivision = 2;

constexpr double StartingElo = 1000;
// The typical rating climbs by this much with each step: 1000 at the bottom, 1300 five steps above
// it.
constexpr double EloPerDivision = 60;
constexpr double EloAtStake = 32;
/// A lead of this much makes a win ten times as likely as a loss.
constexpr double EloScale = 400;

/// The seasons' histories, by the mode they were played in.
enum SeasonType {
    SeasonHistorySeasonTypeGroupRanked = 1,
    SeasonHistorySeasonTypeGroupRankedManager,
    SeasonHistorySeasonTypeClubRanked,
    SeasonHistorySeasonTypeGroupRanked2VS2,
    SeasonHistorySeasonTypeGroupRankedSsf4VS4,
};

// The inverse of StepOf. Steps count upwards from the bottom while the table runs from the best
// division down, so step 0 is its last element. The clamp keeps the result out of the champions'
// divisions.
std::int64_t DivisionAt(int step) {
    const auto& divisions = Tables::Divisions();
    return divisions.at(divisions.size() - 1 - std::clamp(step, 0, StepOf(TopDivision)));
}

double TypicalElo(std::int64_t division) {
    return StartingElo + EloPerDivision * StepOf(division);
}

int PointsFor(const Server::MatchResult& result) {
    if (result.Mygoals == result.Opponentgoals)
        return MathResultDrawPoint;
    return result.Mygoals > result.Opponentgoals ? MathResultWinPoint : MathResultLosePoint;
}

// PlacementResultDivision stays as Place set it for the rest of the season, while Division moves
// with each cycle. That is why it, and not Division, tells whether the league has been placed.
bool IsPlaced(const League& league) {
    return league.PlacementResultDivision != 0;
}

// Both limits depend on the division, so this has to run after Division has changed. The new
// Divisions object drops the score, the results and the give-ups of the cycle before.
void StartCycle(League& league) {
    league.Concluded = false;
    league.Divisions = MakeRef<Server::GroupRankedDivisions>();
    // At the bottom the limit is 0, and since no score is below 0, the league cannot be relegated.
    league.Divisions->RelegationScore = league.Division == BottomDivision ? 0 : StayScore;
    league.Divisions->PromotionScore = league.Division == TopDivision ? UnreachableScore : PromotionScore;
}

// Until it is placed a league stands in the bottom division, against which CountInSeason measures
// its rating. HistoryOf shows division 0 during that time.
League NewLeague(const Account& account, std::int64_t seasonId) {
    League league{.Id = account.Id(),
                  .Accountid = account.Id(),
                  .Seasonid = seasonId,
                  .Division = BottomDivision,
                  .Elorating = StartingElo,
                  .Maxelorating = StartingElo,
                  .SeasonRecords = MakeRef<Server::GroupRankedSeasonRecords>(),
                  .ChampsOff = true};
    StartCycle(league);
    return league;
}

// Bp goes straight to the balance; any other reward waits in the inbox until the user receives it.
void Pay(Backend& host, Account& account, std::int64_t itemCode, std::int64_t count) {
    if (itemCode == static_cast<std::int64_t>(Game::CurrencyItemID::Bp))
        AddBp(account, count);
    else
        Items::SendToInbox(host, account, itemCode, count, Game::AcquisitionPathFilter::Reward);
}

// Matches.

void CountInSeason(Standing& standing, const Server::MatchResult& result) {
    League& league = standing.League;
    const int points = PointsFor(result);
    auto& records = *league.SeasonRecords;
    records.Wons += points == MathResultWinPoint;
    records.Draws += points == MathResultDrawPoint;
    records.Losts += points == MathResultLosePoint;
    records.Goals += result.Mygoals;
    records.ConcededGoals += result.Opponentgoals;
    records.Maxgoals = std::max(records.Maxgoals, result.Mygoals);
    // A draw ends the streak just as a loss does. The streak belongs to the standing and runs on
    // from one cycle to the next.
    standing.WinStreak = points == MathResultWinPoint ? standing.WinStreak + 1 : 0;
    records.Maxstreaks = std::max(records.Maxstreaks, standing.WinStreak);

    // The chance expected against a typical club of the division. At the typical rating it is 0.5,
    // so a win adds 16, a draw nothing, and a loss takes 16. With a lead of 400 it is about 0.91:
    // a win adds about 3 and a loss takes about 29. RecordMatch calls this before the division can
    // change, so the division played in is the one that counts.
    const double expected = 1 / (1 + std::pow(10, (TypicalElo(league.Division) - league.Elorating) / EloScale));
    const double achieved = points == MathResultDrawPoint ? 0.5 : points == MathResultWinPoint;
    league.Elorating += EloAtStake * (achieved - expected);
    league.Maxelorating = std::max(league.Maxelorating, league.Elorating);
}

void Place(League& league) {
    // Two wins and a draw give 7 points, and 7 / 2 is 3 whole steps above the bottom.
    league.Division = DivisionAt(static_cast<int>(league.Divisions->Score) / PlacementPointsPerDivision);
    league.PlacementResultDivision = league.Division;
    // ConcludeCycle only ever lowers this number with std::min, so it needs the placed division to
    // start from.
    league.MaxDivision = league.Division;
}

void ConcludeCycle(Backend& host, Account& account, League& league) {
    const auto& cycle = *league.Divisions;
    const auto count = [&](int points) {
        return std::ranges::count(cycle.CycleResults, points, [](const auto& result) { return PointsFor(*result); });
    };
    // Files the division that the cycle was played in, so it has to come before Division is
    // exchanged below. The cycle number goes up only after it has been used here.
    league.Divisionchanges.push_back(
        MakeRef<Server::GroupRankedDivisionChange>(league.Divisioncycleno++, league.Division, count(MathResultWinPoint),
                                                   count(MathResultLosePoint), count(MathResultDrawPoint), host.Now()));

    const auto& endings =
        *Tables::Rows().StaticgroupranktablemanagemodeDivisionConclusionReward.at(to_string(league.Division));
    // Between the top and the bottom, 18 points or more promote, 10 to 17 stay, and 9 or fewer
    // relegate. The table row of the division played in names both the reward and the next
    // division.
    const auto& ending = cycle.Score >= cycle.PromotionScore   ? *endings.Promotion
                         : cycle.Score < cycle.RelegationScore ? *endings.Relegation
                                                               : *endings.Stay;
    if (ending.Itemid1 && ending.Count1)
        Pay(host, account, *ending.Itemid1, *ending.Count1);
    league.Concluded = true;
    // The exchange stores the new division and hands back the old one, so PrevDivision equals
    // Division when the league stays.
    league.PrevDivision = std::exchange(league.Division, ending.DivisionId);
    league.MaxDivision = std::min(league.MaxDivision, league.Division);
}

/// A computer-run owner is met as an equal: in the user's division, some way into a cycle of its own.
League RivalOf(Backend& host, const Account& opponent, const League& user) {
    League rival = NewLeague(opponent, user.Seasonid);
    rival.Division = rival.PlacementResultDivision = user.Division;
    rival.Elorating = TypicalElo(user.Division);
    // NewLeague set the limits for the bottom division. They are set again now that the rival
    // stands in the user's, and before any points are added.
    StartCycle(rival);
    // Score and results grow together, so the rival's points always match the matches shown beside
    // them.
    for (int played = host.Dice().Range(0, MaxDivisionsMatchRound); played > 0; --played) {
        const Server::MatchResult result{.Mygoals = host.Dice().Range(0, 4), .Opponentgoals = host.Dice().Range(0, 4)};
        rival.Divisions->Score += PointsFor(result);
        rival.Divisions->CycleResults.push_back(MakeRef<Server::MatchResult>(result));
    }
    return rival;
}

void Introduce(Backend& host, const Account& user, Account& owner, Server::MatchJoinedAccount& joined) {
    const League& own = user.Read<Standing>().League;
    // `joined` keeps Refs to the cycle's results, so it is given those of a deep copy and not
    // those of the user's own league. For an opponent who is not computer-run the drawn rival is
    // only shown, and the standing is left alone.
    const League league = owner.Id() == user.Id() ? DeepCopy(own) : RivalOf(host, owner, own);
    // His profile shows him where he was met.
    if (owner.Id() != user.Id() && Teams::IsComputerRun(owner))
        owner.Edit<Standing>().League = DeepCopy(league);
    joined.Elorating = league.Elorating;
    joined.PlacementResultDivision = league.PlacementResultDivision;
    joined.Divisions =
        MakeRef<Server::MatchDivisions>(Server::MatchDivisions{.Seasonid = league.Seasonid,
                                                               .Division = league.Division,
                                                               .Score = league.Divisions->Score,
                                                               .CycleResults = league.Divisions->CycleResults,
                                                               .GiveupCount = league.Divisions->GiveupCount,
                                                               .RelegationScore = league.Divisions->RelegationScore,
                                                               .PromotionScore = league.Divisions->PromotionScore});
}

/// A match counts in the league of the season that it was entered in, even once that season is over, until it is
/// settled. Claimed after the next season has been opened, it counts in no league: the season that it belongs to was
/// settled and paid without it, and the new one did not see it played.
void CountMatch(Call& call, const Matches::Outcome& outcome) {
    if (const League& current = call.Me().Read<Standing>().League; Season::At(outcome.Entered).Id != current.Seasonid) {
        // The client still gets a reward record, with 0 points and the unchanged rating.
        outcome.Reward.GroupRankedLeague = MakeRef<Server::MatchReward_GroupRankedLeague>(0, current.Elorating);
        call.Send(ResourceEnums::GroupRankedManagerLeague, current);
        return;
    }
    // Counted before RecordMatch, which may start a new cycle: the give-up would then land in the
    // wrong cycle and be missing from the league that is sent.
    call.Me().Edit<Standing>().League.Divisions->GiveupCount += outcome.IsAbandoned;
    const League league = RecordMatch(call.Host, call.Me(), outcome.Result);
    outcome.Reward.GroupRankedLeague =
        MakeRef<Server::MatchReward_GroupRankedLeague>(PointsFor(outcome.Result), league.Elorating);
    call.Send(ResourceEnums::GroupRankedManagerLeague, league);
}

// Seasons.

Ref<Server::SeasonHistory> HistoryOf(const League& league, bool isCurrent) {
    const auto& records = *league.SeasonRecords;
    return MakeRef<Server::SeasonHistory>(Server::SeasonHistory{
        .Accountid = league.Accountid,
        .Seasontype = SeasonHistorySeasonTypeGroupRankedManager,
        .Seasonid = league.Seasonid,
        .Maxdivision = league.MaxDivision,
        .Maxelorating = league.Maxelorating,
        .Division = IsPlaced(league) ? league.Division : 0,
        .Maxgoals = records.Maxgoals,
        .Maxstreaks = records.Maxstreaks,
        .Goals = records.Goals,
        .Record = MakeRef<Server::SeasonHistory_Record>(records.Wons, records.Losts, records.Draws),
        .Current = isCurrent,
        .Joined = records.Wons + records.Draws + records.Losts > 0});
}

/// Nothing for a rank beyond the last bracket.
ItemCounts RankRewards(std::int64_t rank) {
    // The table's keys are text, in which "100" sorts before "20". As numbers they stand in the
    // order that the search below needs.
    std::map<std::int64_t, ItemCounts> byLastRank;
    const auto& groups = Tables::Rows().StaticgroupranktablemanagemodeSeasonRewardRank;
    for (const auto& [lastRank, row] : groups.at(to_string(Tables::SeasonRewardGroup)))
        byLastRank.emplace(std::stoll(lastRank), row->Items);
    // Each bracket is known by its last rank, so the first one not below the rank is the right
    // one. With brackets ending at 10 and 100, rank 10 falls in the first, rank 11 in the second,
    // and rank 101 in none.
    const auto bracket = byLastRank.lower_bound(rank);
    return bracket == byLastRank.end() ? ItemCounts() : bracket->second;
}

/// Pays for the league's season and files it, once.
void Settle(Backend& host, Account& account) {
    Standing& standing = account.Edit<Standing>();
    League& league = standing.League;
    // SeasonClose makes the settlement happen once, however often CloseSeason and OpenSeason ask
    // for it. A league that was never placed is neither paid nor filed.
    if (league.SeasonClose || !IsPlaced(league))
        return;
    league.SeasonClose = league.Newseason = true;
    league.FinalRank = Leaderboards::RankOf(league);
    // The history runs from the newest season to the oldest, as SendSeasonHistory expects when it
    // puts the current season in front.
    standing.History.insert(standing.History.begin(), HistoryOf(league, false));

    // Pays the items and returns them as a list, so that the reward shown to the user is exactly
    // what was paid.
    const auto pay = [&](const ItemCounts& items) {
        std::vector<Ref<Server::SeasonReward_Reward>> paid;
        for (const auto& item : items) {
            Pay(host, account, item->Itemcode, item->Count);
            paid.push_back(MakeRef<Server::SeasonReward_Reward>(item->Itemcode, item->Count));
        }
        return paid;
    };
    const auto& byDivision =
        Tables::Rows().StaticgroupranktablemanagemodeSeasonRewardDivision.at(to_string(Tables::SeasonRewardGroup));
    standing.Reward =
        MakeRef<Server::SeasonReward>(MakeRef<Server::SeasonReward_Division>(), MakeRef<Server::SeasonReward_Rank>());
    // Paid by the best division of the season, not by the one that the league ended in.
    standing.Reward->Division->Reward = pay(byDivision.at(to_string(league.MaxDivision)));
    standing.Reward->Rank->Reward = pay(RankRewards(*league.FinalRank));
}

// The league keeps its season id until OpenSeason replaces it, so this stays true after
// CloseSeason has run.
bool IsSeasonOver(const Call& call) {
    return call.Me().Read<Standing>().League.Seasonid != Season::At(call.Host.Now()).Id;
}

void SendLeague(Call& call) {
    call.Send(ResourceEnums::GroupRankedManagerLeague, call.Me().Read<Standing>().League);
}

/// The league comes too, since this is what the client asks for when it leaves a match's result.
void SendSeasons(Call& call) {
    using Core::DateTimeUtils::ConvertDateToIsoDate;
    const Season season = Season::At(call.Host.Now());
    const Server::SeasonInfo_Current current{.Seasonid = season.Id,
                                             .StartAt = ConvertDateToIsoDate(season.Start),
                                             .EndAt = ConvertDateToIsoDate(season.End),
                                             .DivisionRewardGroup = Tables::SeasonRewardGroup,
                                             .RankRewardGroup = Tables::SeasonRewardGroup};
    call.Send(ResourceEnums::GroupRankedManagerSeasonInfo,
              Server::SeasonInfo{
                  MakeRef<Server::SeasonInfo_Current>(current),
                  MakeRef<Server::SeasonInfo_Next>(season.Next().Id, ConvertDateToIsoDate(season.Next().Start)),
                  MakeRef<Server::SeasonInfo_Prev>(season.Previous().Id)});
    SendLeague(call);
}

void CloseSeason(Call& call) {
    if (!IsSeasonOver(call) || !IsPlaced(call.Me().Read<Standing>().League))
        throw Refusal::BadRequest("NO_SEASON_TO_CLOSE");
    // Closing twice is harmless to the balance: the second Settle returns at once, and the stored
    // reward is sent again.
    Settle(call.Host, call.Me());
    call.Send(ResourceEnums::SeasonReward, call.Me().Read<Standing>().Reward);
    SendLeague(call);
}

void OpenSeason(Call& call) {
    // While the season is still running nothing is replaced, and the request just answers with the
    // league.
    if (IsSeasonOver(call)) {
        // The client never closes a season that it last saw more than a season ago.
        Settle(call.Host, call.Me());
        Standing& standing = call.Me().Edit<Standing>();
        // Goes straight to the present season. After an absence of several months only the season
        // last played is settled, and those between leave no history.
        League league = NewLeague(call.Me(), Season::At(call.Host.Now()).Id);
        // Has to be read before the assignment below overwrites the old league. That assignment
        // leaves out the win streak, which therefore starts afresh.
        league.PrevMaxDivision = standing.League.MaxDivision;
        // What the settlement paid stays on record beside the seasons filed.
        standing = {.League = league, .History = standing.History, .Reward = standing.Reward};
    }
    SendLeague(call);
}

/// A computer-run owner has played the last seasons of every mode, as its id decides.
std::vector<Ref<Server::SeasonHistory>> DrawnSeasons(const Backend& host, const Account& owner, std::int64_t type) {
    constexpr int Seasons = 6;
    // Seeded from the owner and the mode instead of using the host's dice, so that asking again in
    // the same season shows the same history, and each mode has its own.
    Random dice(std::hash<std::string>()(owner.Id()) + static_cast<std::uint64_t>(type));
    const auto& divisions = Tables::Divisions();
    std::vector<Ref<Server::SeasonHistory>> seasons;
    Season season = Season::At(host.Now()).Previous();
    for (int index = 0; index < Seasons; ++index, season = season.Previous()) {
        const bool joined = dice.Chance(0.8);
        const std::int64_t division = divisions.at(dice.Range(0, static_cast<int>(divisions.size())));
        Server::SeasonHistory history{
            .Accountid = owner.Id(),
            .Seasontype = type,
            .Seasonid = season.Id,
            .Maxdivision = joined ? division : UnratedDivision,
            .Division = joined ? division : UnratedDivision,
            .Maxgoals = joined ? dice.Range(2, 8) : 0,
            .Maxstreaks = joined ? dice.Range(1, 11) : 0,
            .Goals = joined ? dice.Range(20, 140) : 0,
            .Record = MakeRef<Server::SeasonHistory_Record>(dice.Range(5, 40), dice.Range(2, 25), dice.Range(1, 12)),
            .Current = false,
            .Joined = joined};
        if (type == SeasonHistorySeasonTypeGroupRankedSsf4VS4) {
            history.ManofthematchCount = dice.Range(0, 20);
            // Rounds to one decimal: 6.74 becomes 67.4, then 67, then 6.7.
            history.Avgrating = std::round(dice.Range(5.5, 8.5) * 10) / 10;
        }
        seasons.push_back(RefOf(history));
    }
    return seasons;
}

void SendSeasonHistory(Call& call) {
    static const std::map<std::int64_t, ResourceEnums> resources{
        {SeasonHistorySeasonTypeGroupRanked, ResourceEnums::GroupRankedHistories},
        {SeasonHistorySeasonTypeGroupRankedManager, ResourceEnums::GroupRankedManagerHistories},
        {SeasonHistorySeasonTypeClubRanked, ResourceEnums::ClubRankedHistories},
        {SeasonHistorySeasonTypeGroupRanked2VS2, ResourceEnums::GroupRanked2vs2Histories},
        {SeasonHistorySeasonTypeGroupRankedSsf4VS4, ResourceEnums::SSFGroupRanked4vs4Histories},
    };
    // The type in the address picks both the mode and the resource that the answer is sent as. An
    // unknown type or account is refused before anything is read.
    const auto resource = resources.find(call.NumberParam("type"));
    const Account* account = call.Host.Accounts().Find(call.Param("aid"));
    if (resource == resources.end() || !account)
        throw Refusal::BadRequest("NO_SUCH_HISTORY");

    std::vector<Ref<Server::SeasonHistory>> seasons;
    if (Teams::IsComputerRun(*account)) {
        seasons = DrawnSeasons(call.Host, *account, resource->first);
    } else if (resource->second == ResourceEnums::GroupRankedManagerHistories) {
        // An account that is not computer-run has seasons of the manager mode only. For the other
        // modes the list stays empty and is sent that way.
        const Standing& standing = account->Read<Standing>();
        seasons = standing.History;
        // Once Settle has run, the league already stands first in the history, and adding it again
        // would show the season twice.
        if (!standing.League.SeasonClose)
            seasons.insert(seasons.begin(), HistoryOf(standing.League, true));
    }
    call.Send(resource->second, seasons);
}

/// The other ranked modes cannot be played from this client.
Routes::Handler SendUnplayedLeague(ResourceEnums resource) {
    // The resource is captured by value, because the handler runs after this function has
    // returned. The league is made anew for each request and never stored.
    return [resource](Call& call) {
        League league = NewLeague(call.Me(), Season::At(call.Host.Now()).Id);
        // Set after NewLeague, so the limits of the cycle remain those of the bottom division
        // while the league itself shows as unrated.
        league.Division = UnratedDivision;
        call.Send(resource, league);
    };
}

/// A match is entered in an open season only. Once the league's season is over its standing is settled as it was at
/// the end, and the client closes it and opens the next before it plays again; a league left unopened would otherwise
/// keep its division, and be paid its cycles there, while every other club starts the new season anew.
void RefuseOnceTheSeasonIsOver(Call& call) {
    if (IsSeasonOver(call))
        throw Refusal::BadRequest("SEASON_IS_OVER");
}

const Matches::Listener
    listener({.OnRegister = RefuseOnceTheSeasonIsOver, .OnLineUp = Introduce, .OnFinished = CountMatch});

const Feature feature([](Routes& routes) {
    // CountMatch and RecordMatch reach through Divisions and SeasonRecords without a check, so an
    // account needs its league before its first match.
    routes.OnNewAccount(Stage::Rest, [](Backend& host, Account& account) {
        account.Edit<Standing>().League = NewLeague(account, Season::At(host.Now()).Id);
    });
    routes.Get("/grouprankedleague", SendUnplayedLeague(ResourceEnums::GroupRankedLeague));
    routes.Get("/grouprankedleague/2vs2", SendUnplayedLeague(ResourceEnums::GroupRankedLeague2vs2));
    routes.Get("/groupranked/managerleague", SendLeague);
    routes.Get("/groupranked/managerleague/season", SendSeasons);
    routes.Post("/groupranked/managerleague/season", OpenSeason);
    routes.Post("/groupranked/managerleague/season/close", CloseSeason);
    routes.Get("/user/profile/season/{type}/history/{aid}", SendSeasonHistory);
});

} // namespace

// The steps from the bottom of the table: its last division is 0 and the one before it 1. A number
// that is not in the table throws, so the "no division" value must not be passed in.
int StepOf(std::int64_t division) {
    const auto& divisions = Tables::Divisions();
    const auto found = std::ranges::find(divisions, division);
    if (found == divisions.end())
        throw std::out_of_range("There is no such division.");
    return static_cast<int>(divisions.end() - found - 1);
}

Season Season::At(DateTime time) {
    const DateTime start = DateTime::Utc(time.Year(), time.Month(), 1);
    // The factor of 100 leaves room for the month: the fifth month of a year gives an id ending in
    // 05, and ids keep rising from one year to the next. End lies an hour before the next month,
    // but the id depends on the month alone and does not change during that hour.
    return {.Id = time.Year() * 100 + time.Month(), .Start = start, .End = start.AddMonths(1) - SettlementTime};
}

// Adds one result to the account's league and returns the league as the client should see it,
// which can differ from what is stored. The order matters: the rating and score come first, then
// the conclusion of a full cycle, then the copy, and only then the start of the next cycle.
League RecordMatch(Backend& host, Account& account, const Server::MatchResult& result) {
    Standing& standing = account.Edit<Standing>();
    League& league = standing.League;
    CountInSeason(standing, result);
    league.Divisions->Score += PointsFor(result);
    league.Divisions->CycleResults.push_back(MakeRef<Server::MatchResult>(result));

    const auto played = league.Divisions->CycleResults.size();
    if (IsPlaced(league)) {
        const std::int64_t rank = Leaderboards::RankOf(league);
        // The best rank is the lowest number. Zero means that there is none yet and has to be
        // replaced outright, or std::min would keep it for good.
        league.Maxranking = league.Maxranking == 0 ? rank : std::min(league.Maxranking, rank);
        if (played == MaxDivisionsMatchRound)
            ConcludeCycle(host, account, league);
    }

    // Taken while the finished cycle is still in place, so the client sees its ten results with
    // Concluded set. After the third placement match the copy still shows the league as unplaced;
    // its division arrives when the league is next sent.
    const League shown = DeepCopy(league);
    // Worked out before Place runs, since IsPlaced is true from then on.
    const bool endsPlacement = !IsPlaced(league) && played == MaxPlacementMatchRound;
    if (endsPlacement)
        Place(league);
    // Comes after Place and ConcludeCycle, so that the new limits fit the new division. It also
    // clears Concluded, so the next match does not start yet another cycle.
    if (endsPlacement || league.Concluded)
        StartCycle(league);
    return shown;
}

} // namespace VEXO::Sandbox::Ladder
