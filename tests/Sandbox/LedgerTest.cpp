#include "sandbox/Endpoints/Ledger.h"

#include "Engine/Base/Files.h"
#include "Server/AgentRecords.h"
#include "sandbox/Endpoints/Agents.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/Crafting.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/World/World.h"
#include "tests/Support/TestSandbox.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace VEXO::Sandbox {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class LedgerTest : public testing::Test {
protected:
    LedgerTest() {
        Sandbox.AddRoutes([](Routes& routes) {
            routes.Post("/test/gift", [](Call& call) { AddBp(call.Me(), BigInteger(100)); });
            routes.Post("/test/fee", [](Call& call) { AddBp(call.Me(), BigInteger(-100)); });
            routes.Post("/test/trade", [](Call& call) {
                AddBp(call.Me(), BigInteger(-100));
                Items::Give(call.Host, call.Me(), Items::Codes::BronzePlayerPack, 1);
            });
            routes.Post("/test/swap", [](Call& call) {
                Cards::Remove(call.Me(), Cards::All(call.Me()).front()->Id);
                AddBp(call.Me(), BigInteger(-100));
                Cards::Grant(call.Host, call.Me(), {.Spid = World::Cards().at(7).Spid, .State = Cards::Reserve});
            });
            // Stand in for rules that may give: the real ones redeem a code, and settle the last season.
            routes.Put("/m/coupon/use", [](Call& call) { AddBp(call.Me(), BigInteger(100)); });
            routes.Post("/groupranked/managerleague/season", [](Call& call) { AddBp(call.Me(), BigInteger(100)); });
        });
    }

    /// Gives the account one item of the code, and its id.
    std::string Give(const TestUser& whom, std::int64_t code) {
        std::string id;
        Sandbox.Run([&](Backend& host) {
            Account& account = host.Accounts().At(whom.Id);
            Items::Give(host, account, code, 1);
            for (const auto& held : account.Read<Items::Inventory>().Items) {
                if (held->Itemcode == code)
                    id = held->Id;
            }
        });
        return id;
    }

    /// Lists a new card of the spid at grade 2 at its upper limit, which nobody meets; the card's id and the reply.
    std::pair<std::string, Json> ListNewCard(const TestUser& owner, std::int64_t spid) {
        std::string card;
        Sandbox.Run([&](Backend& host) {
            card = Cards::Grant(host, host.Accounts().At(owner.Id), {.Spid = spid, .Grade = 2, .State = Cards::Reserve})
                       ->Id;
        });
        const std::string price = std::to_string(Market::Limits(spid, 2).second);
        return {card, Sandbox.Ask("POST /trade/sell", owner,
                                  {{"players", Json::Array{Json{{"playerid", card}, {"price", price}}}}})};
    }

    /// Changes the account's file while the sandbox is stopped, as a hand or a file gone back in time would.
    void Rewrite(const TestUser& whose, const std::function<void(Json&)>& change) {
        Sandbox.Stop();
        const std::string path = Sandbox.DataDirectory() + "/accounts/" + whose.Id + ".json";
        Json account = Json::Parse(Files::Read(path).value());
        change(account);
        Files::Write(path, account.Dump());
        Sandbox.Start();
    }

    std::vector<std::string> Audit(const TestUser& whose) {
        std::vector<std::string> faults;
        Sandbox.Run([&](Backend& host) { faults = Ledger::Audit(host.Accounts().At(whose.Id)); });
        return faults;
    }

    TestSandbox Sandbox;
    TestUser user = Sandbox.SeedAccount();
};

