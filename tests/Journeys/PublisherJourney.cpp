/*
 * Drives the game's client through purchases, restores, guest linking, sign-in, inquiries and
 * account deletion against a local server and a simulated platform, and checks what the player is
 * shown. A test dispatches a store action or taps a button, waits for the resulting screen or
 * text, and then compares the client's state with the requests the server recorded. Failures are
 * staged by making a server route refuse before the step that calls it. Clubs and remembered
 * sign-ins likewise have to be in place before the launch that is meant to find them.
 */
#include "Engine/Base/Files.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/Store/Shop/ShopState.h"
#include "Sdk/Local/LocalLog.h"
#include "Server/ErrorCodes.h"
#include "tests/Support/Journey.h"
#include "tests/Support/PlatformSignIn.h"
#include "tests/Support/SeedClub.h"

#include <fmt/format.h>

#include <filesystem>

namespace VEXO::Tests {
namespace {

using namespace Game;

// Stands in wherever a route just has to fail. The purchase test also reads its Code back to check
// the reference under the notice.
const Sandbox::Refusal AnyRefusal(Server::ErrorCodeGameServer::PROFILE_NOT_FOUND);
constexpr auto DeliveryRoute = "POST /m/shop/mobilecash/delivery/{product}";
constexpr auto RestoreRoute = "POST /m/shop/mobilecash/restore/{product}";

class PublisherJourney : public Journey {
protected:
    // Reads the balance held by the client's store, so it shows what the game believes and not
    // what the server has booked.
    static std::int64_t Cash() { return Stores().GetState<AccountState>().Currency().Mobilecash; }

    void Photograph(const std::string& platformScreen) {
        Find(platformScreen);
        Advance(300_ms);
        Screenshot(platformScreen);
    }

    /// Asks twice, as a double tap would, for 550 MC.
    void OpenPaymentSheet() {
        // Bound by reference, so the polling below sees the list the state holds at that moment,
        // not a handle copied before the products arrived.
        const auto& products = Stores().GetState<ShopState>().CurrencyProducts;
        // A failed ASSERT leaves just this helper; the calling test carries on with its next line.
        ASSERT_TRUE(RunUntil([&] { return !products->empty(); }));
        EXPECT_EQ(products->at(1)->FormatPrice, "US$4.99");
        Stores().Dispatch(PubPurchaseRequestAction{products->at(1)});
        // The repeat must not stack a second sheet or lead to a second payment: the delivery test
        // finds no popup after one close, and a single delivery request after one payment.
        Stores().Dispatch(PubPurchaseRequestAction{products->at(1)});
        Photograph("PlatformPaymentSheet");
    }

    /// The game's loading overlay is up beneath the sheet, and `Tap` would wait for it.
    void TapOnSheet(const std::string& button) {
        TapAt(Find("PlatformPaymentSheet/" + button).Rect().WorldBounds().Center());
    }

    // Returns once no popup is left, so a caller can check balances or open the next sheet without
    // the old notice in the way.
    void Confirm(const std::string& message) {
        WaitForText(message);
        Tap("confirmButton");
        ASSERT_TRUE(RunUntil([] { return !Screens().IsAnyPopupOpened(); }));
    }

