/*
 * Drives the shop widgets through a real page and checks what a user would read: prices, currency
 * icons, sold-out covers and purchase limits. Each test seeds a club, signs in, shows one widget,
 * then hands it product after product and looks at the visible nodes after each. Purchase counters
 * reach the widgets through a dispatched store action, and limit times are measured from the
 * synchronized clock. Cells and VIP items are addressed by a name made from the product's id.
 */
#include "Game/UI/Shop/ShopItems.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "tests/Game/UI/WidgetPage.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

using ShopItemsTest = WidgetPage;

// The id stays 9901 for every product made here, so the paths of the price checks hold across
// cases. An empty storeText stands for a store that has not told its price text yet.
Ref<Server::ShopProduct> Product(const std::string& category, const std::string& currency,
                                 std::optional<BigInteger> price, const std::string& storeText = {}) {
    return RefOf(Server::ShopProduct{.Productid = 9901,
                                     .Category = category,
                                     .Icon = "default",
                                     .Currency = currency,
                                     .Price = std::move(price),
                                     .Productname = "Pack",
                                     .FormatPrice = storeText});
}

TEST_F(ShopItemsTest, AReusedCellShowsOnlyThePriceOfItsOwnProduct) {
    SeedClub(LocalServer);
    SignIn();
    ShowPage("ShopDefaultScrollItem { id: shopCell; Layout.preferredWidth: 400 }");
    // From its first product on, the cell goes by the product's name, product9901.
    const auto cell = Get<ShopDefaultScrollItem>("shopCell");
    const auto storePriced = Product("vellcash", "MONEY", BigInteger(499), "US$4.99");

    struct Case {
        const char* Name;
        Ref<Server::ShopProduct> Next;
        /// The number of the price pill; empty where it shows none.
        const char* Price;
    };
    // The three products differ in what they leave out: one has no currency and so no price at
    // all, one has a catalogue number but no store text, and one is priced in BP and gets
    // thousands separators.
    const Case cases[] = {
        {"no currency", Product("package", "", BigInteger(500)), nullptr},
        {"no store text yet", Product("vellcash", "MONEY", BigInteger(499)), "499"},
        {"a price in BP", Product("package", "BP", BigInteger(300000)), "300,000"},
    };
    for (const auto& [name, next, price] : cases) {
        SCOPED_TRACE(name);
        // Every case first shows the store-priced product, so that there is an old store text
        // which the next product has to clear. Without this step a leftover could not show up.
        cell->SetData(0, storePriced, {}, false);
        Advance(100_ms);
        ASSERT_TRUE(IsShown("product9901/storePriceText"));
        // The widget puts a space between the currency sign and the number of the store's text.
        EXPECT_EQ(TextOf("product9901/storePriceText"), "US$ 4.99");

        cell->SetData(0, next, {}, false);
        Advance(100_ms);
        EXPECT_FALSE(IsShown("product9901/storePriceText"));
        EXPECT_EQ(IsShown("product9901/price"), price != nullptr);
        // The guard is needed because a null pointer cannot be compared with a string.
        if (price)
            EXPECT_EQ(TextOf("product9901/price"), price);
    }
}

