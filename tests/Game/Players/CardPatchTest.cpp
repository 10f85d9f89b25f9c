/*
 * Checks that cards patched after a server reply equal those built afresh from the same records,
 * and that no more cards are built than the change calls for. The fixture stocks an account in the
 * sandbox server, signs in and sends real requests, whose replies change the client's state. A
 * card is compared by turning all its parts into JSON, and whether it was rebuilt is told by
 * whether it is still the same object. Two more tests call the expansion directly: one with a list
 * long enough to be split into slices, one with rows read ahead of time.
 */
#include "Core/Database/DatabaseProvider.h"
#include "Core/Rest/RestProvider.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/SQL/Players/PlayersSqlApi.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/LivePerformance/LivePerformanceFlow.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Players/PlayerExpansion.h"
#include "Game/Store/Players/PlayersState.h"
#include "Server/AgentRecords.h"
#include "Server/BaseResponse.h"
#include "Server/CraftRecords.h"
#include "Server/RecycleRecords.h"
#include "sandbox/Endpoints/Agents.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/World/World.h"
#include "tests/Support/ClubTest.h"

#include <gmock/gmock.h>

#include <unordered_set>

namespace VEXO::Game {
namespace {

using Core::ServiceLocator;
namespace World = Sandbox::World;
using Codes = Sandbox::Items::Codes;

/// Every member of a card, as a card built from nothing would have it.
Json Describe(const PlayerExpanded& card) {
    // Spells are added in their own order, so two cards with the same history in a different order
    // do not count as equal.
    Json history = Json::Array();
    for (const auto& spell : card.ClubHistory)
        history.Append(ToJson(*spell));
    // A row read before the week's table was ready has no form, which counts as a form of 0 with no change.
    Json row = ToJson(*card.DatabasePlayer);
    for (const char* form : {"currweeklp", "lpweekdiff"}) {
        if (row[form].IsMissing())
            row[form] = 0;
    }
    // As JSON the parts are compared by value, although two separately built cards hold different
    // objects. A card without training is given an explicit null, so it differs from one that has
    // some.
    return {{"record", ToJson(*card.ServerPlayer)},
            {"row", std::move(row)},
            {"id", card.Id},
            {"class", card.ClassId},
            {"own", card.Traits.OwnTraits},
            {"gained", card.Traits.GainedTraits},
            {"applied", card.Traits.AppliedTraits},
            {"name", card.Name},
            {"history", std::move(history)},
            {"training", card.IntensiveTraining ? ToJson(*card.IntensiveTraining) : Json(nullptr)}};
}

/// The server's replies that change cards in play, each as the client sends its request, and after each the cards that
/// the client patched against those it builds afresh from the same records.
class CardPatchTest : public Tests::ClubTest {
protected:
    CardPatchTest() {
        registry.RegisterFlows<LivePerformanceFlow>();
        const auto& database = ServiceLocator::Get<Core::Database::IDatabaseProvider>();
        // The database must have its copy at the in-memory path before the sign-in at the end of
        // this constructor, which is when cards are first built.
        Await(ServiceLocator::Get<PlayersSqlApi>().CloneDB(database.InMemoryDBPath()));
        server.Run([&](Sandbox::Backend& host) {
            auto& account = host.Accounts().At(user.Id);
            const auto cheap = World::CardsRated(60, 75);
            // Taking every seventh card spreads the choice over the list. The last one is at 29 *
            // 7 = 203, so at least 204 cards must have these ratings.
            for (std::size_t index = 0; index < 30; ++index)
                spares.push_back(
                    Sandbox::Cards::Grant(host, account, {.Spid = cheap.at(index * 7)->Spid, .State = "reserve"})->Id);
            // A forward over 90, whom the striker's request takes.
            const auto star = std::ranges::find_if(World::Cards(), [](const auto& card) {
                return card.Overall >= 90 && Sandbox::Agents::Plays(card.Position, Sandbox::Agents::Forwards);
            });
            // The local name is the card found in the world, and the member keeps the id of the
            // copy granted to this account.
            this->star = Sandbox::Cards::Grant(host, account, {.Spid = star->Spid, .State = "reserve"})->Id;
            Sandbox::AddBp(account, BigInteger(900'000'000));
            Sandbox::Items::Give(host, account, Codes::BronzePlayerPack, 1);
            Sandbox::Items::Give(host, account, Codes::BronzeBpCard, 1);
            // Gives each item an expiry 30 days ahead of the server's present time, so none runs
            // out before the test uses it.
            for (const auto& item : account.Edit<Sandbox::Items::Inventory>().Items)
                item->ExpireAt = host.Now() + TimeSpan::FromDays(30);
        });
        // Comes after the grants, so the cards, the money and the items are already part of what
        // the client loads.
        SignIn();
    }