TEST_F(LedgerTest, JudgesEachChangeByTheRuleThatMadeIt) {
    // Stands in for an item's use, which may take for nothing only an item that unlocks what is not counted; and a
    // buy placed on the market whose price is given back, which the order book explains as held out of the BP.
    Sandbox.AddRoutes([](Routes& routes) {
        routes.Post("/item/{id}/use/{count}", [](Call& call) {
            for (const auto& item : call.Me().Read<Items::Inventory>().Items)
                if (item->Itemcode == Items::Codes::BronzePlayerPack)
                    return Items::Take(call.Me(), item->Id, 1);
        });
        routes.Post("/test/free-buy", [](Call& call) {
            const std::int64_t spid = World::Cards().at(7).Spid;
            const std::int64_t ask = Market::BestAsk(spid, 2, call.Host.Now());
            const std::int64_t price = ask - Market::Unit(ask);
            Market::PlaceBuy(call, spid, 2, price);
            AddBp(call.Me(), BigInteger(price));
        });
    });
    const struct Case {
        const char* Route;
        const char* Fault;
    } cases[] = {
        {"POST /test/trade", nullptr},
        {"PUT /m/coupon/use", nullptr},
        {"POST /groupranked/managerleague/season", nullptr},
        {"POST /test/gift", "POST /test/gift made something out of nothing"},
        {"POST /test/fee", "POST /test/fee lost something for nothing"},
        {"POST /item/pack/use/1", "POST /item/{id}/use/{count} lost something for nothing"},
        {"POST /test/free-buy", "POST /test/free-buy made something out of nothing"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Route);
        const TestUser owner = Sandbox.SeedAccount(each.Route);
        Sandbox.Ask("POST /test/trade", owner);
        Sandbox.Ask(each.Route, owner);
        if (each.Fault)
            EXPECT_THAT(Audit(owner), ElementsAre(HasSubstr(each.Fault)));
        else
            EXPECT_THAT(Audit(owner), IsEmpty());
    }
}

TEST_F(LedgerTest, BooksEveryChangeOnceAndBalancesAcrossARestart) {
    for (int times = 0; times < 3; ++times)
        Sandbox.Ask("POST /test/trade", user);
    Sandbox.Restart();
    Ledger::Books books;
    Sandbox.Run([&](Backend& host) { books = Ledger::Read(host.Accounts().At(user.Id)); });
    ASSERT_EQ(books.Entries.size(), 3u);
    EXPECT_EQ(books.Entries.back().Rule, "POST /test/trade");
    EXPECT_EQ(books.Entries.back().Changes,
              (Ledger::Counts{{"bp", BigInteger(-100)}, {"item 100200001", BigInteger(1)}}));
    EXPECT_THAT(Audit(user), IsEmpty());
}

/// The striker's request gives a card of the kind that a player may well send it: then only its item is taken.
TEST_F(LedgerTest, ARequestThatGivesBackTheKindOfCardItTookHasTakenOnlyItsItem) {
    std::string card;
    std::string item;
    Sandbox.Run([&](Backend& host) {
        Account& account = host.Accounts().At(user.Id);
        card =
            Cards::Grant(host, account, {.Spid = World::Cards().at(7).Spid, .Grade = 3, .State = Cards::Reserve})->Id;
        // The agents take only materials with an expiry ahead: the new account's own.
        for (const auto& held : account.Read<Items::Inventory>().Items) {
            if (held->Itemcode == Items::Codes::BronzeBpCard && held->ExpireAt)
                item = held->Id;
        }
    });
    const Server::AgentSubmitRequest::AgentItem bronze{
        .Count = 1, .ItemId = item, .ItemCode = Items::Codes::BronzeBpCard};
    const Json reply =
        Sandbox.Ask(std::string("POST /agent/submit/") + Agents::StrikerRequest, user,
                    {{"pids", Json::Array{card}}, {"items", Json::Array{ToJson(bronze)}}, {"repeat", 1}});
    ASSERT_TRUE(reply["result"].AsBool()) << reply.Dump();
    EXPECT_THAT(Audit(user), IsEmpty());
}

/// A coach out of a pack is not counted, whether the pack is opened alone or with others.
TEST_F(LedgerTest, APackOfCoachesOpenedHasTakenOnlyThePack) {
    const auto give = [&] { return Give(user, Items::Codes::SpecialCoachPack); };
    std::string id = give();
    EXPECT_TRUE(Sandbox.Ask("POST /item/" + id + "/use/1", user, {{"id", id}})["result"].AsBool());
    id = give();
    const Json entries = Json::Array{Json::Object{{"count", 1}, {"itemid", id}, {"data", Json::Object{}}}};
    EXPECT_TRUE(Sandbox
                    .Ask("POST /item/use/multi/w1", user,
                         {{"progress", Json::Object{{"curr", 0}, {"total", 1}}}, {"items", entries}})["result"]
                    .AsBool());
    EXPECT_THAT(Audit(user), IsEmpty());
}

