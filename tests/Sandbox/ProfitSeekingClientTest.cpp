// A client that wants profit and can reckon: it goes round the loops between the economy's routes that a rule allows
// step by step, and counts what it put in against what it took out. Each step is booked by its rule, so only the sum
// shows the fault: no loop may bring in more than it cost.

#include "Server/AgentRecords.h"
#include "Server/CraftRecords.h"
#include "sandbox/Endpoints/Agents.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Ledger.h"
#include "sandbox/Endpoints/LivePerformance.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"
#include "tests/Support/TestSandbox.h"
#include "tests/Support/Worth.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace VEXO::Sandbox {
namespace {

class ProfitSeekingClientTest : public testing::Test {
protected:
    ProfitSeekingClientTest() {
        server.Run([&](Backend& host) { AddBp(Me(host), 100'000'000); });
    }

    Account& Me(Backend& host) { return *host.Accounts().Find(user.Id); }

    BigInteger Bp() {
        BigInteger bp;
        server.Run([&](Backend& host) { bp = BpOf(Me(host)); });
        return bp;
    }

    std::vector<Server::TradeBuyOrder> Buys() {
        std::vector<Server::TradeBuyOrder> orders;
        server.Run([&](Backend& host) { orders = Market::BuyOrders(Me(host)); });
        return orders;
    }

    std::vector<Server::TradeSellOrder> Sells() {
        std::vector<Server::TradeSellOrder> orders;
        server.Run([&](Backend& host) { orders = Market::SellOrders(Me(host)); });
        return orders;
    }

    /// Waits for the queue to meet what it will; whether the order was met.
    bool Met(const std::string& orderId) {
        server.AdvanceClock(Market::FillStep * static_cast<double>(Market::FarthestFilledSteps + 1));
        server.Ask("POST /queue/process", user);
        const auto met = [&](const auto& orders) {
            return std::ranges::any_of(orders,
                                       [&](const auto& order) { return order.Id == orderId && order.State != 0; });
        };
        return met(Buys()) || met(Sells());
    }

    /// Places the order that `body` gives for a number of price steps from the best counter-offer, from the farthest
    /// in, until the market meets one; the id of the order met. Those that it does not meet are cancelled.
    std::optional<std::string> MetFarthest(std::int64_t spid, const std::string& route,
                                           const std::function<Json(std::int64_t)>& body) {
        const bool sell = route.ends_with("sell");
        for (std::int64_t steps = Market::FarthestFilledSteps; steps > 0; --steps) {
            server.Ask(route, user, body(steps));
            const std::string orderId = sell ? Sells().back().Id : Buys().back().Id;
            if (Met(orderId))
                return orderId;
            server.Ask(
                "PUT /trade/cancel", user,
                {{"order_infos", Json::Array{{{"orderid", orderId}, {"spid", spid}}}}, {"ordertype", sell ? 0 : 1}});
        }
        return std::nullopt;
    }

    /// The ids of the account's cards.
    std::set<std::string> CardIds() {
        std::set<std::string> ids;
        server.Run([&](Backend& host) {
            for (const auto& card : Cards::All(Me(host)))
                ids.insert(card->Id);
        });
        return ids;
    }

    Ref<const Server::Player> Card(const std::string& id) {
        Ref<const Server::Player> card;
        server.Run([&](Backend& host) { card = MakeRef<const Server::Player>(*Cards::Find(Me(host), id)); });
        return card;
    }

    /// Opens every entry of the inbox, and then as many of the item as it holds at once.
    void OpenAll(std::int64_t code) {
        ASSERT_TRUE(server.Ask("POST /inbox/open/all", user)["result"].AsBool());
        std::string itemId;
        std::int64_t count = 0;
        std::string version;
        server.Run([&](Backend& host) {
            for (const auto& item : Me(host).Read<Items::Inventory>().Items)
                if (item->Itemcode == code) {
                    itemId = item->Id;
                    count = item->Count;
                }
            version = LivePerformance::CurrentVersion(host);
        });
        ASSERT_GT(count, 0) << code;
        ASSERT_TRUE(server
                        .Ask("POST /item/" + itemId + "/use/" + std::to_string(count) + "/lp/" + version, user,
                             {{"id", itemId}})["result"]
                        .AsBool())
            << code;
    }