    /// Sends the request through the client, whose broker applies the records of the reply, and gives the reply.
    Ref<Server::ExtendedBaseResponse> Send(const std::string& method, const std::string& path, Json body = {}) {
        auto& provider = ServiceLocator::Get<Core::Rest::RestProvider>();
        const auto where = Core::Rest::RestPath::Verbatim(path);
        // Any method other than PUT and GET is sent as a POST, so a mistyped name would go out as
        // one too.
        const auto request = method == "PUT"   ? provider.SendPutAsync(where, std::move(body))
                             : method == "GET" ? provider.SendGetAsync(where)
                                               : provider.SendPostAsync(where, std::move(body));
        const auto result = Await(GetResult<Server::ExtendedBaseResponse>(request));
        // Lets the work that the reply set off finish, so the caller finds the state already
        // changed.
        Settle();
        EXPECT_TRUE(result.IsSuccess) << method << " " << path << ": " << result.GetErrorReason();
        return result.Data;
    }

    // Asks the server and not the client. If several items have the code the last one is returned,
    // and if none has it the id is empty.
    std::string ItemOf(std::int64_t code) {
        std::string id;
        server.Run([&](Sandbox::Backend& host) {
            for (const auto& item : host.Accounts().At(user.Id).Read<Sandbox::Items::Inventory>().Items) {
                if (item->Itemcode == code)
                    id = item->Id;
            }
        });
        return id;
    }

    // The price is the world's for the card's present grade, as text because the requests carry
    // prices that way. It must be asked for before the card is given up, since it looks the card
    // up first.
    std::string PriceOf(const std::string& cardId) {
        const auto card = Card(cardId);
        return std::to_string(World::PriceOf(World::GetCard(card->SpId()), static_cast<int>(card->Grade())));
    }

    /// The cards match those built afresh in every member, the records are the server's, and no card was built that
    /// the change did not touch.
    void ExpectPatched(const PlayerList& before, std::size_t mostBuilt) {
        const PlayersState& state = StateOf<PlayersState>();
        const PlayerExpansion rebuilt = Await(ExpandPlayers(state.ServerPlayers));
        // Stops the check when the lengths differ, because the loop below reads both lists at the
        // same index.
        ASSERT_EQ(state.Cards().size(), rebuilt.Cards.size());
        for (std::size_t index = 0; index < rebuilt.Cards.size(); ++index)
            EXPECT_EQ(Describe(*state.Cards()[index]), Describe(*rebuilt.Cards[index])) << index;
        EXPECT_EQ(state.PlayersMissingFromDB, rebuilt.MissingSpids);
        // The two lists are derived from the cards and could be left behind by a patch, so both
        // are worked out again from the present cards.
        EXPECT_EQ(*state.RegisteredCards, PlayersHandler::GetRegisteredPlayers(state.Cards()));
        EXPECT_EQ(*state.ReserveCards, PlayersHandler::GetReservePlayers(state.Cards()));

        Json onServer = Json::Array();
        server.Run([&](Sandbox::Backend& host) { onServer = Json(Sandbox::Cards::All(host.Accounts().At(user.Id))); });
        // Patched and rebuilt cards come from the client's own records and would agree even if
        // those were wrong. Comparing the records with the server's closes that gap.
        EXPECT_EQ(Json(state.ServerPlayers), onServer);

        // The old list holds on to its cards, so no new card can take the place in memory of an
        // old one and pass for it. A card not found in this set was built by the change.
        const std::unordered_set<Ref<PlayerExpanded>> kept(before.begin(), before.end());
        const auto built = std::ranges::count_if(state.Cards(), [&](const auto& card) { return !kept.contains(card); });
        // An upper limit and not an exact number, since a change that only removes cards builds
        // none.
        EXPECT_LE(static_cast<std::size_t>(built), mostBuilt);
    }

