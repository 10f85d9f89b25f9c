#include "sandbox/Endpoints/Agents.h"

#include "sandbox/Endpoints/AgentExchange.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Crafting.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/LivePerformance.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/Holdings.h"
#include "tests/Support/SeedClub.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace VEXO::Sandbox {
namespace {

class AgentsTest : public Tests::EngineTest {
protected:
    /// How many of the item the account holds.
    std::int64_t Held(std::int64_t itemCode) {
        std::int64_t count = 0;
        server.Edit(user.Id, [&](const Account& account) {
            for (const auto& item : account.Read<Items::Inventory>().Items)
                if (item->Itemcode == itemCode)
                    count += item->Count;
        });
        return count;
    }

    TestSandbox server;
    const TestUser user = Tests::SeedClub(server);
};

/// What the agents and crafting start a newcomer off with comes with the account, which the client loads after every
/// sign-in: a first look at them that the client gave up on would otherwise give what it never hears of.
TEST_F(AgentsTest, ANewAccountHoldsTheAgentsAndCraftingsStartingMaterialsAndALookAtThemGivesNothing) {
    EXPECT_EQ(Held(Items::Codes::BronzeBpCard), 2 + 25);
    EXPECT_EQ(Held(Items::Codes::SilverBpCard), 2);
    EXPECT_EQ(Held(Crafting::ProtectionItem), 2);
    std::int64_t spares = 0;
    server.Edit(user.Id, [&](const Account& account) {
        spares = std::ranges::count(Cards::All(account), AgentExchange::DuplicateSpid(),
                                    [](const auto& card) { return card->Spid; });
    });
    EXPECT_EQ(spares, 2);

    const auto before = Tests::Holdings::OnServer(server, user.Id);
    for (const char* look : {"GET /agent?types[]=0&types[]=2", "GET /player/craft/bp/protection/config"}) {
        server.Ask(look, user);
        EXPECT_EQ(Tests::Holdings::OnServer(server, user.Id), before) << look;
    }
}

/// Each request's title names a position; a card over the rating at another position is refused, and one at that
/// position taken.
TEST_F(AgentsTest, ARequestTakesOnlyCardsAtThePositionItsTitleNames) {
    const auto at = [](std::int64_t line, int lowest) {
        const auto rated = World::CardsRated(lowest, 99);
        return *std::ranges::find_if(rated,
                                     [&](const World::Card* card) { return Agents::Plays(card->Position, line); });
    };
    using Agents::Defenders, Agents::Forwards, Agents::Goalkeeper;
    struct Case {
        const char* Request;
        std::vector<const World::Card*> Wrong;
        std::vector<const World::Card*> Right;
        std::int64_t Item;
        bool Bound;
    };
    const Case cases[] = {
        {Agents::StrikerRequest, {at(Goalkeeper, 86)}, {at(Forwards, 86)}, Items::Codes::BronzeBpCard, false},
        {Agents::DefendersRequest,
         {at(Defenders, 71), at(Forwards, 71)},
         {at(Defenders, 71), at(Defenders, 71)},
         0,
         false},
        {Agents::KeeperRequest, {at(Defenders, 81)}, {at(Goalkeeper, 81)}, Items::Codes::SilverBpCard, true},
    };
    server.Edit(user.Id, [](Account& account) { Agents::SetLuck(account, Agents::AgentLuck::AlwaysSucceeds); });
    // One card named twice does not fill both places.
    Json::Array twice;
    server.Run([&](Backend& host) {
        const auto granted =
            Cards::Grant(host, host.Accounts().At(user.Id), {.Spid = at(Defenders, 71)->Spid, .State = Cards::Reserve});
        twice = {granted->Id, granted->Id};
    });
    const Json once = server.Ask(std::string("POST /agent/submit/") + Agents::DefendersRequest, user,
                                 {{"pids", twice}, {"items", Json::Array()}, {"repeat", 1}});
    EXPECT_EQ(once["reason"], Json("AGENT_CONDITION_NOT_MATCHED")) << once.Dump();
    for (const auto& [request, wrong, right, itemCode, bound] : cases) {
        const auto submit = [&](const std::vector<const World::Card*>& cards) {
            Json::Array pids;
            Json::Array items;
            server.Run([&](Backend& host) {
                Account& account = host.Accounts().At(user.Id);
                for (const World::Card* card : cards) {
                    const auto granted = Cards::Grant(host, account, {.Spid = card->Spid, .State = Cards::Reserve});
                    granted->Bound = bound;
                    pids.push_back(granted->Id);
                }
                for (const auto& held : account.Read<Items::Inventory>().Items) {
                    if (itemCode && held->Itemcode == itemCode && held->ExpireAt && items.empty())
                        items.push_back(ToJson(Server::AgentSubmitRequest::AgentItem{
                            .Count = 1, .ItemId = held->Id, .ItemCode = itemCode}));
                }
            });
            return server.Ask(std::string("POST /agent/submit/") + request, user,
                              {{"pids", pids}, {"items", items}, {"repeat", 1}});
        };
        const Json refused = submit(wrong);
        EXPECT_FALSE(refused["result"].AsBool()) << request;
        EXPECT_EQ(refused["reason"], Json("AGENT_CONDITION_NOT_MATCHED")) << refused.Dump();
        EXPECT_TRUE(submit(right)["result"].AsBool()) << request;
    }
}

/// A rating is judged as the client shows it, with the week's form of the player: a forward whom his form lifts to the
/// striker's bar is taken, and one whom it drops below the bar is refused.
TEST_F(AgentsTest, AStrikersRatingCountsTheWeeksForm) {
    struct Case {
        std::string CardId;
        bool Taken = false;
    };
    std::vector<Case> cases;
    server.Run([&](Backend& host) {
        Account& account = host.Accounts().At(user.Id);
        bool lifted = false;
        bool dropped = false;
        for (const World::Card* card : World::CardsRated(80, 88, World::CurrentSeasonClassId)) {
            if (!Agents::Plays(card->Position, Agents::Forwards))
                continue;
            const auto granted = Cards::Grant(host, account, {.Spid = card->Spid, .State = Cards::Reserve});
            const std::int64_t rating = card->Overall + granted->Ovrboost;
            const std::int64_t form = LivePerformance::FormThisWeek(host, *card);
            if (!lifted && rating < 85 && rating + form >= 85) {
                cases.push_back({granted->Id, true});
                lifted = true;
            } else if (!dropped && rating >= 85 && rating + form < 85) {
                cases.push_back({granted->Id, false});
                dropped = true;
            }
        }
    });
    ASSERT_FALSE(cases.empty()) << "no forward's form takes him across the bar this week";
    for (const auto& [cardId, taken] : cases) {
        Json::Array items;
        server.Run([&](Backend& host) {
            Account& account = host.Accounts().At(user.Id);
            for (const auto& held : account.Read<Items::Inventory>().Items) {
                if (held->Itemcode == Items::Codes::BronzeBpCard && held->ExpireAt && items.empty())
                    items.push_back(ToJson(Server::AgentSubmitRequest::AgentItem{
                        .Count = 1, .ItemId = held->Id, .ItemCode = Items::Codes::BronzeBpCard}));
            }
            // Each case is judged afresh, not on the other's cooldown.
            Agents::StartCooldown(account, Agents::StrikerRequest, host.Now());
        });
        // The list that moves a done step on, as the client reads it before it sends again.
        server.Ask("GET /agent?types[]=0", user);
        const Json answer = server.Ask(std::string("POST /agent/submit/") + Agents::StrikerRequest, user,
                                       {{"pids", Json::Array{cardId}}, {"items", items}, {"repeat", 1}});
        EXPECT_EQ(answer["result"].AsBool(), taken) << answer["reason"].Dump();
        if (!taken)
            EXPECT_EQ(answer["reason"], Json("AGENT_CONDITION_NOT_MATCHED"));
    }
}

/// A submission judged by a week of form that has ended, to a request or to an exchange, takes nothing: it is answered
/// with the week that runs now, and the same materials sent for this week are taken.
TEST_F(AgentsTest, ASubmissionOfAnEndedWeekOfFormTakesNothingAndNamesTheCurrentWeek) {
    std::string cardId;
    Json::Array items;
    std::string week;
    server.Run([&](Backend& host) {
        Account& account = host.Accounts().At(user.Id);
        for (const World::Card* card : World::CardsRated(90, 99)) {
            const bool fits = card->Overall + LivePerformance::FormThisWeek(host, *card) >= 88;
            if (Agents::Plays(card->Position, Agents::Forwards) && fits && cardId.empty())
                cardId = Cards::Grant(host, account, {.Spid = card->Spid, .State = Cards::Reserve})->Id;
        }
        for (const auto& held : account.Read<Items::Inventory>().Items) {
            if (held->Itemcode == Items::Codes::BronzeBpCard && held->ExpireAt && items.empty())
                items.push_back(ToJson(Server::AgentSubmitRequest::AgentItem{
                    .Count = 1, .ItemId = held->Id, .ItemCode = Items::Codes::BronzeBpCard}));
        }
        week = LivePerformance::CurrentVersion(host);
    });
    ASSERT_FALSE(cardId.empty());
    server.Ask("GET /agent?types[]=0", user);
    const Json body{{"pids", Json::Array{cardId}}, {"items", items}, {"repeat", 1}};
    const std::string route = std::string("POST /agent/submit/") + Agents::StrikerRequest + "?lpver=";

    const std::string ended = std::to_string(std::stoll(week) - 1);
    const Json stale = server.Ask(route + ended, user, body);
    EXPECT_TRUE(stale["result"].AsBool());
    EXPECT_EQ(ResourceIn(stale, Server::ResourceEnums::CheckLPVersion)["ver"], Json(week));
    const Json exchange = server.Ask("POST /agent/submit/6500000000000000000000e1?lpver=" + ended, user, body);
    EXPECT_EQ(ResourceIn(exchange, Server::ResourceEnums::CheckLPVersion)["ver"], Json(week));
    server.Run([&](Backend& host) { EXPECT_TRUE(Cards::Find(host.Accounts().At(user.Id), cardId)); });

    const Json current = server.Ask(route + week, user, body);
    EXPECT_TRUE(current["result"].AsBool()) << current["reason"].Dump();
    server.Run([&](Backend& host) { EXPECT_FALSE(Cards::Find(host.Accounts().At(user.Id), cardId)); });
}

/// A request judges the stack it is handed by its id: one that has expired, is of another item or holds too few is
/// refused, and takes nothing; the same stack as it was is taken.
TEST_F(AgentsTest, ARequestRefusesAStackThatIsExpiredOfAnotherItemOrTooSmall) {
    const auto rated = World::CardsRated(86, 99);
    const World::Card* forward = *std::ranges::find_if(
        rated, [](const World::Card* card) { return Agents::Plays(card->Position, Agents::Forwards); });
    server.Edit(user.Id, [](Account& account) { Agents::SetLuck(account, Agents::AgentLuck::AlwaysSucceeds); });
    struct Case {
        const char* Name;
        std::function<void(Server::Item&, DateTime now)> Spoil;
        const char* Reason;
    };
    const Case cases[] = {
        {"expired", [](Server::Item& stack, DateTime now) { stack.ExpireAt = now - 1_h; }, "ITEM_IS_EXPIRED"},
        {"of another item", [](Server::Item& stack, DateTime) { stack.Itemcode = Items::Codes::SilverBpCard; },
         "AGENT_CONDITION_NOT_MATCHED"},
        {"too small", [](Server::Item& stack, DateTime) { stack.Count = 0; }, "AGENT_CONDITION_NOT_MATCHED"},
        {"as it was", [](Server::Item&, DateTime) {}, nullptr},
    };
    for (const auto& [name, spoil, reason] : cases) {
        std::string pid;
        std::string itemId;
        std::optional<Server::Item> kept;
        server.Run([&](Backend& host) {
            Account& account = host.Accounts().At(user.Id);
            pid = Cards::Grant(host, account, {.Spid = forward->Spid, .State = Cards::Reserve})->Id;
            for (const auto& stack : account.Edit<Items::Inventory>().Items) {
                if (stack->Itemcode == Items::Codes::BronzeBpCard && stack->ExpireAt && !kept) {
                    kept = *stack;
                    itemId = stack->Id;
                    spoil(*stack, host.Now());
                }
            }
        });
        ASSERT_TRUE(kept) << name;
        const auto before = Tests::Holdings::OnServer(server, user.Id);
        const Json answer =
            server.Ask(std::string("POST /agent/submit/") + Agents::StrikerRequest, user,
                       {{"pids", Json::Array{pid}},
                        {"items", Json::Array{ToJson(Server::AgentSubmitRequest::AgentItem{
                                      .Count = 1, .ItemId = itemId, .ItemCode = Items::Codes::BronzeBpCard})}},
                        {"repeat", 1}});
        if (!reason) {
            EXPECT_TRUE(answer["result"].AsBool()) << answer.Dump();
            continue;
        }
        EXPECT_EQ(answer["reason"], Json(reason)) << name << ": " << answer.Dump();
        EXPECT_EQ(Tests::Holdings::OnServer(server, user.Id), before) << name;
        server.Run([&](Backend& host) {
            for (const auto& stack : host.Accounts().At(user.Id).Edit<Items::Inventory>().Items) {
                if (stack->Id == itemId)
                    *stack = *kept;
            }
        });
    }
}

/// A limited request's stock is one day's, shared with the other clubs and renewed at midnight UTC: what this club took
/// on the days before counts against none of it, or a club would be locked out for good once it had taken a stock's
/// worth.
TEST_F(AgentsTest, ALimitedStockCountsTheClubsCompletionsOfTheDayAlone) {
    std::string bronze;
    server.Edit(user.Id, [&](const Account& account) {
        for (const auto& item : account.Read<Items::Inventory>().Items)
            if (item->Itemcode == Items::Codes::BronzeBpCard && item->ExpireAt)
                bronze = item->Id;
    });
    const auto submit = [&] {
        const Json reply =
            server.Ask(std::string("POST /agent/submit/") + Agents::StockRequest, user,
                       {{"pids", Json::Array{}},
                        {"items", Json::Array{ToJson(Server::AgentSubmitRequest::AgentItem{
                                      .Count = 1, .ItemId = bronze, .ItemCode = Items::Codes::BronzeBpCard})}},
                        {"repeat", 1}});
        EXPECT_EQ(reply["result"], Json(true)) << reply.Dump();
        // The result is the answer's first record.
        const Json& result = reply["resources"][0]["body"];
        return std::pair(result["server_remain_count"].AsInt64(), result["current_count"].AsInt64());
    };
    const auto stock = [&] {
        const Json reply = server.Ask("GET /agent?types[]=0", user);
        for (const Json& summary : ResourceIn(reply, Server::ResourceEnums::AgentSummaries).Items())
            if (summary["_id"] == Json(Agents::StockRequest))
                return std::pair(summary["server_remain_count"].AsInt64(), summary["current_count"].AsInt64());
        ADD_FAILURE() << "no limited request";
        return std::pair<std::int64_t, std::int64_t>();
    };

    // Just past midnight the others have taken nothing yet.
    server.AdvanceClock(server.Now().Date().AddDays(1) - server.Now() + 10_min);
    const auto [full, none] = stock();
    // The client reads the list again after each submission, and the answer gives the same counts.
    for (int taken = 1; taken <= 3; ++taken) {
        EXPECT_EQ(submit(), std::pair(full - taken, none + taken));
        EXPECT_EQ(stock(), std::pair(full - taken, none + taken));
    }
    server.AdvanceClock(24_h);
    EXPECT_EQ(stock(), std::pair(full, none + 3));
    EXPECT_EQ(submit(), std::pair(full - 1, none + 4));
    EXPECT_EQ(stock(), std::pair(full - 1, none + 4));
}

/// A repeatable request takes its items once for each repetition, so the count asked for is judged by what the items
/// pay: one that they cannot pay is refused, even where its product would overflow into a few cards, and takes nothing.
TEST_F(AgentsTest, ARepetitionIsDoneOnlyAsOftenAsTheItemsPayForIt) {
    constexpr std::int64_t PerRepetition = 4;
    std::string bronze;
    std::int64_t held = 0;
    server.Edit(user.Id, [&](const Account& account) {
        for (const auto& item : account.Read<Items::Inventory>().Items)
            if (item->Itemcode == Items::Codes::BronzeBpCard && item->Count > held) {
                bronze = item->Id;
                held = item->Count;
            }
    });
    ASSERT_EQ(held, 25);
    const auto submit = [&](std::int64_t repeat) {
        return server.Ask(
            std::string("POST /agent/submit/") + Agents::BronzeRequest, user,
            {{"pids", Json::Array{}},
             {"items", Json::Array{ToJson(Server::AgentSubmitRequest::AgentItem{
                           .Count = PerRepetition * 2, .ItemId = bronze, .ItemCode = Items::Codes::BronzeBpCard})}},
             {"repeat", repeat}});
    };
    const auto before = Tests::Holdings::OnServer(server, user.Id);
    const std::int64_t unpaid[] = {held / PerRepetition + 1, (std::int64_t{1} << 62) + 1,
                                   std::numeric_limits<std::int64_t>::max()};
    for (const std::int64_t repeat : unpaid) {
        const Json refused = submit(repeat);
        EXPECT_FALSE(refused["result"].AsBool()) << repeat << ": " << refused.Dump();
        EXPECT_EQ(Tests::Holdings::OnServer(server, user.Id), before) << repeat;
    }
    const std::int64_t points = Held(Items::Codes::CoachingPointCard);
    const Json done = submit(2);
    ASSERT_TRUE(done["result"].AsBool()) << done.Dump();
    // Both repetitions count as done.
    const Json& records = done["resources"];
    const auto result = std::ranges::find(records.Items(), Json("AgentSubmitResult"),
                                          [](const Json& record) { return record["resource"]; });
    ASSERT_NE(result, records.Items().end());
    EXPECT_EQ((*result)["body"]["current_count"], Json(2));
    EXPECT_EQ(Held(Items::Codes::BronzeBpCard), 2 + held - 2 * PerRepetition);
    EXPECT_EQ(Held(Items::Codes::CoachingPointCard), points + 2);
}

/// An exchange turns a spare card and a few items into a better card, so each offer is made once per account, whichever
/// way it turns out: were it open again, a spare bought on the market would buy its dearer card without end, and a
/// risky offer's consolation would come with every failure.
TEST_F(AgentsTest, EachExchangeIsMadeOncePerAccount) {
    std::vector<std::string> spares;
    std::string bronze;
    server.Edit(user.Id, [&](Account& account) {
        AgentExchange::SetLuck(account, AgentExchange::ExchangeLuck::AlwaysFails);
        for (const auto& card : Cards::All(account))
            if (card->Spid == AgentExchange::DuplicateSpid() && card->Grade == 1)
                spares.push_back(card->Id);
        std::int64_t most = 0;
        for (const auto& item : account.Read<Items::Inventory>().Items)
            if (item->Itemcode == Items::Codes::BronzeBpCard && item->Count > most) {
                bronze = item->Id;
                most = item->Count;
            }
    });
    ASSERT_EQ(spares.size(), 2u);
    const auto exchange = [&](const char* offer, const std::string& card, std::int64_t count) {
        return server.Ask(std::string("POST /agent/submit/") + offer, user,
                          {{"pids", Json::Array{card}},
                           {"items", Json::Array{ToJson(Server::AgentSubmitRequest::AgentItem{
                                         .Count = count, .ItemId = bronze, .ItemCode = Items::Codes::BronzeBpCard})}},
                           {"repeat", 1}});
    };
    const auto offered = [&] {
        std::vector<std::string> ids;
        const Json reply = server.Ask("GET /agent?types[]=2", user);
        for (const Json& offer : ResourceIn(reply, Server::ResourceEnums::SpidAgentSummaries).Items())
            ids.push_back(offer["_id"].AsString());
        return ids;
    };
    constexpr auto Sure = "6500000000000000000000e1";
    constexpr auto Risky = "6500000000000000000000e2";
    ASSERT_EQ(offered().size(), 5u);

    EXPECT_TRUE(exchange(Sure, spares[0], 2)["result"].AsBool());
    const std::int64_t bronzeAfterOne = Held(Items::Codes::BronzeBpCard);
    const Json again = exchange(Sure, spares[1], 2);
    EXPECT_EQ(again["reason"], Json("AGENT_EXCEED_INDIVIDUAL_COUNT_LIMIT")) << again.Dump();
    EXPECT_EQ(Held(Items::Codes::BronzeBpCard), bronzeAfterOne);

    // A failure keeps the card and pays its consolation once.
    EXPECT_TRUE(exchange(Risky, spares[1], 1)["result"].AsBool());
    EXPECT_EQ(Held(Items::Codes::BronzeBpCard), bronzeAfterOne + 1);
    EXPECT_FALSE(exchange(Risky, spares[1], 1)["result"].AsBool());
    EXPECT_EQ(Held(Items::Codes::BronzeBpCard), bronzeAfterOne + 1);
    server.Edit(user.Id, [&](Account& account) { EXPECT_TRUE(Cards::Find(account, spares[1])); });
    EXPECT_EQ(offered(), (std::vector<std::string>{"6500000000000000000000e3", "6500000000000000000000e4",
                                                   "6500000000000000000000e5"}));
}

} // namespace
} // namespace VEXO::Sandbox