    std::vector<std::string> Audit() {
        std::vector<std::string> faults;
        server.Run([&](Backend& host) { faults = Ledger::Audit(Me(host)); });
        return faults;
    }

    TestSandbox server;
    TestUser user = server.SeedAccount();
};

/// The market meets an order short of its best counter-offer at the order's own price after a while. A buy below the
/// sellers and a sale above the buyers, each as far away as the market still meets, must not together make up the fee:
/// otherwise buying a card and selling it straight back is a profit without end, for every card whose price steps are
/// large beside its price. The last cards, whose step is a two-hundredth of their price, go round for a member of the
/// top grade and the mobile one, whose cuts add up to the lowest fee that the grades give.
TEST_F(ProfitSeekingClientTest, ABuyAndASaleMetAwayFromTheBookDoNotBeatTheFee) {
    constexpr std::size_t CardsOfEach = 3;
    std::vector<std::int64_t> spids;
    std::vector<std::int64_t> membersSpids;
    for (const World::Card& card : World::Cards()) {
        const std::int64_t base = World::PriceOf(card, 1);
        // A step of nearly a hundredth of the price: a price just past a power of ten.
        const std::int64_t unit = Market::Unit(base);
        if (Cards::IsLoan(card.Spid))
            continue;
        if (base >= unit * 105 && base <= unit * 125 && spids.size() < CardsOfEach)
            spids.push_back(card.Spid);
        else if (base >= unit * 195 && base <= unit * 205 && membersSpids.size() < CardsOfEach)
            membersSpids.push_back(card.Spid);
    }
    ASSERT_EQ(spids.size(), CardsOfEach);
    ASSERT_EQ(membersSpids.size(), CardsOfEach);
    spids.insert(spids.end(), membersSpids.begin(), membersSpids.end());

    for (const std::int64_t spid : spids) {
        SCOPED_TRACE(spid);
        if (spid == spids.at(CardsOfEach))
            server.Run([&](Backend& host) {
                auto& record = Me(host).Edit<Profile>().Record;
                record.Vip.insert_or_assign("4", host.Now().AddDays(30));
                record.Mvip.insert_or_assign("201", host.Now().AddDays(30));
            });
        const BigInteger before = Bp();
        const auto bought = MetFarthest(spid, "POST /trade/buy", [&](std::int64_t steps) {
            const std::int64_t ask = Market::BestAsk(spid, 1, server.Now());
            const auto price = std::max(ask - Market::Unit(ask) * steps, Market::Limits(spid, 1).first);
            return Json{{"spid", spid}, {"grade", 1}, {"price", std::to_string(price)}};
        });
        ASSERT_TRUE(bought) << "a buy one step below the sellers is met";
        server.Ask("PUT /trade/bought", user, {{"orderids", Json::Array{*bought}}});
        std::string cardId;
        server.Run([&](Backend& host) {
            for (const auto& card : Cards::All(Me(host)))
                if (card->Spid == spid && card->State == std::string(Cards::Reserve))
                    cardId = card->Id;
        });
        ASSERT_FALSE(cardId.empty());

        const auto sold = MetFarthest(spid, "POST /trade/sell", [&](std::int64_t steps) {
            const std::int64_t bid = Market::BestBid(spid, 1, server.Now());
            const auto price = std::min(bid + Market::Unit(bid) * steps, Market::Limits(spid, 1).second);
            return Json{{"players", Json::Array{{{"playerid", cardId}, {"price", std::to_string(price)}}}},
                        {"sell_type", 0},
                        {"price_type", 1}};
        });
        ASSERT_TRUE(sold) << "a sale one step above the buyers is met";
        server.Ask("PUT /trade/sold", user, {{"orders", Json::Array{{{"id", *sold}}}}});
        EXPECT_LT(Bp(), before) << "bought and sold back, with the fee paid";
    }
    EXPECT_THAT(Audit(), testing::IsEmpty());
}

/// The shop's Club Package, 350,000 BP, gives the three best players of a club at grade 3, whom the market buys for
/// 72 to 110 million BP each: sold again, they would make a fortune of every purchase and of the package that each
/// newcomer finds. They come bound, and are neither sold nor handed to a scouter.
TEST_F(ProfitSeekingClientTest, TheClubPackagesPlayersAreNotSoldAgain) {
    const BigInteger before = Bp();
    ASSERT_TRUE(server.Ask("POST /m/shop/buy/3011", user, {{"count", 1}})["result"].AsBool());
    EXPECT_EQ(Bp(), before - BigInteger(350'000));
    ASSERT_TRUE(server.Ask("POST /inbox/open/all", user)["result"].AsBool());
    const BigInteger opened = Bp();
    std::string packageId;
    std::int64_t packages = 0;
    std::set<std::string> held;
    std::string version;
    server.Run([&](Backend& host) {
        for (const auto& item : Me(host).Read<Items::Inventory>().Items)
            if (item->Itemcode == Items::Codes::ClubTeamPackage) {
                packageId = item->Id;
                packages = item->Count;
            }
        for (const auto& card : Cards::All(Me(host)))
            held.insert(card->Id);
        version = LivePerformance::CurrentVersion(host);
    });
    ASSERT_EQ(packages, 2) << "the newcomer's and the one bought";
    ASSERT_TRUE(
        server.Ask("POST /item/" + packageId + "/use/2/lp/" + version, user, {{"id", packageId}})["result"].AsBool());

    Json::Array materials;
    std::vector<Ref<const Server::Player>> given;
    server.Run([&](Backend& host) {
        for (const auto& card : Cards::All(Me(host)))
            if (!held.contains(card->Id))
                given.push_back(card);
    });
    ASSERT_EQ(given.size(), 6U);
    for (const auto& card : given) {
        SCOPED_TRACE(card->Spid);
        const std::int64_t bid = Market::BestBid(card->Spid, card->Grade, server.Now());
        server.Ask("POST /trade/sell", user,
                   {{"players", Json::Array{{{"playerid", card->Id}, {"price", std::to_string(bid)}}}},
                    {"sell_type", 0},
                    {"price_type", 1}});
        EXPECT_TRUE(Sells().empty()) << "sold at " << bid;
        if (materials.size() < 3)
            materials.push_back(Json{{"pid", card->Id}, {"baseprice", card->BasePrice}});
    }
    EXPECT_FALSE(server.Ask("POST /recycle/scouter/use/youth", user, {{"material_players", Json(materials)}})["result"]
                     .AsBool());
    EXPECT_EQ(Bp(), opened);
    EXPECT_THAT(Audit(), testing::IsEmpty());
}

/// A bound card costs the package's price, a small share of what the same card costs on the market, and may be a
/// craft's material. Four bound copies of the package's dearest player keep the grade of one unbound copy bought on
/// the market and make its upgrade certain: the worth that they add stays bound with the card they went into, so that
/// selling it brings back less than the packages and the copy cost.
TEST_F(ProfitSeekingClientTest, BoundCopiesUpgradeNoCardThatTheMarketBuys) {
    const BigInteger before = Bp();
    const std::set<std::string> held = CardIds();
    ASSERT_TRUE(server.Ask("POST /m/shop/buy/3011", user, {{"count", 3}})["result"].AsBool());
    OpenAll(Items::Codes::ClubTeamPackage);
    std::map<std::int64_t, std::vector<std::string>> copies;
    for (const std::string& id : CardIds())
        if (!held.contains(id))
            copies[Card(id)->Spid].push_back(id);
    const auto dearest = std::ranges::max_element(
        copies, {}, [&](const auto& player) { return Market::BestAsk(player.first, 3, server.Now()); });
    const std::int64_t spid = dearest->first;
    ASSERT_EQ(dearest->second.size(), 4U) << "the newcomer's package and the three bought";

    const std::int64_t ask = Market::BestAsk(spid, 3, server.Now());
    server.Ask("POST /trade/buy", user, {{"spid", spid}, {"grade", 3}, {"price", std::to_string(ask)}});
    ASSERT_EQ(Buys().size(), 1U);
    ASSERT_NE(Buys().front().State, 0) << "met at once at the best seller";
    const std::set<std::string> beforeBought = CardIds();
    server.Ask("PUT /trade/bought", user, {{"orderids", Json::Array{Buys().front().Id}}});
    std::string target;
    for (const std::string& id : CardIds())
        if (!beforeBought.contains(id))
            target = id;
    ASSERT_FALSE(target.empty());
    ASSERT_FALSE(Card(target)->Bound.value_or(false));

    Server::CraftingRequest craft{
        .Target = {.Id = target, .Grade = 3, .BasePrice = std::to_string(World::PriceOf(World::GetCard(spid), 3))},
        .BpProtection = {.Price = "0"}};
    for (const std::string& id : dearest->second)
        craft.MList.push_back({.Id = id, .Grade = 3});
    ASSERT_TRUE(server.Ask("POST /player/craft/", user, ToJson(craft))["result"].AsBool());
    const auto upgraded = Card(target);
    ASSERT_GT(upgraded->Grade, 3) << "four copies make it certain";
    EXPECT_TRUE(upgraded->Bound.value_or(false));

    const std::int64_t bid = Market::BestBid(spid, upgraded->Grade, server.Now());
    server.Ask("POST /trade/sell", user,
               {{"players", Json::Array{{{"playerid", target}, {"price", std::to_string(bid)}}}},
                {"sell_type", 0},
                {"price_type", 1}});
    for (const auto& order : Sells())
        server.Ask("PUT /trade/sold", user, {{"orders", Json::Array{{{"id", order.Id}}}}});
    EXPECT_LT(Bp(), before) << (Bp() - before).ToString() << " BP made";
    EXPECT_THAT(Audit(), testing::IsEmpty());
}

/// Every player of the Club Package is a defender rated far above what the defenders' chain asks for, and its packs
/// sell for many times the package's price: three packages' bound cards that fill the chain each time it may be done
/// would buy those packs with cards that cost next to nothing and may not trade.
TEST_F(ProfitSeekingClientTest, BoundCardsBuyNoPacksFromTheDefendersChain) {
    const std::set<std::string> held = CardIds();
    ASSERT_TRUE(server.Ask("POST /m/shop/buy/3011", user, {{"count", 2}})["result"].AsBool());
    const double paid = 2 * 350'000.0;
    OpenAll(Items::Codes::ClubTeamPackage);
    std::vector<std::string> bound;
    for (const std::string& id : CardIds())
        if (!held.contains(id) && Card(id)->Bound.value_or(false))
            bound.push_back(id);
    ASSERT_EQ(bound.size(), 9U) << "the newcomer's package and the two bought";

    const auto chain = [&] {
        const Json list = server.Ask("GET /agent?types[]=0", user);
        for (const Json& summary : ResourceIn(list, Server::ResourceEnums::AgentSummaries).Items())
            if (summary["_id"] == Json(Agents::DefendersRequest))
                return FromJson<Server::AgentSummary>(summary);
        return Server::AgentSummary{};
    };
    double packs = 0;
    int done = 0;
    while (!bound.empty()) {
        const Server::AgentSummary summary = chain();
        ASSERT_FALSE(summary.Subrequests.empty());
        const auto& step = *summary.Subrequests.at(static_cast<std::size_t>(summary.CurrentStep));
        if (bound.size() < step.PlayerCondition->size())
            break;
        Json::Array pids;
        for (std::size_t index = 0; index < step.PlayerCondition->size(); ++index) {
            pids.push_back(bound.back());
            bound.pop_back();
        }
        if (!server
                 .Ask(std::string("POST /agent/submit/") + Agents::DefendersRequest, user,
                      {{"pids", pids}, {"items", Json::Array{}}, {"repeat", 1}})["result"]
                 .AsBool())
            continue;
        ++done;
        for (const auto& reward : step.Reward)
            if (reward->Spid == 0)
                packs += Tests::Worth::OfPack(*Tables::FindItem(reward->Itemcode)) * static_cast<double>(reward->Count);
        server.AdvanceClock(1_h);
    }
    EXPECT_LE(packs, paid) << static_cast<std::int64_t>(packs - paid) << " BP made in " << done << " steps";
    EXPECT_THAT(Audit(), testing::IsEmpty());
}

/// The members' request gives a silver pack for the BP cards that the agents take, which a newcomer is given: a
/// member who sends it each day for as long as it is open must get no more than the cards hold, or each new account
/// would be a fortune to a member. Its count, its cool-down and its stock bound it, and its pack is worth less than
/// the cards that it takes.
TEST_F(ProfitSeekingClientTest, TheMembersRequestGivesNoMoreThanTheCardsItTakesHold) {
    while (server.Now().Hour() != 1)
        server.AdvanceClock(1_h);
    server.Run(
        [&](Backend& host) { Me(host).Edit<Profile>().Record.Vip.insert_or_assign("2", host.Now().AddDays(30)); });
    Ref<Server::AgentSubRequest> step;
    const Json list = server.Ask("GET /agent?types[]=0", user);
    for (const Json& summary : ResourceIn(list, Server::ResourceEnums::AgentSummaries).Items())
        if (summary["_id"] == Json(Agents::VipRequest))
            step = FromJson<Server::AgentSummary>(summary).Subrequests.at(0);
    ASSERT_TRUE(step);

    int submitted = 0;
    for (int day = 0; day < 30; ++day) {
        // As the client reads the list again after each submission.
        server.Ask("GET /agent?types[]=0", user);
        Json::Array items;
        server.Run([&](Backend& host) {
            for (const auto& take : *step->ItemCondition)
                for (const auto& item : Me(host).Read<Items::Inventory>().Items)
                    if (item->Itemcode == take->Itemcode && item->ExpireAt && item->Count >= take->Count)
                        items.push_back(ToJson(Server::AgentSubmitRequest::AgentItem{
                            .Count = take->Count, .ItemId = item->Id, .ItemCode = item->Itemcode}));
        });
        if (!server
                 .Ask(std::string("POST /agent/submit/") + Agents::VipRequest, user,
                      {{"pids", Json::Array{}}, {"items", Json(items)}, {"repeat", 1}})["result"]
                 .AsBool())
            break;
        ++submitted;
        server.AdvanceClock(24_h);
    }
    ASSERT_GT(submitted, 0);
    // A BP card holds the average of its amounts; a pack is worth what its cards sell for on average.
    double taken = 0;
    for (const auto& take : *step->ItemCondition) {
        double amount = 0;
        double weights = 0;
        for (const auto& line : *Tables::FindItem(take->Itemcode)->ProbTable) {
            amount += static_cast<double>(line->Amount.value_or(0) * line->Per.value_or(0));
            weights += static_cast<double>(line->Per.value_or(0));
        }
        taken += amount / weights * static_cast<double>(take->Count * submitted);
    }
    double given = 0;
    for (const auto& reward : step->Reward)
        given +=
            Tests::Worth::OfPack(*Tables::FindItem(reward->Itemcode)) * static_cast<double>(reward->Count * submitted);
    EXPECT_LE(given, taken) << static_cast<std::int64_t>(given - taken) << " BP made in " << submitted
                            << " submissions";
    EXPECT_THAT(Audit(), testing::IsEmpty());
}

} // namespace
} // namespace VEXO::Sandbox
