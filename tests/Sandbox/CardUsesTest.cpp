#include "Server/AgentRecords.h"
#include "Server/CraftRecords.h"
#include "Server/ErrorCodes.h"
#include "Server/PlayerRecords.h"
#include "Server/TeamRecords.h"
#include "sandbox/Endpoints/AgentExchange.h"
#include "sandbox/Endpoints/Agents.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Crafting.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Ledger.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/World/World.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/TestSandbox.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace VEXO::Sandbox {
namespace {

/// What may be done with a card where it stands: a card on the transfer list belongs to its order, a locked one stays
/// in the club, and every route that spends, moves, changes or sells a card judges it by the same rule.
class CardUsesTest : public Tests::EngineTest {
protected:
    CardUsesTest() {
        server.Edit(user.Id, [](Account& account) {
            Agents::SetLuck(account, Agents::AgentLuck::AlwaysSucceeds);
            AddBp(account, 50'000'000);
        });
    }

    static const World::Card& Defender() {
        const auto rated = World::CardsRated(71, 79);
        return **std::ranges::find_if(
            rated, [](const World::Card* card) { return Agents::Plays(card->Position, Agents::Defenders); });
    }

    std::string Give(std::int64_t spid, int grade = 1) {
        std::string id;
        server.Run([&](Backend& host) {
            id =
                Cards::Grant(host, host.Accounts().At(user.Id), {.Spid = spid, .Grade = grade, .State = Cards::Reserve})
                    ->Id;
        });
        return id;
    }

    std::optional<Server::Player> Card(const std::string& id) {
        std::optional<Server::Player> card;
        server.Edit(user.Id, [&](Account& account) {
            if (const auto found = Cards::Find(account, id))
                card = *found;
        });
        return card;
    }

    std::vector<Server::TradeSellOrder> Sells() {
        std::vector<Server::TradeSellOrder> orders;
        server.Edit(user.Id, [&](Account& account) { orders = Market::SellOrders(account); });
        return orders;
    }

    /// Offers the card at its upper limit, which no trader meets before the order expires; answers the order's id.
    std::string List(const std::string& cardId) {
        const Server::Player card = Card(cardId).value();
        const std::int64_t price = Market::Limits(card.Spid, card.Grade).second;
        const Json listed =
            server.Ask("POST /trade/sell", user,
                       {{"players", Json::Array{{{"playerid", cardId}, {"price", std::to_string(price)}}}},
                        {"order_place", 0},
                        {"sell_type", 0},
                        {"price_type", 1},
                        {"bundle_id", ""}});
        const auto orders = Sells();
        const auto order = std::ranges::find(orders, cardId, &Server::TradeSellOrder::Pid);
        EXPECT_NE(order, orders.end()) << listed.Dump();
        return order == orders.end() ? "" : order->Id;
    }

    Json Cancel(const std::string& orderId) {
        return server.Ask("PUT /trade/cancel", user,
                          {{"order_infos", Json::Array{{{"orderid", orderId}, {"spid", 0}}}}, {"ordertype", 0}});
    }

    Json GiveToDefendersRequest(const std::vector<std::string>& cardIds) {
        Json::Array pids;
        for (const auto& id : cardIds)
            pids.push_back(id);
        return server.Ask(std::string("POST /agent/submit/") + Agents::DefendersRequest, user,
                          {{"pids", std::move(pids)}, {"items", Json::Array{}}, {"repeat", 1}});
    }

    Json Release(const std::string& cardId) {
        return server.Ask("POST /players/delete", user, {{"pids", Json::Array{cardId}}});
    }

    Json Craft(const std::string& targetId, const std::vector<std::string>& materialIds) {
        const Server::Player target = Card(targetId).value();
        Server::CraftingRequest request{.Target = {.Id = target.Id,
                                                   .Grade = target.Grade,
                                                   .BasePrice = std::to_string(World::PriceOf(
                                                       World::GetCard(target.Spid), static_cast<int>(target.Grade)))},
                                        .BpProtection = {.Price = "0", .Rate = 0}};
        for (const auto& id : materialIds)
            request.MList.push_back({.Id = id, .Grade = Card(id).value().Grade});
        return server.Ask("POST /player/craft/", user, ToJson(request));
    }

