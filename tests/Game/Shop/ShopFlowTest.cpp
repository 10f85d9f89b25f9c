#include "Game/Store/Shop/ShopFlow.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ShopPopups.h"
#include "Game/Store/Account/AccountFlow.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "tests/Support/ClubTest.h"

namespace VEXO::Game {
namespace {

class ShopFlowTest : public Tests::ClubTest {
protected:
    ShopFlowTest() {
        registry.RegisterStores<ShopState, AccountState>();
        registry.RegisterFlows<ShopFlow, AccountFlow>();
        SignIn();
    }
};

// What the client can tell is not to be had is told at once, and nothing goes to the server.
TEST_F(ShopFlowTest, APurchaseThatCannotBeMadeIsToldAndSendsNothing) {
    const auto currency = StateOf<AccountState>().Currency();
    const BigInteger bp = BigInteger::Parse(currency.Money);
    const BigInteger mc(currency.Mobilecash);
    const DateTime now = registry.GetStore<SyncTimeState::Store>().SynchronizedDate();
    const struct Case {
        const char* Name;
        std::string Currency;
        BigInteger Price;
        std::optional<DateTime> WindowEnd;
        /// The shop's error text, or none when the confirmation popup tells what is missing.
        std::optional<std::string> Told;
        std::string Missing;
        int Quantity = 1;
    } cases[] = {
        {"an offer whose time is up", "BP", BigInteger(1), now, "This offer has ended.", ""},
        {"short of BP", "BP", bp + BigInteger(50), std::nullopt, "You don't have enough BP.", ""},
        {"short of MC", "MOBILECASH", mc + BigInteger(50), std::nullopt, std::nullopt, "50"},
        {"three of which one is affordable", "BP", bp / BigInteger(2) + BigInteger(1), std::nullopt,
         "You don't have enough BP.", "", 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        auto product = MakeRef<Server::ShopProduct>(
            Server::ShopProduct{.Productid = 1002, .Currency = test.Currency, .Price = test.Price});
        if (test.WindowEnd)
            product->Limit = MakeRef<Server::ShopProduct_Limit>(Server::ShopProduct_Limit{.Time = *test.WindowEnd});
        Do(ShopItemProceedPurchaseAction{.Quantity = test.Quantity, .DataToGoBack = product});

        if (test.Told) {
            const auto popup = screens.OpenedPopup<GenericInfoPopupConfig>();
            ASSERT_TRUE(popup);
            EXPECT_EQ(popup->PopupDescription, *test.Told);
            Answer<GenericInfoPopupConfig>();
        } else {
            const auto popup = screens.OpenedPopup<ShopPurchaseConfirmationPopupConfig>();
            ASSERT_TRUE(popup);
            EXPECT_FALSE(popup->SuccessfulPurchase);
            EXPECT_EQ(popup->MissingCurrency, test.Missing);
            Answer<ShopPurchaseConfirmationPopupConfig>();
        }
        EXPECT_TRUE(server.Requests("POST /m/shop/buy/{product}").empty());
    }
}

} // namespace
} // namespace VEXO::Game
