/*
 * Stores a short match history on each account and serves it to whoever asks for it. Record turns
 * a finished match into one entry, told from the account's own point of view, and drops the oldest
 * entry once the record is over its limit. SendHistory reads that record back, and makes up a
 * season for a computer-run owner who has nothing stored. LastOpponent reads the newest entry, so
 * it relies on the record staying in the order that matches were added.
 */
#include "sandbox/Matches/MatchHistory.h"

#include "Game/ConstantData/MatchConstants.h"
#include "sandbox/Endpoints/Leaderboards.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/World/World.h"

namespace VEXO::Sandbox::MatchHistory {

namespace {

namespace Wdl = Game::MatchResultFromWdl;

// Record adds one entry a call and removes at most one, which is enough to hold the record at this
// size.
constexpr std::size_t KeptMatches = 20;

// Told from the account that holds the entry: the same abandoned match is GaveUp in the quitter's
// history and OpponentGaveUp in the other's.
enum Forfeit { NoForfeit, OpponentGaveUp, GaveUp };
// Counts from 1, so a side of 0 is neither of the two.
enum Side { AtHome = 1, Away };

struct RecentMatches {
    static constexpr auto PartName = "match_history";

    /// By match id, oldest first.
    OrderedMap<std::string, Ref<Server::MatchHistoryElement>> Matches;

