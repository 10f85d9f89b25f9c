#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Coupon/CouponState.h"
#include "Game/Store/Items/ItemsState.h"
#include "sandbox/Endpoints/Items.h"
#include "tests/Support/Journey.h"

namespace VEXO::Tests {
namespace {

using namespace Game;

class CouponJourney : public Journey {
protected:
    void Redeem(const std::string& code) {
        InputField(Find("couponInput")).SetText("");
        Type("couponInput", code);
        Tap("confirmButton");
    }

    std::size_t WaitingOnServer(const std::string& accountId) {
        std::size_t waiting = 0;
        LocalServer.Run(
            [&](Sandbox::Backend& host) { waiting = Sandbox::Items::WaitingInInbox(host.Accounts().At(accountId)); });
        return waiting;
    }
};

TEST_F(CouponJourney, ABadCodeExplainsItselfAndAGoodOneListsWhatWaitsInTheInbox) {
    const auto user = EnterHub();
    Tap("settingsButton");
    WaitForScreen("SettingsPopup");
    Tap("couponButton");
    WaitForScreen("CouponPopup");
    EXPECT_FALSE(IsShown("errorMessage"));

    Tap("confirmButton");
    Step(3);
    EXPECT_TRUE(LocalServer.Requests("PUT /m/coupon/use").empty()) << "an empty code sends nothing";

    Redeem("NOT-A-CODE");
    WaitForText("There is no coupon with this code.");
    EXPECT_TRUE(IsShown("errorMessage"));
    Screenshot("CouponPopup");
    Tap("couponInput");
    Step(2);
    EXPECT_FALSE(IsShown("errorMessage"));

    Redeem("SUMMER-2026");
    WaitForText("This coupon has expired.");

    const std::size_t waitingBefore = WaitingOnServer(user.Id);
    const auto inboxCount = [] { return Stores().GetState<ItemsState>().InboxItems.size(); };
    const std::size_t shownBefore = inboxCount();
    Redeem("KICKOFF-2027");
    WaitForScreen("CouponResultPopup");
    WaitForText("Matchday Bundle");
    WaitForText("Gold Bundle");
    EXPECT_GT(WaitingOnServer(user.Id), waitingBefore);
    Screenshot("CouponResultPopup");

    Tap("inboxButton");
    WaitForScreen(ScreenNames::ItemScreen);
    EXPECT_EQ(Stores().GetState<ItemsState>().ItemsScreenTab, ItemsScreenTab::Inbox);
    EXPECT_TRUE(RunUntil([&] { return inboxCount() >= shownBefore + WaitingOnServer(user.Id) - waitingBefore; }))
        << shownBefore;
}

} // namespace
} // namespace VEXO::Tests