    std::vector<std::string> spares;
    std::string star;
};

TEST_F(CardPatchTest, EveryChangeInPlayBuildsOnlyTheCardsItTouchesAndLeavesNoneStale) {
    // The steps share one account and run in this order, each on the state the last one left. For
    // that reason they use different cards: spares 0 to 3 and 10 to 19 and the star. The list from
    // before is copied ahead of the change, and the name given shows up in the message of a failed
    // check.
    const auto step = [&](const char* name, std::size_t mostBuilt, const std::function<void()>& change) {
        SCOPED_TRACE(name);
        const PlayerList before = Cards();
        change();
        ExpectPatched(before, mostBuilt);
    };

    step("a pack opening", 1, [&] {
        const std::string pack = ItemOf(Codes::BronzePlayerPack);
        Send("POST", "/item/" + pack + "/use/1/lp/w1", {{"id", pack}});
    });
    // The password has to be set first, as the lock request must quote it. Only the second request
    // changes a card.
    step("a card's lock", 1, [&] {
        Send("POST", "/player/lock/password", {{"newpassword", "1234"}});
        Send("PUT", "/player/lock", {{"pid", spares[0]}, {"password", "1234"}});
    });
    step("a sale", 1, [&] {
        const auto card = Card(spares[1]);
        // The lowest price allowed for this card at its grade, so the offer is within the limits
        // by definition.
        const auto lowest = Sandbox::Market::Limits(card->SpId(), card->Grade()).first;
        Send("POST", "/trade/sell",
             {{"players", Json::Array{{{"playerid", spares[1]}, {"price", std::to_string(lowest)}}}},
              {"order_place", 0},
              {"sell_type", 0},
              {"price_type", 1},
              {"bundle_id", ""}});
    });
    step("a purchase", 1, [&] {
        const std::int64_t spid = World::CardsRated(70, 200, World::CurrentSeasonClassId).front()->Spid;
        // Offers the highest price allowed, so that the order is filled and can be collected by
        // the second request.
        const auto highest = Sandbox::Market::Limits(spid, 1).second;
        const auto placed =
            Send("POST", "/trade/buy", {{"spid", spid}, {"grade", 1}, {"price", std::to_string(highest)}});
        // Inside this function a failed ASSERT leaves only the function, so the step still goes on
        // to compare the cards.
        ASSERT_TRUE(placed);
        std::string order;
        for (const Json& record : placed->Resources) {
            if (record["resource"] == Json("TradeBuyOrders"))
                order = record["path"].ToString().substr(1);
        }
        ASSERT_FALSE(order.empty());
        Send("PUT", "/trade/bought", {{"orderids", Json::Array{order}}});
    });
    // The material card is used up and the target changes, so at most the target has to be built
    // again.
    step("crafting's upgrade", 1, [&] {
        const Server::CraftingRequest request{.Target = {.Id = spares[2], .Grade = 1, .BasePrice = PriceOf(spares[2])},
                                              .MList = {{.Id = spares[3], .Grade = 1}},
                                              .BpProtection = {.Price = "0"}};
        Send("POST", "/player/craft/", ToJson(request));
    });
    // Gives up the star and an item for the reward. The star has to be a forward rated 90 or more,
    // as the constructor chose it.
    step("an agent's result", 1, [&] {
        const Server::AgentSubmitRequest::AgentItem item{
            .Count = 1, .ItemId = ItemOf(Codes::BronzeBpCard), .ItemCode = Codes::BronzeBpCard};
        Send("POST", std::string("/agent/submit/") + Sandbox::Agents::StrikerRequest,
             {{"pids", Json::Array{star}}, {"items", Json::Array{ToJson(item)}}});
    });
    // Ten spares go in, and the reply names a result from which a slot is then picked. The id of
    // that result is found in the body of the rewards record, not in its path as with the
    // purchase.
    step("a trade", 1, [&] {
        Server::TradeUseScouterRequest request;
        for (std::size_t index = 10; index < 20; ++index)
            request.MaterialPlayers.push_back({.PlayerId = spares[index], .BasePrice = PriceOf(spares[index])});
        const auto used = Send("POST", "/recycle/scouter/use/youth", ToJson(request));
        ASSERT_TRUE(used);
        std::string result;
        for (const Json& record : used->Resources) {
            if (record["resource"] == Json("RecycleRewards"))
                result = record["body"]["result_id"].ToString();
        }
        ASSERT_FALSE(result.empty());
        Send("POST", "/recycle/reward/" + result, {{"slot", 1}});
    });
    // Loading the account again brings equal records, so each card must stay the very object it
    // was, with none built.
    step("the account again", 0, [&] { ReloadAccount(); });

    const PlayerList before = Cards();
    Do(ServerDataLoadingRequestedAction{});
    ASSERT_TRUE(StateOf<LivePerformanceState>().IsLpTableReady);
    const auto& forms = *StateOf<LivePerformanceState>().LpStaticData;
    // Counts the cards that the week's table really changes. One with no entry, or with 0 for both
    // form and change, is equal to a card without form and need not be built, so this count is the
    // limit for the check below.
    const auto formed = std::ranges::count_if(before, [&](const auto& card) {
        const auto form = forms.find(std::to_string(card->SpId()));
        return form != forms.end() && (form->second.at(0) != 0 || form->second.at(1) != 0);
    });
    SCOPED_TRACE("the week's form");
    ExpectPatched(before, static_cast<std::size_t>(formed));
}

TEST_F(CardPatchTest, AnAccountOfManySlicesKeepsTheRecordsOrderAndEachCardIsAsIfBuiltAlone) {
    // Over two slices' worth, a person more than once, and in a later slice a card that the database lacks.
    const auto& world = World::Cards();
    ServerPlayerList records;
    // With 9'000 records the list runs past 2 * 4'096 = 8'192, so the unknown card at 8'200 lies
    // beyond the second boundary. Each other spid comes from stepping 13 cards at a time and
    // starting over at the end of the world's list.
    for (std::size_t index = 0; index < 9'000; ++index) {
        const std::int64_t spid = index == 8'200 ? 999'999'999 : world.at(index * 13 % world.size()).Spid;
        records.push_back(RefOf(Server::Player{.Id = "card" + std::to_string(index), .Spid = spid, .Grade = 1}));
    }
    const PlayerExpansion expansion = Await(ExpandPlayers(records));
    ASSERT_EQ(expansion.Cards.size(), records.size() - 1);
    EXPECT_EQ(expansion.MissingSpids, std::vector<std::int64_t>{999'999'999});
    // From the missing card on, the cards are one place behind the records: card 8'199 belongs to
    // record 8'199, but card 8'200 to record 8'201.
    for (std::size_t index = 0; index < expansion.Cards.size(); ++index)
        ASSERT_EQ(expansion.Cards[index]->ServerPlayer, records[index < 8'200 ? index : index + 1]) << index;

    // Picks the first card, the two on either side of the boundary at 4'096, the last before the
    // missing one and the last of all, which is 8'998 because 8'999 cards were built.
    for (const std::size_t index : {0, 4'095, 4'096, 8'199, 8'998}) {
        const PlayerExpansion alone = Await(ExpandPlayers({records[index < 8'200 ? index : index + 1]}));
        ASSERT_EQ(alone.Cards.size(), 1u);
        EXPECT_EQ(Describe(*expansion.Cards[index]), Describe(*alone.Cards[0])) << index;
    }
}

TEST_F(CardPatchTest, WhatWasReadAheadIsTakenOnlyForTheSameRecordsFromTheSameTable) {
    const ServerPlayerList records = StateOf<PlayersState>().ServerPlayers;
    // The 30 spares and the star alone make 31, so a smaller number means that the account was not
    // loaded.
    ASSERT_GT(records.size(), 30u);
    const PlayerExpansion fresh = Await(ExpandPlayers(records));
    CardReading fitting = ReadForCards(records);
    // Lacks the first record, so the number of records already tells that it does not fit.
    CardReading ofFewer = ReadForCards(ServerPlayerList(records.begin() + 1, records.end()));
    // As many records, one of them another's.
    ServerPlayerList others(records.begin() + 1, records.end());
    // Restores the number by repeating a record, so a comparison of lengths alone would wrongly
    // accept this reading.
    others.push_back(records[1]);
    CardReading ofOthers = ReadForCards(others);
    CardReading ofTheOtherTable = ReadForCards(records);
    // Has the right records but claims to come from the other kind of table, the one with or
    // without the week's form.
    ofTheOtherTable.WithForm = !ofTheOtherTable.WithForm;
    // All four readings must have finished before the database closes. One still under way would
    // fail for want of a database and not because it does not fit.
    ASSERT_TRUE(RunUntil([&] {
        return fitting.Rows.IsCompleted() && ofFewer.Rows.IsCompleted() && ofOthers.Rows.IsCompleted() &&
               ofTheOtherTable.Rows.IsCompleted();
    }));

    // With the database gone, only cards that need no reading can be built.
    ServiceLocator::Get<Core::Database::IDatabaseProvider>().CloseConnection();
    const PlayerExpansion ahead = Await(ExpandPlayers(records, std::move(fitting)));
    ASSERT_EQ(ahead.Cards.size(), fresh.Cards.size());
    for (std::size_t index = 0; index < fresh.Cards.size(); ++index)
        EXPECT_EQ(Describe(*ahead.Cards[index]), Describe(*fresh.Cards[index])) << index;
    EXPECT_EQ(ahead.MissingSpids, fresh.MissingSpids);
    // The refused reading shows itself indirectly: the expansion turns to the database instead,
    // which is closed, and that raises the error. The same holds for the two after it.
    EXPECT_THROW(Await(ExpandPlayers(records, std::move(ofFewer))), InvalidOperationError);
    EXPECT_THROW(Await(ExpandPlayers(records, std::move(ofOthers))), InvalidOperationError);
    EXPECT_THROW(Await(ExpandPlayers(records, std::move(ofTheOtherTable))), InvalidOperationError);

    // A reading that found no database gives nothing, and the cards are read again.
    CardReading unread = ReadForCards(records);
    // The missing database shows as an empty result and not as an exception, so whoever takes the
    // reading can tell that it has to read for itself.
    EXPECT_FALSE(Await(std::move(unread.Rows)).has_value());
}

} // namespace
} // namespace VEXO::Game
