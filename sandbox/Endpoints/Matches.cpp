#include "sandbox/Endpoints/Matches.h"

#include "Game/ConstantData/MatchConstants.h"
#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Matches/MatchHistory.h"
#include "sandbox/Matches/MatchRewards.h"
#include "sandbox/Matches/PlayLimit.h"
#include "sandbox/Matches/PlayedSquads.h"
#include "sandbox/Matches/TeamSheet.h"
#include "sandbox/Relay/MatchRelay.h"
#include "sandbox/Relay/MatchSimulator.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/World/World.h"

#include <algorithm>
#include <set>

namespace VEXO::Sandbox::Matches {

namespace {

using Server::ErrorCodeGameServer;
using Server::ResourceEnums;
namespace States = Game::MatchServerState;
namespace Wdl = Game::MatchResultFromWdl;

/// A side may bring on this many substitutes in a match.
constexpr int MaxSubstitutions = 5;
constexpr int AbandonReason = 33;
constexpr int ForfeitMargin = 3;
/// A computer-run owner who falls this many goals behind gives the match up.
constexpr int GiveUpDeficit = 4;
/// How often the score of a live match is looked at for it.
constexpr TimeSpan GiveUpWatch = 2_s;

/// The account's one match, from the registration until its result is claimed.
struct Fixture {
    static constexpr auto PartName = "match";

    std::string State = States::NotInMatch;
    /// Tells this registration from the account's earlier ones.
    std::string Ticket;
    /// The user's side while the search lasts.
    Ref<Server::MatchSide> Entry;
    Ref<Server::Match> Match;
    /// There from the final whistle on.
    Ref<Server::MobileManagerMatchFact> Fact;
    /// The registration's time: the match is one of the plays of the period that it was entered in.
    std::optional<DateTime> Entered;