/// A coach's or a headhunter's voucher taken out of the inbox hires one, and a VIP pass (which the shop sells for MC)
/// starts or lengthens a membership: neither is counted.
TEST_F(LedgerTest, AVoucherTakenOutOfTheInboxIsSpentOnWhatItGives) {
    constexpr std::int64_t VipPass = 101000002;
    constexpr std::int64_t MobileVipPass = 101000201;
    for (const auto code : {Items::Codes::CoachVoucher, Items::Codes::HeadhunterVoucher, VipPass, MobileVipPass}) {
        SCOPED_TRACE(code);
        // The welcome mail first, so that the voucher is all that the inbox holds.
        const TestUser owner = Sandbox.SeedAccount(std::to_string(code));
        Sandbox.Ask("POST /inbox/open/all", owner);
        Sandbox.Run([&](Backend& host) {
            Items::SendToInbox(host, host.Accounts().At(owner.Id), code, 1, Game::AcquisitionPathFilter::Reward, {},
                               RefOf(Server::ItemOpts{.Grade = 3, .TrainerType = "train"}));
        });
        EXPECT_TRUE(Sandbox.Ask("POST /inbox/open/all", owner)["result"].AsBool());
        EXPECT_THAT(Audit(owner), IsEmpty());
    }
}

/// The cards' counts are kept apart: a commit that changes no card writes none of them, and books that kept them with
/// the rest, as files written before do, move them over at the next change and still balance.
TEST_F(LedgerTest, WritesTheCardsCountsOnlyWhenACardChanges) {
    const std::string file = Sandbox.DataDirectory() + "/accounts/" + user.Id + ".json";
    Sandbox.Ask("POST /test/swap", user);
    const Json saved = Json::Parse(Files::Read(file).value());
    ASSERT_GT(saved["ledger_cards"]["balance"].Size(), 0u);
    for (const auto& [name, count] : saved["ledger"]["balance"].Members())
        EXPECT_FALSE(name.starts_with("card ")) << name;
    const Json cards = saved["ledger_cards"];
    Sandbox.Ask("POST /test/trade", user);
    EXPECT_EQ(Json::Parse(Files::Read(file).value())["ledger_cards"], cards);
    EXPECT_THAT(Audit(user), IsEmpty());

    // The layout of before: every count in the one part.
    Sandbox.Stop();
    Json before = Json::Parse(Files::Read(file).value());
    const Json kept = std::as_const(before)["ledger_cards"];
    for (const char* counts : {"opening", "balance"}) {
        for (const auto& [name, count] : kept[counts].Members())
            before["ledger"][counts][name] = count;
    }
    before.Erase("ledger_cards");
    Files::Write(file, before.Dump());
    Sandbox.Start();
    EXPECT_THAT(Audit(user), IsEmpty());
    Sandbox.Ask("POST /test/swap", user);
    Sandbox.Ask("POST /test/trade", user);
    EXPECT_THAT(Audit(user), IsEmpty());
    Ledger::Books books;
    Sandbox.Run([&](Backend& host) { books = Ledger::Read(host.Accounts().At(user.Id)); });
    EXPECT_EQ(books.Entries.at(books.Entries.size() - 2).Changes.size(), 3u) << "a card gone, a card come and the BP";
    const Json after = Json::Parse(Files::Read(file).value());
    for (const auto& [name, count] : after["ledger"]["balance"].Members())
        EXPECT_FALSE(name.starts_with("card ")) << name;
}

