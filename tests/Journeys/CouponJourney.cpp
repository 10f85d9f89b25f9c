/*
 * Drives the coupon popup through the client's screens against the local sandbox server and
 * compares what is shown with what the server's inbox holds. A test walks from the hub through the
 * settings to the popup, enters a code through the fixture, and waits for an error text or for the
 * result popup. The fixture also reads the inbox count straight from the server, which gives the
 * client's own figures something independent to be measured against.
 */
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Coupon/CouponState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/Shop/ShopActions.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "sandbox/Endpoints/Items.h"
#include "tests/Support/Journey.h"

#include <gmock/gmock.h>

namespace VEXO::Tests {
namespace {

using namespace Game;

class CouponJourney : public Journey {
protected:
    void Redeem(const std::string& code) {
        // Emptied first so that a second call in the same test submits its own code alone,
        // whatever the last one left in the field.
        InputField(Find("couponInput")).SetText("");
        Type("couponInput", code);
        Tap("confirmButton");
    }

    std::size_t WaitingOnServer(const std::string& accountId) {
        std::size_t waiting = 0;
        // The count leaves the lambda through the captured local, so this relies on Run having
        // finished the lambda when it returns.
        LocalServer.Run(
            [&](Sandbox::Backend& host) { waiting = Sandbox::Items::WaitingInInbox(host.Accounts().At(accountId)); });
        return waiting;
    }
};

TEST_F(CouponJourney, ABadCodeExplainsItselfAndAGoodOneListsWhatWaitsInTheInbox) {
    const auto user = EnterHub();
    // As a player who last left the items on their inventory.
    Stores().Dispatch(ItemsScreenInventoryTabOpenedAction{});
    Tap("settingsButton");
    WaitForScreen("SettingsPopup");
    Tap("couponButton");
    WaitForScreen("CouponPopup");
    EXPECT_FALSE(IsShown("errorMessage"));

    // An empty field has nothing to send: its button is off until a code is typed, and off again once it is gone.
    EXPECT_FALSE(Button(Find("confirmButton")).IsInteractable());
    Type("couponInput", "X");
    EXPECT_TRUE(Button(Find("confirmButton")).IsInteractable());
    InputField(Find("couponInput")).SetText("");
    EXPECT_FALSE(Button(Find("confirmButton")).IsInteractable());

    Redeem("NOT-A-CODE");
    WaitForText("There is no coupon with this code.");
    EXPECT_TRUE(IsShown("errorMessage"));
    Screenshot("CouponPopupRefused");
    // A tap on the field is enough to take the message away; no new text is needed.
    Tap("couponInput");
    Step(2);
    EXPECT_FALSE(IsShown("errorMessage"));

    Redeem("SUMMER-2026");
    WaitForText("This coupon has expired.");

    const std::size_t waitingBefore = WaitingOnServer(user.Id);
    const auto inboxCount = [] { return Stores().GetState<ItemsState>().InboxItems.size(); };
    // The client's list and the server's inbox may start from different counts, so each has its
    // own baseline, taken after the refused codes and before the good one.
    const std::size_t shownBefore = inboxCount();
    Redeem("KICKOFF-2027");
    WaitForScreen("CouponResultPopup");
    WaitForText("Matchday Bundle");
    WaitForText("Gold Bundle");
    EXPECT_GT(WaitingOnServer(user.Id), waitingBefore);
    // Two rows of 168, and no room under them for most of a third.
    Advance(500_ms);
    const Bounds list = Find("resultList").Rect().WorldBounds();
    // In numbers, the height must be at least 336 and below 420.
    EXPECT_GE(list.Max.Y - list.Min.Y, 2 * 168);
    EXPECT_LT(list.Max.Y - list.Min.Y, 2.5 * 168);
    Screenshot("CouponResultPopup");

    Tap("inboxButton");
    WaitForScreen(ScreenNames::ItemScreen);
    // The inventory tab was opened at the start, so finding Inbox here shows that the button chose
    // the tab.
    EXPECT_EQ(Stores().GetState<ItemsState>().ItemsScreenTab, ItemsScreenTab::Inbox);
    EXPECT_EQ(Stores().GetState<MenuState>().MenuTab, MenuTab::Item) << "the bottom menu lights the items' tab";
    // With 4 items shown and the server going from 10 to 12, the client must reach 4 + 12 - 10 =
    // 6. The addition comes first, which keeps the unsigned sum from passing below zero.
    EXPECT_TRUE(RunUntil([&] { return inboxCount() >= shownBefore + WaitingOnServer(user.Id) - waitingBefore; }))
        << shownBefore;
}

TEST_F(CouponJourney, TheGrantedProductsComeInOneAfterTheOther) {
    EnterHub();
    Tap("settingsButton");
    WaitForScreen("SettingsPopup");
    Tap("couponButton");
    WaitForScreen("CouponPopup");
    Redeem("KICKOFF-2027");
    // Watched from the popup's first frame: its list grows with its rows, so the second row is made after the first.
    ASSERT_TRUE(RunUntil([&] { return Screens().GetTopScreenName() == "CouponResultPopup" && IsShown("scroll"); }));
    const auto scroll = Find("scroll").GetComponent<Game::UI::AdaptiveScroll>();
    // How far each entry has come in, in the list's order.
    const auto shown = [&] {
        std::vector<double> opacities;
        for (const auto& [index, entry] : scroll->GetCreatedItems())
            opacities.push_back(entry->GetNode().IsActive() ? entry->GetNode().Get("opacity").ToNumber() : 0.0);
        return opacities;
    };
    // The size is tested first because front() on an empty vector is undefined; the list has no
    // entries in its earliest frames.
    ASSERT_TRUE(RunUntil([&] { return shown().size() == 2 && shown().front() > 0; }));
    const std::vector<double> first = shown();
    EXPECT_LT(first.back(), first.front()) << "the second product came with the first";
    EXPECT_TRUE(RunUntil([&] { return shown() == std::vector<double>{1, 1}; }));
}

TEST_F(CouponJourney, TheHubCountsWhatACouponSentToTheInbox) {
    const auto user = EnterHub();
    const auto tile = [&] { return TextOf("inboxButton/detail"); };
    // Asks the server again at each call, so the same lambda serves before and after the coupon.
    const auto counted = [&] { return "Quantity: " + std::to_string(WaitingOnServer(user.Id)); };
    ASSERT_TRUE(RunUntil([&] { return tile() == counted(); })) << tile();

    Tap("settingsButton");
    WaitForScreen("SettingsPopup");
    Tap("couponButton");
    WaitForScreen("CouponPopup");
    Redeem("KICKOFF-2027");
    WaitForScreen("CouponResultPopup");
    Tap("confirmButton");
    EXPECT_TRUE(RunUntil([&] { return tile() == counted(); })) << tile() << " against " << counted();
}

TEST_F(CouponJourney, AShopUpdateKeepsTheResultListWhereItWasScrolledAndReusesItsEntries) {
    EnterHub();
    Tap("settingsButton");
    WaitForScreen("SettingsPopup");
    Tap("couponButton");
    WaitForScreen("CouponPopup");
    Redeem("SEASON-TICKET");
    WaitForScreen("CouponResultPopup");
    WaitForText("Matchday Bundle");
    const auto scroll = Find("scroll").GetComponent<Game::UI::AdaptiveScroll>();
    ASSERT_TRUE(RunUntil([&] { return scroll->GetContentViewMaxSize() > scroll->GetScrollViewMaxSize(); }))
        << "eight bundles are more than the list shows at once";
    scroll->SetPosition(150);
    Step(3);
    // Read back after the frames have run, so the later comparison is with where the list came to
    // rest and not with the 150 asked for.
    const float offset = scroll->GetPosition();
    ASSERT_GT(offset, 0);
    std::vector<Handle<Component>> before;
    for (const auto& [index, entry] : scroll->GetCreatedItems())
        before.push_back(entry);

    // Any batch of product rows that the shop receives updates the list.
    ShopProductList again;
    for (const auto& [id, product] : Stores().GetState<ShopState>().CachedShopProductInfos)
        again.push_back(product);
    Stores().Dispatch(ShopProductInfosUpdatedAction{again});
    Step(3);

    EXPECT_FLOAT_EQ(scroll->GetPosition(), offset);
    std::vector<Handle<Component>> after;
    for (const auto& [index, entry] : scroll->GetCreatedItems())
        after.push_back(entry);
    // Compares the handles themselves, in any order: equal content in newly made entries would not
    // pass.
    EXPECT_THAT(after, testing::UnorderedElementsAreArray(before));
}

} // namespace
} // namespace VEXO::Tests