    void ExpectStillListed(const std::string& cardId, const std::string& why) {
        const auto card = Card(cardId);
        ASSERT_TRUE(card) << why << ": the card left with its order still waiting";
        EXPECT_EQ(card->State, Cards::Listed) << why;
        EXPECT_EQ(card->Grade, 1) << why << ": the order would sell the card at its old grade";
    }

    TestSandbox server;
    const TestUser user = Tests::SeedClub(server);
};

/// Two listed defenders given to an agent would leave orders that can no longer be cancelled and still pay when the
/// market meets them: the request and a release refuse them until the orders are cancelled.
TEST_F(CardUsesTest, AListedCardIsNeitherGivenToAnAgentNorReleasedUntilItsOrderIsCancelled) {
    const std::vector<std::string> cards = {Give(Defender().Spid), Give(Defender().Spid)};
    const std::vector<std::string> orders = {List(cards[0]), List(cards[1])};

    const Json given = GiveToDefendersRequest(cards);
    EXPECT_FALSE(given["result"].AsBool());
    EXPECT_EQ(given["reason"], Json("AGENT_CONDITION_NOT_MATCHED")) << given.Dump();
    EXPECT_FALSE(Release(cards[0])["result"].AsBool());
    for (const auto& card : cards)
        ExpectStillListed(card, "given or released");

    for (const auto& order : orders) {
        const Json cancelled = Cancel(order);
        EXPECT_THAT(cancelled.Dump(), testing::HasSubstr(R"("success":1)"));
    }
    EXPECT_TRUE(GiveToDefendersRequest(cards)["result"].AsBool());
    EXPECT_FALSE(Card(cards[0]) || Card(cards[1]));
    EXPECT_TRUE(Sells().empty());
}

/// An upgrade of a listed card would leave its order selling the old grade at the old price: a failure sold dear, a
/// success cancelled and kept. Neither a craft nor a retry of a failed one takes it.
TEST_F(CardUsesTest, AListedCardIsNeitherUpgradedNorRetriedUntilItsOrderIsCancelled) {
    const std::int64_t spid = Defender().Spid;
    const std::string target = Give(spid);
    server.Edit(user.Id, [](Account& account) { Crafting::Force(account, Crafting::Outcome::Failure); });
    const Json failed = Craft(target, {Give(spid)});
    const std::string context = ResourceIn(failed, Server::ResourceEnums::PlayerCraftResult)["contextid"].AsString();
    ASSERT_FALSE(context.empty()) << failed.Dump();
    std::string retry;
    server.Edit(user.Id, [&](Account& account) {
        for (const auto& item : account.Read<Items::Inventory>().Items)
            if (item->Itemcode == Crafting::RetryItem)
                retry = item->Id;
    });
    const std::string order = List(target);

    server.Edit(user.Id, [](Account& account) { Crafting::Force(account, Crafting::Outcome::Success); });
    const std::string material = Give(spid);
    const Json crafted = Craft(target, {material});
    EXPECT_FALSE(crafted["result"].AsBool()) << crafted.Dump();
    EXPECT_TRUE(Card(material)) << "the material was spent";
    ExpectStillListed(target, "crafted");
    const Json retried = server.Ask("POST /player/craft/retry/", user, {{"itemid", retry}, {"contextid", context}});
    EXPECT_FALSE(retried["result"].AsBool()) << retried.Dump();
    ExpectStillListed(target, "retried");

    Cancel(order);
    EXPECT_TRUE(Craft(target, {material})["result"].AsBool());
    EXPECT_EQ(Card(target).value().Grade, 2);
}

/// Every other route that takes a card refuses a listed one, and the order stays to be cancelled.
TEST_F(CardUsesTest, NoRouteTakesAListedCard) {
    // The card that the exchange's first offer takes, with the items it asks for.
    const std::string card = Give(AgentExchange::DuplicateSpid());
    std::string registered;
    std::string bronze;
    server.Edit(user.Id, [&](Account& account) {
        for (const auto& held : Cards::All(account))
            if (held->State == Cards::Registered && held->Squads.empty())
                registered = held->Id;
        for (const auto& item : account.Read<Items::Inventory>().Items)
            if (item->Itemcode == Items::Codes::BronzeBpCard && item->Count >= 2)
                bronze = item->Id;
    });
    ASSERT_FALSE(registered.empty() || bronze.empty());
    server.Ask("POST /player/lock/password", user, ToJson(Server::ResetPlayerLockPasswordRequest{"", "1234"}));
    const std::string order = List(card);
    const auto scouted = [&] {
        Json::Array materials;
        for (const auto& id : {card, Give(Defender().Spid), Give(Defender().Spid)})
            materials.push_back(Json{{"pid", id}, {"baseprice", Card(id).value().BasePrice.value()}});
        return materials;
    };

    struct Case {
        const char* Name;
        std::function<Json()> Ask;
    };
    const Case cases[] = {
        {"moved into the registry", [&] { return server.Ask("PUT /players/registry/" + card, user); }},
        {"put in a registered card's place",
         [&] {
             return server.Ask("PUT /players/registry/replace", user,
                               ToJson(Server::SwapOutRegisteredPlayerRequest{
                                   .CurrentSquadId = "squad", .OutPid = registered, .InPids = {{"squad", card}}}));
         }},
        {"locked",
         [&] {
             return server.Ask("PUT /player/lock", user, ToJson(Server::UpdatePlayerLockStatusRequest{card, "1234"}));
         }},
        {"trained",
         [&] {
             return server.Ask("POST /clubhouse/intensivetraining/reset", user,
                               ToJson(Server::ResetPlayerIntensiveTrainingRequest{.Playerid = card}));
         }},
        {"exchanged",
         [&] {
             return server.Ask("POST /agent/submit/6500000000000000000000e1", user,
                               {{"pids", Json::Array{card}},
                                {"items", Json::Array{ToJson(Server::AgentSubmitRequest::AgentItem{
                                              .Count = 2, .ItemId = bronze, .ItemCode = Items::Codes::BronzeBpCard})}},
                                {"repeat", 1}});
         }},
        {"scouted",
         [&] { return server.Ask("POST /recycle/scouter/use/youth", user, {{"material_players", scouted()}}); }},
        {"spent on a craft", [&] { return Craft(Give(AgentExchange::DuplicateSpid()), {card}); }},
        {"listed again",
         [&] {
             const Json again = server.Ask(
                 "POST /trade/sell", user,
                 {{"players", Json::Array{{{"playerid", card}, {"price", std::to_string(Sells().front().Price)}}}},
                  {"order_place", 0},
                  {"sell_type", 0},
                  {"price_type", 1},
                  {"bundle_id", ""}});
             return Json{{"result", Sells().size() != 1}, {"reply", again}};
         }},
    };
    for (const auto& [name, ask] : cases) {
        const Json answer = ask();
        EXPECT_FALSE(answer["result"].AsBool()) << name << ": " << answer.Dump();
        ExpectStillListed(card, name);
    }
    EXPECT_THAT(Cancel(order).Dump(), testing::HasSubstr(R"("success":1)"));
    EXPECT_EQ(Card(card).value().State, Cards::Reserve);
}

/// A lock keeps a card in the club: it is neither listed, spent nor released, and unlocked it may be sold.
TEST_F(CardUsesTest, ALockedCardIsNeitherSoldSpentNorReleased) {
    const std::string card = Give(Defender().Spid);
    const std::string other = Give(Defender().Spid);
    server.Run([&](Backend& host) {
        Cards::Edit(host.Accounts().At(user.Id), card).Lockinfo = RefOf(Server::Lock{.LockedAt = host.Now() - 1_min});
    });
    const auto sell = [&] {
        const Json sold = server.Ask(
            "POST /trade/sell", user,
            {{"players",
              Json::Array{{{"playerid", card}, {"price", std::to_string(Market::Limits(Defender().Spid, 1).second)}}}},
             {"order_place", 0},
             {"sell_type", 0},
             {"price_type", 1},
             {"bundle_id", ""}});
        return !Sells().empty();
    };
    const auto scout = [&] {
        Json::Array materials;
        for (const auto& id : {card, other, Give(Defender().Spid)})
            materials.push_back(Json{{"pid", id}, {"baseprice", Card(id).value().BasePrice.value()}});
        return server.Ask("POST /recycle/scouter/use/youth", user, {{"material_players", std::move(materials)}});
    };

    const Json scouted = scout();
    EXPECT_EQ(scouted["code"], Json(static_cast<std::int64_t>(Server::ErrorCodeGameServer::SCOUTER_INVALID_MATERIAL)))
        << scouted.Dump();
    const Json given = GiveToDefendersRequest({card, other});
    EXPECT_EQ(given["reason"], Json("AGENT_CONDITION_NOT_MATCHED")) << given.Dump();
    EXPECT_FALSE(Release(card)["result"].AsBool());
    ASSERT_TRUE(Card(card) && Card(other));
    EXPECT_FALSE(sell());

    // The lock is over at its unlock time.
    server.Run([&](Backend& host) { Cards::Edit(host.Accounts().At(user.Id), card).Lockinfo->UnlockAt = host.Now(); });
    EXPECT_TRUE(sell());
}

/// A squad keeps its members until they are replaced: none leaves the registry, is spent on a craft or is handed to the
/// youth scout.
TEST_F(CardUsesTest, ASquadMemberIsNeitherMovedNorSpent) {
    std::string member;
    server.Edit(user.Id, [&](Account& account) {
        for (const auto& card : Cards::All(account))
            if (!card->Squads.empty() && card->Grade == 1)
                member = card->Id;
    });
    ASSERT_FALSE(member.empty());
    const Json moved = server.Ask("DELETE /players/registry/" + member, user);
    EXPECT_FALSE(moved["result"].AsBool()) << moved.Dump();
    const Json crafted = Craft(Give(Defender().Spid), {member});
    EXPECT_FALSE(crafted["result"].AsBool()) << crafted.Dump();
    Json::Array materials;
    for (const auto& id : {member, Give(Defender().Spid), Give(Defender().Spid)})
        materials.push_back(Json{{"pid", id}, {"baseprice", Card(id).value().BasePrice.value()}});
    const Json scouted =
        server.Ask("POST /recycle/scouter/use/youth", user, {{"material_players", std::move(materials)}});
    EXPECT_EQ(scouted["code"], Json(static_cast<std::int64_t>(Server::ErrorCodeGameServer::SCOUTER_INVALID_MATERIAL)))
        << scouted.Dump();
    EXPECT_EQ(Card(member).value().State, Cards::Registered);
}

/// A loan is the club's only for its time: it is played, trained, moved and released, and no route sells, spends or
/// upgrades it.
TEST_F(CardUsesTest, ALoanIsNeitherSoldSpentNorUpgraded) {
    const std::string loan = Give(Defender().Spid);
    const std::string other = Give(Defender().Spid);
    server.Run([&](Backend& host) { Cards::MakeLoan(host, Cards::Edit(host.Accounts().At(user.Id), loan)); });
    const Json sold = server.Ask(
        "POST /trade/sell", user,
        {{"players",
          Json::Array{{{"playerid", loan}, {"price", std::to_string(Market::Limits(Defender().Spid, 1).second)}}}},
         {"sell_type", 0},
         {"price_type", 1}});
    EXPECT_TRUE(Sells().empty()) << sold.Dump();
    Json::Array materials;
    for (const auto& id : {loan, other, Give(Defender().Spid)})
        materials.push_back(Json{{"pid", id}, {"baseprice", Card(id).value().BasePrice.value()}});
    const Json scouted =
        server.Ask("POST /recycle/scouter/use/youth", user, {{"material_players", std::move(materials)}});
    EXPECT_EQ(scouted["code"], Json(static_cast<std::int64_t>(Server::ErrorCodeGameServer::SCOUTER_INVALID_MATERIAL)))
        << scouted.Dump();
    EXPECT_FALSE(GiveToDefendersRequest({loan, other})["result"].AsBool());
    EXPECT_FALSE(Craft(loan, {other})["result"].AsBool()) << "upgraded";
    EXPECT_FALSE(Craft(other, {loan})["result"].AsBool()) << "spent on a craft";
    ASSERT_TRUE(Card(loan) && Card(other));
    EXPECT_EQ(Card(loan)->Grade, 1);

    EXPECT_TRUE(Release(loan)["result"].AsBool());
    EXPECT_FALSE(Card(loan));
}

/// A bound card is the club's for good: the market takes it on no route, and while the served switches keep bound cards
/// out of the normal agents' requests, neither does the defenders' chain, whose packs would sell.
TEST_F(CardUsesTest, ABoundCardIsNotSold) {
    const std::string bound = Give(Defender().Spid);
    const std::string other = Give(Defender().Spid);
    server.Run([&](Backend& host) { Cards::Edit(host.Accounts().At(user.Id), bound).Bound = true; });
    const std::string price = std::to_string(Market::Limits(Defender().Spid, 1).second);
    const Json sold = server.Ask("POST /trade/sell", user,
                                 {{"players", Json::Array{{{"playerid", bound}, {"price", price}}}},
                                  {"order_place", 0},
                                  {"sell_type", 0},
                                  {"price_type", 1},
                                  {"bundle_id", ""}});
    EXPECT_TRUE(Sells().empty()) << sold.Dump();
    EXPECT_EQ(Card(bound).value().State, Cards::Reserve);
    EXPECT_FALSE(GiveToDefendersRequest({bound, other})["result"].AsBool());
    EXPECT_TRUE(Card(bound) && Card(other)) << "a refused request keeps its cards";
}

/// Resetting a card's intensive training pays back the served share of what its points cost, as the warning before it
/// says; a second reset finds nothing left to pay back, and neither do the books.
TEST_F(CardUsesTest, AResetTrainingPaysBackItsShareOnce) {
    const std::string card = Give(Defender().Spid);
    server.Run([&](Backend& host) {
        auto training = MakeRef<Server::IntensiveTraining>();
        training->Stat["sprintspeed"] = RefOf(Server::IntensiveTrainingStat{.Boost = 2});
        training->Stat["finishing"] = RefOf(Server::IntensiveTrainingStat{.Boost = 1});
        Cards::Edit(host.Accounts().At(user.Id), card).IntensiveTraining = training;
    });
    const auto coins = [&] {
        std::int64_t held = 0;
        server.Edit(user.Id, [&](Account& account) { held = account.Read<Profile>().Record.Currency->TrainingCoin; });
        return held;
    };
    const auto reset = [&] {
        return server.Ask("POST /clubhouse/intensivetraining/reset", user,
                          ToJson(Server::ResetPlayerIntensiveTrainingRequest{.Playerid = card}));
    };
    const std::int64_t before = coins();

    // The served table: 100 training coins a point, half of it back.
    const Json first = reset();
    ASSERT_TRUE(first["result"].AsBool()) << first.Dump();
    EXPECT_EQ(coins(), before + 150);
    EXPECT_TRUE(Card(card).value().IntensiveTraining->Stat.empty());
    const Json second = reset();
    ASSERT_TRUE(second["result"].AsBool()) << second.Dump();
    EXPECT_EQ(coins(), before + 150);

    std::vector<std::string> faults;
    server.Run([&](Backend& host) { faults = Ledger::Audit(host.Accounts().At(user.Id)); });
    EXPECT_TRUE(faults.empty()) << faults.front();
}

} // namespace
} // namespace VEXO::Sandbox