// A store-priced pack shows the country of its currency sign; before the store has told its text, the catalogue's
// number stands beside the country of the region's money.
TEST_F(ShopItemsTest, AStorePriceShowsTheCountryOfItsMoney) {
    SeedClub(LocalServer);
    SignIn();
    ShowPage("ShopDefaultScrollItem { id: shopCell; Layout.preferredWidth: 400 }");
    const auto cell = Get<ShopDefaultScrollItem>("shopCell");
    struct Case {
        const char* Region;
        const char* StoreText;
        /// The pill's text, and the country icon beside it (empty for none).
        const char* Price;
        const char* Country;
    };
    // With a store text, its sign outweighs the region: region cn with a won sign gets the same
    // icon as region kr without a text. "US$" stays in the price text itself, and no icon stands
    // beside it.
    const Case cases[] = {
        {"kr", "", "4,990", "currency_exchange"}, {"cn", "", "4,990", "currency_yuan"},
        {"us", "", "4,990", "attach_money"},      {"cn", "\uFFE64,990", "4,990", "currency_exchange"},
        {"cn", "US$4.99", "US$ 4.99", ""},
    };
    for (const auto& [region, storeText, price, country] : cases) {
        SCOPED_TRACE(std::string(region) + " " + storeText);
        // The region has to be set before SetData, which is when the cell is filled for this case.
        Config->Region = region;
        cell->SetData(0, Product("vellcash", "MONEY", BigInteger(4990), storeText), {}, false);
        Advance(100_ms);
        // The price stands in one of two nodes: storePriceText once the store has told its text,
        // otherwise the plain price pill.
        const std::string shown = std::string("product9901/") + (*storeText ? "storePriceText" : "price");
        EXPECT_EQ(TextOf(shown), price);
        // An empty country string starts with its terminating zero, so this expects the icon to be
        // hidden.
        EXPECT_EQ(IsShown("product9901/countryIcon"), *country != 0);
        Screenshot(std::string("widgets/ShopCell-") + region + (*storeText ? "-s" : ""));
        if (*country)
            EXPECT_EQ(Find("product9901/countryIcon").Get("name").ToText(), country);
    }
    // The last case leaves the region at cn; this puts kr back for whatever uses Config next.
    Config->Region = "kr";
}

// A VIP grade that can no longer be bought lies under the sold-out cover and says so; one still on offer tells how many
// more the user may buy.
TEST_F(ShopItemsTest, AVipGradeShowsWhetherAndHowOftenItCanStillBeBought) {
    SeedClub(LocalServer);
    SignIn();
    ShowPage("ShopVipItem { id: vipItem; Layout.preferredWidth: 900 }");
    const auto item = Get<ShopVipItem>("vipItem");
    // Limit times are compared with the server's clock as the client knows it, so the test takes
    // its "now" from there and not from the machine.
    const DateTime now = Stores().GetStore<SyncTimeState::Store>().SynchronizedDate();
    const auto grade = [](std::int64_t id, Server::ShopProduct_Limit limit) {
        return RefOf(Server::ShopProduct{.Productid = id,
                                         .Icon = "default",
                                         .Limit = RefOf(std::move(limit)),
                                         .Currency = "MC",
                                         .Price = BigInteger(300),
                                         .Productname = "VIP"});
    };
    // One purchase is on record for 9921 and one for 9924. Against limits of 1 and 2 that leaves 0
    // and 1 to buy, so the same count sells out the first and not the second.
    Stores().Dispatch(
        ShopPurchaseInfosUpdatedAction{{RefOf(Server::ShopPurchaseInfo{.Productid = 9921, .CountPerAccount = 1}),
                                        RefOf(Server::ShopPurchaseInfo{.Productid = 9924, .CountPerAccount = 1})}});
    struct Case {
        const char* Name;
        Ref<Server::ShopProduct> Grade;
        bool SoldOut;
        const char* FirstLine;
    };
    // 9922 has no purchase on record: its end time, one minute ago, is enough to close it. 9925
    // has no limits, so it shows no line at all.
    const Case cases[] = {
        {"its one purchase made", grade(9921, {.CountPerAccount = 1}), true, "Not available"},
        {"its window passed", grade(9922, {.Time = now - 1_min}), true, "Not available"},
        {"one of two left", grade(9924, {.CountPerAccount = 2}), false, "You can buy 1 more"},
        {"no limits", grade(9925, {}), false, nullptr},
    };
    for (const auto& [name, product, soldOut, firstLine] : cases) {
        SCOPED_TRACE(name);
        item->SetData({0, product, {}});
        Advance(100_ms);
        const std::string path = "product" + std::to_string(product->Productid) + "/";
        EXPECT_EQ(IsShown(path + "soldOutOverlay"), soldOut);
        EXPECT_EQ(IsShown(path + "extraInfo0"), firstLine != nullptr);
        if (firstLine)
            EXPECT_EQ(TextOf(path + "extraInfo0"), firstLine);
        EXPECT_FALSE(IsShown(path + "extraInfo1"));
        // The price stays readable under the cover too, so it is checked for every case.
        EXPECT_EQ(TextOf(path + "price"), "300");
        // The cover's word leaves the line that tells why readable.
        if (soldOut)
            EXPECT_FALSE(Find(path + "soldOutLabel")
                             .Rect()
                             .WorldBounds()
                             .Overlaps(Find(path + "extraInfo0").Rect().WorldBounds()));
        Screenshot("widgets/ShopVipItem" + std::to_string(product->Productid));
    }
}

