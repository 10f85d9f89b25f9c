#include "sandbox/Endpoints/ShopCatalogue.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace VEXO::Sandbox