/// A season's cards granted at once stay out of the entries, which every later commit writes again: the sign-in of a
/// large account wrote them all twice.
TEST_F(LedgerTest, ACommitOfThousandsOfChangesGoesIntoTheOpeningBalance) {
    const std::string file = Sandbox.DataDirectory() + "/accounts/" + user.Id + ".json";
    Sandbox.Run([&](Backend& host) {
        for (std::size_t index = 0; index < 1200; ++index) {
            Cards::Grant(host, host.Accounts().At(user.Id),
                         {.Spid = World::Cards().at(index * 20).Spid, .State = Cards::Reserve});
        }
    });
    Sandbox.Ask("POST /test/trade", user);
    EXPECT_THAT(Audit(user), IsEmpty());

    Ledger::Books books;
    Sandbox.Run([&](Backend& host) { books = Ledger::Read(host.Accounts().At(user.Id)); });
    ASSERT_EQ(books.Entries.size(), 2u);
    EXPECT_EQ(books.Entries.front().Rule, "work");
    EXPECT_THAT(books.Entries.front().Changes, IsEmpty());
    EXPECT_EQ(books.Entries.back().Changes.size(), 2u);
    const std::string granted = "card " + std::to_string(World::Cards().at(20).Spid) + " grade 1";
    EXPECT_EQ(books.Opening.at(granted), BigInteger(1));
    EXPECT_LT(Json::Parse(Files::Read(file).value())["ledger"].Dump().size(), 10'000u);
}

/// Old entries go into the opening balance; what was wrong with one is not forgotten with it.
TEST_F(LedgerTest, KeepsAFaultLongAfterItsEntry) {
    Sandbox.Ask("POST /test/gift", user);
    for (int times = 0; times < 60; ++times)
        Sandbox.Ask("POST /test/trade", user);
    EXPECT_THAT(Audit(user), ElementsAre(HasSubstr("POST /test/gift made something out of nothing")));
}

/// The card on the transfer list, or one in a squad, for the routes below that move it where no rule may.
Server::Player& CardIn(Account& account, bool listed) {
    for (const auto& card : Cards::All(account)) {
        if (listed ? card->State == std::string(Cards::Listed) : !card->Squads.empty())
            return Cards::Edit(account, card->Id);
    }
    throw std::logic_error("No such card.");
}

TEST_F(LedgerTest, FindsACardLeftInTwoPlaces) {
    Sandbox.AddRoutes([](Routes& routes) {
        routes.Post("/test/release-listed", [](Call& call) { Cards::Remove(call.Me(), CardIn(call.Me(), true).Id); });
        routes.Post("/test/upgrade-listed", [](Call& call) { ++CardIn(call.Me(), true).Grade; });
        routes.Post("/test/unlist", [](Call& call) { CardIn(call.Me(), true).State = Cards::Reserve; });
        routes.Post("/test/release-squad-member",
                    [](Call& call) { Cards::Remove(call.Me(), CardIn(call.Me(), false).Id); });
        routes.Post("/test/touch-cards", [](Call& call) { Cards::Edit(call.Me(), CardIn(call.Me(), false).Id); });
        routes.Post("/test/list-squad-member", [](Call& call) { CardIn(call.Me(), false).State = Cards::Listed; });
        routes.Post("/test/bench-squad-member", [](Call& call) { CardIn(call.Me(), false).State = Cards::Reserve; });
        routes.Post("/test/mark-listed", [](Call& call) {
            for (const auto& card : Cards::All(call.Me()))
                if (card->State == std::string(Cards::Reserve) && card->Squads.empty())
                    return void(Cards::Edit(call.Me(), card->Id).State = Cards::Listed);
        });
    });
    const struct Case {
        const char* Route;
        const char* Fault;
    } cases[] = {
        {"PUT /trade/cancel", nullptr},
        {"POST /test/release-listed", "is on the transfer list, and out of the club"},
        {"POST /test/upgrade-listed", "is on the transfer list at grade 2, and in the club at grade 3"},
        {"POST /test/unlist", "is on the transfer list, and in the club's reserve"},
        {"POST /test/release-squad-member", ", and out of the club"},
        {"POST /test/list-squad-member", ", and on the transfer list"},
        {"POST /test/bench-squad-member", "is in squad [^,]+, and in the reserve"},
        {"POST /test/mark-listed", "is marked as listed, and the transfer list has no order of it"},
    };
    const std::int64_t spid = World::Cards().at(7).Spid;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Route);
        const TestUser owner = Sandbox.SeedAccount(each.Route);
        const auto [card, sold] = ListNewCard(owner, spid);
        const Json order = ResourceIn(sold, Server::ResourceEnums::TradeSellOrders).Items().at(0);
        Sandbox.Ask(each.Route, owner,
                    {{"order_infos", Json::Array{Json{{"orderid", order["id"]}, {"spid", spid}}}},
                     {"ordertype", static_cast<int>(Market::OrderKind::Sell)}});
        // Kept once, though every later commit of the cards finds it again.
        Sandbox.Ask("POST /test/touch-cards", owner);
        if (each.Fault)
            EXPECT_THAT(Audit(owner), AllOf(Contains(ContainsRegex(each.Fault)), Each(StartsWith(each.Route))));
        else
            EXPECT_THAT(Audit(owner), IsEmpty());
    }
}