// A product's limit lines, and whether they let it be bought: none before its counters arrive, the daily count used up,
// and a window that ends while it is on display.
TEST_F(ShopItemsTest, TheLimitsOfAProductShowWhatIsLeftAndCountItsWindowDown) {
    SeedClub(LocalServer);
    SignIn();
    ShowPage("ShopProductLimitsDisplay { id: limits }");
    const auto limits = Get<ShopProductLimitsDisplay>("limits");
    const DateTime now = Stores().GetStore<SyncTimeState::Store>().SynchronizedDate();
    const auto product = [](std::int64_t id, Server::ShopProduct_Limit limit) {
        return RefOf(Server::ShopProduct{.Productid = id, .Limit = RefOf(std::move(limit))});
    };
    const auto uncounted = product(9910, {.CountDaily = 3});
    const auto usedUp = product(9911, {.CountDaily = 3});
    // 90 seconds is longer than the first check needs and shorter than the two minutes skipped
    // later, so the window closes while the product is on display.
    const auto windowed = product(9912, {.Time = now + 90_s});
    // 9910 is left out on purpose: it has a daily limit but no counters. 9912 gets counters of
    // zero, so its window line is not held back for want of them.
    Stores().Dispatch(ShopPurchaseInfosUpdatedAction{
        {RefOf(Server::ShopPurchaseInfo{.Productid = 9911, .CountDaily = 3}),
         RefOf(Server::ShopPurchaseInfo{.Productid = 9912, .Count = 0, .CountPerAccount = 0})}});
    // Joins the three limit lines into one string, with "-" for a hidden one, so that each check
    // also proves which lines are absent. "-;0 left today;-;" means that just the account line is
    // visible.
    const auto lines = [&] {
        std::string shown;
        for (const char* line : {"timeLimitText", "accountCountLimitText", "serverCountLimitText"})
            shown += IsShown(std::string("limits/") + line) ? TextOf(std::string("limits/") + line) + ";" : "-;";
        return shown;
    };

    limits->SetProduct(uncounted, false);
    Advance(100_ms);
    EXPECT_EQ(lines(), "-;-;-;");
    // Unknown counters must not block a purchase: the product counts as available until they
    // arrive.
    EXPECT_FALSE(limits->AreLimitsExceeded());

    limits->SetProduct(usedUp, false);
    Advance(100_ms);
    EXPECT_EQ(lines(), "-;0 left today;-;");
    EXPECT_TRUE(limits->AreLimitsExceeded());

    limits->SetProduct(windowed, false);
    Advance(100_ms);
    // The remaining 90 seconds are rounded down to whole minutes.
    EXPECT_EQ(lines(), "Ends in 1min;-;-;");
    EXPECT_FALSE(limits->AreLimitsExceeded());
    // The server's clock moves on at least every few seconds, and the line with it.
    Skip(2_min);
    Advance(6_s);
    // SetProduct is not called again before this, so the display itself has to notice that its
    // window closed.
    EXPECT_EQ(lines(), "Not available;-;-;");
    EXPECT_TRUE(limits->AreLimitsExceeded());
}

} // namespace
} // namespace VEXO::Tests