    /// Gives the guest's game account.
    std::string SignInAsGuest() {
        // The guest is remembered and given a club before the launch, which is why the game
        // reaches the mode selection without a tap on the login screen.
        const std::string id = SeedClub(LocalServer, RememberGuest(LocalServer)).Id;
        Launch();
        WaitForScreen(ScreenNames::GameModeSelectionScreen);
        return id;
    }
};

TEST_F(PublisherJourney, APurchaseIsPaidAndDeliveredOnce) {
    const auto user = SignIn();
    const auto before = Cash();
    OpenPaymentSheet();
    TapOnSheet("closeButton");
    Advance(300_ms);
    EXPECT_FALSE(Screens().IsAnyPopupOpened());

    OpenPaymentSheet();
    TapOnSheet("payButton");
    Confirm("550 gems have been added");
    EXPECT_EQ(Cash(), before + 550);

    const auto deliveries = LocalServer.Requests(DeliveryRoute);
    ASSERT_EQ(deliveries.size(), 1u);
    Json body = Json::Parse(deliveries[0].Body);
    // The token is taken from the body and put back into the expected JSON, so its value is not
    // checked here, but a missing or extra key fails the comparison. The price is a whole number:
    // US$4.99 is sent as 4.
    const std::string receipt = body["stamp_token"].AsString();
    EXPECT_EQ(body, (Json{{"stamp_token", receipt}, {"ui_id", "-1"}, {"price", 4}, {"currency_unit", "USD"}}));
    // The log is read from disk next, so buffered entries have to be written out first.
    Sdk::LocalLog::Flush();
    const std::string analytics = Files::Read(Sdk::LocalLog::Path()).value();
    EXPECT_NE(analytics.find("PURCHASE"), std::string::npos);
    // The receipt must not reach the analytics log. An empty receipt would fail here too, because
    // searching for an empty string finds it at position 0.
    EXPECT_EQ(analytics.find(receipt), std::string::npos);

    // A receipt buys nothing twice, and nothing dearer than was paid for.
    EXPECT_EQ(LocalServer.Ask("POST /m/shop/mobilecash/restore/9002", user, body)["result"], Json(true));
    EXPECT_EQ(LocalServer.Ask("POST /m/shop/mobilecash/restore/9005", user, body)["result"], Json(false));
    // Asked of the server, because the replays above bypassed the client. The replay for 9002
    // answers true, yet the balance stays at before + 550, so true does not mean that gems were
    // added again.
    const Json account =
        Sandbox::ResourceIn(LocalServer.Ask("GET /account/currency/mobilecash", user), Server::ResourceEnums::Account);
    EXPECT_EQ(account["currency"]["mobilecash"], Json(before + 550));
}

/// A purchase that the game server will not sell, or that the store fails to take, is told with its reason, and no
/// gems are delivered; a later purchase goes through as ever.
TEST_F(PublisherJourney, APurchaseThatCannotBeMadeIsToldWithItsReasonAndChargesNothing) {
    SignIn();
    const auto before = Cash();
    const auto& product = Stores().GetState<ShopState>().CurrencyProducts;
    ASSERT_TRUE(RunUntil([&] { return !product->empty(); }));

    // The count of 1 uses up the refusal on this attempt, so the later purchases in this test get
    // past the same check.
    LocalServer.Refuse("GET /m/shop/mobilecash/buyable/{product}", AnyRefusal, 1);
    Stores().Dispatch(PubPurchaseRequestAction{product->at(1)});
    WaitForScreen("GenericInfoPopup");
    // The code and the server's mark stand under the text, for the player to quote.
    EXPECT_EQ(TextOf("text"), "This product cannot be bought right now.");
    EXPECT_TRUE(TextOf("reference").starts_with("(" + std::to_string(AnyRefusal.Code) + ", ")) << TextOf("reference");
    EXPECT_FALSE(IsShown("PlatformPaymentSheet"));
    Screenshot("GenericInfoPopup_PurchaseRestricted");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([] { return !Screens().IsAnyPopupOpened(); }));

    LocalServer.Refuse("POST /platform/pay", Sandbox::Refusal::BadRequest("UNKNOWN_PRODUCT"), 1);
    OpenPaymentSheet();
    TapOnSheet("payButton");
    WaitForText("The payment did not go through.");
    // With the store's own code and words.
    EXPECT_TRUE(TextOf("text").starts_with("The payment did not go through. (")) << TextOf("text");
    EXPECT_TRUE(TextOf("text").ends_with(", UNKNOWN_PRODUCT)")) << TextOf("text");
    Advance(300_ms);
    Screenshot("GenericInfoPopup_PaymentFailed");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([] { return !Screens().IsAnyPopupOpened(); }));
    // A refused payment has to stop the flow before delivery is requested at all.
    EXPECT_TRUE(LocalServer.Requests(DeliveryRoute).empty());
    EXPECT_EQ(Cash(), before);

    OpenPaymentSheet();
    TapOnSheet("payButton");
    Confirm("550 gems have been added");
    EXPECT_EQ(Cash(), before + 550);
}

