/*
 * Opens item packs as a client would, one by one and in batches, and checks both the reply and
 * what the account holds afterwards. The fixture stocks an account with chosen items inside the
 * server, sends the opening over HTTP, and counts the stacks, cards or coaches again. A refused
 * opening has to leave the stacks as they were, so most tests compare counts from before and
 * after. Draft packs need more steps in order: ask for the offer, learn the day's prices, then
 * open with a nomination. Limits and rating floors are read from the game's tables, so the tests
 * follow the data.
 */
#include "Server/ErrorCodes.h"
#include "Server/ItemRecords.h"
#include "Server/ResourceEnums.h"
#include "Server/TransferMarketRecords.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/ItemDraws.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/LivePerformance.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"
#include "tests/Support/TestSandbox.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <set>

namespace VEXO::Sandbox {
namespace {

using Server::ResourceEnums;

// Each test has its own server and account. The helpers that take an item id expect one that Give
// answered, since giving again clears the inventory.
class BatchOpeningTest : public testing::Test {
protected:
    /// Leaves the account with just these items, and answers their ids in that order.
    std::vector<std::string> Give(const std::vector<std::pair<std::int64_t, std::int64_t>>& items) {
        std::vector<std::string> ids;
        Sandbox.Run([&](Backend& host) {
            Account& account = host.Accounts().At(user.Id);
            // Clears what the account was seeded with or given before, so that the counts in a
            // test come from its own items alone.
            account.Edit<Items::Inventory>().Items.clear();
            for (const auto& [code, count] : items) {
                Items::Give(host, account, code, count);
                // The id is taken from the end of the list right after each give, which is what
                // keeps the ids in the order of the items asked for.
                ids.push_back(account.Read<Items::Inventory>().Items.back()->Id);
            }
        });
        return ids;
    }

    // Answers 0 when no item has the id, so a stack that was used up reads as 0 whether or not its
    // entry is still there.
    std::int64_t Held(const std::string& id) {
        std::int64_t count = 0;
        Sandbox.Edit(user.Id, [&](Account& account) {
            for (const auto& item : account.Read<Items::Inventory>().Items)
                if (item->Id == id)
                    count = item->Count;
        });
        return count;
    }

    /// The players that a draft pack offers.
    std::vector<std::int64_t> Offer(const std::string& id) {
        std::vector<std::int64_t> spids;
        const auto players =
            ResourceIn(Sandbox.Ask("GET /item/" + id + "/packplayers", user), ResourceEnums::PackPlayers);
        for (const Json& player : players["players"].Items())
            spids.push_back(player["spid"].AsInt64());
        return spids;
    }

    /// The version of the daily prices, as the client learns it.
    std::string TodaysPrices() {
        return ResourceIn(Sandbox.Ask("GET /trade/daily/baseprice/info", user),
                          ResourceEnums::DailyBasePriceInfo)["curr"]
            .AsString();
    }

    // Sends a nomination with the version of the daily prices that the caller names, which may be
    // an old one on purpose.
    Json OpenDraft(const std::string& id, const std::vector<std::int64_t>& spids, const std::string& prices) {
        std::string version;
        // The live performance version in the path is asked for at each call. After the clock has
        // been moved it is still the current one, so a refusal is about the nomination or the
        // prices.
        Sandbox.Run([&](Backend& host) { version = LivePerformance::CurrentVersion(host); });
        Json::Array nominated;
        for (const std::int64_t spid : spids)
            nominated.push_back(spid);
        return Sandbox.Ask("POST /item/" + id + "/use/1/lp/" + version, user,
                           {{"id", id}, {"opts", Json{{"curr", prices}, {"spids", std::move(nominated)}}}});
    }