    static const Schema& Keys();
};

VEXO_RECORD(RecentMatches, Key("matches", &RecentMatches::Matches))

Ref<Server::MatchHistoryElementSide> Summarize(const Server::MatchSide& side, std::int64_t score,
                                               const Server::MobileManagerMatchFactSide& facts) {
    // The side's first account stands for it, so a side without accounts must not get here.
    const Server::MatchJoinedAccount& owner = *side.Accounts.front();
    return RefOf(Server::MatchHistoryElementSide{
        .Accounts = {RefOf(Server::MatchHistoryElementSide_Account{owner.Name, owner.Id})},
        .Teamid = side.Teamid,
        .Crestcode = side.Crestcode,
        .Score = score,
        .Shot = facts.Shots,
        .Shotsongoal = facts.Shotsongoal,
        .Passes = facts.Passes,
        .Possession = facts.Possession,
        .Corner = facts.Corner,
        .Tackles = facts.Tackles,
        .Fouls = facts.Fouls,
        .Offsides = facts.Offsides,
        .Cards = facts.Cards,
        .Injury = facts.Injury,
    });
}

// A side known only by its crest, which doubles as its team id; the match figures stay at their
// defaults. Without an account id the list of accounts stays empty, which marks a team that no
// owner runs.
Ref<Server::MatchHistoryElementSide> SideOf(std::int64_t crest, std::int64_t score, const std::string& name = {},
                                            const std::string& accountId = {}) {
    Server::MatchHistoryElementSide side{.Teamid = crest, .Crestcode = crest, .Score = score};
    if (!accountId.empty())
        side.Accounts = {RefOf(Server::MatchHistoryElementSide_Account{name, accountId})};
    return RefOf(side);
}

/// A computer-run owner's season so far, drawn from its id: ranked matches against the managers of the
/// leaderboards, and league matches against the world's teams.
OrderedMap<std::string, Ref<Server::MatchHistoryElement>> DrawnMatches(const Backend& host, const Account& owner) {
    constexpr int Matches = 12;
    constexpr std::int64_t RankedManagerMode = Game::MatchupConstants::ManagerModeMatchType, LeagueMatch = 10;
    // Seeding with the id gives the same rivals and scores on each request while the program runs.
    // The draws below share one sequence, so adding, dropping or moving one changes what follows
    // it.
    Random dice(std::hash<std::string>()(owner.Id()));
    const auto& managers = World::Managers();
    const auto& ownTeam = Teams::Get(owner, Teams::TeamType::Group);
    const std::int64_t ownCrest = ownTeam.Teamid.value_or(World::DefaultTeamId);
    OrderedMap<std::string, Ref<Server::MatchHistoryElement>> matches;
    for (int index = 0; index < Matches; ++index) {
        const auto& rival = managers.at(dice.Range(0, static_cast<int>(managers.size())));
        const bool isLeague = dice.Chance(0.25);
        const std::int64_t ownScore = dice.Range(0, 5), rivalScore = dice.Range(0, 4);
        const bool atHome = dice.Chance(0.5);
        const auto own = SideOf(ownCrest, ownScore, owner.Read<Profile>().Record.Name, owner.Id());
        const auto other = isLeague ? SideOf(rival.TeamId, rivalScore)
                                    : SideOf(rival.TeamId, rivalScore, rival.Name,
                                             Leaderboards::RegularIdPrefix + std::to_string(rival.TeamId));
        // Result and side are the owner's: 1–3 with the owner away is stored as own 3, rival 1, a
        // win, with the rival's side under Home.
        Server::MatchHistoryElement entry{.Matchtype = isLeague ? LeagueMatch : RankedManagerMode,
                                          .Wdl = ownScore == rivalScore  ? Wdl::Draw
                                                 : ownScore > rivalScore ? Wdl::Win
                                                                         : Wdl::Lose,
                                          .Forfeit = NoForfeit,
                                          .Myside = atHome ? AtHome : Away,
                                          .Matchedat = host.Now().AddHours(-6 * (index + 1)),
                                          .Home = atHome ? own : other,
                                          .Away = atHome ? other : own};
        matches[owner.Id() + "-" + std::to_string(index)] = RefOf(entry);
    }
    return matches;
}

// An unknown account is refused. A team type other than Group still gets an answer, with an empty
// history.
void SendHistory(Call& call) {
    const Account* owner = call.Host.Accounts().Find(call.Param("account"));
    if (!owner)
        throw Refusal::BadRequest("There is no such account.");

    Server::MatchHistory history{.Id = owner->Id(), .Accountid = owner->Id(), .Teamtype = call.NumberParam("teamType")};
    if (history.Teamtype == static_cast<int>(Teams::TeamType::Group)) {
        history.History = owner->Read<RecentMatches>().Matches;
        // Drawn matches are sent but not stored, so the owner's first recorded match replaces all
        // of them.
        if (history.History.empty() && Teams::IsComputerRun(*owner))
            history.History = DrawnMatches(call.Host, *owner);
    }
    call.Send(Server::ResourceEnums::MatchHistory, history);
}

const Feature feature([](Routes& routes) {
    routes.Get("/user/profile/match/{teamType}/history/{account}", SendHistory);
});

} // namespace

void Record(Account& account, const Server::Match& match, const Server::MobileManagerMatchFact& fact,
            const std::string& quitterId) {
    // The account must have played in the match: one that is not the home side is taken for the
    // away side.
    const bool isHome = match.Home->IsPlayedBy(account.Id());
    // The goal difference as the account sees it: a 1–3 result gives an away account (1 - 3) * -1
    // = 2, a win.
    const std::int64_t lead = (fact.Homescore - fact.Awayscore) * (isHome ? 1 : -1);
    Server::MatchHistoryElement entry{.Matchtype = match.Type,
                                      .Wdl = Wdl::Draw,
                                      .Forfeit = NoForfeit,
                                      .Myside = isHome ? AtHome : Away,
                                      .Matchedat = match.CreatedAt,
                                      .Home = Summarize(*match.Home, fact.Homescore, *fact.Home),
                                      .Away = Summarize(*match.Away, fact.Awayscore, *fact.Away)};
    if (lead != 0)
        entry.Wdl = lead > 0 ? Wdl::Win : Wdl::Lose;
    // Only the forfeit mark depends on who quit; the result above still follows the score.
    if (!quitterId.empty())
        entry.Forfeit = quitterId == account.Id() ? GaveUp : OpponentGaveUp;

    auto& matches = account.Edit<RecentMatches>().Matches;
    // Keyed by match id, so recording a match again replaces its entry instead of adding a second.
    matches[std::to_string(match.Matchid)] = RefOf(entry);
    // With a limit of 20, the 21st match pushes out the first key, the oldest match.
    if (matches.size() > KeptMatches)
        matches.erase(matches.Keys().front());
}

std::string LastOpponent(const Account& account) {
    const auto& matches = account.Read<RecentMatches>().Matches;
    if (matches.empty())
        return {};
    // Stepping back from the end is valid only because an empty record has returned above.
    const Server::MatchHistoryElement& latest = *(matches.end() - 1)->second;
    // Myside names the account's own side, so the opponent is on the opposite one. A side without
    // accounts gives an empty id.
    const auto& other = latest.Myside == AtHome ? latest.Away : latest.Home;
    return other->Accounts.empty() ? std::string() : other->Accounts.front()->Aid;
}

} // namespace VEXO::Sandbox::MatchHistory
