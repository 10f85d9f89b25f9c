#include "sandbox/Endpoints/Matches.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Ledger.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Matches/PlayLimit.h"
#include "sandbox/Matches/TeamSheet.h"
#include "sandbox/Relay/MatchRelay.h"
#include "sandbox/Relay/MatchSimulator.h"
#include "sandbox/Relay/RelayServer.h"
#include "sandbox/World/World.h"

#include "tests/Support/EngineTest.h"
#include "tests/Support/HttpConnection.h"
#include "tests/Support/LineUps.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/SeedLadder.h"
#include "tests/Support/ShortMatches.h"

#include <gmock/gmock.h>

#include <array>
#include <map>
#include <set>

namespace VEXO::Sandbox {
namespace {

using Server::ResourceEnums;

class SandboxMatches : public Tests::EngineTest {
protected:
    Json Ask(std::string_view route, const Json& body = {}) { return server.Ask(route, user, body); }
    bool Accepts(std::string_view route, const Json& body = {}) { return Ask(route, body)["result"] == Json(true); }
    Json State() { return ResourceIn(Ask("GET /match/state"), ResourceEnums::MobileManagerMatchState)["state"]; }
    Server::Account Owner() {
        return FromJson<Server::Account>(ResourceIn(Ask("GET /account"), ResourceEnums::Account));
    }

