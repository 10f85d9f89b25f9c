#include "sandbox/Matches/MatchHistory.h"

#include "Game/ConstantData/MatchConstants.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Server/Backend.h"

namespace VEXO::Sandbox::MatchHistory {

namespace {

namespace Wdl = Game::MatchResultFromWdl;

constexpr std::size_t KeptMatches = 20;

enum Forfeit { NoForfeit, OpponentGaveUp, GaveUp };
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

void SendHistory(Call& call) {
    const Account* owner = call.Host.Accounts().Find(call.Param("account"));
    if (!owner)
        throw Refusal::BadRequest("There is no such account.");

    Server::MatchHistory history{.Id = owner->Id(), .Accountid = owner->Id(), .Teamtype = call.NumberParam("teamType")};
    if (history.Teamtype == static_cast<int>(Teams::TeamType::Group))
        history.History = owner->Read<RecentMatches>().Matches;
    call.Send(Server::ResourceEnums::MatchHistory, history);
}

const Feature feature([](Routes& routes) {
    routes.Get("/user/profile/match/{teamType}/history/{account}", SendHistory);
});

} // namespace

void Record(Account& account, const Server::Match& match, const Server::MobileManagerMatchFact& fact,
            const std::string& quitterId) {
    const bool isHome = match.Home->IsPlayedBy(account.Id());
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
    if (!quitterId.empty())
        entry.Forfeit = quitterId == account.Id() ? GaveUp : OpponentGaveUp;

    auto& matches = account.Edit<RecentMatches>().Matches;
    matches[std::to_string(match.Matchid)] = RefOf(entry);
    if (matches.size() > KeptMatches)
        matches.erase(matches.Keys().front());
}

} // namespace VEXO::Sandbox::MatchHistory