TEST_F(PublisherJourney, AnUndeliveredPurchaseIsRestored) {
    SignIn();
    const auto before = Cash();
    // Payment succeeds and delivery fails, which leaves a paid purchase for the restore steps to
    // pick up.
    LocalServer.Refuse(DeliveryRoute, AnyRefusal);
    OpenPaymentSheet();
    TapOnSheet("payButton");
    Confirm("could not be delivered");

    LocalServer.Refuse(RestoreRoute, AnyRefusal, 1);
    Stores().Dispatch(PubRestorePurchaseAction{});
    // The failed restore takes two confirmations: this one, whose text is not checked, and then
    // the notice about the delivery. The successful restore below takes one.
    Tap("confirmButton");
    Confirm("could not be delivered");
    EXPECT_EQ(Cash(), before);

    Stores().Dispatch(PubRestorePurchaseAction{});
    Stores().Dispatch(PubRestorePurchaseAction{PurchaseRestoreType::Focus});
    Confirm("have been restored");
    EXPECT_EQ(Cash(), before + 550);
    // One refused request and one that succeeded. The restore dispatched on focus right behind the
    // other must not send a third.
    EXPECT_EQ(LocalServer.Requests(RestoreRoute).size(), 2u);
    Stores().Dispatch(PubRestorePurchaseAction{});
    Confirm("no purchases to restore");
}

TEST_F(PublisherJourney, AGuestsClubGoesToANewMember) {
    SeedClub(LocalServer);
    const std::string club = SignInAsGuest();
    Stores().Dispatch(PubGuestBindRequest{});
    Tap("member1001");
    ASSERT_TRUE(RunUntil([&] { return !LocalServer.Requests("POST /m/login/guest/bind/check").empty(); }));
    EXPECT_EQ(LocalServer.Requests("POST /m/login/guest/bind/check").front().Body.find("pubToken"), std::string::npos)
        << "this edition's check carries no token";
    WaitForText("Your club cannot be linked to that member.");
    // Gives a wrongly sent bind request a few frames to show up before its absence is checked.
    Step(3);
    EXPECT_TRUE(LocalServer.Requests("POST /m/login/guest/bind").empty());
    EXPECT_FALSE(Screens().IsAnyPopupOpened());

    Stores().Dispatch(PubGuestBindRequest{});
    Tap("newMemberButton");
    WaitForText("Your club has been linked.");
    WaitForText("now belongs to your member account");
    Tap("confirmButton");
    // The member created here gets serial 1002, next to the existing 1001.
    ASSERT_TRUE(RunUntil([] { return Stores().GetState<PublisherState>().AccountInfo.Kalvor.KalvorSn == 1002; }));
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    // Still the guest's account id, so the club moved to the member and was not replaced by a new
    // one.
    EXPECT_EQ(Stores().GetState<AccountState>().Account->Id, club);
}

TEST_F(PublisherJourney, AFailedBindingEndsTheSession) {
    SignInAsGuest();
    LocalServer.Refuse("POST /m/login/guest/bind", AnyRefusal);
    Stores().Dispatch(PubGuestBindRequest{});
    Tap("newMemberButton");
    Tap("confirmButton");
    WaitForText("Linking failed. Please sign in again.");
    WaitForScreen(ScreenNames::LoginScreenKalvor);
    // The remembered sign-in has to go as well as the session.
    EXPECT_FALSE(Files::Exists(Sdk::LocalPlatform::SignInPath()));
    Tap("loginButton");
    Photograph("PlatformAccountChooser");
}

TEST_F(PublisherJourney, TheAccountChooserOffersTheMemberWhoSignedInLast) {
    // Members of the server, none of whom has signed in on this device yet.
    for (const std::int64_t serial : {1001, 1002}) {
        SeedClub(LocalServer, std::to_string(serial));
        LocalServer.Run([&](Sandbox::Backend& host) { Sandbox::Platform::SignInMember(host, serial); });
    }
    // Opens the chooser and leaves it open for the caller. It collects the selected rows into a
    // list, so having none or both selected fails the comparison just as the wrong one does.
    const auto offered = [&] {
        WaitForScreen(ScreenNames::LoginScreenKalvor);
        Tap("loginButton");
        std::vector<std::string> selected;
        for (const std::string row : {"member1001", "member1002"}) {
            if (Find(row).Get("selected").ToBool())
                selected.push_back(row);
        }
        return selected;
    };
    Launch();
    EXPECT_EQ(offered(), std::vector<std::string>{"member1001"}) << "with nobody before, the first";
    // A member is known by the name of the club's owner, as the game shows it.
    for (const std::int64_t serial : {1001, 1002})
        EXPECT_EQ(TextOf(fmt::format("member{}/shownName", serial)), fmt::format("Owner{}", serial));
    Advance(600_ms);
    Screenshot("PlatformAccountChooser_Clubs");
    Tap("member1002");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);

    Quit();
    // Without the sign-in file the next launch stops at the login screen. The last member is still
    // preselected there, so that choice cannot depend on this file.
    Files::Remove(Sdk::LocalPlatform::SignInPath());
    Launch();
    EXPECT_EQ(offered(), std::vector<std::string>{"member1002"});
}