    const Json entry{{"squadidx", 0}, {"tacticidx", 0}};
    TestSandbox server;
    TestUser user = Tests::SeedClub(server);
    Tests::ShortMatches matches{server};
};

TEST_F(SandboxMatches, PaysAFinishedMatchOnceAndKeepsItsHistory) {
    server.Edit(user.Id, [](Account& account) { account.Edit<Profile>().Record.Levelinfo->Exp = 90; });
    const Server::Account before = Owner();

    const Json answer = matches.Play(user, Clock());
    const Json match = ResourceIn(answer, ResourceEnums::Match);
    const Json fact = ResourceIn(answer, ResourceEnums::MobileManagerMatchFact);
    EXPECT_EQ(ResourceIn(answer, ResourceEnums::MobileManagerMatchState)["state"], Json("not_in_match"));
    EXPECT_EQ(match["result"]["homeScore"], fact["homeScore"]);
    EXPECT_EQ(match["result"]["awayScore"], fact["awayScore"]);

    const auto reward = FromJson<Server::MatchReward>(match["reward"]);
    EXPECT_EQ(reward.Account->Exp->Levelinfo->Level, 2);
    EXPECT_LT(reward.Account->Exp->Levelinfo->Exp, reward.Account->Exp->Addend);
    EXPECT_EQ(reward.Levelupitems.size(), 1u);
    EXPECT_EQ(reward.Players.size(), 11u);

    EXPECT_FALSE(Accepts("POST /match/end/mobile", {{"matchend", 1}}));
    const Server::Account after = Owner();
    EXPECT_EQ(BigInteger::Parse(after.Currency->Money) - BigInteger::Parse(before.Currency->Money),
              reward.Account->Money->Addend);
    EXPECT_EQ(after.Playlimit->Count, before.Playlimit->Count - 1);

    const Json history = ResourceIn(Ask("GET /user/profile/match/1/history/" + user.Id), ResourceEnums::MatchHistory);
    const auto played = FromJson<Server::MatchHistory>(history).History.Values();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(Json(played[0]->Home->Score), fact["homeScore"]);
}

/// A match played out pays by its facts: 100 BP a fan held before it, 1,000 a point of possession, 500 a completed
/// pass, 5,000 an interception, a save or a corner, 50,000 a goal, and 100,000 for a clean sheet alone. The dice of a
/// new sandbox play these matches the same way each time, a clean sheet and a goal conceded among them.
TEST_F(SandboxMatches, PaysEachMatchPlayedOutByItsFacts) {
    std::set<std::int64_t> conceded;
    for (int match = 0; match < 6; ++match) {
        SCOPED_TRACE(match);
        const Server::Account before = Owner();
        const Json answer = matches.Play(user, Clock());
        const auto fact =
            FromJson<Server::MobileManagerMatchFact>(ResourceIn(answer, ResourceEnums::MobileManagerMatchFact));
        const bool home = FromJson<Server::Match>(ResourceIn(answer, ResourceEnums::Match)).Home->IsPlayedBy(user.Id);
        const std::int64_t goals = home ? fact.Homescore : fact.Awayscore;
        const std::int64_t against = home ? fact.Awayscore : fact.Homescore;
        EXPECT_EQ(BigInteger::Parse(Owner().Currency->Money) - BigInteger::Parse(before.Currency->Money),
                  BigInteger(Tests::PayOfAMatch(before.Fan->Number, fact, home)))
            << goals << "-" << against;
        conceded.insert(std::min<std::int64_t>(against, 2));
    }
    EXPECT_EQ(conceded, (std::set<std::int64_t>{0, 1, 2})) << "the matches no longer show every case of the rule";
}

/// A member's top grade boosts the owner's experience, the cards' experience, the play's pay, the gate receipts and the
/// new fans, and the reward gives each boost apart, as the match's end shows it. Grade 3 boosts by 0.3, 0.3, 0.15, 0.1
/// and 0.1; a lower grade held beside it, a higher one that has lapsed and the mobile grade, which boosts no match, add
/// nothing.
TEST_F(SandboxMatches, AMembersGradesBoostWhatAMatchGivesAndTheRewardShowsEachBoost) {
    const DateTime now = server.Now();
    server.Edit(user.Id, [&](Account& account) {
        Server::Account& record = account.Edit<Profile>().Record;
        record.Vip.insert_or_assign("1", now.AddDays(3));
        record.Vip.insert_or_assign("3", now.AddDays(3));
        record.Vip.insert_or_assign("4", now.AddDays(-1));
        record.Mvip.insert_or_assign("201", now.AddDays(3));
    });
    const Server::Account before = Owner();
    const Json answer = matches.Play(user, Clock());
    const auto fact =
        FromJson<Server::MobileManagerMatchFact>(ResourceIn(answer, ResourceEnums::MobileManagerMatchFact));
    const auto match = FromJson<Server::Match>(ResourceIn(answer, ResourceEnums::Match));
    const bool home = match.Home->IsPlayedBy(user.Id);
    const auto& reward = *match.Reward;
    EXPECT_EQ(reward.Vip, 3);

    const auto& experience = *reward.Account->Exp->Details;
    EXPECT_EQ(experience.Vip, (experience.Match + experience.Win) * 3 / 10);
    EXPECT_EQ(reward.Account->Exp->Addend, experience.Match + experience.Win + experience.Vip);

    const std::int64_t tickets = before.Fan->Number * 100;
    const std::int64_t play = Tests::PayOfAMatch(before.Fan->Number, fact, home) - tickets;
    const auto& money = *reward.Account->Money;
    EXPECT_EQ(money.Vip, BigInteger(play * 15 / 100));
    EXPECT_EQ(money.Details->TicketSellingReward->Vip, tickets / 10);
    EXPECT_EQ(money.Details->TicketSellingReward->Value, BigInteger(tickets + tickets / 10));
    EXPECT_EQ(BigInteger::Parse(Owner().Currency->Money) - BigInteger::Parse(before.Currency->Money),
              BigInteger(play + play * 15 / 100 + tickets + tickets / 10));
    EXPECT_EQ(money.Addend, BigInteger(play + play * 15 / 100 + tickets + tickets / 10));

    const std::map<std::string, std::int64_t> newFans{{"s", 60}, {"a", 40}, {"b", 15}, {"c", 5}};
    EXPECT_EQ(Owner().Fan->Number - before.Fan->Number, newFans.at(reward.Matchgrade) * 11 / 10);

    const auto& side = home ? *fact.Home : *fact.Away;
    ASSERT_FALSE(reward.Players.empty());
    for (const auto& player : side.Players) {
        const auto experienceOfCard = static_cast<std::int64_t>(player->Rating * 10);
        if (const auto* gain = reward.Players.TryGet(player->Id))
            EXPECT_EQ((*gain)->Addend, experienceOfCard + experienceOfCard * 3 / 10) << player->Id;
    }
}

TEST_F(SandboxMatches, ACancelledSearchFindsNobodyAndALiveMatchCanOnlyBeAbandoned) {
    ASSERT_TRUE(Accepts("POST /m/match/register/rank", entry));
    EXPECT_EQ(State(), Json("in_match_making"));
    ASSERT_TRUE(Accepts("POST /match/cancel"));
    server.AdvanceClock(Matches::MatchmakingTime);
    EXPECT_EQ(State(), Json("not_in_match"));

    matches.Start(user);
    EXPECT_EQ(Ask("POST /match/cancel")["code"], Json(30000248));
    EXPECT_FALSE(Accepts("POST /m/match/register/rank", entry));
    EXPECT_FALSE(Accepts("POST /match/end/mobile", {{"matchend", 1}}));

    const auto match =
        FromJson<Server::Match>(ResourceIn(Ask("POST /match/end/mobile", {{"matchend", 33}}), ResourceEnums::Match));
    EXPECT_EQ(match.Result->Homescore - match.Result->Awayscore, match.Home->IsPlayedBy(user.Id) ? -3 : 3);
    EXPECT_EQ(match.Reward->Account->Exp->Addend, 0);
    EXPECT_EQ(State(), Json("not_in_match"));
}

/// A season that is over takes no more matches: its standing is settled as it was at the end, and the client closes it
/// and opens the next before it plays again. A league left unopened would otherwise keep its division and be paid its
/// cycles there for good, while every other club starts the new season anew.
TEST_F(SandboxMatches, ARankedMatchIsEnteredInASeasonThatIsOpen) {
    Tests::SeedMatches(server, user, "WWW");
    Tests::AdvanceToNextSeason(server);
    EXPECT_FALSE(Accepts("POST /m/match/register/rank", entry));
    ASSERT_TRUE(Accepts("POST /groupranked/managerleague/season/close", Json("false")));
    EXPECT_FALSE(Accepts("POST /m/match/register/rank", entry));
    ASSERT_TRUE(Accepts("POST /groupranked/managerleague/season", Json("false")));
    EXPECT_TRUE(Accepts("POST /m/match/register/rank", entry));
}

/// A match counts in the league of the season that it was entered in. Entered in the last second of a season and
/// claimed in the next, before the new season is opened, it counts in the old one, which is settled with it; claimed,
/// or booked by the next registration, once the new season is open, it counts in neither league, and is still paid and
/// filed.
TEST_F(SandboxMatches, AMatchCountsInTheLeagueOfTheSeasonThatItWasEnteredIn) {
    const auto league = [&] {
        Server::GroupRankedLeague standing;
        server.Run([&](Backend& host) { standing = host.Accounts().At(user.Id).Read<Ladder::Standing>().League; });
        return standing;
    };
    const auto playAcrossTheTurn = [&] {
        server.AdvanceClock(Ladder::Season::At(server.Now()).Next().Start - server.Now() - 1_s);
        ASSERT_TRUE(Accepts("POST /m/match/register/rank", entry));
        server.AdvanceClock(Matches::MatchmakingTime);
        while (State() == Json("in_match_play")) {
            Clock().Advance(10_s);
            server.TickRelay();
        }
    };
    // As the client does; the close is refused for a league that was never placed, which has nothing to settle.
    const auto openTheNewSeason = [&] {
        Ask("POST /groupranked/managerleague/season/close", Json("false"));
        ASSERT_TRUE(Accepts("POST /groupranked/managerleague/season", Json("false")));
    };
    Tests::SeedMatches(server, user, "WWW");

    const std::int64_t first = league().Seasonid;
    playAcrossTheTurn();
    ASSERT_TRUE(Accepts("POST /match/end/mobile", {{"matchend", 1}}));
    EXPECT_EQ(league().Seasonid, first);
    EXPECT_EQ(league().Divisions->CycleResults.size(), 1u);
    openTheNewSeason();
    const std::int64_t second = league().Seasonid;
    EXPECT_NE(second, first);

    for (const bool byRegistration : {false, true}) {
        SCOPED_TRACE(byRegistration ? "booked by the next registration" : "claimed");
        const std::int64_t matches = Owner().TotalMatchCount;
        playAcrossTheTurn();
        openTheNewSeason();
        const Server::GroupRankedLeague opened = league();
        ASSERT_NE(opened.Seasonid, second);
        const Json claim = Ask(byRegistration ? "POST /m/match/register/rank" : "POST /match/end/mobile",
                               byRegistration ? entry : Json{{"matchend", 1}});
        EXPECT_EQ(claim["result"], Json(true)) << claim.Dump();
        EXPECT_EQ(Owner().TotalMatchCount, matches + 1) << "the match is booked";
        EXPECT_EQ(league().Divisions->CycleResults.size(), 0u) << "but counted in no league";
        EXPECT_EQ(league().Divisions->Score, opened.Divisions->Score);
        EXPECT_EQ(league().SeasonRecords->Wons + league().SeasonRecords->Draws + league().SeasonRecords->Losts, 0);
        if (byRegistration)
            ASSERT_TRUE(Accepts("POST /match/cancel"));
    }
}

/// A match given up is lost by the margin whatever the score stood at: the goals scored until then count for nothing.
/// The first match that puts the user ahead is given up there.
TEST_F(SandboxMatches, AMatchGivenUpWhileAheadIsLost) {
    for (int tries = 0; tries < 8; ++tries) {
        matches.Start(user);
        const auto match = FromJson<Server::Match>(ResourceIn(Ask("POST /match/info"), ResourceEnums::Match));
        const bool home = match.Home->IsPlayedBy(user.Id);
        const auto lead = [&] {
            int lead = 0;
            server.Run([&](Backend& host) {
                if (const MatchSimulator* live = host.Service<MatchRelay>().Server().FindMatch(match.Matchid))
                    lead = live->Facts()[home ? 0 : 1].Score() - live->Facts()[home ? 1 : 0].Score();
            });
            return lead;
        };
        while (lead() <= 0 && State() == Json("in_match_play")) {
            Clock().Advance(10_s);
            server.TickRelay();
        }
        if (State() != Json("in_match_play")) {
            ASSERT_TRUE(Accepts("POST /match/end/mobile", {{"matchend", 1}}));
            continue;
        }
        const auto given = FromJson<Server::Match>(
            ResourceIn(Ask("POST /match/end/mobile", {{"matchend", 33}}), ResourceEnums::Match));
        EXPECT_EQ(home ? given.Result->Homescore : given.Result->Awayscore, 0);
        EXPECT_GE(home ? given.Result->Awayscore : given.Result->Homescore, 3);
        return;
    }
    FAIL() << "no match put the user ahead";
}

/// A match that the opponent gives up stops on the relay and is won by at least three goals to nil. It is booked as the
/// opponent's forfeit in both histories, counts no forfeit of the user's, and teaches the cards nothing; a registration
/// that comes before its claim books it all the same.
TEST_F(SandboxMatches, AMatchThatTheOpponentGivesUpIsWonByForfeit) {
    for (const bool isClaimed : {true, false}) {
        SCOPED_TRACE(isClaimed ? "claimed" : "booked at the next registration");
        matches.Start(user);
        const auto match = FromJson<Server::Match>(ResourceIn(Ask("POST /match/info"), ResourceEnums::Match));
        const bool home = match.Home->IsPlayedBy(user.Id);
        server.Run([&](Backend& host) { Matches::OpponentGivesUp(host, host.Accounts().At(user.Id)); });
        EXPECT_EQ(State(), Json("match_end_give_up"));
        server.Run([&](Backend& host) { EXPECT_FALSE(host.Service<MatchRelay>().IsLive(match.Matchid)); });

        if (!isClaimed) {
            ASSERT_TRUE(Accepts("POST /m/match/register/rank", entry));
            ASSERT_TRUE(Accepts("POST /match/cancel"));
            const Json history =
                ResourceIn(Ask("GET /user/profile/match/1/history/" + user.Id), ResourceEnums::MatchHistory);
            EXPECT_EQ(FromJson<Server::MatchHistory>(history).History.size(), 2u);
            continue;
        }
        const Json answer = Ask("POST /match/end/mobile", {{"matchend", 1}});
        const auto given = FromJson<Server::Match>(ResourceIn(answer, ResourceEnums::Match));
        EXPECT_GE(home ? given.Result->Homescore : given.Result->Awayscore, 3);
        EXPECT_EQ(home ? given.Result->Awayscore : given.Result->Homescore, 0);
        EXPECT_TRUE(given.Reward->Players.empty());
        EXPECT_EQ(ResourceIn(answer, ResourceEnums::MobileManagerMatchState)["state"], Json("not_in_match"));
        EXPECT_EQ(Owner().TotalForfeitureMatchCount, 0);

        const Json history =
            ResourceIn(Ask("GET /user/profile/match/1/history/" + user.Id), ResourceEnums::MatchHistory);
        const auto played = FromJson<Server::MatchHistory>(history).History.Values();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_NE(played[0]->Forfeit, 0);
        EXPECT_EQ(played[0]->Wdl, Game::MatchResultFromWdl::Win);
    }
}

TEST_F(SandboxMatches, RefusesASquadThatCannotPlayAndAnOwnerWhoHasPlayedEnough) {
    Json strangers = entry;
    strangers["temp_squad"] = {{"captain", "x"}, {"pids", Json::Array{"x"}}};
    EXPECT_FALSE(Accepts("POST /m/match/register/rank", strangers));
    // A card of the reserve in a substitute's place.
    Json reserve = entry;
    server.Run([&](Backend& host) {
        const Account& account = host.Accounts().At(user.Id);
        const Server::TeamSquadList& squad = Teams::GetSquad(account, Teams::TeamType::Group, 0);
        auto pids = squad.Pids;
        for (const auto& card : Cards::All(account)) {
            if (card->State == Cards::Reserve)
                pids.back() = card->Id;
        }
        ASSERT_NE(pids.back(), squad.Pids.back());
        reserve["temp_squad"] = {
            {"captain", squad.Captain}, {"kickers", ToJson(squad.Kickers)}, {"pids", ToJson(pids)}};
    });
    EXPECT_FALSE(Accepts("POST /m/match/register/rank", reserve));
    EXPECT_FALSE(Accepts("POST /m/match/register/rank", {{"squadidx", 0}, {"tacticidx", 10}}));

    server.Edit(user.Id, [](Account& account) { account.Edit<Profile>().Record.Playlimit->Count = 0; });
    EXPECT_FALSE(Accepts("POST /m/match/register/rank", entry));
    server.AdvanceClock(24_h);
    EXPECT_TRUE(Accepts("POST /m/match/register/rank", entry));
}

/// The account counts the matches left twice, as the screens read them, from the refill that began the period; the
/// answer about resets gives the period's limit, and the next refill gives it back.
TEST_F(SandboxMatches, CountsTheMatchesLeftUntilTheNextRefill) {
    server.Run([](Backend& host) { PlayLimit::SetAllowance(host, 2); });
    server.Edit(user.Id, [](Account& account) { account.Edit<Profile>().Record.Playlimit = nullptr; });
    const Json resets = Ask("GET /match/managermode/time/reset");
    EXPECT_EQ(resets["play_count"], Json(2));
    EXPECT_EQ(resets["reset_time"], Json(Json::Array{0}));

    const auto expectLeft = [&](std::int64_t left, DateTime periodStart) {
        const Server::Account account = Owner();
        EXPECT_EQ(account.Playlimit->Count, left);
        EXPECT_EQ(account.ManagerMode->Mobile->PlayCount, left);
        EXPECT_EQ(account.Playlimit->ResetAt, periodStart);
    };
    ASSERT_TRUE(Accepts("GET /match/managermode/count"));
    const DateTime today = server.Now().Date();
    expectLeft(2, today);
    matches.Play(user, Clock());
    expectLeft(1, today);
    matches.Play(user, Clock());
    expectLeft(0, today);
    // A client whose count is out of date is refused, and given the count with the refusal.
    const Json refusal = Ask("POST /m/match/register/rank", entry);
    EXPECT_EQ(refusal["result"], Json(false));
    const auto refused = FromJson<Server::Account>(ResourceIn(refusal, ResourceEnums::Account));
    EXPECT_EQ(refused.Playlimit->Count, 0);
    EXPECT_EQ(refused.ManagerMode->Mobile->PlayCount, 0);

    server.AdvanceClock(today.AddDays(1) - server.Now());
    ASSERT_TRUE(Accepts("GET /match/managermode/count"));
    expectLeft(2, today.AddDays(1));
    // A match entered at the refill itself takes one of the new period's plays.
    const Json played = matches.Play(user, Clock());
    ASSERT_NE(played["result"], Json(false)) << played.Dump();
    expectLeft(1, today.AddDays(1));
}

/// A match is one of the plays of the period that it was entered in: one entered before the refill and claimed after,
/// or booked at the next registration, takes none of the new period's plays.
TEST_F(SandboxMatches, AMatchCountsInThePeriodThatItWasEnteredIn) {
    server.Run([](Backend& host) { PlayLimit::SetAllowance(host, 2); });
    server.Edit(user.Id, [](Account& account) { account.Edit<Profile>().Record.Playlimit = nullptr; });
    const auto playAcrossTheRefill = [&](const Json& claim) {
        const DateTime refill = server.Now().Date().AddDays(1);
        server.AdvanceClock(refill - server.Now() - 1_s);
        EXPECT_TRUE(Accepts("POST /m/match/register/rank", entry));
        server.AdvanceClock(Matches::MatchmakingTime);
        EXPECT_EQ(State(), Json("in_match_play"));
        while (State() == Json("in_match_play")) {
            Clock().Advance(10_s);
            server.TickRelay();
        }
        EXPECT_TRUE(
            Accepts(claim.Contains("matchend") ? "POST /match/end/mobile" : "POST /m/match/register/rank", claim));
        EXPECT_EQ(Owner().Playlimit->ResetAt, refill);
    };

    matches.Play(user, Clock());
    EXPECT_EQ(Owner().Playlimit->Count, 1);
    playAcrossTheRefill({{"matchend", 1}});
    EXPECT_EQ(Owner().Playlimit->Count, 2);
    EXPECT_EQ(Owner().TotalMatchCount, 2);
    // Booked by the next registration, which is the new period's first play.
    playAcrossTheRefill(entry);
    EXPECT_EQ(Owner().TotalMatchCount, 3);
    ASSERT_TRUE(Accepts("POST /match/cancel"));
    EXPECT_EQ(Owner().Playlimit->Count, 2);
    matches.Play(user, Clock());
    EXPECT_EQ(Owner().Playlimit->Count, 1);
}

/// The ranked manager mode is the one mode played here: a request for any other, or for a mode that does not exist,
/// with the ranked line-up, plays nothing, pays nothing and counts nothing; and the books explain what the ranked
/// match paid.
TEST_F(SandboxMatches, PlaysTheRankedManagerModesMatchesAlone) {
    const Server::Account before = Owner();
    for (const std::int64_t type : {0, 1, 50, 51, 53, 54, 99, -52}) {
        Json request = entry;
        request["type"] = type;
        EXPECT_FALSE(Accepts("POST /m/match/register/rank", request)) << type;
        EXPECT_EQ(State(), Json("not_in_match")) << type;
    }
    const Server::Account after = Owner();
    EXPECT_EQ(after.Playlimit->Count, before.Playlimit->Count);
    EXPECT_EQ(after.Currency->Money, before.Currency->Money);

    Json ranked = entry;
    ranked["type"] = 52;
    ASSERT_TRUE(Accepts("POST /m/match/register/rank", ranked));
    server.AdvanceClock(Matches::MatchmakingTime);
    EXPECT_EQ(ResourceIn(Ask("POST /match/info"), ResourceEnums::Match)["type"], Json(52));
    while (State() == Json("in_match_play")) {
        Clock().Advance(10_s);
        server.TickRelay();
    }
    // A claim names no mode: the match is booked once, under whichever type a client adds.
    EXPECT_TRUE(Accepts("POST /match/end/mobile", {{"matchend", 1}, {"type", 53}}));
    EXPECT_FALSE(Accepts("POST /match/end/mobile", {{"matchend", 1}, {"type", 52}}));
    const Server::Account played = Owner();
    EXPECT_EQ(played.TotalMatchCount, before.TotalMatchCount + 1);
    EXPECT_EQ(played.Playlimit->Count, before.Playlimit->Count - 1);
    server.Run([&](Backend& host) { EXPECT_THAT(Ledger::Audit(host.Accounts().At(user.Id)), testing::IsEmpty()); });
}

/// An older sandbox saved the next refill and the matches played; the matches left of that day still hold.
TEST_F(SandboxMatches, ReadsTheCountThatAnOlderSandboxSaved) {
    const DateTime tomorrow = server.Now().Date().AddDays(1);
    server.Edit(user.Id, [&](Account& account) {
        auto& record = account.Edit<Profile>().Record;
        record.Playlimit = RefOf(Server::RawAccount_Playlimit{tomorrow, 40});
        record.ManagerMode = RefOf(Server::Account_ManagerMode{RefOf(Server::Account_Mobile{60, server.Now()})});
    });
    ASSERT_TRUE(Accepts("GET /match/managermode/count"));
    const Server::Account account = Owner();
    EXPECT_EQ(account.Playlimit->Count, 40);
    EXPECT_EQ(account.ManagerMode->Mobile->PlayCount, 40);
    EXPECT_EQ(account.Playlimit->ResetAt, tomorrow.AddDays(-1));
}

/// A loan counts down the matches that it was in the line-up for, on the pitch or on the bench. Once it has run out,
/// by its matches or by its date, the club keeps it, which the client shows as ended, but it takes the field no more.
TEST_F(SandboxMatches, ALoanCountsItsMatchesAndTakesTheFieldNoMoreOnceItHasEnded) {
    const auto lendEveryCard = [&](std::int64_t matchesLeft, TimeSpan timeLeft) {
        server.Run([&](Backend& host) {
            Account& account = host.Accounts().At(user.Id);
            for (const auto& card : Cards::All(account)) {
                card->IsTimeLimited = true;
                card->TimeLimitedInfo =
                    RefOf(Server::TimeLimitedInfo{.EndDate = host.Now() + timeLeft, .MatchCount = matchesLeft});
            }
        });
    };
    const auto matchesLeft = [&] {
        std::map<std::string, std::int64_t> left;
        server.Run([&](Backend& host) {
            for (const auto& card : Cards::All(host.Accounts().At(user.Id)))
                left[card->Id] = card->TimeLimitedInfo->MatchCount.value();
        });
        return left;
    };

    lendEveryCard(2, 24_h);
    const Json answer = matches.Play(user, Clock());
    const auto match = FromJson<Server::Match>(ResourceIn(answer, ResourceEnums::Match));
    const auto fact =
        FromJson<Server::MobileManagerMatchFact>(ResourceIn(answer, ResourceEnums::MobileManagerMatchFact));
    std::set<std::string> fielded;
    for (const auto& player : (match.Home->IsPlayedBy(user.Id) ? fact.Home : fact.Away)->Players)
        fielded.insert(player->Id);
    ASSERT_EQ(fielded.size(), static_cast<std::size_t>(World::MatchSquadSize));
    const auto left = matchesLeft();
    ASSERT_GT(left.size(), fielded.size());
    for (const auto& [card, count] : left)
        EXPECT_EQ(count, fielded.contains(card) ? 1 : 2) << card;

    matches.Play(user, Clock());
    EXPECT_FALSE(Accepts("POST /m/match/register/rank", entry));
    lendEveryCard(5, 1_min);
    server.AdvanceClock(1_min);
    EXPECT_FALSE(Accepts("POST /m/match/register/rank", entry));
    lendEveryCard(5, 1_h);
    EXPECT_TRUE(Accepts("POST /m/match/register/rank", entry));
    // Ended for the keeper alone, it keeps the line-up off the field.
    ASSERT_TRUE(Accepts("POST /match/cancel"));
    server.Run([&](Backend& host) {
        Account& account = host.Accounts().At(user.Id);
        const std::string keeper = Teams::GetSquad(account, Teams::TeamType::Group, 0).Pids.front();
        Cards::Edit(account, keeper).TimeLimitedInfo->MatchCount = 0;
    });
    EXPECT_FALSE(Accepts("POST /m/match/register/rank", entry));
}

/// A card stays in the line-up that it was entered in until the result is claimed, though no saved squad holds it:
/// it is not released, moved to the reserve and sold there, nor spent, while the match is sought or played.
TEST_F(SandboxMatches, ACardInTheLineUpOfAMatchUnderWayGoesNowhereElse) {
    Json request = entry;
    std::string outsider;
    server.Run([&](Backend& host) {
        const Account& account = host.Accounts().At(user.Id);
        const Server::TeamSquadList& squad = Teams::GetSquad(account, Teams::TeamType::Group, 0);
        std::set<std::int64_t> people;
        for (const std::string& id : squad.Pids)
            people.insert(World::GetCard(Cards::Find(account, id)->Spid).PersonId());
        for (const auto& card : Cards::All(account)) {
            if (card->State == Cards::Registered && card->Squads.empty() &&
                !people.contains(World::GetCard(card->Spid).PersonId()))
                outsider = card->Id;
        }
        // The last substitute makes way for it.
        auto pids = squad.Pids;
        ASSERT_FALSE(std::ranges::count(squad.Kickers, pids.back()) > 0 || squad.Captain == pids.back());
        pids.back() = outsider;
        request["temp_squad"] = {
            {"captain", squad.Captain}, {"kickers", ToJson(squad.Kickers)}, {"pids", ToJson(pids)}};
    });
    ASSERT_FALSE(outsider.empty());
    const auto goesElsewhere = [&] {
        return Accepts("POST /players/delete", {{"pids", Json::Array{outsider}}}) ||
               Accepts("DELETE /players/registry/" + outsider) ||
               Accepts("PUT /players/registry/replace",
                       {{"currsquadid", ""}, {"out", outsider}, {"in", Json::Object{}}});
    };

    ASSERT_TRUE(Accepts("POST /m/match/register/rank", request));
    EXPECT_FALSE(goesElsewhere());
    server.AdvanceClock(Matches::MatchmakingTime);
    ASSERT_EQ(State(), Json("in_match_play"));
    EXPECT_FALSE(goesElsewhere());
    while (State() == Json("in_match_play")) {
        Clock().Advance(10_s);
        server.TickRelay();
    }
    EXPECT_FALSE(goesElsewhere());
    ASSERT_TRUE(Accepts("POST /match/end/mobile", {{"matchend", 1}}));
    EXPECT_TRUE(goesElsewhere());
}

/// A client that calls the match's routes out of turn, twice, at once, after the end and across the day's refill: the
/// match is booked once, its reward paid once, and the books explain every balance.
TEST_F(SandboxMatches, CallsOutOfTurnTwiceOrAtOnceBookTheMatchOnce) {
    const auto claimsAtOnce = [&](const Json& body) {
        std::array<Tests::HttpConnection, 2> wires{Tests::HttpConnection(server.Port()),
                                                   Tests::HttpConnection(server.Port())};
        for (auto& wire : wires)
            EXPECT_TRUE(wire.Write("POST", "/match/end/mobile", user, body));
        int taken = 0;
        for (auto& wire : wires) {
            const auto reply = wire.Receive();
            taken += reply && (*reply)["result"] == Json(true) ? 1 : 0;
        }
        return taken;
    };
    const auto nothingToEnd = [&] {
        return !Accepts("POST /match/end/mobile", {{"matchend", 1}}) &&
               !Accepts("POST /match/end/mobile", {{"matchend", 33}}) && !Accepts("POST /match/info");
    };
    const Server::Account before = Owner();
    EXPECT_TRUE(nothingToEnd());

    // The last second of the day: the search and the match reach into the next.
    server.AdvanceClock(server.Now().Date().AddDays(1) - server.Now() - 1_s);
    ASSERT_TRUE(Accepts("POST /m/match/register/rank", entry));
    EXPECT_TRUE(nothingToEnd());
    ASSERT_TRUE(Accepts("POST /m/match/register/rank", entry));
    server.AdvanceClock(Matches::MatchmakingTime);
    ASSERT_EQ(State(), Json("in_match_play"));
    EXPECT_FALSE(Accepts("POST /m/match/register/rank", entry));
    while (State() == Json("in_match_play")) {
        Clock().Advance(10_s);
        server.TickRelay();
    }
    EXPECT_EQ(claimsAtOnce({{"matchend", 33}}), 1);
    EXPECT_TRUE(nothingToEnd());
    EXPECT_EQ(claimsAtOnce({{"matchend", 1}}), 0);

    const Server::Account after = Owner();
    EXPECT_EQ(after.TotalMatchCount, before.TotalMatchCount + 1);
    EXPECT_EQ(after.TotalForfeitureMatchCount, before.TotalForfeitureMatchCount);
    // Entered the day before: the new day's plays are whole.
    EXPECT_EQ(after.Playlimit->Count, before.Playlimit->Count);
    EXPECT_EQ(after.ManagerMode->Mobile->PlayCount, after.Playlimit->Count);
    const Json history = ResourceIn(Ask("GET /user/profile/match/1/history/" + user.Id), ResourceEnums::MatchHistory);
    EXPECT_EQ(FromJson<Server::MatchHistory>(history).History.size(), 1u);
    server.Run([&](Backend& host) { EXPECT_THAT(Ledger::Audit(host.Accounts().At(user.Id)), testing::IsEmpty()); });
}

/// A tactic chosen in play that fields other starters than kick-off's is played for its team tactic. The eleven on the
/// pitch, whom substitutions alone change, keeps the places that it holds, as the client's own squad settings take it.
TEST_F(SandboxMatches, ATacticThatBenchesAStarterIsPlayedWithTheElevenOnThePitch) {
    constexpr int Attacking = 5;
    server.Edit(user.Id, [](Account& account) {
        auto& tactic = Teams::EditSquad(account, Teams::TeamType::Group, 0).Tactics.at("2");
        tactic = RefOf(DeepCopy(*tactic));
        auto& positions = tactic->Positions.value();
        const auto isBench = [](const auto& slot) { return slot->Pos >= World::PitchPositionCount; };
        const auto outfield = std::ranges::find_if(positions, [&](const auto& slot) {
            return !isBench(slot) && slot->Pos != static_cast<std::int64_t>(Game::PlayerPosition::GK);
        });
        const auto substitute = std::ranges::find_if(positions, isBench);
        ASSERT_TRUE(outfield != positions.end() && substitute != positions.end());
        std::swap((*outfield)->Pos, (*substitute)->Pos);
        tactic->Teamtactics->Teammentality = Attacking;
    });
    LineUp lineUp;
    server.Run(
        [&](Backend& host) { lineUp = TeamSheet::LineUpOf(*TeamSheet::UsualSide(host.Accounts().At(user.Id))); });
    lineUp.IsComputer = false;
    ASSERT_NE(lineUp.Mentality, Attacking);
    ASSERT_TRUE(lineUp.Presets.contains(2));
    EXPECT_FALSE(lineUp.Presets.at(2).Places);

    MatchSimulator simulator({.Sides = {lineUp, Tests::EvenLineUp(200)}});
    const auto places = [&] {
        std::vector<std::pair<int, Game::PlayerPosition>> held;
        for (const Footballer& player : simulator.Side(0).Players)
            held.emplace_back(player.Index, player.Role);
        return held;
    };
    const auto kickOff = places();
    simulator.Command(0, Game::Q7FeEventCommandChangeSquadSetting(
                             {.SelectedIndex = 2,
                              .TacticIdx = 2,
                              .SquadPlayerInfos = MakeRef<std::vector<Game::SquadPlayerInfoDef>>()}));
    simulator.Step();
    EXPECT_EQ(simulator.PresetIndex(0), 2);
    EXPECT_EQ(simulator.Side(0).Mentality, Attacking);
    EXPECT_EQ(places(), kickOff);
}

TEST_F(SandboxMatches, AResultThatWasNeverClaimedSurvivesARestartAndIsBookedAtTheNextRegistration) {
    matches.Start(user);
    while (State() == Json("in_match_play"))
        Skip(10_s);
    server.Restart();
    EXPECT_EQ(State(), Json("match_end"));

    EXPECT_TRUE(Accepts("POST /m/match/register/rank", entry));
    EXPECT_EQ(Owner().TotalMatchCount, 1);
    server.Run([&](Backend& host) { EXPECT_THAT(Ledger::Audit(host.Accounts().At(user.Id)), testing::IsEmpty()); });
}

TEST_F(SandboxMatches, NoOpponentIsNamedAfterAClubOfTheUsersOwn) {
    // A founder of the club that is drawn most often, among those of like strength to every newcomer's first squad.
    std::int64_t nearest = 0;
    server.Run([&](Backend& host) {
        std::map<std::int64_t, int> drawn;
        Account& account = host.Accounts().At(user.Id);
        for (int draw = 0; draw < 100; ++draw)
            ++drawn[Teams::Get(TeamSheet::DrawOpponent(host, account, *TeamSheet::UsualSide(account)),
                               Teams::TeamType::Club)
                        .Teamid.value()];
        nearest = std::ranges::max_element(drawn, {}, [](const auto& count) { return count.second; })->first;
    });
    const TestUser founder = server.SeedAccount("1002");
    std::set<std::string> opponents;
    server.Run([&](Backend& host) {
        Account& account = host.Accounts().At(founder.Id);
        Teams::FoundClub(host, account, nearest);
        for (int draw = 0; draw < 200; ++draw) {
            const Account& opponent = TeamSheet::DrawOpponent(host, account, *TeamSheet::UsualSide(account));
            opponents.insert(opponent.Read<Profile>().Record.Name);
        }
    });
    EXPECT_GT(opponents.size(), 1u);
    EXPECT_FALSE(opponents.contains(World::GetTeam(nearest).Name)) << World::GetTeam(nearest).Name;
}

TEST_F(SandboxMatches, TheNextOpponentIsNeverTheLastOne) {
    const auto match = FromJson<Server::Match>(ResourceIn(matches.Play(user, Clock()), ResourceEnums::Match));
    const std::string last = (match.Home->IsPlayedBy(user.Id) ? match.Away : match.Home)->Accounts.front()->Id;
    std::set<std::string> drawn;
    server.Run([&](Backend& host) {
        Account& account = host.Accounts().At(user.Id);
        for (int draw = 0; draw < 100; ++draw)
            drawn.insert(TeamSheet::DrawOpponent(host, account, *TeamSheet::UsualSide(account)).Id());
    });
    EXPECT_GT(drawn.size(), 1u);
    EXPECT_FALSE(drawn.contains(last));
}

} // namespace
} // namespace VEXO::Sandbox