    TestSandbox Sandbox;
    // Must stay below Sandbox: members are initialised in the order of their declaration, and this
    // one is seeded through it.
    TestUser user = Sandbox.SeedAccount("1001");
};

TEST_F(BatchOpeningTest, EachItemAnswersAtItsCodeWithItsCardsInTheSameReply) {
    // Both stacks hold more than is opened, so what remains shows that each was charged by its own
    // count.
    const auto ids = Give({{Items::Codes::BronzePlayerPack, 3}, {Items::Codes::SilverPlayerPack, 2}});
    Json::Array entries;
    entries.push_back(Json::Object{{"count", 2}, {"itemid", ids[0]}, {"data", Json::Object{}}});
    entries.push_back(Json::Object{{"count", 1}, {"itemid", ids[1]}, {"data", Json::Object{}}});
    const Json reply = Sandbox.Ask("POST /item/use/multi/w1", user,
                                   {{"progress", Json::Object{{"curr", 0}, {"total", 3}}}, {"items", entries}});

    ASSERT_TRUE(reply["resources"].IsArray()) << reply.Dump();
    std::vector<std::pair<std::string, std::size_t>> results;
    std::set<std::int64_t> granted;
    std::size_t cards = 0;
    for (const Json& record : reply["resources"].Items()) {
        const auto resource = record["resource"].AsString();
        if (resource == "MultiItemUseResult") {
            // Each result carries its item's code as its path and one entry in its body for each
            // pack opened.
            results.emplace_back(record["path"].AsString(), record["body"].Items().size());
            for (const Json& grant : record["body"].Items())
                granted.insert(grant["spid"].AsInt64());
        } else if (resource == "Players") {
            ++cards;
        }
    }
    // Compares in order: the results come back as the entries were sent, two openings for the
    // first and one for the second.
    EXPECT_THAT(results, testing::ElementsAre(std::pair{std::to_string(Items::Codes::BronzePlayerPack), 2u},
                                              std::pair{std::to_string(Items::Codes::SilverPlayerPack), 1u}));
    // Each new card comes as a Players record of its own, so 2 + 1 openings make three records.
    EXPECT_EQ(cards, 3u) << "every new card is in the reply";
    // 3 - 2 leaves one bronze pack, and 2 - 1 leaves one silver.
    EXPECT_EQ(Held(ids[0]), 1);
    EXPECT_EQ(Held(ids[1]), 1);
}

TEST_F(BatchOpeningTest, CoachPacksAnswerTheirCoachesAndLockerRoomItemsOneRecordForAllTheirCopies) {
    const auto ids = Give({{Items::Codes::SpecialCoachPack, 2}, {Items::Codes::LockerRoomTheme, 2}});
    Json::Array entries;
    for (const auto& id : ids)
        entries.push_back(Json::Object{{"count", 2}, {"itemid", id}, {"data", Json::Object{}}});
    const Json reply = Sandbox.Ask("POST /item/use/multi/w1", user,
                                   {{"progress", Json::Object{{"curr", 0}, {"total", 4}}}, {"items", entries}});
    ASSERT_TRUE(reply["resources"].IsArray()) << reply.Dump();
    Json coaches;
    Json theme;
    for (const Json& record : reply["resources"].Items()) {
        if (record["resource"].AsString() != "MultiItemUseResult")
            continue;
        (record["path"].AsString() == std::to_string(Items::Codes::SpecialCoachPack) ? coaches : theme) =
            record["body"];
    }
    ASSERT_TRUE(coaches.IsArray());
    // Coaches are listed one for each copy, while the two themes share a single object.
    EXPECT_EQ(coaches.Items().size(), 2u);
    EXPECT_EQ(coaches.Items().front()["type"].AsString(), "special_train");
    EXPECT_TRUE(ResourceIn(reply, ResourceEnums::Trainers).IsArray()) << "the new coaches come in the same reply";
    ASSERT_TRUE(theme.IsObject());
    // The first copy unlocks the theme, so only the second is paid out in BP. Paying for both, or
    // for neither, would give another sum.
    EXPECT_EQ(theme["bpChange"].AsInt64(), 50'000) << "the second copy is owned already";
}

TEST_F(BatchOpeningTest, ADraftPackProposesAsManyDifferentPlayersAsItAllows) {
    const auto ids = Give({{Items::Codes::DraftPlayerPack, 1}});
    const Json reply = Sandbox.Ask("GET /item/" + ids[0] + "/packplayers", user);
    const auto players = ResourceIn(reply, ResourceEnums::PackPlayers);
    ASSERT_TRUE(players.IsObject()) << reply.Dump();
    std::set<std::int64_t> spids;
    for (const Json& player : players["players"].Items())
        spids.insert(player["spid"].AsInt64());
    // The set drops repeated players, so its size is the number of different ones. The next check
    // finds the list just as long, hence without a repeat.
    EXPECT_EQ(spids.size(), players["availables"].AsInt64());
    EXPECT_EQ(players["players"].Items().size(), spids.size());
}

/// A draft pack draws among the players nominated for it, who must be as many as it offered, each once, and each one
/// that it could have offered: replacing one of the offer by a player found in the pack's search is the user's right,
/// naming only the dearest card of the world, or one under the pack's floor, is not.
TEST_F(BatchOpeningTest, ADraftPackOpensOnlyForANominationThatItCouldHaveOffered) {
    const auto open = [&](const std::string& id, const std::vector<std::int64_t>& spids) {
        return OpenDraft(id, spids, TodaysPrices());
    };
    // The floor comes from the pack's own row, so the players chosen below stay on the right side
    // of it if the table changes.
    const auto row = Tables::FindItem(Items::Codes::DraftPlayerPack);
    const int floor = static_cast<int>(row->DrawMinovr.value());
    const auto pool = World::CardsRated(floor, 200);
    // Rated high enough for the pack, so it is refused for standing alone and not for its rating.
    const World::Card* dearest =
        *std::ranges::max_element(pool, {}, [](const auto* card) { return World::PriceOf(*card); });
    // Rated at most one below the floor. Put beside two offered players, it makes the count right
    // and the rating wrong.
    const World::Card* under = World::CardsRated(0, floor - 1).front();

    // Two packs, so that a refusal (2 held), the first opening (1) and the second (0) can be told
    // apart.
    const auto ids = Give({{Items::Codes::DraftPlayerPack, 2}});
    const auto offered = Offer(ids[0]);
    ASSERT_EQ(offered.size(), 3u);
    // If every request drew a new offer, a client could ask until it liked the players, and the
    // nominations below would be judged against another offer.
    EXPECT_EQ(Offer(ids[0]), offered) << "asked again, the pack names the same players";
    auto replaced = offered;
    // Swaps the last offered player for the first of the pool. If that one is already among the
    // two that stay, the last of the pool is taken, because a player named twice would be refused.
    replaced.back() = pool.front()->Spid;
    if (replaced.back() == offered.front() || replaced.back() == offered[1])
        replaced.back() = pool.back()->Spid;
    struct Case {
        const char* Name;
        std::vector<std::int64_t> Nominated;
    };
    // Each case breaks a rule that the valid nomination keeps: three players, none twice, none
    // under the floor. They run before the opening, so they also show that a refusal does not use
    // up the offer.
    for (const auto& [name, nominated] : {
             Case{"the dearest card alone", {dearest->Spid}},
             Case{"one under the floor", {offered[0], offered[1], under->Spid}},
             Case{"one twice", {offered[0], offered[1], offered[0]}},
             Case{"one more than offered", {offered[0], offered[1], offered[2], replaced.back()}},
             Case{"nobody", {}},
         }) {
        const Json refused = open(ids[0], nominated);
        EXPECT_FALSE(refused["result"].AsBool()) << name << ": " << refused.Dump();
        EXPECT_EQ(refused["reason"], Json("NOT_ENOUGH_DRAFT_SPID_POOL")) << name;
        EXPECT_EQ(Held(ids[0]), 2) << name;
    }
    const Json opened = open(ids[0], replaced);
    ASSERT_TRUE(opened["result"].AsBool()) << opened.Dump();
    EXPECT_EQ(Held(ids[0]), 1);
    const Json cards = ResourceIn(opened, ResourceEnums::Players);
    // The record maps card ids to cards, and one pack gives exactly one.
    ASSERT_EQ(cards.Size(), 1u);
    // The player drawn must come from the nomination as sent, with the replacement in it, and not
    // from the original offer.
    for (const auto& [id, card] : cards.Members())
        EXPECT_NE(std::ranges::find(replaced, card["spid"].AsInt64()), replaced.end()) << card.Dump();

    // The offer goes with the opening that used it: the next pack of the stack opens for a nomination of its own.
    EXPECT_FALSE(open(ids[0], replaced)["result"].AsBool());
    // Asking again makes an offer for the second pack, and naming just that offer opens it.
    EXPECT_TRUE(open(ids[0], Offer(ids[0]))["result"].AsBool());
    EXPECT_EQ(Held(ids[0]), 0);
}

/// A nomination is judged by the prices of the day that the client names: a client that held the pack's screen open
/// over midnight is sent to learn the new day's, and then opens the same nomination. The prices by which its search
/// judges players are asked for by the day, too, and a day gone has none.
TEST_F(BatchOpeningTest, ADraftPackOpensOnlyAtTheDaysPrices) {
    const std::string id = Give({{Items::Codes::DraftPlayerPack, 1}}).front();
    const auto offered = Offer(id);
    // Counts the prices that the server gives for the offered players under one day's version: one
    // for each player on the current day, none for a day that is over.
    const auto pricesOf = [&](const std::string& day) {
        Json::Array spids;
        for (const std::int64_t spid : offered)
            spids.push_back(spid);
        return ResourceIn(Sandbox.Ask("POST /trade/daily/baseprice", user,
                                      {{"curr", Json{{"curr", day}}}, {"spids", std::move(spids)}}),
                          ResourceEnums::DailyBasePrices)
            .Size();
    };
    // Learned before the clock moves, so it is the current version here and an old one from the
    // next step on.
    const std::string yesterday = TodaysPrices();
    EXPECT_EQ(pricesOf(yesterday), offered.size());
    // A full day crosses midnight whatever the time at which the test starts.
    Sandbox.AdvanceClock(24_h);
    EXPECT_EQ(pricesOf(yesterday), 0u);
    EXPECT_EQ(pricesOf(TodaysPrices()), offered.size());
    for (const std::string& named : {yesterday, std::string()}) {
        const Json refused = OpenDraft(id, offered, named);
        EXPECT_FALSE(refused["result"].AsBool()) << named << ": " << refused.Dump();
        EXPECT_EQ(refused["reason"], Json("INVALID_DAILY_BASE_PRICE_INFO")) << named;
        EXPECT_EQ(refused["code"].AsInt64(),
                  static_cast<std::int64_t>(Server::ErrorCodeGameServer::INVALID_DAILY_BASE_PRICE_INFO));
        // A refusal over the prices leaves the pack in place, and its offer too: the same
        // nomination opens it below.
        EXPECT_EQ(Held(id), 1) << named;
    }
    const std::string today = TodaysPrices();
    EXPECT_NE(today, yesterday);
    // Only the named prices differ from the refused attempts, so they alone were the reason.
    EXPECT_TRUE(OpenDraft(id, offered, today)["result"].AsBool());
    EXPECT_EQ(Held(id), 0);
}

TEST_F(BatchOpeningTest, EachPlayerIsPricedOnceAsDecimalText) {
    // The draft pack's offer is used here just to get the id of a player that the server knows.
    const auto draft =
        ResourceIn(Sandbox.Ask("GET /item/" + Give({{Items::Codes::DraftPlayerPack, 1}})[0] + "/packplayers", user),
                   ResourceEnums::PackPlayers);
    const std::int64_t spid = draft["players"].Items().at(0)["spid"].AsInt64();
    // Names the same player at the same grade twice. The reply must hold one summary and not one
    // for each mention.
    const Json reply =
        Sandbox.Ask("POST /trade/baseprice", user, {{"spids", Json::Array{spid, spid}}, {"grades", Json::Array{1, 1}}});
    const auto summaries = ResourceIn(reply, ResourceEnums::BasePriceSummaries).Items();
    ASSERT_EQ(summaries.size(), 1u);
    // The price travels as text, so a large one does not lose digits in a client that reads
    // numbers as floating point.
    EXPECT_TRUE(summaries[0]["price"].IsString());
}

TEST_F(BatchOpeningTest, ABatchIsRefusedWholeAsASingleOpeningWouldBe) {
    // Sends a batch with a single entry, whose count is also the total of the progress.
    const auto open = [&](const std::string& id, std::int64_t count) {
        Json::Array entries;
        entries.push_back(Json::Object{{"count", count}, {"itemid", id}, {"data", Json::Object{}}});
        return Sandbox.Ask("POST /item/use/multi/w1", user,
                           {{"progress", Json::Object{{"curr", 0}, {"total", count}}}, {"items", entries}});
    };
    // A reply that succeeds has no code, which is read as 0 so that both outcomes compare as
    // numbers.
    const auto codeOf = [](const Json& reply) { return reply["code"].IsMissing() ? 0 : reply["code"].AsInt64(); };

    // An item that expired since the client last looked.
    auto ids = Give({{Items::Codes::RandomBpCard, 2}});
    Sandbox.Run([&](Backend& host) {
        // Set back a minute by the server's clock, after the item was given. It is still in the
        // inventory, but its time is over when the batch arrives.
        host.Accounts().At(user.Id).Edit<Items::Inventory>().Items.back()->ExpireAt = host.Now().AddMinutes(-1);
    });
    EXPECT_EQ(codeOf(open(ids[0], 2)), static_cast<std::int64_t>(Server::ErrorCodeGameServer::ITEM_IS_EXPIRED));
    EXPECT_EQ(Held(ids[0]), 2);

    // More cards than the reserve has room for: one place is left.
    Sandbox.Run([&](Backend& host) {
        Account& account = host.Accounts().At(user.Id);
        const auto most = Tables::Rows().Staticteammanagement.at("group_res_max_players")->Value;
        // Counts the reserve cards that the account already has, since a seeded account need not
        // start empty.
        auto reserve = std::ranges::count(Cards::All(account), std::string(Cards::Reserve), &Server::Player::State);
        // Stops one short of the limit. Two more cards would make the limit plus one, while a
        // single card fits exactly.
        for (; reserve < most - 1; ++reserve)
            Cards::Grant(host, account, {.Spid = World::Cards().front().Spid, .State = Cards::Reserve});
    });
    ids = Give({{Items::Codes::BronzePlayerPack, 2}});
    EXPECT_EQ(codeOf(open(ids[0], 2)), static_cast<std::int64_t>(Server::ErrorCodeGameServer::PLAYER_COUNT_IS_OVER));
    // Both packs are kept: the batch does not open the one that fits and then refuse the other.
    EXPECT_EQ(Held(ids[0]), 2);
    EXPECT_EQ(codeOf(open(ids[0], 1)), 0) << "the one that fits";
    // 2 - 1: the refusal was about the room for cards, and the same stack opens once the count
    // fits.
    EXPECT_EQ(Held(ids[0]), 1);
}

/// The items that the ban list keeps out of batches open only one by one: a draft pack, which draws among a
/// nomination, and a box locked by keys. A batch that names one is refused whole as a restricted item.
TEST_F(BatchOpeningTest, ABatchNamingAnItemBannedFromBatchesIsRefusedWhole) {
    const auto batch = [&](const std::vector<std::string>& ids) {
        Json::Array entries;
        for (const auto& id : ids)
            entries.push_back(Json::Object{{"count", 1}, {"itemid", id}, {"data", Json::Object{}}});
        return Sandbox.Ask("POST /item/use/multi/w1", user,
                           {{"progress", Json::Object{{"curr", 0}, {"total", std::ssize(ids)}}}, {"items", entries}});
    };
    for (const std::int64_t banned : {Items::Codes::DraftPlayerPack, Items::Codes::LockedBox}) {
        // The bronze pack comes first in the batch, so opening entries one after another would
        // spend it before the banned one is reached. The keys rule out a refusal for want of a
        // key.
        const auto ids = Give({{Items::Codes::BronzePlayerPack, 1}, {banned, 1}, {Items::Codes::BoxKey, 3}});
        const Json refused = batch({ids[0], ids[1]});
        EXPECT_FALSE(refused["result"].AsBool()) << banned << ": " << refused.Dump();
        EXPECT_EQ(refused["reason"], Json("RESTRICTED_ITEM")) << banned;
        EXPECT_EQ(Held(ids[0]), 1) << banned;
        EXPECT_EQ(Held(ids[1]), 1) << banned;
        // No key may be spent either, since the locked box was not opened.
        EXPECT_EQ(Held(ids[2]), 3) << banned;
    }
    // The counterpart: without a banned item the same kind of batch goes through, so the refusals
    // above are not about mixing packs with boxes.
    const auto ids = Give({{Items::Codes::BronzePlayerPack, 1}, {Items::Codes::SeasonBox, 1}});
    EXPECT_TRUE(batch(ids)["result"].AsBool()) << "a box without a lock, and a pack that draws at random";
}

/// Coach packs opened into a staff with one place left are refused by the count that they would exceed, one by one as
/// in a batch, and cost nothing; the one that fits is hired.
TEST_F(BatchOpeningTest, CoachPacksBeyondTheStaffsRoomAreRefusedAsTooManyCoaches) {
    const auto coaches = [&] {
        std::size_t count = 0;
        Sandbox.Edit(user.Id, [&](Account& account) { count = Coaches::TrainersOf(account).size(); });
        return count;
    };
    Sandbox.Run([&](Backend& host) {
        Account& account = host.Accounts().At(user.Id);
        const auto most = Tables::Rows().StaticplayerGrowth->Setting->TrainingCoachMax;
        // Hires until one place is left. The staff is counted again on every pass, so the loop
        // relies on each voucher adding a coach.
        while (std::ssize(Coaches::TrainersOf(account)) < most - 1)
            Coaches::HireFromVoucher(host, account, Server::ItemOpts{.Grade = 1});
    });
    // The single route takes the count in its path, so two packs can be asked for at once here as
    // well.
    const auto single = [&](const std::string& id, std::int64_t count) {
        return Sandbox.Ask(fmt::format("POST /item/{}/use/{}", id, count), user, {{"id", id}});
    };
    const auto batch = [&](const std::string& id, std::int64_t count) {
        Json::Array entries;
        entries.push_back(Json::Object{{"count", count}, {"itemid", id}, {"data", Json::Object{}}});
        return Sandbox.Ask("POST /item/use/multi/w1", user,
                           {{"progress", Json::Object{{"curr", 0}, {"total", count}}}, {"items", entries}});
    };
    // The first pair fixes the type of the list, and the second lambda is converted to the same
    // std::function. Both ways of opening then run through the same checks.
    for (const auto& [name, open] : {std::pair{"one by one", std::function(single)}, {"in a batch", batch}}) {
        const std::string id = Give({{Items::Codes::SpecialCoachPack, 2}}).front();
        const std::size_t before = coaches();
        // Two coaches for one free place: hiring the first and then failing would show in the
        // counts of packs and coaches below.
        const Json refused = open(id, 2);
        EXPECT_FALSE(refused["result"].AsBool()) << name << ": " << refused.Dump();
        EXPECT_EQ(refused["reason"], Json("COACH_COUNT_IS_OVER")) << name;
        EXPECT_EQ(Held(id), 2) << name;
        EXPECT_EQ(coaches(), before) << name;
        // One coach fills the last place, which shows that the limit itself can still be reached.
        EXPECT_TRUE(open(id, 1)["result"].AsBool()) << name;
        EXPECT_EQ(Held(id), 1) << name;
        EXPECT_EQ(coaches(), before + 1) << name;
        // Lets the coach just hired go, so that the second way of opening also starts with one
        // free place.
        Sandbox.Run([&](Backend& host) { Coaches::EditTrainers(host.Accounts().At(user.Id)).pop_back(); });
    }
}

/// The opening of player packs gives players only for a player pack or a team package: a key, a BP card or a coupon
/// named there stays what it is.
TEST_F(BatchOpeningTest, OnlyAPlayerPackOpensIntoPlayers) {
    std::string version;
    Sandbox.Run([&](Backend& host) { version = LivePerformance::CurrentVersion(host); });
    // Three kinds of item that are not player packs. Two keys are given although one is used, so a
    // key spent by mistake would leave 1 and not nothing.
    const auto ids =
        Give({{Items::Codes::BoxKey, 2}, {Items::Codes::BronzeBpCard, 1}, {Items::Codes::TransferCoupon, 1}});
    // Counted before the requests, because a seeded account may already own cards.
    std::size_t cards = 0;
    Sandbox.Edit(user.Id, [&](Account& account) { cards = Cards::All(account).size(); });
    for (const std::string& id : ids) {
        const Json reply = Sandbox.Ask("POST /item/" + id + "/use/1/lp/" + version, user,
                                       {{"id", id}, {"opts", Json{{"curr", ""}, {"spids", Json::Array{}}}}});
        // The refusal alone is not enough: the stacks and the number of cards are compared as
        // well, so a reply that says no after giving a card would be found out.
        EXPECT_FALSE(reply["result"].AsBool()) << reply.Dump();
    }
    EXPECT_EQ(Held(ids[0]), 2);
    EXPECT_EQ(Held(ids[1]), 1);
    EXPECT_EQ(Held(ids[2]), 1);
    Sandbox.Edit(user.Id, [&](Account& account) { EXPECT_EQ(Cards::All(account).size(), cards); });
}

/// Packs opened several at once are each spent on the card that each gives.
TEST_F(BatchOpeningTest, PacksOpenedTogetherAreAllSpent) {
    std::string version;
    Sandbox.Run([&](Backend& host) { version = LivePerformance::CurrentVersion(host); });
    // Four packs and three openings leave one. Charging a single pack for the whole request would
    // leave three, although three cards had come.
    const std::string id = Give({{Items::Codes::BronzePlayerPack, 4}}).front();
    std::size_t cards = 0;
    Sandbox.Edit(user.Id, [&](Account& account) { cards = Cards::All(account).size(); });
    EXPECT_TRUE(Sandbox.Ask("POST /item/" + id + "/use/3/lp/" + version, user, {{"id", id}})["result"].AsBool());
    EXPECT_EQ(Held(id), 1);
    // One card for each pack spent: the number from before plus 3.
    Sandbox.Edit(user.Id, [&](Account& account) { EXPECT_EQ(Cards::All(account).size(), cards + 3); });
}

/// A loan pack lends its player for ten matches or a week; a player already on loan stays that much longer, from now
/// if his loan has run out, and comes no second time.
TEST_F(BatchOpeningTest, ALoanPackLendsAPlayerOrLengthensHisLoan) {
    std::string version;
    Sandbox.Run([&](Backend& host) { version = LivePerformance::CurrentVersion(host); });
    const auto open = [&] {
        // Giving clears the inventory first, so each call opens exactly one new loan pack.
        const std::string id = Give({{Items::Codes::LoanPlayerPack, 1}}).front();
        EXPECT_TRUE(Sandbox.Ask("POST /item/" + id + "/use/1/lp/" + version, user, {{"id", id}})["result"].AsBool());
    };
    // Answers copies of the loaned cards. They can be looked at after the edit is over, and cards
    // can be removed from the account while looping over them.
    const auto loans = [&] {
        std::vector<Server::Player> held;
        Sandbox.Edit(user.Id, [&](Account& account) {
            for (const auto& card : Cards::All(account))
                if (Cards::IsLoan(card->Spid))
                    held.push_back(*card);
        });
        return held;
    };
    const auto daysLeft = [&](const Server::Player& card) {
        // Rounds to whole hours before dividing, because a little time passes between the opening
        // and the check: 167.99 hours become 168, which is 7 days.
        return std::round((card.TimeLimitedInfo->EndDate.value() - Sandbox.Now()).TotalHours()) / 24;
    };
    // From no loan.
    for (const Server::Player& loan : loans())
        Sandbox.Run([&](Backend& host) { Cards::Remove(host.Accounts().At(user.Id), loan.Id); });
    open();
    ASSERT_EQ(loans().size(), 1U);
    const Server::Player lent = loans().front();
    ASSERT_TRUE(lent.IsTimeLimited && lent.TimeLimitedInfo);
    EXPECT_EQ(lent.TimeLimitedInfo->MatchCount, 10);
    EXPECT_EQ(daysLeft(lent), 7);

    // Every other player of the pack on a loan that ran out yesterday, with three matches left: whoever comes, his
    // loan is lengthened.
    Sandbox.Run([&](Backend& host) {
        Account& account = host.Accounts().At(user.Id);
        // The pack draws at random, so its whole pool is put on loan. Whoever is drawn, the
        // opening has to lengthen a loan and cannot add a new player.
        for (const World::Card* card : ItemDraws::PlayerPool(*Tables::FindItem(Items::Codes::LoanPlayerPack)))
            if (card->Spid != lent.Spid) {
                auto& loan = *Cards::Grant(host, account, {.Spid = card->Spid, .State = Cards::Registered});
                Cards::MakeLoan(host, loan);
                // Replaces the limits set by MakeLoan with ones that are over: the end is a day
                // ago, and three matches are left to tell these loans from the first.
                loan.TimeLimitedInfo = RefOf(Server::TimeLimitedInfo{.EndDate = host.Now() - 24_h, .MatchCount = 3});
            }
    });
    const std::size_t held = loans().size();
    open();
    const auto after = loans();
    // The number of loans stays the same, so the player drawn did not come a second time.
    ASSERT_EQ(after.size(), held) << "a second card of a player on loan";
    const auto lengthened = std::ranges::count_if(after, [&](const Server::Player& card) {
        const auto& limits = *card.TimeLimitedInfo;
        // The first player still has 7 days and 10 matches, so drawn again he gets to 14 days and
        // 20 matches. Any other had run out: his week counts from now, giving 7 days, and his 3
        // matches become 13.
        return card.Spid == lent.Spid ? limits.MatchCount == 20 && daysLeft(card) == 14
                                      : limits.MatchCount == 13 && daysLeft(card) == 7;
    });
    // Loans that were not drawn keep 3 matches, or 10 for the first player, and match neither pair
    // of numbers. Exactly one card can therefore have been lengthened.
    EXPECT_EQ(lengthened, 1);
}

} // namespace
} // namespace VEXO::Sandbox
