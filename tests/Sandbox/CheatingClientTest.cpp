// A client that wants free value, over HTTP: a wizard's one-time step made again and again, in a row and on two
// connections at once, a card named where the client would never offer it, and a request whose rewards are worth far
// more than what it takes made as often as it lets. Each change is one that a rule books, so the books alone cannot
// tell; each must be refused, or end where the rule ends, and the books must hold no fault.

#include "Server/AgentRecords.h"
#include "Server/TeamRecords.h"
#include "Server/TransferMarketRecords.h"
#include "sandbox/Endpoints/Agents.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Ladder.h"
#include "sandbox/Endpoints/Ledger.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Platform.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Roster.h"
#include "sandbox/Endpoints/ShopCatalogue.h"
#include "sandbox/World/Geography.h"
#include "sandbox/World/World.h"
#include "tests/Support/HttpConnection.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/SeedLadder.h"
#include "tests/Support/TestSandbox.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>

namespace VEXO::Sandbox {
namespace {

using testing::IsEmpty;

class CheatingClientTest : public testing::Test {
protected:
    /// The request on the first connection; false when it was refused.
    bool Accepts(const std::string& method, const std::string& target, const Json& body = {}) {
        const Json reply = wires[0].Send(method, target, user, body);
        return reply["result"].IsBool() && reply["result"].AsBool();
    }

    /// The same request written on every connection before any answer is read; how many were taken.
    int AcceptsAtOnce(const std::string& method, const std::string& target, const Json& body = {}) {
        for (auto& wire : wires)
            EXPECT_TRUE(wire.Write(method, target, user, body));
        int taken = 0;
        for (auto& wire : wires) {
            const auto reply = wire.Receive();
            taken += reply && (*reply)["result"].IsBool() && (*reply)["result"].AsBool() ? 1 : 0;
        }
        return taken;
    }

    std::size_t CardCount() {
        std::size_t count = 0;
        server.Run([&](Backend& host) { count = Cards::All(host.Accounts().At(user.Id)).size(); });
        return count;
    }

    /// A reserve card of the player, bound or not; its id.
    std::string Give(const World::Card& card, bool bound) {
        std::string id;
        server.Run([&](Backend& host) {
            const auto granted =
                Cards::Grant(host, host.Accounts().At(user.Id), {.Spid = card.Spid, .State = Cards::Reserve});
            granted->Bound = bound;
            id = granted->Id;
        });
        return id;
    }

    bool Holds(const std::string& cardId) {
        bool held = false;
        server.Run([&](Backend& host) { held = Cards::Find(host.Accounts().At(user.Id), cardId) != nullptr; });
        return held;
    }

    /// The id of a stack of the item that expires, as the agents take.
    std::string ExpiringItem(std::int64_t code) {
        std::string id;
        server.Run([&](Backend& host) {
            for (const auto& item : host.Accounts().At(user.Id).Read<Items::Inventory>().Items) {
                if (item->Itemcode == code && item->ExpireAt)
                    id = item->Id;
            }
        });
        return id;
    }

    /// What the account holds of every count whose name starts so, as its books name them.
    BigInteger Held(std::string_view prefix) {
        BigInteger held;
        server.Run([&](Backend& host) {
            for (const auto& [name, count] : Ledger::Holdings(host.Accounts().At(user.Id))) {
                if (name.starts_with(prefix))
                    held += count;
            }
        });
        return held;
    }

    std::vector<std::string> Audit() {
        std::vector<std::string> faults;
        server.Run([&](Backend& host) { faults = Ledger::Audit(host.Accounts().At(user.Id)); });
        return faults;
    }