/// The first coach of a new account and the squad and card that he trains, for the routes below that part them.
struct Post {
    Server::Trainer& Coach;
    std::string Squad;
    std::string Card;
};

Post FirstPost(Account& account) {
    Server::Trainer& coach = *Coaches::EditTrainers(account).front();
    const auto [squad, card] = *coach.Train->Players.value().begin();
    return {coach, squad, card};
}

/// A coach and his card must agree, and each commit of the cards, the coaches or the squads is judged as it is booked,
/// by its rule too.
TEST_F(LedgerTest, FindsACoachAndACardThatDisagreeAsTheirCommitIsBooked) {
    Sandbox.AddRoutes([](Routes& routes) {
        routes.Post("/test/release-coached", [](Call& call) { Cards::Remove(call.Me(), FirstPost(call.Me()).Card); });
        routes.Post("/test/bench-coached",
                    [](Call& call) { Cards::Edit(call.Me(), FirstPost(call.Me()).Card).State = Cards::Reserve; });
        routes.Post("/test/bench-coached-for-a-gift", [](Call& call) {
            Cards::Edit(call.Me(), FirstPost(call.Me()).Card).State = Cards::Reserve;
            AddBp(call.Me(), BigInteger(100));
        });
        routes.Post("/test/card-forgets-coach", [](Call& call) {
            const Post post = FirstPost(call.Me());
            Cards::Edit(call.Me(), post.Card).TrainersInfo.erase(post.Squad);
        });
        routes.Post("/test/coach-forgets-card", [](Call& call) {
            const Post post = FirstPost(call.Me());
            post.Coach.Train->Players.value().erase(post.Squad);
        });
        routes.Post("/test/squad-takes-reserve", [](Call& call) {
            for (const auto& card : Cards::All(call.Me()))
                if (card->State == std::string(Cards::Reserve))
                    return Teams::EditSquad(call.Me(), Teams::Squads(call.Me()).front()->Id).Pids.push_back(card->Id);
        });
    });
    const struct Case {
        const char* Route;
        const char* Fault;
    } cases[] = {
        {"POST /test/release-coached", "is coached in squad [^,]+, and out of the club"},
        {"POST /test/bench-coached", "is coached in squad [^,]+, and in the reserve"},
        {"POST /test/bench-coached-for-a-gift", "made something out of nothing"},
        {"POST /test/card-forgets-coach", "is coached by [^ ]+ in squad [^,]+, and names another"},
        {"POST /test/coach-forgets-card", "names a coach in squad [^ ]+ who does not train it"},
        {"POST /test/squad-takes-reserve", "is in squad [^,]+, and in the reserve"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Route);
        const TestUser owner = Sandbox.SeedAccount(each.Route);
        Sandbox.Ask(each.Route, owner);
        EXPECT_THAT(Audit(owner), AllOf(Contains(ContainsRegex(each.Fault)), Each(StartsWith(each.Route))));
    }
}

