#include "sandbox/Endpoints/ShopCatalogue.h"
#include "Server/ItemRecords.h"
#include "Server/ResourceEnums.h"
#include "sandbox/Endpoints/ItemDraws.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"
#include "tests/Support/TestSandbox.h"

#include <gtest/gtest.h>

#include <algorithm>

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

/// The BP that one of the item gives on average when it is opened: a BP card's amounts, and what a package or a box
/// holds of them.
double BpIn(std::int64_t itemCode) {
    const auto row = Tables::FindItem(itemCode);
    if (!row)
        return 0;
    double bp = 0;
    switch (itemCode / 100'000 % 100) {
    case 1:
        for (const auto& reward : row->RewardList.value_or(std::vector<Ref<Server::StaticItemReward>>{}))
            bp += BpIn(reward->ItemId) * static_cast<double>(reward->Num);
        return bp;
    case 3: {
        double weights = 0;
        for (const auto& line : row->ProbTable.value_or(std::vector<Ref<Server::StaticITEM_ProbTable>>{})) {
            bp += static_cast<double>(line->Amount.value_or(0) * line->Per.value_or(0));
            weights += static_cast<double>(line->Per.value_or(0));
        }
        return weights > 0 ? bp / weights : 0;
    }
    case 17: {
        const auto& prizes = row->Opts ? row->Opts->RandomboxRate : std::nullopt;
        for (const auto& prize : prizes.value_or(std::vector<Ref<Server::StaticITEM_Opts_Randombox_Rate>>{}))
            bp += BpIn(prize->ItemId) * static_cast<double>(prize->ItemNum);
        return prizes && !prizes->empty() ? bp / static_cast<double>(prizes->size()) : 0;
    }
    default:
        return 0;
    }
}

// Buying a product for BP and opening what it holds must not give back more BP than was paid, or buying it again and
// again would make BP without end.
TEST(ShopCatalogueTest, NoProductSoldForBpHoldsMoreBpThanItCosts) {
    int checked = 0;
    for (const auto& product : ShopCatalogue::Products()) {
        // A chain is paid for by its steps.
        if (product->Currency != "BP" || !product->Price || product->Category == "chain")
            continue;
        ++checked;
        double held = 0;
        for (const auto& item : product->Items)
            held += BpIn(item->Id) * static_cast<double>(item->Count);
        EXPECT_LT(held, std::stod(product->Price->ToString())) << product->Productid << " " << product->Productname;
    }
    EXPECT_GE(checked, 10);
}

} // namespace
} // namespace VEXO::Sandbox