    static const Schema& Keys();
};

VEXO_RECORD(Fixture, Key("state", &Fixture::State), Key("ticket", &Fixture::Ticket), Key("entry", &Fixture::Entry),
            Key("match", &Fixture::Match), Key("fact", &Fixture::Fact), Key("entered", &Fixture::Entered))

/// The tickets issued since the sandbox started. Neither a search nor a live match survives a restart.
struct TicketOffice {
    std::set<std::string> Issued;
};

std::vector<Listener::Hooks>& Listeners() {
    static std::vector<Listener::Hooks> listeners;
    return listeners;
}

/// Whether the fixture is a search or a match that a restart has cut short, which counts for nothing.
bool IsVoid(Backend& host, const Fixture& fixture) {
    const bool isUnderWay = fixture.State == States::InMatchMaking || fixture.State == States::InMatchPlay;
    return isUnderWay && !host.Service<TicketOffice>().Issued.contains(fixture.Ticket);
}

/// Forgets, at no cost to the user, a search or a match that a restart has cut short.
const Fixture& FixtureOf(Backend& host, Account& account) {
    const Fixture& fixture = account.Read<Fixture>();
    if (IsVoid(host, fixture))
        account.Edit<Fixture>() = {};
    return fixture;
}

void SendState(ResourceList& list, const Fixture& fixture) {
    list.Send(ResourceEnums::MobileManagerMatchState, Server::MobileManagerMatchState{fixture.State});
}

void Introduce(Backend& host, const Account& user, Account& owner, Server::MatchSide& side) {
    for (const auto& hooks : Listeners()) {
        if (hooks.OnLineUp)
            hooks.OnLineUp(host, user, owner, *side.Accounts.front());
    }
}

/// The match is played at the home club's ground, which a stronger club has built up further.
Ref<Server::MatchOption_Stadium> StadiumOf(const Server::MatchSide& home) {
    constexpr int Levels = 5;
    const std::int64_t teamId = home.Clubteamid.value();
    const World::Team* team = World::FindTeam(teamId);
    const int level = team ? std::clamp((team->Overall - 65) / 6 + 1, 1, Levels) : 1;
    return RefOf(Server::MatchOption_Stadium{.Id = teamId, .Level = level});
}

Ref<Server::MatchOption> OptionsFor(const Server::MatchSide& home, const MatchRelay& relay) {
    const Server::MatchOption_Gamesetting setting{
        .Besubsmax = MaxSubstitutions,
        .Stadium = StadiumOf(home),
        .VsBot = true,
    };
    return RefOf(Server::MatchOption{RefOf(setting), RefOf(Server::MatchOption_Relayserver{relay.Address()})});
}

void BlowFinalWhistle(Backend& host, const std::string& accountId, std::int64_t matchId, const MatchFacts& facts) {
    Account& account = host.Accounts().At(accountId);
    if (const auto& match = account.Read<Fixture>().Match; !match || match->Matchid != matchId)
        return;

    Fixture& fixture = account.Edit<Fixture>();
    fixture.State = States::MatchEnd;
    fixture.Fact = TeamSheet::Report(*fixture.Match, facts);
    ResourceList news;
    SendState(news, fixture);
    host.Push(accountId, news);
}

/// The live match of the account with that id, or null.
const Server::Match* LiveMatchOf(Backend& host, const std::string& accountId, std::int64_t matchId) {
    const Fixture& fixture = host.Accounts().At(accountId).Read<Fixture>();
    const bool isLive = fixture.State == States::InMatchPlay && fixture.Match && fixture.Match->Matchid == matchId;
    return isLive && host.Service<MatchRelay>().IsLive(matchId) ? fixture.Match.Get() : nullptr;
}

/// The opponent gives up once the user leads by `GiveUpDeficit` goals, as far as the feed has shown them.
void WatchTheScore(Backend& host, const std::string& accountId, std::int64_t matchId) {
    host.After(GiveUpWatch, [&host, accountId, matchId] {
        const Server::Match* match = LiveMatchOf(host, accountId, matchId);
        if (!match)
            return;
        const MatchFacts& facts = host.Service<MatchRelay>().Server().FindMatch(matchId)->Facts();
        const int own = match->Home->IsPlayedBy(accountId) ? 0 : 1;
        if (facts[own].Score() - facts[1 - own].Score() >= GiveUpDeficit)
            OpponentGivesUp(host, host.Accounts().At(accountId));
        else
            WatchTheScore(host, accountId, matchId);
    });
}

void FindOpponent(Backend& host, const std::string& accountId, const std::string& ticket) {
    Account& account = host.Accounts().At(accountId);
    if (account.Read<Fixture>().Ticket != ticket)
        return;

    Fixture& fixture = account.Edit<Fixture>();
    Ref<Server::MatchSide> home = std::exchange(fixture.Entry, nullptr);
    Account& opponent = TeamSheet::DrawOpponent(host, account, *home);
    Ref<Server::MatchSide> away = TeamSheet::UsualSide(opponent);
    Introduce(host, account, account, *home);
    Introduce(host, account, opponent, *away);
    if (host.Dice().Chance(0.5))
        std::swap(home, away);

    auto& relay = host.Service<MatchRelay>();
    const std::int64_t matchId = relay.StartMatch(
        TeamSheet::LineUpOf(*home), TeamSheet::LineUpOf(*away), MaxSubstitutions,
        [&host, accountId](std::int64_t id, const MatchFacts& facts) { BlowFinalWhistle(host, accountId, id, facts); });
    fixture.State = States::InMatchPlay;
    fixture.Match = RefOf(Server::Match{.Matchid = matchId,
                                        .Type = Game::MatchupConstants::ManagerModeMatchType,
                                        .State = Game::MatchStateConstants::MatchStateIntoGame,
                                        .Home = home,
                                        .Away = away,
                                        .Opts = OptionsFor(*home, relay),
                                        .UpdatedAt = host.Now(),
                                        .CreatedAt = host.Now()});

    // The state comes first: a client that has a match but is "not_in_match" leaves it.
    ResourceList news;
    SendState(news, fixture);
    host.Push(accountId, news.Send(ResourceEnums::Match, fixture.Match));
    WatchTheScore(host, accountId, matchId);
}

Server::MatchResult ResultOf(const Server::Match& match, bool isHome, bool isAbandoned, bool isGivenUp) {
    const Server::MatchSide& own = isHome ? *match.Home : *match.Away;
    const Server::MatchSide& other = isHome ? *match.Away : *match.Home;
    const int goals = isHome ? match.Result->Homescore : match.Result->Awayscore;
    const int conceded = isHome ? match.Result->Awayscore : match.Result->Homescore;
    const int wdl = goals > conceded ? Wdl::Win : goals == conceded ? Wdl::Draw : Wdl::Lose;
    const int reason = isAbandoned ? Wdl::GiveUpLose : isGivenUp ? Wdl::GiveUpWin : Wdl::Normal;
    return {.Wdl = wdl | reason,
            .Opponentname = other.Accounts.front()->Name,
            .Mygoals = goals,
            .Opponentgoals = conceded,
            .Mycrestid = own.Crestcode,
            .Opponentcrestid = other.Crestcode,
            .Myteamnames = {own.Accounts.front()->Name},
            .Opponentteamnames = {other.Accounts.front()->Name}};
}

/// Books the finished match and frees the account for the next. Returns the match with its result and reward.
Fixture Settle(Call& call, bool isAbandoned) {
    const Fixture finished = std::exchange(call.Me().Edit<Fixture>(), {});
    Server::Match& match = *finished.Match;
    const Server::MobileManagerMatchFact& fact = *finished.Fact;
    match.State = Game::MatchStateConstants::MatchStateReward;
    match.UpdatedAt = call.Host.Now();
    match.Result = RefOf(Server::Match_Result{.Awayscore = static_cast<int>(fact.Awayscore),
                                              .Homescore = static_cast<int>(fact.Homescore)});
    match.Reward = MakeRef<Server::MatchReward>();

    const bool isHome = match.Home->IsPlayedBy(call.Me().Id());
    const bool isGivenUp = finished.State == States::MatchEndGiveUp;
    const Server::MatchResult result = ResultOf(match, isHome, isAbandoned, isGivenUp);
    const Outcome outcome{.Opponent = call.Host.Accounts().At((isHome ? match.Away : match.Home)->Accounts.front()->Id),
                          .Result = result,
                          .Facts = isHome ? *fact.Home : *fact.Away,
                          .IsAbandoned = isAbandoned,
                          .IsGivenUp = isGivenUp,
                          // A fixture that an older sandbox saved has no time of entry, and counts where it is claimed.
                          .Entered = finished.Entered.value_or(call.Host.Now()),
                          .Reward = *match.Reward};

    PlayLimit::CountMatch(call.Host, call.Me(), outcome.Entered);
    MatchRewards::Pay(call, outcome);
    const std::string quitter = isAbandoned ? call.Me().Id() : isGivenUp ? outcome.Opponent.Id() : "";
    MatchHistory::Record(call.Me(), match, fact, quitter);
    MatchHistory::Record(outcome.Opponent, match, fact, quitter);
    for (const auto& hooks : Listeners()) {
        if (hooks.OnFinished)
            hooks.OnFinished(call, outcome);
    }
    SendProfile(call, call.Me());
    return finished;
}

/// Stops the live match, and awards it to the opponent.
void Forfeit(Call& call) {
    Fixture& fixture = call.Me().Edit<Fixture>();
    const auto facts = call.Host.Service<MatchRelay>().Abandon(fixture.Match->Matchid);
    fixture.Fact = TeamSheet::Report(*fixture.Match, facts.value_or(MatchFacts()));
    fixture.Fact->Info->Matchend = AbandonReason;

    const bool isHome = fixture.Match->Home->IsPlayedBy(call.Me().Id());
    std::int64_t& goals = isHome ? fixture.Fact->Homescore : fixture.Fact->Awayscore;
    std::int64_t& conceded = isHome ? fixture.Fact->Awayscore : fixture.Fact->Homescore;
    goals = 0;
    conceded = std::max<std::int64_t>(conceded, ForfeitMargin);
}

void RegisterForMatch(Call& call) {
    const std::string state = FixtureOf(call.Host, call.Me()).State;
    if (state == States::InMatchPlay)
        throw Refusal(ErrorCodeGameServer::MATCHMAKING_ERROR_INMATCH);
    for (const auto& hooks : Listeners()) {
        if (hooks.OnRegister)
            hooks.OnRegister(call);
    }
    // A result that the client failed to claim still counts.
    if (state == States::MatchEnd || state == States::MatchEndGiveUp)
        Settle(call, /*isAbandoned=*/false);
    const auto request = call.Body<Server::MatchRequest>();
    // The ranked manager mode is the one mode played here. No other mode's match may be played, paid or counted as
    // one of its matches.
    if (request.MatchType.value_or(Game::MatchupConstants::ManagerModeMatchType) !=
        Game::MatchupConstants::ManagerModeMatchType)
        throw Refusal::BadRequest("Only the ranked manager mode's matches are played here.");
    PlayLimit::Check(call.Host, call.Me());

    Fixture& fixture = call.Me().Edit<Fixture>();
    fixture = {.State = States::InMatchMaking,
               .Ticket = call.Host.NewId(),
               .Entry = TeamSheet::RequestedSide(call.Me(), request, call.Host.Now()),
               .Entered = call.Host.Now()};
    call.Host.Service<TicketOffice>().Issued.insert(fixture.Ticket);
    call.Host.After(call.Host.MatchmakingTime(), [&host = call.Host, accountId = call.Me().Id(),
                                                  ticket = fixture.Ticket] { FindOpponent(host, accountId, ticket); });
    SendState(call, fixture);
}

void Cancel(Call& call) {
    if (FixtureOf(call.Host, call.Me()).Match)
        throw Refusal(ErrorCodeGameServer::MATCHMAKING_ERROR_INMATCH);
    SendState(call, call.Me().Edit<Fixture>() = {});
}

/// The match as it is being played: what each manager has changed since kick-off stands in its squads, so that a
/// client that comes back into the match shows it.
Ref<Server::Match> AsPlayed(Backend& host, const Ref<Server::Match>& match) {
    const MatchSimulator* live = host.Service<MatchRelay>().Server().FindMatch(match->Matchid);
    if (!live)
        return match;
    auto played = RefOf(DeepCopy(*match));
    for (const int side : {0, 1}) {
        Server::MatchSide& sheet = *(side == 0 ? played->Home : played->Away);
        PlayedSquads::CarryTactics(*sheet.Squad, live->SentTactics(side));
        PlayedSquads::CarrySquads(*sheet.Squad, live->SentSquads(side));
        PlayedSquads::CarryPreset(sheet, live->PresetIndex(side));
    }
    return played;
}

void SendCurrentMatch(Call& call) {
    const Fixture& fixture = FixtureOf(call.Host, call.Me());
    if (!fixture.Match)
        throw Refusal(ErrorCodeGameServer::MATCHMAKING_ERROR_ENTRY_LOAD_ERROR_NOT_EXIST);
    call.Send(ResourceEnums::Match, AsPlayed(call.Host, fixture.Match));
}

/// Serves the claim of a result and the abandonment alike. Abandoning after the final whistle is only a claim.
void End(Call& call) {
    const Fixture& fixture = FixtureOf(call.Host, call.Me());
    if (!fixture.Match)
        throw Refusal(ErrorCodeGameServer::MATCHMAKING_ERROR_ENTRY_LOAD_ERROR_NOT_EXIST);
    const bool isLive = fixture.State == States::InMatchPlay;
    if (isLive && call.Body<Server::MobileMatchEndRequest>().MatchEndReason != AbandonReason)
        throw Refusal(ErrorCodeGameServer::MATCHMAKING_ERROR_INMATCH);

    if (isLive)
        Forfeit(call);
    const Fixture finished = Settle(call, /*isAbandoned=*/isLive);
    SendState(call, fixture);
    call.Send(ResourceEnums::MobileManagerMatchFact, finished.Fact);
    call.Send(ResourceEnums::Match, finished.Match);
}

const Feature feature([](Routes& routes) {
    routes.Post("/m/match/register/rank", RegisterForMatch);
    routes.Post("/match/cancel", Cancel);
    // A look forgets nothing: it shows a void fixture as none.
    routes.Get("/match/state", [](Call& call) {
        const Fixture& fixture = call.Me().Read<Fixture>();
        SendState(call, IsVoid(call.Host, fixture) ? Fixture{} : fixture);
    });
    routes.Post("/match/info", SendCurrentMatch);
    routes.Post("/match/end/mobile", End);
});

} // namespace

bool IsInLineUp(Backend& host, const Account& account, const std::string& cardId) {
    const Fixture& fixture = account.Read<Fixture>();
    if (IsVoid(host, fixture))
        return false;
    const bool isHome = fixture.Match && fixture.Match->Home->IsPlayedBy(account.Id());
    const Ref<Server::MatchSide> side = !fixture.Match ? fixture.Entry
                                        : isHome       ? fixture.Match->Home
                                                       : fixture.Match->Away;
    return side && std::ranges::any_of(side->Players, [&](const auto& player) { return player->Id == cardId; });
}

void OpponentGivesUp(Backend& host, Account& account) {
    if (FixtureOf(host, account).State != States::InMatchPlay)
        return;
    Fixture& fixture = account.Edit<Fixture>();
    const auto facts = host.Service<MatchRelay>().Abandon(fixture.Match->Matchid);
    fixture.State = States::MatchEndGiveUp;
    fixture.Fact = TeamSheet::Report(*fixture.Match, facts.value_or(MatchFacts()));
    fixture.Fact->Info->Matchend = AbandonReason;

    const bool isHome = fixture.Match->Home->IsPlayedBy(account.Id());
    std::int64_t& goals = isHome ? fixture.Fact->Homescore : fixture.Fact->Awayscore;
    std::int64_t& conceded = isHome ? fixture.Fact->Awayscore : fixture.Fact->Homescore;
    goals = std::max<std::int64_t>(goals, ForfeitMargin);
    conceded = 0;
    ResourceList news;
    SendState(news, fixture);
    host.Push(account.Id(), news);
}

Listener::Listener(Hooks hooks) {
    Listeners().push_back(hooks);
}

} // namespace VEXO::Sandbox::Matches
