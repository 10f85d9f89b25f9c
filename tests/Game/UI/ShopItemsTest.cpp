#include "Game/UI/Shop/ShopItems.h"
#include "tests/Game/UI/WidgetPage.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

using ShopItemsTest = WidgetPage;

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
    const Case cases[] = {
        {"no currency", Product("package", "", BigInteger(500)), nullptr},
        {"no store text yet", Product("vellcash", "MONEY", BigInteger(499)), "499"},
        {"a price in BP", Product("package", "BP", BigInteger(300000)), "300,000"},
    };
    for (const auto& [name, next, price] : cases) {
        SCOPED_TRACE(name);
        cell->SetData(0, storePriced, {}, false);
        Advance(100_ms);
        ASSERT_TRUE(IsShown("product9901/storePriceText"));
        EXPECT_EQ(TextOf("product9901/storePriceText"), "US$ 4.99");

        cell->SetData(0, next, {}, false);
        Advance(100_ms);
        EXPECT_FALSE(IsShown("product9901/storePriceText"));
        EXPECT_EQ(IsShown("product9901/price"), price != nullptr);
        if (price)
            EXPECT_EQ(TextOf("product9901/price"), price);
    }
}

} // namespace
} // namespace VEXO::Tests