/// What no route leaves, a file may: the next commit of the market finds a card that stands in two places there.
TEST_F(LedgerTest, FindsACardThatAFileLeftInTwoPlaces) {
    const struct Case {
        const char* Name;
        std::function<void(Json& account, const std::string& card)> Change;
        const char* Fault;
    } cases[] = {
        {"sold and kept",
         [](Json& account, const std::string& card) {
             account["market"]["sells"][0]["state"] = 1;
             for (Json& held : account["cards"]["players"].EditItems()) {
                 if (held["_id"] == Json(card))
                     held["state"] = Cards::Reserve;
             }
         },
         "is sold, and still in the club"},
        {"listed twice",
         [](Json& account, const std::string&) {
             Json again = std::as_const(account)["market"]["sells"][0];
             again["_id"] = "again";
             account["market"]["sells"].Append(std::move(again));
         },
         "is on the transfer list twice"},
        {"held twice",
         [](Json& account, const std::string& card) {
             Json::Array& held = account["cards"]["players"].EditItems();
             const auto found = std::ranges::find_if(held, [&](const Json& each) { return each["_id"] == Json(card); });
             held.push_back(*found);
         },
         "is in the club twice"},
    };
    const std::int64_t spid = World::Cards().at(7).Spid;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        const TestUser owner = Sandbox.SeedAccount(each.Name);
        const std::string card = ListNewCard(owner, spid).first;
        Rewrite(owner, [&](Json& account) { each.Change(account, card); });
        Sandbox.Ask("PUT /trade/cancel", owner,
                    {{"order_infos", Json::Array{Json{{"orderid", "none"}, {"spid", spid}}}},
                     {"ordertype", static_cast<int>(Market::OrderKind::Sell)}});
        EXPECT_THAT(Audit(owner), Contains(HasSubstr(fmt::format("card {} {}", card, each.Fault))));
    }
}

