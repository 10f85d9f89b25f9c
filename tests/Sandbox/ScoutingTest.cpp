#include "sandbox/Endpoints/Scouting.h"

#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Ledger.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/World/World.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/TestSandbox.h"

#include <algorithm>

namespace VEXO::Sandbox {
namespace {

class ScoutingTest : public Tests::EngineTest {
protected:
    /// The player of whom the trades hand over copies.
    static const World::Card& Spare() {
        return *std::ranges::find_if(World::Cards(),
                                     [](const World::Card& card) { return World::PriceOf(card, 1) >= 100'000; });
    }

    /// Hands the youth scout that many fresh reserve cards, and gives what the server answers of the offers.
    Json Trade(int cards) {
        const Json answer = TradeAnswer(cards);
        for (const Json& record : answer["resources"].Items())
            if (record["resource"] == Json("RecycleRewards"))
                return record["body"];
        return {};
    }

    /// The same, the server's whole answer.
    Json TradeAnswer(int cards) {
        Json::Array materials;
        server.Run([&](Backend& host) {
            Account& account = host.Accounts().At(user.Id);
            for (int card = 0; card < cards; ++card) {
                const auto granted = Cards::Grant(host, account, {.Spid = Spare().Spid, .State = Cards::Reserve});
                materials.push_back(Json{{"pid", granted->Id}, {"baseprice", *granted->BasePrice}});
            }
        });
        return server.Ask("POST /recycle/scouter/use/youth", user, {{"material_players", Json(std::move(materials))}});
    }

    void MakeMember(std::int64_t days) {
        server.Run([&](Backend& host) {
            host.Accounts().At(user.Id).Edit<Profile>().Record.Vip.insert_or_assign("2", host.Now().AddDays(days));
        });
    }

    TestSandbox server;
    const TestUser user = Tests::SeedClub(server);
};

TEST_F(ScoutingTest, AVipMemberIsOfferedOneMoreAsTheScreenCountsIt) {
    struct Case {
        const char* Name;
        std::int64_t MemberDays;
        int Cards;
        std::size_t Offers;
    };
    // The tiers start at 3, 5 and 8 cards; a lapsed grade counts for nothing.
    for (const auto& [name, days, cards, offers] :
         {Case{"no member", 0, 3, 1}, Case{"lapsed", -1, 5, 2}, Case{"member", 30, 3, 2}, Case{"member", 30, 8, 4}}) {
        if (days != 0)
            MakeMember(days);
        const Json result = Trade(cards);
        const Json& rewards = result["rewards"];
        ASSERT_EQ(rewards.Size(), offers) << name << " with " << cards;
        for (std::size_t slot = 0; slot < offers; ++slot)
            EXPECT_EQ(rewards[slot]["vip"].IsMissing() ? false : rewards[slot]["vip"].AsBool(),
                      days > 0 && slot == offers - 1)
                << name << ": only the member's last offer is the VIP's";
        server.Ask("POST /recycle/reward/" + result["result_id"].AsString(), user, {{"slot", 1}});
        server.AdvanceClock(TimeSpan::FromMinutes(31)); // the scout's rest
    }
}

// The youth scout trades five times a day, each after half an hour's rest, and again the next day.
TEST_F(ScoutingTest, TheYouthScoutTradesFiveTimesADay) {
    while (server.Now().Hour() != 1)
        server.AdvanceClock(1_h);
    for (int trade = 1; trade <= 5; ++trade) {
        EXPECT_TRUE(TradeAnswer(3)["code"].IsMissing()) << "trade " << trade;
        server.AdvanceClock(31_min);
    }
    const auto cards = [&] {
        std::size_t held = 0;
        server.Run([&](Backend& host) { held = Cards::All(host.Accounts().At(user.Id)).size(); });
        return held;
    };
    const std::size_t before = cards();
    EXPECT_EQ(TradeAnswer(3)["code"],
              Json(static_cast<std::int64_t>(Server::ErrorCodeGameServer::SCOUTER_NOT_AVAILABLE)));
    EXPECT_EQ(cards(), before + 3) << "the sixth trade's cards are kept";
    server.AdvanceClock(24_h);
    EXPECT_TRUE(TradeAnswer(3)["code"].IsMissing()) << "the next day";
}

// A member's grades add their trades a day to each scout that counts them, and the served limit says so: grade 3 adds
// two and the mobile grade one, so the youth scout trades eight times; a lapsed grade adds nothing.
TEST_F(ScoutingTest, AMembersGradesAddTheirTradesADayToTheLimitThatTheScoutsShow) {
    while (server.Now().Hour() != 1)
        server.AdvanceClock(1_h);
    server.Run([&](Backend& host) {
        Server::Account& record = host.Accounts().At(user.Id).Edit<Profile>().Record;
        record.Vip.insert_or_assign("3", host.Now().AddDays(3));
        record.Vip.insert_or_assign("4", host.Now().AddDays(-1));
        record.Mvip.insert_or_assign("201", host.Now().AddDays(3));
    });
    const auto dailyLimitOf = [&](std::string_view scouter) -> std::optional<std::int64_t> {
        const Json answer = server.Ask("GET /recycle/scouter", user);
        for (const Json& record : answer["resources"].Items()) {
            if (record["resource"] != Json("Scouters"))
                continue;
            for (const Json& served : record["body"].Items()) {
                if (served["scouter_id"] != Json(scouter))
                    continue;
                for (const Json& limit : served["limits"].Items())
                    if (limit["type"] == Json("daily_count"))
                        return limit["value"].AsInt64();
            }
        }
        return std::nullopt;
    };
    EXPECT_EQ(dailyLimitOf("youth"), 8);
    EXPECT_EQ(dailyLimitOf("league"), std::nullopt) << "a scout that counts no day gains no limit";
    for (int trade = 1; trade <= 8; ++trade) {
        EXPECT_TRUE(TradeAnswer(3)["code"].IsMissing()) << "trade " << trade;
        server.AdvanceClock(31_min);
    }
    EXPECT_EQ(TradeAnswer(3)["code"],
              Json(static_cast<std::int64_t>(Server::ErrorCodeGameServer::SCOUTER_NOT_AVAILABLE)));
}

// The youth scout takes cards worth 20 billion BP together at most: ten worth more are refused, and kept.
TEST_F(ScoutingTest, CardsWorthMoreTogetherThanTheScoutTakesAreRefusedAndKept) {
    constexpr std::int64_t Most = 20'000'000'000;
    const World::Card* dear = nullptr;
    int grade = 1;
    for (const World::Card& card : World::Cards()) {
        for (int candidate = 1; candidate <= 8 && !dear; ++candidate) {
            const std::int64_t price = World::PriceOf(card, candidate);
            if (price > Most / 10 && price <= Most / 2) {
                dear = &card;
                grade = candidate;
            }
        }
    }
    ASSERT_TRUE(dear);
    Json::Array materials;
    std::vector<std::string> ids;
    server.Run([&](Backend& host) {
        Account& account = host.Accounts().At(user.Id);
        for (int card = 0; card < 10; ++card) {
            const auto granted =
                Cards::Grant(host, account, {.Spid = dear->Spid, .Grade = grade, .State = Cards::Reserve});
            ids.push_back(granted->Id);
            materials.push_back(Json{{"pid", granted->Id}, {"baseprice", *granted->BasePrice}});
        }
    });
    const Json answer =
        server.Ask("POST /recycle/scouter/use/youth", user, {{"material_players", Json(std::move(materials))}});
    EXPECT_EQ(answer["code"], Json(static_cast<std::int64_t>(Server::ErrorCodeGameServer::SCOUTER_VALUE_MISMATCH)))
        << answer.Dump();
    server.Run([&](Backend& host) {
        for (const auto& id : ids)
            EXPECT_TRUE(Cards::Find(host.Accounts().At(user.Id), id)) << id;
    });
}

// A card named twice is worth one card: the trade is refused, and every card kept.
TEST_F(ScoutingTest, ACardNamedTwiceIsRefusedAndKept) {
    std::vector<Json> materials;
    server.Run([&](Backend& host) {
        for (int card = 0; card < 2; ++card) {
            const auto granted =
                Cards::Grant(host, host.Accounts().At(user.Id), {.Spid = Spare().Spid, .State = Cards::Reserve});
            materials.push_back(Json{{"pid", granted->Id}, {"baseprice", *granted->BasePrice}});
        }
    });
    materials.push_back(materials.front());
    const Json answer = server.Ask("POST /recycle/scouter/use/youth", user,
                                   {{"material_players", Json::Array(materials.begin(), materials.end())}});
    EXPECT_EQ(answer["code"], Json(static_cast<std::int64_t>(Server::ErrorCodeGameServer::SCOUTER_INVALID_MATERIAL)))
        << answer.Dump();
    server.Run([&](Backend& host) {
        for (const Json& material : materials)
            EXPECT_TRUE(Cards::Find(host.Accounts().At(user.Id), material["pid"].AsString()));
    });
}

// The user turns every offer over before picking one, so the best of them is what a trade pays. Worth more than the
// cards on average, cards bought on the market would be traded again and again for more: the best of the most offers
// that a trade makes, a member's four for eight cards, is worth less than the cards given.
TEST_F(ScoutingTest, TheBestOfferIsWorthLessThanTheCardsOnAverage) {
    MakeMember(400);
    constexpr int Trades = 60;
    double best = 0;
    for (int trade = 0; trade < Trades; ++trade) {
        const Json result = Trade(8);
        const Json& rewards = result["rewards"];
        ASSERT_EQ(rewards.Size(), 4u);
        double most = 0;
        for (const Json& reward : rewards.Items())
            most = std::max(most, std::stod(reward["value"].AsString()));
        best += most;
        ASSERT_TRUE(server.Ask("POST /recycle/reward/" + result["result_id"].AsString(), user, {{"slot", 1}})["code"]
                        .IsMissing());
        // Past the scout's rest, five trades a day at most.
        server.AdvanceClock(TimeSpan::FromHours(5));
    }
    // Offers of 0.6 to 1.05 times the cards make the best of four worth about 0.96 of them, within a percent over 60
    // trades: the luck's order shifts with whatever else draws on it meanwhile, so the bound is the rule's own.
    const double given = 8.0 * static_cast<double>(World::PriceOf(Spare())) * Trades;
    EXPECT_LT(best / given, 1.0);
}

TEST_F(ScoutingTest, ATradeWhileRewardsWaitKeepsBothSetsOwed) {
    const auto holdings = [&] {
        Ledger::Counts counts;
        server.Run([&](Backend& host) { counts = Ledger::Holdings(host.Accounts().At(user.Id)); });
        return counts;
    };
    const auto waiting = [&] { return holdings()["scouting rewards waiting"]; };

    // The first trade's answer is lost: the client never saw its rewards, and trades again.
    const Json first = Trade(3);
    server.AdvanceClock(TimeSpan::FromMinutes(31));
    const Json second = Trade(3);
    ASSERT_FALSE(first["result_id"].IsMissing());
    ASSERT_NE(first["result_id"], second["result_id"]);
    EXPECT_EQ(waiting(), BigInteger(2));

    const auto claim = [&](const Json& rewards) {
        return server.Ask("POST /recycle/reward/" + rewards["result_id"].AsString(), user, {{"slot", 1}});
    };
    EXPECT_TRUE(claim(second)["code"].IsMissing());
    EXPECT_EQ(waiting(), BigInteger(1));
    EXPECT_TRUE(claim(first)["code"].IsMissing()) << "the earlier set is still owed";
    EXPECT_EQ(waiting(), BigInteger(0));
    // Asked again, as after a lost answer, the same claim is answered as it was and gives nothing more; another of
    // its offers is refused.
    const Ledger::Counts before = holdings();
    EXPECT_TRUE(claim(first)["code"].IsMissing()) << "the same claim again";
    EXPECT_EQ(holdings(), before);
    EXPECT_EQ(server.Ask("POST /recycle/reward/" + first["result_id"].AsString(), user, {{"slot", 2}})["code"],
              Json(static_cast<std::int64_t>(Server::ErrorCodeGameServer::SCOUTER_DATA_CHANGED)))
        << "a set is claimed once";

    std::vector<std::string> faults;
    server.Run([&](Backend& host) { faults = Ledger::Audit(host.Accounts().At(user.Id)); });
    EXPECT_TRUE(faults.empty()) << faults.front();
}

/// A client that lost a trade's answer is offered its rewards when it reads the scouters again: the last set still owed
/// comes with them, as often as they are read, until it is claimed.
TEST_F(ScoutingTest, TheScoutersComeWithTheLastSetOfRewardsStillOwed) {
    const auto owed = [&] {
        const Json rewards =
            ResourceIn(server.Ask("GET /recycle/scouter", user), Server::ResourceEnums::RecycleRewards);
        return rewards.IsObject() ? rewards["result_id"].AsString() : std::string();
    };
    const auto claim = [&](const Json& rewards) {
        return server.Ask("POST /recycle/reward/" + rewards["result_id"].AsString(), user, {{"slot", 1}});
    };
    EXPECT_EQ(owed(), "") << "nothing is owed before a trade";
    const Json first = Trade(3);
    EXPECT_EQ(owed(), first["result_id"].AsString());
    EXPECT_EQ(owed(), first["result_id"].AsString()) << "a read changes nothing";
    server.AdvanceClock(TimeSpan::FromMinutes(31));
    const Json second = Trade(3);
    EXPECT_EQ(owed(), second["result_id"].AsString()) << "the newer set";

    // Claimed out of order, the newer set first, each leaves the other owed; once both are, none is.
    EXPECT_TRUE(claim(second)["code"].IsMissing());
    EXPECT_EQ(owed(), first["result_id"].AsString());
    EXPECT_TRUE(claim(first)["code"].IsMissing());
    EXPECT_EQ(owed(), "");
    EXPECT_TRUE(claim(first)["code"].IsMissing()) << "the same claim again is answered as it was";
    EXPECT_EQ(owed(), "");
}

} // namespace
} // namespace VEXO::Sandbox