    TestSandbox server;
    const TestUser user = Tests::SeedClub(server);
    std::array<Tests::HttpConnection, 2> wires{Tests::HttpConnection(server.Port()),
                                               Tests::HttpConnection(server.Port())};
};

/// Changing the club gives the new club's whole squad, and the old one's stays: a wizard that could change it again
/// and again would give a squad each time.
TEST_F(CheatingClientTest, ARosterUpdateChangesTheClubOnce) {
    std::vector<std::int64_t> clubs;
    for (const World::Team& team : World::Teams()) {
        if (team.IsClub() && team.TeamId != Tests::SeededClub().TeamId)
            clubs.push_back(team.TeamId);
    }
    const std::int64_t first = clubs.at(0);
    const std::int64_t second = clubs.at(1);
    const auto squadOf = [](std::int64_t club) { return World::GetTeam(club).Squad.size(); };

    for (int season = 0; season < 2; ++season) {
        SCOPED_TRACE(season);
        server.Edit(user.Id, Roster::Outdate);
        ASSERT_TRUE(Accepts("PUT", "/account/roster/update"));
        ASSERT_TRUE(Accepts("PUT", "/team/groupranked/confirm"));
        const std::size_t before = CardCount();
        const std::int64_t club = season == 0 ? first : second;
        const std::int64_t other = season == 0 ? second : first;

        EXPECT_FALSE(Accepts("POST", "/team/club/change", {{"teamid", World::Geography::HallOfFameId}})) << "no club";
        EXPECT_EQ(AcceptsAtOnce("POST", "/team/club/change", {{"teamid", club}}), 2) << "the second names it again";
        EXPECT_EQ(CardCount(), before + squadOf(club));
        EXPECT_FALSE(Accepts("POST", "/team/club/change", {{"teamid", other}}));
        EXPECT_FALSE(Accepts("POST", "/team/club/change", {{"teamid", Tests::SeededClub().TeamId}}));
        EXPECT_TRUE(Accepts("POST", "/team/club/change", {{"teamid", club}})) << "a step whose answer was lost";
        ASSERT_TRUE(Accepts("PUT", "/team/club/confirm"));
        EXPECT_FALSE(Accepts("POST", "/team/club/change", {{"teamid", other}}));
        ASSERT_TRUE(Accepts("PUT", "/account/roster/confirm"));
        EXPECT_FALSE(Accepts("POST", "/team/club/change", {{"teamid", other}})) << "the update is over";
        EXPECT_EQ(CardCount(), before + squadOf(club));
    }
    EXPECT_THAT(Audit(), IsEmpty());
}

/// A bound card cannot be traded while the served switches keep bound cards off the market, and a special agent takes
/// one exactly where his condition asks for it: the client offers a bound card nowhere else, and a cheating client
/// that named one could turn an untradable reward into BP, or a card bought on the market into a bound one's place.
TEST_F(CheatingClientTest, ABoundCardGoesOnlyWhereTheClientOffersIt) {
    server.Edit(user.Id, [](Account& account) { Agents::SetLuck(account, Agents::AgentLuck::AlwaysSucceeds); });
    const auto rated = [](int lowest, std::int64_t line) {
        const auto cards = World::CardsRated(lowest, 99);
        return *std::ranges::find_if(cards,
                                     [&](const World::Card* card) { return Agents::Plays(card->Position, line); });
    };
    const World::Card& dear = *rated(80, Agents::Forwards);
    const World::Card& keeper = *rated(81, Agents::Goalkeeper);

    const auto scout = [&](bool bound) {
        Json::Array materials;
        std::vector<std::string> ids;
        for (int index = 0; index < 3; ++index) {
            ids.push_back(Give(dear, bound && index == 0));
            materials.push_back(Json{{"pid", ids.back()}, {"baseprice", std::to_string(World::PriceOf(dear, 1))}});
        }
        const bool taken = Accepts("POST", "/recycle/scouter/use/youth", {{"material_players", std::move(materials)}});
        EXPECT_EQ(Holds(ids.front()), !taken);
        return taken;
    };
    const auto gamble = [&](bool bound) {
        const std::string id = Give(keeper, bound);
        const Json item = ToJson(Server::AgentSubmitRequest::AgentItem{
            .Count = 1, .ItemId = ExpiringItem(Items::Codes::SilverBpCard), .ItemCode = Items::Codes::SilverBpCard});
        const bool taken = Accepts("POST", std::string("/agent/submit/") + Agents::KeeperRequest,
                                   {{"pids", Json::Array{id}}, {"items", Json::Array{item}}, {"repeat", 1}});
        EXPECT_EQ(Holds(id), !taken);
        return taken;
    };
    EXPECT_FALSE(scout(true)) << "a bound card to a scouter";
    EXPECT_FALSE(gamble(false)) << "a card off the market for a bound one";
    ASSERT_TRUE(Accepts("GET", "/agent"));
    EXPECT_TRUE(gamble(true));
    server.AdvanceClock(TimeSpan::FromHours(1));
    EXPECT_TRUE(scout(false));
    EXPECT_THAT(Audit(), IsEmpty());
}

/// The defenders' chain takes only cards that the market sells, at a tenth of what its packs and its card are worth:
/// one that could be done every ten minutes without end would turn BP into ten times as much.
TEST_F(CheatingClientTest, TheDefendersChainIsDoneAFewTimesOnly) {
    const auto defender = [](int lowest) {
        const auto cards = World::CardsRated(lowest, 99);
        return *std::ranges::find_if(
            cards, [&](const World::Card* card) { return Agents::Plays(card->Position, Agents::Defenders); });
    };
    const auto submit = [&](std::vector<std::string> ids) {
        return Accepts("POST", std::string("/agent/submit/") + Agents::DefendersRequest,
                       {{"pids", Json(Json::Array(ids.begin(), ids.end()))}, {"items", Json::Array{}}, {"repeat", 1}});
    };
    int chains = 0;
    for (int round = 0; round < 6; ++round) {
        ASSERT_TRUE(Accepts("GET", "/agent"));
        const std::vector<std::string> first = {Give(*defender(70), false), Give(*defender(70), false)};
        const std::size_t cards = CardCount();
        if (!submit(first))
            break;
        EXPECT_EQ(CardCount(), cards - 2) << "the chain's card came with its first step";
        ASSERT_TRUE(Accepts("GET", "/agent"));
        ASSERT_TRUE(submit({Give(*defender(75), false)}));
        EXPECT_EQ(CardCount(), cards - 1) << "the chain's card comes with its last step, in place of its defender";
        ++chains;
        server.AdvanceClock(TimeSpan::FromMinutes(11));
    }
    EXPECT_EQ(chains, 3);
    EXPECT_THAT(Audit(), IsEmpty());
}

/// A registered card leaves the registry for the reserve, and each of its squads takes the card named for it, or a
/// stand-in. Named in its own place, it stayed in that squad and went to the reserve as well.
TEST_F(CheatingClientTest, ACardTakesNoPlaceOfItsOwn) {
    std::string id;
    std::vector<std::string> squads;
    server.Run([&](Backend& host) {
        for (const auto& card : Cards::All(host.Accounts().At(user.Id)))
            if (card->State == Cards::Registered && card->Squads.size() > 1 && id.empty()) {
                id = card->Id;
                squads = card->Squads;
            }
    });
    ASSERT_FALSE(id.empty());
    for (const std::string& named : {squads.front(), squads.back()}) {
        SCOPED_TRACE(named);
        EXPECT_FALSE(Accepts("PUT", "/players/registry/replace",
                             ToJson(Server::SwapOutRegisteredPlayerRequest{
                                 .CurrentSquadId = squads.front(), .OutPid = id, .InPids = {{named, id}}})));
        server.Run([&](Backend& host) {
            const auto card = Cards::Find(host.Accounts().At(user.Id), id);
            EXPECT_EQ(card->State, Cards::Registered);
            EXPECT_EQ(card->Squads, squads);
        });
    }
    EXPECT_THAT(Audit(), IsEmpty());
}

/// The client offers a coach the registered cards alone. Appointed to a card of the reserve or of the transfer list, he
/// would train a card that plays nowhere; and a coached card that leaves the registry leaves its coaches.
TEST_F(CheatingClientTest, ACoachTrainsRegisteredCardsOnly) {
    std::string coach;
    std::string squad;
    std::string coached;
    std::string uncoached;
    server.Run([&](Backend& host) {
        const Account& account = host.Accounts().At(user.Id);
        const auto& trainer = *Coaches::TrainersOf(account).front();
        coach = trainer.Id;
        std::tie(squad, coached) = *trainer.Train->Players.value().begin();
        for (const auto& card : Cards::All(account))
            if (card->State == Cards::Registered && card->Squads.empty() && !card->TrainersInfo.contains(squad))
                uncoached = card->Id;
    });
    ASSERT_FALSE(uncoached.empty());
    const auto appoint = [&](const std::string& cardId) {
        return Accepts("PUT", "/trainer/appointment/" + coach + "/" + squad, {{"playerid", cardId}});
    };
    const auto coachesOf = [&](const std::string& cardId) {
        std::size_t posts = 0;
        server.Run([&](Backend& host) {
            const Account& account = host.Accounts().At(user.Id);
            for (const auto& trainer : Coaches::TrainersOf(account))
                for (const auto& [squadId, trained] : trainer->Train->Players.value())
                    posts += trained == cardId ? 1 : 0;
            posts += Cards::Find(account, cardId)->TrainersInfo.size();
        });
        return posts;
    };

    const World::Card& player = *World::CardsRated(70, 80).front();
    const std::string reserve = Give(player, /*bound=*/false);
    EXPECT_FALSE(appoint(reserve));
    const std::string listed = Give(player, /*bound=*/false);
    const Json sale{{"players", Json::Array{{{"playerid", listed},
                                             {"price", std::to_string(Market::Limits(player.Spid, 1).second)}}}},
                    {"order_place", 0},
                    {"sell_type", 0},
                    {"price_type", 1},
                    {"bundle_id", ""}};
    ASSERT_TRUE(Accepts("POST", "/trade/sell", sale));
    EXPECT_FALSE(appoint(listed));
    EXPECT_EQ(coachesOf(reserve) + coachesOf(listed), 0U);

    // The coached card leaves the registry, and a stand-in takes its places.
    ASSERT_GT(coachesOf(coached), 0U);
    ASSERT_TRUE(Accepts("PUT", "/players/registry/replace",
                        ToJson(Server::SwapOutRegisteredPlayerRequest{.CurrentSquadId = squad, .OutPid = coached})));
    EXPECT_EQ(coachesOf(coached), 0U);
    EXPECT_TRUE(appoint(uncoached));
    // Released, the card leaves the coach's post with it.
    EXPECT_TRUE(Accepts("POST", "/players/delete", {{"pids", Json::Array{uncoached}}}));
    EXPECT_THAT(Audit(), IsEmpty());
}

/// The client greys a coach whose classes leave a card out. Asked all the same, the appointment is refused; a swap that
/// would hand the present coach such a card leaves him without one there.
TEST_F(CheatingClientTest, ACoachOfSomeClassesTrainsCardsOfThoseClassesAlone) {
    std::string chosen;
    std::string present;
    std::string squad;
    std::string presentCard;
    std::string chosenCard;
    std::string spare;
    std::int64_t spareClass = 0;
    server.Run([&](Backend& host) {
        Account& account = host.Accounts().At(user.Id);
        const auto& trainers = Coaches::TrainersOf(account);
        ASSERT_GE(trainers.size(), 2U);
        present = trainers[0]->Id;
        chosen = trainers[1]->Id;
        std::tie(squad, presentCard) = *trainers[0]->Train->Players.value().begin();
        chosenCard = trainers[1]->Train->Players.value().at(squad);
        for (const auto& card : Cards::All(account))
            if (card->State == Cards::Registered && card->Squads.empty() && card->TrainersInfo.empty()) {
                spare = card->Id;
                spareClass = World::GetCard(card->Spid).ClassId();
            }
        Coaches::EditTrainers(account)[0]->Class = {spareClass + 1};
    });
    ASSERT_FALSE(spare.empty());
    const auto trainedBy = [&](const std::string& coachId) {
        std::optional<std::string> card;
        server.Run([&](Backend& host) {
            for (const auto& coach : Coaches::TrainersOf(host.Accounts().At(user.Id)))
                if (coach->Id == coachId && coach->Train->Players.value().contains(squad))
                    card = coach->Train->Players.value().at(squad);
        });
        return card;
    };

    EXPECT_FALSE(Accepts("PUT", "/trainer/appointment/" + present + "/" + squad, {{"playerid", spare}}));
    EXPECT_EQ(trainedBy(present), presentCard);
    server.Edit(user.Id, [&](Account& account) { Coaches::EditTrainers(account)[0]->Class = {}; });
    ASSERT_TRUE(Accepts("PUT", "/trainer/withdrawal/" + chosen + "/" + squad, {{"playerid", chosenCard}}));
    ASSERT_TRUE(Accepts("PUT", "/trainer/appointment/" + chosen + "/" + squad, {{"playerid", spare}}));
    server.Edit(user.Id, [&](Account& account) { Coaches::EditTrainers(account)[0]->Class = {spareClass + 1}; });

    EXPECT_TRUE(Accepts("PUT", "/trainer/exchange/" + chosen + "/" + squad, {{"targetid", present}}));
    EXPECT_EQ(trainedBy(chosen), presentCard);
    EXPECT_EQ(trainedBy(present), std::nullopt) << "the spare card is not of his classes";
    EXPECT_THAT(Audit(), IsEmpty());
}

/// The routes of coaches, loans and the agents' stock called as the client never calls them: with another club's ids,
/// out of order, twice at once and across midnight. Each is refused or ends where its rule ends, and after each the
/// books hold no fault and every card stands in one place.
TEST_F(CheatingClientTest, CoachesLoansAndTheAgentsStockHoldAgainstCallsOutOfTurn) {
    struct Posts {
        std::string Coach;
        std::string Squad;
        std::string Coached;
        std::string Spare;
    };
    const auto postsOf = [&](const std::string& accountId) {
        Posts posts;
        server.Run([&](Backend& host) {
            const Account& account = host.Accounts().At(accountId);
            const auto& coach = *Coaches::TrainersOf(account).front();
            posts.Coach = coach.Id;
            std::tie(posts.Squad, posts.Coached) = *coach.Train->Players.value().begin();
            for (const auto& card : Cards::All(account))
                if (card->State == Cards::Registered && card->Squads.empty() && card->TrainersInfo.empty())
                    posts.Spare = card->Id;
        });
        return posts;
    };
    const Posts mine = postsOf(user.Id);
    const Posts theirs = postsOf(Tests::SeedClub(server, "1002").Id);
    ASSERT_FALSE(mine.Spare.empty());
    const auto appointment = [](const std::string& coach, const std::string& squad) {
        return "/trainer/appointment/" + coach + "/" + squad;
    };
    const auto expectSound = [&](const char* step) { EXPECT_THAT(Audit(), IsEmpty()) << step; };

    EXPECT_FALSE(Accepts("PUT", appointment(mine.Coach, mine.Squad), {{"playerid", theirs.Spare}}));
    EXPECT_FALSE(Accepts("PUT", appointment(mine.Coach, theirs.Squad), {{"playerid", mine.Spare}}));
    EXPECT_FALSE(Accepts("PUT", appointment(theirs.Coach, mine.Squad), {{"playerid", mine.Spare}}));
    EXPECT_FALSE(Accepts("PUT", "/trainer/withdrawal/" + mine.Coach + "/" + mine.Squad, {{"playerid", mine.Spare}}));
    EXPECT_FALSE(Accepts("PUT", "/trainer/exchange/" + mine.Coach + "/" + mine.Squad, {{"targetid", mine.Coach}}));
    expectSound("another club's ids");
    EXPECT_EQ(AcceptsAtOnce("PUT", appointment(mine.Coach, mine.Squad), {{"playerid", mine.Spare}}), 1);
    expectSound("an appointment made twice");
    // A coach new to the squad takes the other's card there, and the other is left without one.
    std::string newcomer;
    server.Run([&](Backend& host) {
        Account& account = host.Accounts().At(user.Id);
        const Server::Trainer first = *Coaches::TrainersOf(account).front();
        newcomer = Coaches::Hire(host, account, first.Code, "train", first.Grade, first.Train->Traits)->Id;
    });
    EXPECT_TRUE(Accepts("PUT", "/trainer/exchange/" + newcomer + "/" + mine.Squad, {{"targetid", mine.Coach}}));
    expectSound("a card taken over by a coach who trained nobody in its squad");

    // A loan that has ended is only moved and released, once.
    server.Run([&](Backend& host) {
        auto& card = Cards::Edit(host.Accounts().At(user.Id), mine.Spare);
        Cards::MakeLoan(host, card);
        card.TimeLimitedInfo->MatchCount = 0;
    });
    EXPECT_TRUE(Accepts("DELETE", "/players/registry/" + mine.Spare));
    expectSound("an ended loan with a coach, moved to the reserve");
    EXPECT_EQ(AcceptsAtOnce("POST", "/players/delete", {{"pids", Json::Array{mine.Spare}}}), 1);
    EXPECT_FALSE(Holds(mine.Spare));
    expectSound("an ended loan released twice");

    // The stock runs out at 20:00 and is renewed at midnight, and a submission waits for the list to move on.
    const std::string bronze = ExpiringItem(Items::Codes::BronzeBpCard);
    const Json stock{{"pids", Json::Array{}},
                     {"items", Json::Array{ToJson(Server::AgentSubmitRequest::AgentItem{
                                   .Count = 1, .ItemId = bronze, .ItemCode = Items::Codes::BronzeBpCard})}},
                     {"repeat", 1}};
    const std::string submit = std::string("/agent/submit/") + Agents::StockRequest;
    server.AdvanceClock(server.Now().Date().AddDays(1) - server.Now() - 10_s);
    EXPECT_FALSE(Accepts("POST", submit, stock));
    server.AdvanceClock(20_s);
    EXPECT_EQ(AcceptsAtOnce("POST", submit, stock), 1);
    EXPECT_FALSE(Accepts("POST", submit, stock));
    ASSERT_TRUE(Accepts("GET", "/agent?types[]=0"));
    EXPECT_EQ(AcceptsAtOnce("POST", submit, stock), 1);
    expectSound("the stock across midnight");
}

/// A training completed as the client never reports it, and the market's bulk buy beyond its limits. A completion
/// before the training's end, for a stat that is not being trained, on another club's card or a listed one, or again,
/// is refused, and one made twice at once is taken once; a reset pays its points back once. A bulk buy of no card or of
/// more than ten, under its least price or with grades that do not pair with its players is refused, and one that names
/// many cards buys as many as it asks, at the best seller's price and at no more than its price.
TEST_F(CheatingClientTest, TrainingsAndBulkBuysHoldAgainstCallsOutOfTurn) {
    const auto expectSound = [&](const char* step) { EXPECT_THAT(Audit(), IsEmpty()) << step; };
    const auto train = [&](const std::string& accountId, const std::string& cardId) {
        server.Run([&](Backend& host) {
            auto& card = Cards::Edit(host.Accounts().At(accountId), cardId);
            card.IntensiveTraining = MakeRef<Server::IntensiveTraining>();
            card.IntensiveTraining->Stat["curve"] =
                RefOf(Server::IntensiveTrainingStat{.Count = 1, .StartDateList = {host.Now()}});
        });
    };
    const auto points = [&](const std::string& cardId) {
        std::int64_t points = 0;
        server.Run([&](Backend& host) {
            for (const auto& [stat, training] :
                 Cards::Find(host.Accounts().At(user.Id), cardId)->IntensiveTraining->Stat)
                points += training->Boost;
        });
        return points;
    };
    const auto completion = [](const std::string& cardId, const char* stat) {
        return Json{{"playerid", cardId}, {"stat", stat}};
    };
    constexpr auto Complete = "/clubhouse/intensivetraining/complete";
    const World::Card& player = *World::CardsRated(70, 80).front();
    const std::string card = Give(player, false);
    const std::string listed = Give(player, false);
    std::string theirs;
    const TestUser other = Tests::SeedClub(server, "1002");
    server.Run([&](Backend& host) {
        theirs = Cards::Grant(host, host.Accounts().At(other.Id), {.Spid = player.Spid, .State = Cards::Reserve})->Id;
    });
    for (const auto& [owner, trained] : {std::pair{user.Id, card}, {user.Id, listed}, {other.Id, theirs}})
        train(owner, trained);
    const auto [lower, upper] = Market::Limits(player.Spid, 1);
    ASSERT_TRUE(Accepts("POST", "/trade/sell",
                        {{"players", Json::Array{Json{{"playerid", listed}, {"price", std::to_string(upper)}}}}}));

    EXPECT_FALSE(Accepts("POST", Complete, completion(card, "curve")));
    server.AdvanceClock(1_h);
    EXPECT_FALSE(Accepts("POST", Complete, completion(card, "vision")));
    EXPECT_FALSE(Accepts("POST", Complete, completion(theirs, "curve")));
    EXPECT_FALSE(Accepts("POST", Complete, completion(listed, "curve")));
    EXPECT_EQ(AcceptsAtOnce("POST", Complete, completion(card, "curve")), 1);
    EXPECT_FALSE(Accepts("POST", Complete, completion(card, "curve")));
    EXPECT_EQ(points(card), 1);
    expectSound("a training completed early, twice, elsewhere and at once");
    const BigInteger coins = Held("training_coin");
    AcceptsAtOnce("POST", "/clubhouse/intensivetraining/reset", {{"playerid", card}, {"reason", 0}});
    // Half of what the point cost, as the client shows it.
    EXPECT_EQ(Held("training_coin") - coins, BigInteger(50));
    expectSound("a training reset twice at once");

    const auto sold = std::ranges::find_if(World::Cards(), [](const World::Card& each) {
        return Market::TradersSell(each.Spid, 1) && Market::BestAsk(each.Spid, 1, DateTime()) < 1'000'000;
    });
    const auto bulk = [&](int count, const char* priceMax, std::size_t cards, std::size_t grades) {
        return ToJson(Server::TransferMarketBulkPurchaseRequest{.Count = count,
                                                                .PriceMax = BigInteger::Parse(priceMax),
                                                                .SpIds = std::vector(cards, sold->Spid),
                                                                .Grades = std::vector<std::int64_t>(grades, 1)});
    };
    const auto buys = [&] {
        std::size_t count = 0;
        server.Run([&](Backend& host) { count = Market::BuyOrders(host.Accounts().At(user.Id)).size(); });
        return count;
    };
    const std::size_t before = buys();
    for (const Json& refused : {bulk(0, "100000000", 1, 1), bulk(11, "100000000", 11, 11), bulk(1, "99999999", 1, 1),
                                bulk(2, "100000000", 2, 1)})
        EXPECT_FALSE(Accepts("POST", "/trade/buy/bulk", refused)) << refused.Dump();
    EXPECT_EQ(buys(), before);
    const BigInteger bp = Held("bp");
    const std::int64_t ask = Market::BestAsk(sold->Spid, 1, server.Now());
    EXPECT_EQ(AcceptsAtOnce("POST", "/trade/buy/bulk", bulk(3, "100000000", 10, 10)), 2);
    EXPECT_EQ(buys(), before + 6);
    EXPECT_EQ(bp - Held("bp"), BigInteger(6 * ask));
    // A card dearer than the price named is not bought, whatever the balance.
    constexpr int DearGrade = 8;
    const auto dear = std::ranges::find_if(World::Cards(), [](const World::Card& each) {
        return Market::TradersSell(each.Spid, DearGrade) && World::PriceOf(each, DearGrade) > 200'000'000;
    });
    ASSERT_NE(dear, World::Cards().end());
    server.Run([&](Backend& host) { AddBp(host.Accounts().At(user.Id), BigInteger(1'000'000'000'000)); });
    EXPECT_TRUE(Accepts(
        "POST", "/trade/buy/bulk",
        ToJson(Server::TransferMarketBulkPurchaseRequest{
            .Count = 1, .PriceMax = BigInteger(100'000'000), .SpIds = {{dear->Spid}}, .Grades = {{DearGrade}}})));
    EXPECT_EQ(buys(), before + 6);
    expectSound("bulk buys beyond their limits and at once");
}

/// The season's closing and real money's delivery called out of turn. A season is closed only once it is over, and
/// once, whether asked twice in a row or at once, and its opening pays nothing more; a receipt is delivered only to
/// the account that the platform paid it to, for the product that it was paid for and once, whether it is delivered
/// again, restored or delivered twice at once.
TEST_F(CheatingClientTest, SeasonsAndReceiptsHoldAgainstCallsOutOfTurn) {
    const auto expectSound = [&](const char* step) { EXPECT_THAT(Audit(), IsEmpty()) << step; };
    constexpr auto Close = "/groupranked/managerleague/season/close";
    constexpr auto Open = "/groupranked/managerleague/season";
    Tests::SeedMatches(server, user, "WWW");
    const BigInteger inbox = Held("inbox ");
    EXPECT_FALSE(Accepts("POST", Close, Json("false")));
    EXPECT_TRUE(Accepts("POST", Open, Json("false")));
    server.AdvanceClock(Ladder::Season::At(server.Now()).End + 10_min - server.Now());
    EXPECT_FALSE(Accepts("POST", Close, Json("false")));
    EXPECT_EQ(Held("inbox "), inbox);
    Tests::AdvanceToNextSeason(server);
    // Asked again, as a client whose answer was lost, it is answered as it was.
    EXPECT_EQ(AcceptsAtOnce("POST", Close, Json("false")), 2);
    EXPECT_TRUE(Accepts("POST", Close, Json("false")));
    const BigInteger paid = Held("inbox ") - inbox;
    EXPECT_GT(paid, BigInteger(0));
    EXPECT_EQ(AcceptsAtOnce("POST", Open, Json("false")), 2);
    EXPECT_FALSE(Accepts("POST", Close, Json("false")));
    EXPECT_EQ(Held("inbox ") - inbox, paid);
    expectSound("a season closed early, twice and at once");

    const TestUser other = Tests::SeedClub(server, "1002");
    const auto pay = [&](const std::string& member, std::size_t pack, const std::string& accountId) {
        std::string token;
        server.Run([&](Backend& host) { token = Platform::SignInMember(host, std::stoll(member)); });
        const Json paid = server.Ask("POST /platform/pay", {},
                                     {{"token", token},
                                      {"productId", Platform::CashPacks[pack].Sku},
                                      {"servicePayload", {{"billingCharacterID", accountId + "@154"}}}});
        const Json& stamp = paid["data"]["billingTransactions"][0]["stampToken"];
        return stamp.IsString() ? stamp.AsString() : std::string();
    };
    const auto deliver = [](const char* route, std::size_t pack) {
        return fmt::format("/m/shop/mobilecash/{}/{}", route, ShopCatalogue::FirstCashProduct + pack);
    };
    const auto receipt = [](const std::string& stamp) {
        return Json{{"stamp_token", stamp}, {"ui_id", "-1"}, {"price", 99}, {"currency_unit", "USD"}};
    };
    EXPECT_EQ(pay("1001", 0, other.Id), "");
    const std::string mine = pay("1001", 0, user.Id);
    const std::string theirs = pay("1002", 1, other.Id);
    ASSERT_FALSE(mine.empty() || theirs.empty());
    const BigInteger cash = Held("mobilecash");
    EXPECT_FALSE(Accepts("POST", deliver("delivery", 0), receipt(std::string(mine.size(), '0'))));
    EXPECT_FALSE(Accepts("POST", deliver("delivery", 1), receipt(theirs)));
    EXPECT_FALSE(Accepts("POST", deliver("delivery", 1), receipt(mine)));
    EXPECT_FALSE(Accepts("POST", deliver("restore", 4), receipt(mine)));
    EXPECT_EQ(Held("mobilecash"), cash);
    EXPECT_EQ(AcceptsAtOnce("POST", deliver("delivery", 0), receipt(mine)), 2);
    EXPECT_TRUE(Accepts("POST", deliver("restore", 0), receipt(mine)));
    EXPECT_EQ(Held("mobilecash") - cash, BigInteger(Platform::CashPacks[0].MobileCash));
    expectSound("receipts forged, another's, for another product, and delivered again and at once");
}

} // namespace
} // namespace VEXO::Sandbox