/// A pack's opening, alone or in a batch, may give only the cards that its filters allow: the draft pack's, players
/// rated 70 or more at grade 1, whom its nomination may name, the loan pack's, its edition's players rated 80 or more,
/// and the Value Pack's, players worth at least 1,000,000 BP.
TEST_F(LedgerTest, APackGivesOnlyCardsItCanHold) {
    // Stand in for the openings: each takes the pack, and gives the card named.
    Sandbox.AddRoutes([](Routes& routes) {
        routes.Post("/item/{id}/use/{count}/lp/{version}", [](Call& call) {
            Items::Take(call.Me(), call.Param("id"), 1);
            Cards::Grant(call.Host, call.Me(),
                         {.Spid = call.NumberParam("count"),
                          .Grade = std::stoi(call.Param("version")),
                          .State = Cards::Reserve});
        });
        routes.Post("/item/use/multi/{lp}", [](Call& call) {
            const auto body = call.Body<Json>();
            Items::Take(call.Me(), body["id"].AsString(), 1);
            Cards::Grant(call.Host, call.Me(),
                         {.Spid = body["spid"].AsInt64(), .Grade = body["grade"].AsInt(), .State = Cards::Reserve});
        });
    });
    const auto rated = [](int lowest, int highest) { return World::CardsRated(lowest, highest).front()->Spid; };
    const auto ofEdition = [](bool isLoan) {
        const auto cards = World::CardsRated(80, 200);
        return (*std::ranges::find_if(cards,
                                      [&](const World::Card* card) { return Cards::IsLoan(card->Spid) == isLoan; }))
            ->Spid;
    };
    const auto worth = [](bool atLeastTheFloor) {
        return std::ranges::find_if(
                   World::Cards(),
                   [&](const World::Card& card) { return (World::PriceOf(card) >= 1'000'000) == atLeastTheFloor; })
            ->Spid;
    };
    const struct Case {
        const char* Name;
        std::int64_t Pack;
        std::int64_t Spid;
        int Grade;
        bool Fault;
        bool InABatch = false;
    } cases[] = {
        {"a player of its filters", Items::Codes::DraftPlayerPack, rated(70, 200), 1, false},
        {"a player below its floor", Items::Codes::DraftPlayerPack, rated(40, 69), 1, true},
        {"a player a point below its floor", Items::Codes::DraftPlayerPack, rated(69, 69), 1, true},
        {"a grade above its range", Items::Codes::DraftPlayerPack, rated(70, 200), 4, true},
        {"a player of its edition", Items::Codes::LoanPlayerPack, ofEdition(true), 1, false},
        {"a player of another edition", Items::Codes::LoanPlayerPack, ofEdition(false), 1, true},
        {"a player worth its price floor", Items::Codes::PricePlayerPack, worth(true), 1, false},
        {"a player worth less than its price floor", Items::Codes::PricePlayerPack, worth(false), 1, true},
        {"a player of its filters in a batch", Items::Codes::DraftPlayerPack, rated(70, 200), 1, false, true},
        {"a player below its floor in a batch", Items::Codes::DraftPlayerPack, rated(40, 69), 1, true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        const TestUser owner = Sandbox.SeedAccount(each.Name);
        const std::string id = Give(owner, each.Pack);
        if (each.InABatch)
            Sandbox.Ask("POST /item/use/multi/w1", owner, {{"id", id}, {"spid", each.Spid}, {"grade", each.Grade}});
        else
            Sandbox.Ask(fmt::format("POST /item/{}/use/{}/lp/{}", id, each.Spid, each.Grade), owner);
        if (each.Fault)
            EXPECT_THAT(Audit(owner), ElementsAre(HasSubstr(fmt::format("a pack gave card {} grade {}, which it cannot "
                                                                        "hold",
                                                                        each.Spid, each.Grade))));
        else
            EXPECT_THAT(Audit(owner), IsEmpty());
    }
}

/// A retry item gives a failed craft as many tries as its row says: one for the plain ticket, three for the triple one,
/// none for a protection item; a retry that draws more than the items that it took allow is a fault.
TEST_F(LedgerTest, ARetryDrawsNoMoreTriesThanItsItemsAllow) {
    // Stands in for the retry: it takes the item given, if any, and draws the tries asked.
    Sandbox.AddRoutes([](Routes& routes) {
        routes.Post("/player/craft/retry/{version}", [](Call& call) {
            const auto body = call.Body<Json>();
            if (const std::string item = body["itemid"].AsString(); !item.empty())
                Items::Take(call.Me(), item, 1);
            for (std::int64_t draw = 0; draw < body["draws"].AsInt64(); ++draw)
                Crafting::DrawRetry(call.Host.Dice(), call.Me());
        });
    });
    const struct Case {
        std::int64_t Item;
        int Draws;
        const char* Fault;
    } cases[] = {
        {Crafting::RetryItem, 1, nullptr},
        {Crafting::RetryItem, 2, "a retry drew 2 tries, which the retry items taken allow 1 of"},
        {Crafting::TripleRetryItem, 3, nullptr},
        {Crafting::TripleRetryItem, 4, "a retry drew 4 tries, which the retry items taken allow 3 of"},
        {Crafting::PlainProtectionItem, 1, "a retry drew 1 tries, which the retry items taken allow 0 of"},
        {0, 1, "a retry drew 1 tries, which the retry items taken allow 0 of"},
    };
    for (const Case& each : cases) {
        const std::string name = fmt::format("{} draws of item {}", each.Draws, each.Item);
        SCOPED_TRACE(name);
        const TestUser owner = Sandbox.SeedAccount(name);
        const std::string item = each.Item ? Give(owner, each.Item) : "";
        Sandbox.Ask("POST /player/craft/retry/w1", owner, {{"itemid", item}, {"draws", each.Draws}});
        if (each.Fault)
            EXPECT_THAT(Audit(owner), ElementsAre(HasSubstr(each.Fault)));
        else
            EXPECT_THAT(Audit(owner), IsEmpty());
    }
}

/// A deal is judged by the book of its time: an order at or beyond the sellers is met at once at the best seller's
/// price, one short of them at its own price, once a minute has passed for each price step, and only as far from them
/// as the market meets. Each case meets a buy on disk as the market would not, and the next commit of the market judges
/// it.
TEST_F(LedgerTest, JudgesEachDealByTheBookOfItsTime) {
    const std::int64_t spid = World::Cards().at(7).Spid;
    const struct Case {
        const char* Name;
        bool AtOnce;
        /// How far below the best seller the buy stood, in price steps; one above the sellers is placed short of them,
        /// as the market would meet it at once, and raised on disk.
        std::int64_t Steps;
        /// How far below its own price the deal was made, in price steps.
        std::int64_t Below;
        bool Fault;
    } cases[] = {
        {"met a step below the sellers a day later", false, 1, 0, false},
        {"met a step below the sellers at once", true, 1, 0, true},
        {"met below its own price", false, 1, 1, true},
        {"met farther below the sellers than the market meets", false, Market::FarthestFilledSteps + 1, 0, true},
        {"met above the sellers at once at its own price", true, -1, 0, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        const TestUser owner = Sandbox.SeedAccount(each.Name);
        const std::int64_t ask = Market::BestAsk(spid, 2, Sandbox.Now());
        const std::int64_t unit = Market::Unit(ask);
        const std::int64_t price = ask - unit * each.Steps;
        ASSERT_GE(price, Market::Limits(spid, 2).first);
        const std::int64_t placed = std::min(price, ask - unit);
        Sandbox.Ask("POST /trade/buy", owner, {{"spid", spid}, {"grade", 2}, {"price", std::to_string(placed)}});
        Sandbox.Stop();
        const std::string path = Sandbox.DataDirectory() + "/accounts/" + owner.Id + ".json";
        Json account = Json::Parse(Files::Read(path).value());
        Json& order = account["market"]["buys"][0];
        ASSERT_EQ(order["state"], Json(0));
        order["price"] = price;
        order["state"] = 1;
        order["contract_price"] = price - unit * each.Below;
        order["updated_at"] = each.AtOnce ? order["created_at"] : order["expire_at"];
        Files::Write(path, account.Dump());
        Sandbox.Start();
        // Any commit that edits the market books its deals.
        Sandbox.Ask("PUT /trade/cancel", owner,
                    {{"order_infos", Json::Array{Json{{"orderid", "none"}, {"spid", spid}}}},
                     {"ordertype", static_cast<int>(Market::OrderKind::Buy)}});
        if (each.Fault)
            EXPECT_THAT(Audit(owner),
                        Contains(HasSubstr(fmt::format("the market met a buy of card {} grade 2", spid))));
        else
            EXPECT_THAT(Audit(owner), IsEmpty());
    }
}

/// A balance changed on disk, by hand or by a file that went back in time, was made by no rule; and an entry changed
/// there no longer adds up to the balance.
TEST_F(LedgerTest, FindsWhatChangedOutsideItsBooks) {
    const struct Case {
        const char* Name;
        std::function<void(Json&)> Change;
        const char* Fault;
    } cases[] = {
        {"a balance", [](Json& account) { account["profile"]["record"]["currency"]["cash"] = 5; },
         "The account holds what its books do not: +5 cash"},
        {"an entry", [](Json& account) { account["ledger"]["entries"][0]["changes"]["bp"] = "-99"; },
         "The changes do not add up to the balance."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        const TestUser owner = Sandbox.SeedAccount(each.Name);
        Sandbox.Ask("POST /test/trade", owner);
        Sandbox.Stop();
        const std::string path = Sandbox.DataDirectory() + "/accounts/" + owner.Id + ".json";
        Json account = Json::Parse(Files::Read(path).value());
        ASSERT_EQ(account["ledger"]["entries"][0]["changes"]["bp"], Json("-100"));
        each.Change(account);
        Files::Write(path, account.Dump());
        Sandbox.Start();
        EXPECT_THAT(Audit(owner), ElementsAre(HasSubstr(each.Fault)));
    }

    // Every balance that the profile keeps is counted, whichever of them a rule changes.
    const TestUser owner = Sandbox.SeedAccount("every balance");
    Sandbox.Ask("POST /test/trade", owner);
    std::vector<std::string> found;
    Rewrite(owner, [&](Json& account) {
        Json& currency = account["profile"]["record"]["currency"];
        const Json held = std::as_const(currency);
        for (const auto& [name, value] : held.Members()) {
            const BigInteger raised = BigInteger::Parse(value.ToString()) + BigInteger(5);
            currency[name] = value.IsString() ? Json(raised.ToString()) : Json(raised.ToInt64());
            found.push_back(fmt::format("+5 {}", name == "money" ? "bp" : name));
        }
    });
    ASSERT_GE(found.size(), 10u);
    const auto faults = Audit(owner);
    ASSERT_THAT(faults, ElementsAre(StartsWith("The account holds what its books do not: ")));
    for (const std::string& each : found)
        EXPECT_THAT(faults.front(), HasSubstr(each));
}

} // namespace
} // namespace VEXO::Sandbox
