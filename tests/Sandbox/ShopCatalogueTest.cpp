#include "sandbox/Endpoints/ShopCatalogue.h"
#include "Game/ConstantData/CurrencyItemID.h"
#include "Server/ItemRecords.h"
#include "Server/ResourceEnums.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/ItemDraws.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Platform.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/WebMall.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"
#include "tests/Support/TestSandbox.h"
#include "tests/Support/Worth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace VEXO::Sandbox {
namespace {

TEST(ShopCatalogueTest, AnOfferThatEndsEndsDaysOrWeeksAheadAndMovesWithTheClock) {
    const DateTime starts[] = {DateTime::Utc(2026, 1, 1), DateTime::Utc(2026, 12, 29, 16, 20),
                               DateTime::Utc(2031, 6, 7)};
    for (const DateTime now : starts) {
        int ending = 0;
        for (const auto& product : ShopCatalogue::ProductsAt(now)) {
            const auto& end = product->Limit->Time;
            if (!end)
                continue;
            ++ending;
            EXPECT_GT(*end, now) << product->Productid;
            EXPECT_LE(*end - now, TimeSpan::FromDays(28)) << product->Productid;
            // The same window until it has passed, then the next one.
            EXPECT_EQ(ShopCatalogue::At(ShopCatalogue::Find(product->Productid), *end - TimeSpan::FromSeconds(1))
                          ->Limit->Time,
                      end);
            EXPECT_GT(ShopCatalogue::At(ShopCatalogue::Find(product->Productid), *end)->Limit->Time, *end);
        }
        EXPECT_GE(ending, 3) << "the weekend pack, the headhunter's offer and the coach's chain";
    }
    // What the catalogue holds is left without a date.
    EXPECT_FALSE(ShopCatalogue::Find(2012)->Limit->Time);
}

TEST(ShopCatalogueTest, EveryBannerOfTheFrontPageSellsAProductAndSaysWhatInWords) {
    const auto banners = ShopCatalogue::Display().Banner;
    ASSERT_FALSE(banners.empty());
    for (const auto& banner : banners) {
        EXPECT_TRUE(ShopCatalogue::Find(banner->Productid)) << banner->Productid;
        const auto words = ShopCatalogue::BannerWords(banner->BannerImg);
        EXPECT_GE(words.size(), 2U) << banner->BannerImg << ": a heading and a line under it";
    }
    EXPECT_TRUE(ShopCatalogue::BannerWords("spring_cup_banner").empty()) << "the cup's banners are the web mall's";
}

// A voucher is worth only what it names: one bought in the shop, alone or in a bundle, names it as the welcome's do,
// and is not listed as ", grade 0".
TEST(ShopCatalogueTest, AVoucherBoughtInTheShopNamesWhatItGives) {
    TestSandbox sandbox;
    const TestUser user = sandbox.SeedAccount();
    sandbox.Edit(user.Id, [](Account& account) { account.Edit<Profile>().Record.Currency->Mobilecash = 10'000; });
    for (const char* product : {"3007", "1012"})
        ASSERT_EQ(sandbox.Ask(std::string("POST /m/shop/buy/") + product, user, {{"count", 1}})["result"], Json(true))
            << product;

    const auto page =
        FromJson<Server::InboxItems>(ResourceIn(sandbox.Ask("POST /inbox", user), Server::ResourceEnums::InboxItems));
    int vouchers = 0;
    for (const auto& entry : page.InboxItemsList) {
        if (entry->Category != static_cast<int>(Game::AcquisitionPathFilter::Purchase))
            continue;
        for (const auto& [code, count] : entry->Items) {
            const std::int64_t item = std::stoll(code);
            if (!Items::StandardVoucher(item))
                continue;
            ++vouchers;
            ASSERT_TRUE(entry->ItemOpts) << code;
            EXPECT_GT(entry->ItemOpts->Grade.value_or(0), 0) << code;
            if (item == Items::Codes::PlayerVoucher)
                EXPECT_GT(entry->ItemOpts->Spid.value_or(0), 0);
        }
    }
    // The player's, and the bundle's player and coach.
    EXPECT_EQ(vouchers, 3);
}

// The bronze pack has no limit of its own: only the count asked for at once bounds it.
TEST(ShopCatalogueTest, APurchaseTakesOneToTenAtOnceAndARefusalCostsNothing) {
    TestSandbox sandbox;
    const TestUser user = sandbox.SeedAccount();
    sandbox.Edit(user.Id, [](Account& account) { AddBp(account, 10'000'000); });
    const auto bp = [&] {
        BigInteger held;
        sandbox.Edit(user.Id, [&](Account& account) { held = BpOf(account); });
        return held;
    };
    const BigInteger before = bp();
    for (const int count : {0, -1, 11}) {
        const Json refused = sandbox.Ask("POST /m/shop/buy/2001", user, {{"count", count}});
        EXPECT_EQ(refused["reason"], Json("BAD_COUNT")) << count << ": " << refused.Dump();
        EXPECT_EQ(bp(), before) << count;
    }
    ASSERT_EQ(sandbox.Ask("POST /m/shop/buy/2001", user, {{"count", 10}})["result"], Json(true));
    EXPECT_EQ(bp(), before - BigInteger(10 * 150'000));
}

// Each product keeps to its limits, counted over the account's purchases: a limit for good, a daily one that the next
// day starts anew, and a chain's, counted when its last step is bought. A purchase pays the price of each one bought,
// in its own currency, and puts the goods of each into the inbox.
TEST(ShopCatalogueTest, APurchaseKeepsToTheProductsLimitsAndANewDayStartsTheDailyOnesAnew) {
    TestSandbox sandbox;
    const TestUser user = sandbox.SeedAccount();
    sandbox.Edit(user.Id, [](Account& account) {
        AddBp(account, 100'000'000);
        account.Edit<Profile>().Record.Currency->Mobilecash = 1'000;
    });
    const auto held = [&] {
        std::pair<BigInteger, std::int64_t> balances;
        sandbox.Edit(user.Id, [&](Account& account) {
            balances = {BpOf(account), account.Read<Profile>().Record.Currency->Mobilecash};
        });
        return balances;
    };
    const auto inbox = [&](std::int64_t code) {
        std::int64_t count = 0;
        sandbox.Edit(user.Id, [&](Account& account) { count = Items::InboxContents(account)[code]; });
        return count;
    };
    // A chain's step is bought under the chain's id, at the step's price.
    const auto buy = [&](std::int64_t product, int count, std::int64_t priced = 0) {
        const auto before = held();
        const Json reply = sandbox.Ask("POST /m/shop/buy/" + std::to_string(product), user, {{"count", count}});
        const auto row = ShopCatalogue::Find(priced ? priced : product);
        const auto price = row->Price->ToInt64() * count;
        const bool inMc = row->Currency == "MOBILECASH";
        const bool bought = reply["result"].AsBool();
        EXPECT_EQ(held().first, before.first - BigInteger(bought && !inMc ? price : 0)) << product;
        EXPECT_EQ(held().second, before.second - (bought && inMc ? price : 0)) << product;
        return bought ? std::string() : reply["reason"].AsString();
    };
    constexpr std::int64_t Starter = 1001;  // once an account
    constexpr std::int64_t Elite = 1004;    // twice an account, for 900 MC
    constexpr std::int64_t Treasure = 1008; // twice a day
    constexpr std::int64_t Glory = 5001;    // a chain of three steps, completed once an account
    const std::int64_t boxes = inbox(Items::Codes::LockedBox);
    // Well inside a day.
    while (sandbox.Now().Hour() != 1)
        sandbox.AdvanceClock(1_h);

    EXPECT_EQ(buy(Starter, 1), "");
    EXPECT_EQ(buy(Starter, 1), "PURCHASE_LIMIT_REACHED");
    EXPECT_EQ(buy(Elite, 1), "");
    EXPECT_NE(buy(Elite, 1), "") << "100 MC left";
    EXPECT_EQ(buy(Treasure, 3), "PURCHASE_LIMIT_REACHED");
    EXPECT_EQ(buy(Treasure, 2), "");
    EXPECT_EQ(buy(Treasure, 1), "PURCHASE_LIMIT_REACHED");
    EXPECT_EQ(inbox(Items::Codes::LockedBox), boxes + 4);
    for (int step = 0; step < 3; ++step)
        EXPECT_EQ(buy(Glory, 1, 5101 + step), "") << step;
    EXPECT_EQ(buy(Glory, 1, 5101), "PURCHASE_LIMIT_REACHED");

    sandbox.AdvanceClock(sandbox.Now().Date() + 24_h - sandbox.Now() + 1_s);
    EXPECT_EQ(buy(Treasure, 1), "");
    EXPECT_EQ(buy(Treasure, 1), "");
    EXPECT_EQ(buy(Treasure, 1), "PURCHASE_LIMIT_REACHED");
    EXPECT_EQ(buy(Starter, 1), "PURCHASE_LIMIT_REACHED");
}

// A receipt that the platform paid is delivered once, whether the client delivers it again or restores it.
TEST(ShopCatalogueTest, AReceiptPaysItsCashOnce) {
    TestSandbox sandbox;
    const TestUser user = sandbox.SeedAccount("1001");
    std::string token;
    sandbox.Run([&](Backend& host) { token = Platform::SignInMember(host, 1001); });
    const Json paid = sandbox.Ask("POST /platform/pay", {},
                                  {{"token", token},
                                   {"productId", Platform::CashPacks[0].Sku},
                                   {"servicePayload", {{"billingCharacterID", user.Id + "@154"}}}});
    const Json stamp = paid["data"]["billingTransactions"][0]["stampToken"];
    ASSERT_TRUE(stamp.IsString()) << paid.Dump();
    const auto cash = [&] {
        std::int64_t held = 0;
        sandbox.Edit(user.Id, [&](Account& account) { held = account.Read<Profile>().Record.Currency->Mobilecash; });
        return held;
    };
    const std::int64_t before = cash();
    const std::string product = std::to_string(ShopCatalogue::FirstCashProduct);
    for (const char* route :
         {"POST /m/shop/mobilecash/delivery/", "POST /m/shop/mobilecash/delivery/", "POST /m/shop/mobilecash/restore/"})
        EXPECT_TRUE(sandbox.Ask(route + product, user, {{"stamp_token", stamp}})["result"].AsBool()) << route;
    EXPECT_EQ(cash(), before + Platform::CashPacks[0].MobileCash);
}

// A draft pack lets its user name the dearest player of its pool, so whoever buys one and sells that player at once
// must not come out ahead: each of the shop's draft packs costs at least what its best pick is worth, and not much
// more.
TEST(ShopCatalogueTest, ADraftPackCostsAboutWhatItsBestPickIsWorth) {
    const auto pack = Tables::FindItem(Items::Codes::DraftPlayerPack);
    const auto pool = ItemDraws::PlayerPool(*pack);
    ASSERT_FALSE(pool.empty());
    const auto worth = [](const World::Card* card) { return World::PriceOf(*card); };
    const std::int64_t best = worth(*std::ranges::max_element(pool, {}, worth));
    int sold = 0;
    for (const auto& product : ShopCatalogue::Products()) {
        if (product->Items.size() != 1 || product->Items.front()->Id != Items::Codes::DraftPlayerPack)
            continue;
        ++sold;
        ASSERT_EQ(product->Currency, "BP") << product->Productid;
        const auto each = product->Price.value() / BigInteger(product->Items.front()->Count);
        EXPECT_GE(each * BigInteger(100), BigInteger(best) * BigInteger(95)) << product->Productid << " for " << best;
        EXPECT_LE(each, BigInteger(best) * BigInteger(2)) << product->Productid << " for " << best;
    }
    EXPECT_EQ(sold, 2) << "one pack and three at once";
}

double WorthIn(std::int64_t itemCode);

/// The BP that one MC brings in at the best rate of the products that the shop sells for MC more than once: the MC
/// that a draw gives buys packs, whose cards are sold.
double McWorth() {
    double best = 0;
    for (const auto& product : ShopCatalogue::Products()) {
        const bool once = product->Limit && product->Limit->CountPerAccount == 1;
        if (product->Currency != "MOBILECASH" || !product->Price || once)
            continue;
        double worth = 0;
        for (const auto& item : product->Items)
            worth += WorthIn(item->Id) * static_cast<double>(item->Count);
        best = std::max(best, worth / std::stod(product->Price->ToString()));
    }
    return best;
}

/// The BP that one of the item brings in on average when it is opened and what it gives is sold: a BP card's amounts,
/// a player pack's cards, a team package's players, what a package or a box holds of them, and MC spent at its best
/// rate. A bound card is worth nothing here while bound cards may not trade.
double WorthIn(std::int64_t itemCode) {
    if (itemCode == static_cast<std::int64_t>(Game::CurrencyItemID::MobileCash))
        return McWorth();
    const auto row = Tables::FindItem(itemCode);
    if (!row)
        return 0;
    double worth = 0;
    switch (itemCode / 100'000 % 100) {
    case 1:
        for (const auto& reward : row->RewardList.value_or(std::vector<Ref<Server::StaticItemReward>>{}))
            worth += WorthIn(reward->ItemId) * static_cast<double>(reward->Num);
        return worth;
    case 2:
        return Tests::Worth::OfPack(*row);
    case 3: {
        double weights = 0;
        for (const auto& line : row->ProbTable.value_or(std::vector<Ref<Server::StaticITEM_ProbTable>>{})) {
            worth += static_cast<double>(line->Amount.value_or(0) * line->Per.value_or(0));
            weights += static_cast<double>(line->Per.value_or(0));
        }
        return weights > 0 ? worth / weights : 0;
    }
    case 17: {
        const auto& prizes = row->Opts ? row->Opts->RandomboxRate : std::nullopt;
        for (const auto& prize : prizes.value_or(std::vector<Ref<Server::StaticITEM_Opts_Randombox_Rate>>{}))
            worth += WorthIn(prize->ItemId) * static_cast<double>(prize->ItemNum);
        return prizes && !prizes->empty() ? worth / static_cast<double>(prizes->size()) : 0;
    }
    case 18: {
        // A draw ticket is worth one draw on the cup's board, whose ticket prize is a draw more.
        if (itemCode != Items::Codes::CupDrawTicket)
            return 0;
        double again = 0;
        for (const auto& prize : WebMall::CupBoardChances()) {
            if (prize.Itemcode == itemCode)
                again += prize.Chance * static_cast<double>(prize.Count);
            else if (prize.Itemcode == Items::Codes::Bp)
                worth += prize.Chance * static_cast<double>(prize.Count);
            else
                worth += prize.Chance * WorthIn(prize.Itemcode) * static_cast<double>(prize.Count);
        }
        return worth / (1 - again);
    }
    case 25:
        for (const auto& player : ItemDraws::TeamPackage())
            if (!player.Bound || Cards::BoundCardsMay("enable_trade"))
                worth += Tests::Worth::OfSale(player.Spid, player.Grade);
        return worth;
    default:
        return 0;
    }
}

// Buying a product for BP, opening what it holds and selling what that gives must lose BP on average, or buying it
// again and again would make BP without end.
TEST(ShopCatalogueTest, NoProductSoldForBpIsWorthWhatItCosts) {
    int checked = 0;
    for (const auto& product : ShopCatalogue::Products()) {
        // A chain is paid for by its steps.
        if (product->Currency != "BP" || !product->Price || product->Category == "chain")
            continue;
        ++checked;
        double worth = 0;
        for (const auto& item : product->Items)
            worth += WorthIn(item->Id) * static_cast<double>(item->Count);
        EXPECT_LT(worth, std::stod(product->Price->ToString()))
            << product->Productid << " " << product->Productname << " is worth " << static_cast<std::int64_t>(worth);
    }
    EXPECT_GE(checked, 10);
}

} // namespace
} // namespace VEXO::Sandbox