/// The settings' inquiry asks the platform for a key to its form first; while that cannot be had, the player is told,
/// and the next tap opens the form once it can.
TEST_F(PublisherJourney, AnInquiryFormThatCannotBeOpenedIsToldAndTheNextTapOpensIt) {
    constexpr auto KeyRoute = "POST /qel/Inquiry/GetToken";
    EnterHub();
    Tap("settingsButton");
    WaitForScreen("SettingsPopup");
    LocalServer.Refuse(KeyRoute, AnyRefusal, 1);
    Tap("oneOneInquiryButton");
    WaitForScreen("GenericInfoPopup");
    EXPECT_EQ(TextOf("title"), "Contact us");
    EXPECT_EQ(TextOf("text"), "The inquiry page could not be opened. Please try again later.");
    Screenshot("GenericInfoPopup_InquiryFailed");
    EXPECT_TRUE(SimulatedDevice.LastOpenedUrl.empty()) << SimulatedDevice.LastOpenedUrl;
    Tap("confirmButton");
    WaitForScreen("SettingsPopup");

    Tap("oneOneInquiryButton");
    ASSERT_TRUE(RunUntil(
        [&] { return SimulatedDevice.LastOpenedUrl.starts_with(LocalServer.Url() + "/qel/Inquiry/Write?key="); }));
    // The refused request and the successful one: the second tap asks for a key afresh.
    EXPECT_EQ(LocalServer.Requests(KeyRoute).size(), 2u);
    EXPECT_EQ(Screens().GetTopScreenName(), "SettingsPopup");
}

TEST_F(PublisherJourney, PromotionSupportAndDeletingTheAccount) {
    using std::filesystem::perms;
    SignIn();
    // Compares the whole permission set, so any access for group or others fails, as does a
    // missing owner right.
    EXPECT_EQ(std::filesystem::status(Sdk::LocalPlatform::SignInPath()).permissions(),
              perms::owner_read | perms::owner_write);

    Stores().Dispatch(PubNoticeBanner{PubNoticeBanner::NormalBanner});
    Photograph("PlatformPromotion");
    Tap("openButton");
    WaitForText("Season rewards");
    Photograph("PlatformWebView");
    // A machine without a browser cannot take the page further, and its button says so.
    SimulatedDevice.HasBrowser = false;
    Tap("browserButton");
    WaitForText("No browser on this machine");
    EXPECT_FALSE(Button(Find("browserButton")).IsInteractable());
    SimulatedDevice.HasBrowser = true;
    PressBack();
    Step(3);
    EXPECT_FALSE(IsShown("PlatformWebView"));
    EXPECT_FALSE(Screens().IsAnyPopupOpened());

    Stores().Dispatch(PubCustomerOneOne{});
    ASSERT_TRUE(RunUntil(
        [&] { return SimulatedDevice.LastOpenedUrl.starts_with(LocalServer.Url() + "/qel/Inquiry/Write?key="); }));
    // Without a browser the form opens in the platform's own page, and closing it asks nothing more.
    SimulatedDevice.HasBrowser = false;
    Stores().Dispatch(PubCustomerOneOne{});
    // The address opened by the previous inquiry is still recorded and would match at once, so the
    // page's text is awaited instead.
    WaitForText("Contact us");
    SimulatedDevice.HasBrowser = true;
    PressBack();
    Step(3);
    EXPECT_FALSE(IsShown("PlatformWebView"));
    EXPECT_FALSE(Screens().IsAnyPopupOpened());

    Stores().Dispatch(PubCustomerSupport{});
    Photograph("PlatformSupport");
    Tap("purchasesButton");
    WaitForText("Missing goods");
    // Goes back from the purchases page to the support page, where the delete button is.
    PressBack();
    Tap("deleteButton");
    Tap("confirmDeleteButton");
    WaitForScreen(ScreenNames::LoginScreenKalvor);
    Tap("loginButton");
    // Proves that the chooser is up; without it, the check that the deleted member is gone could
    // pass before any row was shown.
    Find("newMemberButton");
    EXPECT_FALSE(IsShown("member1001"));
}

} // namespace
} // namespace VEXO::Tests
