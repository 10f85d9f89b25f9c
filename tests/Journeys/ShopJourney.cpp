#include "Core/UI/ScreenManager.h"
#include "Core/Utils/DateTimeUtils.h"
#include "Engine/Base/Strings.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Api.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Shop/ShopActions.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/StaticData/StaticDataActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/WebMall/WebMallState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Profile.h"
#include "tests/Support/Holdings.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/ShopOffers.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <set>
#include <tuple>

namespace VEXO::Tests {
namespace {

using namespace Game;

using ShopOffers::BuyRoute;
using ShopOffers::RisingClubOffer;
using ShopOffers::TimedOffer;
/// A draft pack for 41,600,000 BP, five a day.
constexpr auto DraftPack = "grid/product2008";

class ShopJourney : public Journey {
protected:
    static const ShopState& Shop() { return Stores().GetState<ShopState>(); }
    static BigInteger Bp() { return BigInteger::Parse(Stores().GetState<AccountState>().Currency().Money); }
    static std::int64_t Cash() { return Stores().GetState<AccountState>().Currency().Mobilecash; }

    /// With that much MC, or as much as an account starts with, and that many more entries in the inbox.
    Sandbox::TestUser OpenShop(std::optional<std::int64_t> mobileCash = {}, int inboxEntries = 0) {
        const auto user = SeedClub(LocalServer);
        if (mobileCash) {
            LocalServer.Edit(user.Id, [&](Sandbox::Account& account) {
                account.Edit<Sandbox::Profile>().Record.Currency->Mobilecash = *mobileCash;
            });
        }
        LocalServer.Run([&](Sandbox::Backend& host) {
            for (int entry = 0; entry < inboxEntries; ++entry)
                Sandbox::Items::SendToInbox(host, host.Accounts().At(user.Id), 1, 500, {});
        });
        EnterHub();
        Tap("shopTab");
        // An unvisited event tab comes first; then the targeted offers while there are any.
        WaitForScreen("ShopEvent0TabScreen");
        Tap("targetedTabButton");
        WaitForScreen("ShopTargetedTabScreen");
        Settle();
        return user;
    }

    std::size_t WaitingOnServer(const Sandbox::TestUser& user) {
        std::size_t waiting = 0;
        LocalServer.Run(
            [&](Sandbox::Backend& host) { waiting = Sandbox::Items::WaitingInInbox(host.Accounts().At(user.Id)); });
        return waiting;
    }

    void OpenTab(const std::string& button, const std::string& screen) {
        Tap(button);
        WaitForScreen(screen);
        ASSERT_TRUE(RunUntil([&] { return CellsShown() > 0; })) << screen;
        Settle();
    }

    /// The product cells of the tab on display.
    /// Within `within`, the whole canvas by default.
    static int CellsShown(const Node& within = Node::Canvas()) {
        int cells = 0;
        for (const Node& grid : within.FindAll("grid")) {
            if (!grid.IsActive())
                continue;
            for (const Node& content : grid.FindAll("scrollView")) {
                for (const Node& row :
                     content.Children().empty() ? std::vector<Node>{} : content.Children().front().Children())
                    cells += row.IsActive() && row.Name().starts_with("product");
            }
        }
        return cells;
    }

    void Settle() { Advance(2_s); }

    /// Sends the catalogue again, with the chain of that id edited.
    void PatchChain(std::int64_t chainId, const std::function<void(Server::ShopProduct&)>& edit) {
        ShopProductList products;
        for (const auto& product : Shop().ShopProducts.Get()) {
            if (product->Productid != chainId) {
                products.push_back(product);
                continue;
            }
            const auto patched = RefOf(Server::ShopProduct{*product});
            edit(*patched);
            products.push_back(patched);
        }
        Stores().Dispatch(ShopProductsUpdatedAction{products});
    }

    /// The picture of the banner on display.
    std::string ShownBanner() {
        const std::string path = Find("currentImage").GetComponent<UI::CdnImage>()->RelativePath();
        return path.substr(path.rfind('/') + 1);
    }

    /// The tab's button lies whole inside the strip's visible part.
    static bool IsWhollyInStrip(const std::string& button) {
        const Bounds strip = Node::Canvas().FindAll("tabsScroll").front().Rect().WorldBounds();
        const Bounds tab = Node::Canvas().FindAll(button).front().Rect().WorldBounds();
        return strip.Contains(tab.Min) && strip.Contains(tab.Max);
    }
};

TEST_F(ShopJourney, ThreePacksAreBoughtOnceAndWaitInTheInbox) {
    OpenShop();
    Screenshot("ShopTargetedTabScreen");
    OpenTab("itemsTabButton", "ShopItemsTabScreen");
    Screenshot("ShopItemsTabScreen");

    Tap("filterDropdown/dropdownButton");
    EXPECT_TRUE(Find("filterDropdown/dropdownButton").Get("open").ToBool());
    Settle();
    Screenshot("ShopItemsFilterOpen");
    Tap("filter1");
    Settle();
    ASSERT_EQ(Shop().CurrentItemsFilter, StoreItemsTabFilters::PlayerPack);
    // The choice closes the list and names the button; opened again, it ticks that choice alone.
    EXPECT_FALSE(IsShown("filter1"));
    EXPECT_FALSE(Find("filterDropdown/dropdownButton").Get("open").ToBool());
    EXPECT_EQ(TextOf("filterDropdown/dropdownButton/label"), "Player packs");
    Tap("filterDropdown/dropdownButton");
    for (int filter = 0; filter < 4; ++filter)
        EXPECT_EQ(Find("filter" + std::to_string(filter)).Get("selected").ToBool(), filter == 1) << filter;
    Tap("filter1");
    Settle();
    for (const auto& product : Shop().FilteredItemsTab.Get())
        EXPECT_EQ(product->Category, "playerpack") << product->Productid;
    ASSERT_TRUE(RunUntil([&] { return IsShown(DraftPack); }));
    EXPECT_EQ(TextOf(std::string(DraftPack) + "/accountCountLimitText"), "5 left today");

    const BigInteger before = Bp();
    Tap(DraftPack);
    WaitForScreen("ShopPurchasePopup");
    EXPECT_EQ(TextOf("productName"), "Draft Pack");
    EXPECT_EQ(TextOf("description"), "Pick one of three.");
    EXPECT_EQ(TextOf("quantityText"), "1");
    Tap("increaseButton");
    Tap("increaseButton");
    EXPECT_EQ(TextOf("quantityText"), "3");
    EXPECT_EQ(TextOf("total"), "124,800,000");
    Screenshot("ShopPurchasePopup");

    // A double tap buys once.
    const Vector2 confirm = Find("confirmButton").Rect().WorldBounds().Center();
    TapAt(confirm);
    TapAt(confirm);
    WaitForScreen("ShopPurchaseConfirmationPopup");
    EXPECT_EQ(TextOf("quantity"), "x3");
    Screenshot("ShopPurchaseConfirmationPopup");
    EXPECT_EQ(LocalServer.Requests(BuyRoute).size(), 1u);
    EXPECT_EQ(Bp(), before - BigInteger(124800000));

    // Its cell follows the new counters at once, and opened again it offers no more than the two left today.
    Tap("mainButton");
    Settle();
    EXPECT_EQ(TextOf(std::string(DraftPack) + "/accountCountLimitText"), "2 left today");
    Tap(DraftPack);
    WaitForScreen("ShopPurchasePopup");
    EXPECT_EQ(TextOf("limitsDisplay/accountCountLimitText"), "2 left today");
    Tap("increaseButton");
    EXPECT_EQ(TextOf("quantityText"), "2");
    EXPECT_FALSE(Button(Find("increaseButton")).IsInteractable());
    Tap("confirmButton");
    WaitForScreen("ShopPurchaseConfirmationPopup");
    EXPECT_EQ(TextOf("quantity"), "x2");
    Tap("secondaryButton");
    WaitForScreen(ScreenNames::ItemScreen);
    EXPECT_EQ(Stores().GetState<ItemsState>().ItemsScreenTab, ItemsScreenTab::Inbox);
    ASSERT_TRUE(RunUntil([] {
        const auto& inbox = Stores().GetState<ItemsState>().InboxItems;
        return std::ranges::any_of(inbox, [](const auto& entry) { return entry->Items.ValueOr("100200005", 0) == 2; });
    }));
}

// A bundle arrives as one inbox entry under its product's name, and its popup lists what it holds.
TEST_F(ShopJourney, ABundleWaitsInTheInboxUnderItsNameWithItsContentsListed) {
    OpenShop();
    OpenTab("itemsTabButton", "ShopItemsTabScreen");
    Tap("filterDropdown/dropdownButton");
    Tap("filter1");
    constexpr auto WeekendPack = "grid/product2012";
    ASSERT_TRUE(RunUntil([&] { return IsShown(WeekendPack); }));
    Tap(WeekendPack);
    WaitForScreen("ShopPurchasePopup");
    Tap("increaseButton");
    Tap("confirmButton");
    WaitForScreen("ShopPurchaseConfirmationPopup");
    Tap("secondaryButton");
    WaitForScreen(ScreenNames::ItemScreen);

    const auto& items = Stores().GetState<ItemsState>();
    ASSERT_TRUE(RunUntil([&] {
        const auto& expanded = items.ExpandedInboxItems.Get();
        return expanded && !expanded->ItemsExpanded.empty();
    }));
    const auto entries = items.ExpandedInboxItems.Get()->ItemsExpanded;
    const auto bundle = std::ranges::find_if(entries, [](const auto& entry) { return entry->ProductId() == 2012; });
    ASSERT_NE(bundle, entries.end());
    EXPECT_EQ((*bundle)->Items.size(), 2u);
    const std::string row = "inboxPanel/list/entry" + std::to_string(bundle - entries.begin());
    ASSERT_TRUE(WaitFor([&] { return IsShown(row); }));
    EXPECT_EQ(TextOf(row + "/itemName"), "Weekend Pack");
    EXPECT_EQ(TextOf(row + "/quantity"), "\u00d72");
    EXPECT_EQ(TextOf(row + "/originTag"), "Purchases");

    Tap(row);
    WaitForScreen("InboxReceivePopup");
    EXPECT_EQ(TextOf("nameLabel"), "Weekend Pack");
    ASSERT_TRUE(WaitFor([&] { return IsShown("contentScroll/content1"); }));
    EXPECT_EQ(TextOf("contentScroll/content0/nameLabel"), "Gold Player Pack");
    EXPECT_EQ(TextOf("contentScroll/content0/countLabel"), "\u00d72");
    EXPECT_EQ(TextOf("contentScroll/content1/nameLabel"), "Silver Player Pack");
    EXPECT_EQ(TextOf("contentScroll/content1/countLabel"), "\u00d74");
    Screenshot("InboxReceivePopupBundle");
    Tap("confirmButton");
    WaitForText("You have received the items.");
}

// The choices of a quantity run up to what is left of the product today, and the one chosen is marked.
TEST_F(ShopJourney, TheQuantityChoicesRunToWhatIsLeftToday) {
    OpenShop();
    OpenTab("itemsTabButton", "ShopItemsTabScreen");
    Tap("filterDropdown/dropdownButton");
    Tap("filter1");
    const auto choices = [&] {
        std::vector<int> shown;
        for (int quantity = 1; quantity <= 11; ++quantity) {
            if (IsShown("quantity" + std::to_string(quantity)))
                shown.push_back(quantity);
        }
        return shown;
    };
    const auto open = [&] {
        ASSERT_TRUE(RunUntil([&] { return IsShown(DraftPack); }));
        Tap(DraftPack);
        WaitForScreen("ShopPurchasePopup");
        Settle();
        EXPECT_TRUE(choices().empty()) << "the choices wait for the quantity to be tapped";
        Tap("quantityButton");
        Advance(300_ms);
    };

    open();
    EXPECT_EQ(choices(), (std::vector{1, 2, 3, 4, 5}));
    EXPECT_TRUE(Find("quantity1").Get("highlighted").ToBool());
    Tap("quantity4");
    Advance(300_ms);
    EXPECT_TRUE(choices().empty()) << "a choice closes them";
    EXPECT_EQ(TextOf("quantityText"), "4");
    EXPECT_EQ(TextOf("total"), "166,400,000");
    EXPECT_TRUE(Button(Find("decreaseButton")).IsInteractable());
    EXPECT_TRUE(Button(Find("increaseButton")).IsInteractable());
    Tap("quantityButton");
    Advance(300_ms);
    for (const int quantity : choices())
        EXPECT_EQ(Find("quantity" + std::to_string(quantity)).Get("highlighted").ToBool(), quantity == 4) << quantity;
    Screenshot("ShopPurchasePopupQuantities");
    Tap("quantityButton");
    Tap("confirmButton");
    WaitForScreen("ShopPurchaseConfirmationPopup");
    EXPECT_EQ(TextOf("quantity"), "x4");
    Tap("mainButton");
    Settle();

    // One is left: one choice, and neither arrow moves the quantity.
    open();
    EXPECT_EQ(choices(), (std::vector{1}));
    EXPECT_EQ(TextOf("quantityText"), "1");
    EXPECT_FALSE(Button(Find("decreaseButton")).IsInteractable());
    EXPECT_FALSE(Button(Find("increaseButton")).IsInteractable());
}

// The menu counts the offers made to the user that are left, as the server does; once none is left, the offers' tab
// goes from the strip and the count from the menu.
TEST_F(ShopJourney, BuyingEveryOfferMadeToTheUserTakesItsTabAndItsCountAway) {
    OpenShop();
    EXPECT_EQ(TextOf("targetedShopBadge"), "Offers: 4");
    const std::tuple<const char*, int, const char*> offers[] = {{"grid/product6001", 1, "Offers: 3"},
                                                                {"grid/product6003", 2, "Offers: 2"},
                                                                {"grid/product6002", 1, "Offers: 1"},
                                                                {"grid/product6004", 1, nullptr}};
    for (const auto& [offer, quantity, left] : offers) {
        SCOPED_TRACE(offer);
        ASSERT_TRUE(IsShown("targetedTabButton"));
        Tap(offer);
        WaitForScreen("ShopPurchasePopup");
        Settle();
        for (int more = 1; more < quantity; ++more)
            Tap("increaseButton");
        EXPECT_FALSE(Button(Find("increaseButton")).IsInteractable()) << "all that is left is chosen";
        Tap("confirmButton");
        WaitForScreen("ShopPurchaseConfirmationPopup");
        Tap("mainButton");
        Settle();
        if (left)
            EXPECT_EQ(TextOf("targetedShopBadge"), left);
    }
    EXPECT_FALSE(IsShown("targetedShopBadge"));
    EXPECT_FALSE(IsShown("targetedTabButton"));
    EXPECT_EQ(Shop().ShopTargetedInfo->PurchasableCount, 0);
    Screenshot("ShopTargetedTabSoldOut");
}

// An offer of a window that ends on display can no longer be bought; the tab, opened again, offers it for its next
// window, which the server sells.
TEST_F(ShopJourney, AnOfferWhoseWindowEndsComesBackForItsNextWindow) {
    OpenShop();
    OpenTab("itemsTabButton", "ShopItemsTabScreen");
    const std::string timeLine = std::string(TimedOffer) + "/timeLimitText";
    ASSERT_TRUE(RunUntil([&] { return IsShown(timeLine); }));
    const DateTime end = *Shop().GetShopProducts({4005}).at(0)->Limit->Time;
    Skip(end - Stores().GetStore<SyncTimeState::Store>().SynchronizedDate() + 1_min);
    Advance(6_s);
    EXPECT_EQ(TextOf(timeLine), "Not available");
    Tap(TimedOffer);
    WaitForScreen("ShopPurchasePopup");
    EXPECT_FALSE(Button(Find("confirmButton")).IsInteractable());
    PressBack();

    OpenTab("packagesTabButton", "ShopPackagesTabScreen");
    OpenTab("itemsTabButton", "ShopItemsTabScreen");
    ASSERT_TRUE(RunUntil([&] { return TextOf(timeLine).starts_with("Ends in 13d"); })) << TextOf(timeLine);
    const BigInteger before = Bp();
    Tap(TimedOffer);
    WaitForScreen("ShopPurchasePopup");
    Tap("confirmButton");
    WaitForScreen("ShopPurchaseConfirmationPopup");
    EXPECT_EQ(Bp(), before - BigInteger(400000));
}

TEST_F(ShopJourney, TheBackKeyFirstClosesTheItemsFilterAndThenLeavesTheShop) {
    OpenShop();
    OpenTab("itemsTabButton", "ShopItemsTabScreen");
    Tap("filterDropdown/dropdownButton");
    ASSERT_TRUE(IsShown("filter1"));
    PressBack();
    Advance(500_ms);
    EXPECT_FALSE(IsShown("filter1"));
    EXPECT_EQ(Screens().GetTopScreenName(), "ShopItemsTabScreen");
    PressBack();
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
}

TEST_F(ShopJourney, TheInboxCountsAPurchaseWhetherItsPopupLeadsThereOrNot) {
    // More entries than the inbox lists at once, so that the tab's badge is the server's count.
    const auto user = OpenShop({}, 30);
    OpenTab("itemsTabButton", "ShopItemsTabScreen");
    Tap("filterDropdown/dropdownButton");
    Tap("filter1");
    const auto& items = Stores().GetState<ItemsState>();
    const auto countsWhatWaits = [&] {
        EXPECT_TRUE(RunUntil([&] {
            return items.InboxItemsCount->value_or(0) == static_cast<int>(WaitingOnServer(user));
        })) << items.InboxItemsCount->value_or(0)
            << " against " << WaitingOnServer(user);
    };
    const auto buy = [&] {
        ASSERT_TRUE(RunUntil([&] { return IsShown(DraftPack); }));
        Tap(DraftPack);
        WaitForScreen("ShopPurchasePopup");
        Tap("confirmButton");
        WaitForScreen("ShopPurchaseConfirmationPopup");
    };
    // Its OK stays in the shop, under the home's count of what waits.
    buy();
    Tap("mainButton");
    WaitForScreen("ShopItemsTabScreen");
    countsWhatWaits();

    buy();
    Tap("secondaryButton");
    WaitForScreen(ScreenNames::ItemScreen);
    ASSERT_TRUE(RunUntil([&] { return items.InboxItems.size() >= 20 && items.InboxHasStillItemsToLoad; }));
    countsWhatWaits();
}

TEST_F(ShopJourney, APurchaseTheServerCarriesOutAfterTheClientGaveUpOnItIsShownWithoutAnotherTap) {
    OpenShop();
    const std::string accountId = LocalServer.SeedAccount().Id;
    OpenTab("itemsTabButton", "ShopItemsTabScreen");
    Tap("filterDropdown/dropdownButton");
    Tap("filter1");
    ASSERT_TRUE(RunUntil([&] { return IsShown(DraftPack); }));
    // The server carries the purchase out before the client's first late reload, and after it.
    for (const TimeSpan heldAfterTheReload : {TimeSpan(), 15_s}) {
        SCOPED_TRACE(heldAfterTheReload.TotalSeconds());
        const BigInteger before = Bp();
        Tap(DraftPack);
        WaitForScreen("ShopPurchasePopup");

        // The server holds the purchase longer than the client waits, and the client reloads the account meanwhile.
        const std::size_t purchases = LocalServer.Requests(BuyRoute).size();
        // Pressed by hand, since a tap waits for the answer that the stall holds back; so first wait for the popup to
        // come to rest.
        LocalServer.Stall(BuyRoute, 1);
        Vector2 confirm;
        ASSERT_TRUE(RunUntil([&] {
            const Vector2 center = Find("confirmButton").Rect().WorldBounds().Center();
            return IsReadyForInput() && Button(Find("confirmButton")).IsInteractable() &&
                   std::exchange(confirm, center) == center;
        }));
        Window.PressPointer(confirm);
        Step();
        Window.ReleasePointer(confirm);
        RunWhileStalled(1, 6_s, [&] { return LocalServer.Requests(BuyRoute).size() == purchases + 1; });
        ASSERT_EQ(LocalServer.Requests(BuyRoute).size(), purchases + 1);
        const std::size_t reloads = LocalServer.Requests("GET /account").size();
        Skip(31_s);
        // The player is told that it may have gone through, and is not asked to buy again.
        WaitForText("Your purchase may have gone through");
        EXPECT_FALSE(ShowsText("try again"));
        EXPECT_GE(TakeLogs("Request timeout"), 1);
        ASSERT_TRUE(RunUntil([&] { return LocalServer.Requests("GET /account").size() > reloads; }));
        Advance(1_s);
        Advance(heldAfterTheReload);
        EXPECT_EQ(Bp(), before);

        // Only then does the server carry it out, and the client comes to show it by itself.
        LocalServer.Heal();
        ASSERT_TRUE(WaitFor(
            [&] { return Holdings::OnServer(LocalServer, accountId).Balances != Holdings::OnClient().Balances; }));
        const std::string differences = HoldingsApartAfter(accountId, 45_s);
        EXPECT_TRUE(differences.empty()) << differences;
        EXPECT_EQ(Bp(), before - BigInteger(41600000));
        // Found out by a later reload, the purchase is reported as its answer would have reported it.
        WaitForScreen("ShopPurchaseConfirmationPopup");
        Tap("mainButton");
        Settle();
    }
}

TEST_F(ShopJourney, AShortageOfMcIsChargedThroughThePlatform) {
    OpenShop(120);
    ASSERT_TRUE(RunUntil([&] { return IsShown(RisingClubOffer); }));

    Tap(RisingClubOffer);
    WaitForScreen("ShopPurchasePopup");
    EXPECT_EQ(TextOf("total"), "200");
    // A total over the balance is marked, and buying is still offered: the shortage is told next.
    EXPECT_TRUE(Find("ShopPurchasePopup").Get("unaffordable").ToBool());
    EXPECT_TRUE(Button(Find("confirmButton")).IsInteractable());
    Settle();
    Screenshot("ShopPurchasePopupUnaffordable");
    Tap("confirmButton");
    WaitForScreen("ShopPurchaseConfirmationPopup");
    EXPECT_EQ(TextOf("description"), "Not enough gems: 80 needed.");
    Screenshot("ShopPurchaseConfirmationPopupShort");
    EXPECT_TRUE(LocalServer.Requests(BuyRoute).empty());

    const auto before = Cash();
    Tap("mainButton");
    WaitForScreen("CurrencyChargePopup");
    ASSERT_TRUE(RunUntil([&] { return IsShown("grid/product9002"); }));
    Settle();
    Screenshot("CurrencyChargePopup");
    EXPECT_EQ(TextOf("grid/product9002/productName"), "550 Gems");
    // The packs have no limits, and their cells no empty band: the name sits on the price (the canvas's y grows up).
    const Node pack = Find("grid/product9002");
    EXPECT_LE(pack.Find("productName").Rect().WorldBounds().Min.Y - pack.Find("pricePill").Rect().WorldBounds().Max.Y,
              12);

    Tap("grid/product9002");
    Find("PlatformPaymentSheet");
    Advance(300_ms);
    EXPECT_EQ(TextOf("PlatformPaymentSheet/productDescription"), "550 gems for the shop");
    TapAt(Find("PlatformPaymentSheet/payButton").Rect().WorldBounds().Center());
    WaitForText("550 gems have been added");
    Settle();
    Screenshot("ShopChargeCompletePopup");
    EXPECT_EQ(Cash(), before + 550);
    // Back in the shop, the bar shows the new balance.
    Tap("confirmButton");
    Advance(1_s);
    EXPECT_EQ(TextOf("first/currencyValue"), "670");
}

TEST_F(ShopJourney, TheBackKeyClosesThePlatformsPaymentSheetAndTheTopUpIsLeftByItsCloseButton) {
    OpenShop(120);
    ASSERT_TRUE(RunUntil([&] { return IsShown(RisingClubOffer); }));
    BuyIntoTheTopUp();
    ASSERT_TRUE(RunUntil([&] { return IsShown("grid/product9002"); }));
    Settle();
    const auto before = Cash();

    Tap("grid/product9002");
    Find("PlatformPaymentSheet");
    Advance(300_ms);
    // The game's loading overlay is up beneath the sheet, and `PressBack` would wait for it.
    Window.PressKey(Stage::Key::Back);
    ASSERT_TRUE(RunUntil([&] { return !IsShown("PlatformPaymentSheet"); }));
    // The top-up takes no back key, as its rules have it; the game takes input again, and its close button leads out.
    PressBack();
    EXPECT_EQ(Screens().GetTopScreenName(), "CurrencyChargePopup");
    Tap("closeButton");
    ASSERT_TRUE(RunUntil([&] { return Screens().GetTopScreenName() != "CurrencyChargePopup"; }));
    EXPECT_EQ(Cash(), before);
}

// A pack marked as one for the store's points is listed neither on the gems tab nor in the top-up; one marked false is.
TEST_F(ShopJourney, APackMarkedForTheStoresPointsIsNotListed) {
    OpenShop();
    OpenTab("currencyTabButton", "ShopCurrencyTabScreen");
    ShopProductList packs;
    for (const auto& pack : Shop().CurrencyProducts.Get())
        packs.push_back(RefOf(Server::ShopProduct{*pack}));
    ASSERT_GE(packs.size(), 3u);
    packs[0]->Isgooglepoint = false;
    packs[1]->Isgooglepoint = true;
    Stores().Dispatch(CurrencyShopProductsUpdatedAction{packs});
    Settle();
    const auto listed = [&](const std::string& grid) {
        SCOPED_TRACE(grid);
        const auto cell = [&](const auto& pack) { return grid + "/grid/product" + std::to_string(pack->Productid); };
        ASSERT_TRUE(RunUntil([&] { return IsShown(cell(packs[0])); }));
        for (const auto& pack : packs)
            EXPECT_EQ(IsShown(cell(pack)), pack != packs[1]) << pack->Productid;
    };
    listed("ShopCurrencyTab");
    Stores().Dispatch(OpenCurrencyChargePopupAction{BillingSource::QuickCharge});
    WaitForScreen("CurrencyChargePopup");
    Settle();
    listed("CurrencyChargePopup");
}

TEST_F(ShopJourney, ADoubleTapOnATopUpLeavesThePlatformsPaymentSheetOpen) {
    OpenShop();
    const auto before = Cash();
    OpenTab("currencyTabButton", "ShopCurrencyTabScreen");
    const Vector2 spot = Find("grid/product9002").Rect().WorldBounds().Center();
    TapAt(spot);
    // The second tap lands beside the sheet, which is still sliding in.
    ASSERT_TRUE(RunUntil([&] { return IsShown("PlatformPaymentSheet"); }));
    TapAt(spot);
    Advance(300_ms);
    ASSERT_TRUE(IsShown("PlatformPaymentSheet"));
    TapAt(Find("PlatformPaymentSheet/payButton").Rect().WorldBounds().Center());
    WaitForText("550 gems have been added");
    EXPECT_EQ(Cash(), before + 550);
}

TEST_F(ShopJourney, APaymentTakenBeforeTheClientDiedIsDeliveredOnceAtTheNextStart) {
    constexpr auto DeliveryRoute = "POST /m/shop/mobilecash/delivery/{product}";
    constexpr auto RestoreRoute = "POST /m/shop/mobilecash/restore/{product}";
    OpenShop();
    const auto before = Cash();
    OpenTab("currencyTabButton", "ShopCurrencyTabScreen");
    // The platform takes the payment; the delivery never reaches the server, and the client dies.
    LocalServer.Drop(DeliveryRoute, 1);
    Tap("grid/product9002");
    Find("PlatformPaymentSheet");
    Advance(300_ms);
    TapAt(Find("PlatformPaymentSheet/payButton").Rect().WorldBounds().Center());
    ASSERT_TRUE(RunUntil([&] { return !LocalServer.Requests(DeliveryRoute).empty(); }));
    Quit();

    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Launch();
        WaitForScreen(ScreenNames::GameModeSelectionScreen);
        ASSERT_TRUE(RunUntil([&] { return Cash() == before + 550; }));
        Advance(2_s);
        EXPECT_EQ(Cash(), before + 550);
        Quit();
    }
    EXPECT_EQ(LocalServer.Requests(RestoreRoute).size(), 1u);
    EXPECT_EQ(TakeLogs("Connection closed"), 1);
}

TEST_F(ShopJourney, OnceItsEventTabHasBeenSeenTheShopOpensOnTheTargetedOffers) {
    SeedClub(LocalServer);
    EnterHub();
    Tap("shopTab");
    WaitForScreen("ShopEvent0TabScreen");
    ASSERT_TRUE(RunUntil([] { return Stores().GetState<WebMallState>().VisitedTabs->Tabs.contains("cup_events"); }));
    PressBack();
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    Tap("shopTab");
    WaitForScreen("ShopTargetedTabScreen");
    // The strip opens with the first tab's button where it starts the strip's visible part, as far as the strip goes:
    // the part scrolled through stands to the tab as the strip's own margin stands to what it can scroll.
    Advance(500_ms);
    const ScrollRect strip(Find("tabsScroll"));
    const float margin = Find("tabs").Rect().WorldBounds().Min.X - strip.Content().WorldBounds().Min.X;
    const float left = Find("targetedTabButton").Rect().WorldBounds().Min.X - strip.Content().WorldBounds().Min.X;
    const float scrollable = strip.ContentSize().X - strip.Viewport().Width() - margin;
    ASSERT_GT(scrollable, 0);
    EXPECT_NEAR(strip.NormalizedPosition(), std::clamp((left - margin) / scrollable, 0.0f, 1.0f), 0.01);
    EXPECT_TRUE(IsWhollyInStrip("targetedTabButton"));
    Screenshot("ShopScreenTargetedFirst");
}

TEST_F(ShopJourney, TheChosenTabIsScrolledWhollyIntoTheStrip) {
    SeedClub(LocalServer);
    EnterHub();
    Tap("shopTab");
    // The shop opens on the event tab at the strip's far end.
    WaitForScreen("ShopEvent0TabScreen");
    Advance(500_ms);
    EXPECT_TRUE(IsWhollyInStrip("event0TabButton"));
    // A tab that the store chooses, far from where the strip stands, is brought into view from either side.
    for (const auto& [tab, button, screen] :
         {std::tuple(ShopScreenTab::HotAndNewTab, "hotNewTabButton", "ShopHotNewTabScreen"),
          std::tuple(ShopScreenTab::Event0Tab, "event0TabButton", "ShopEvent0TabScreen"),
          std::tuple(ShopScreenTab::CurrencyTab, "currencyTabButton", "ShopCurrencyTabScreen")}) {
        ASSERT_FALSE(IsWhollyInStrip(button)) << button;
        Stores().Dispatch(ShopScreenTabRequestedAction{tab});
        WaitForScreen(screen);
        Advance(500_ms);
        EXPECT_TRUE(IsWhollyInStrip(button)) << button;
    }
    // A tab that shows up later, ahead of the chosen one, does not push it out of view.
    Stores().Dispatch(ShopScreenTabRequestedAction{ShopScreenTab::Event0Tab});
    WaitForScreen("ShopEvent0TabScreen");
    Advance(500_ms);
    Node::Canvas().FindAll("vipTabButton").front().SetActive(true);
    Advance(500_ms);
    EXPECT_TRUE(IsWhollyInStrip("event0TabButton"));
}

TEST_F(ShopJourney, TheShopsOwnTabsFitTheStripWholeAndOnlyTheOffersOfTheMomentScrollIntoIt) {
    OpenShop();
    Stores().Dispatch(ShopScreenTabRequestedAction{ShopScreenTab::HotAndNewTab});
    WaitForScreen("ShopHotNewTabScreen");
    Advance(500_ms);
    // The pills take no more room than the strip has for them, so that where it starts no label of the shop's own
    // tabs is cut at its edge; the targeted and the event tabs lie beyond.
    for (const char* button :
         {"hotNewTabButton", "currencyTabButton", "packagesTabButton", "itemsTabButton", "chainedPackagesTabButton"})
        EXPECT_TRUE(IsWhollyInStrip(button)) << button;
    EXPECT_FALSE(IsWhollyInStrip("event0TabButton"));
}

// A tab's dot stands after its name with a gap, inside the pill, however snug the strip has made the pills.
TEST_F(ShopJourney, ATabsDotStandsClearOfItsName) {
    OpenShop();
    Stores().Dispatch(ShopScreenTabRequestedAction{ShopScreenTab::HotAndNewTab});
    WaitForScreen("ShopHotNewTabScreen");
    constexpr std::array Marked{"hotNewTabButton", "packagesTabButton", "chainedPackagesTabButton"};
    for (const char* button : Marked)
        Find(button).Set("marked", true);
    Advance(500_ms);
    Screenshot("ShopTabsMarked");
    for (const char* button : Marked) {
        const Node name = Find(std::string(button) + "/label");
        const float nameEnd = name.Rect().WorldBounds().Center().X + name.Get("contentWidth").ToNumber() / 2;
        const Bounds dot = Find(std::string(button) + "/mark").Rect().WorldBounds();
        const Bounds pill = Find(button).Rect().WorldBounds();
        EXPECT_GE(dot.Min.X - nameEnd, 12) << button;
        EXPECT_LE(dot.Max.X, pill.Max.X - 12) << button;
        EXPECT_NEAR(dot.Center().Y, pill.Center().Y, 1) << button;
    }
}

TEST_F(ShopJourney, EveryTabShowsItsProducts) {
    OpenShop();
    for (const auto& [button, screen] :
         {std::pair("hotNewTabButton", "ShopHotNewTabScreen"), std::pair("currencyTabButton", "ShopCurrencyTabScreen"),
          std::pair("packagesTabButton", "ShopPackagesTabScreen"),
          std::pair("targetedTabButton", "ShopTargetedTabScreen")}) {
        // The cells come in one after another.
        Tap(button);
        // The page of a tab's screen goes by its layout's name, the screen's without "Screen".
        const std::string page = std::string(screen).substr(0, std::string(screen).size() - 6);
        const auto cells = [&] { return IsShown(page) ? CellsShown(Find(page)) : 0; };
        ASSERT_TRUE(RunUntil([&] { return cells() > 0; })) << screen;
        const int first = cells();
        WaitForScreen(screen);
        Settle();
        EXPECT_LT(first, cells()) << screen;
        Screenshot(screen);
    }
    // A product shows its art and name where its neighbour does, whether it has fewer lines of limits or none.
    for (const auto& [button, screen, product, neighbour] :
         {std::tuple("packagesTabButton", "ShopPackagesTabScreen", "product1009", "product1003"),
          std::tuple("itemsTabButton", "ShopItemsTabScreen", "product4006", "product4005")}) {
        OpenTab(button, screen);
        ASSERT_TRUE(RunUntil([&] { return IsShown(std::string("grid/") + product); })) << product;
        for (const char* part : {"icon", "productName"}) {
            const Bounds fewer = Find(std::string("grid/") + product + "/" + part).Rect().WorldBounds();
            const Bounds more = Find(std::string("grid/") + neighbour + "/" + part).Rect().WorldBounds();
            EXPECT_NEAR(fewer.Min.Y, more.Min.Y, 1) << product << " " << part;
            EXPECT_NEAR(fewer.Max.Y, more.Max.Y, 1) << product << " " << part;
        }
    }
    // Where no product of a tab has limits, no cell keeps an empty band for them: the name sits on the price.
    OpenTab("currencyTabButton", "ShopCurrencyTabScreen");
    ASSERT_TRUE(RunUntil([&] { return IsShown("grid/product9002"); }));
    const Node topUp = Find("grid/product9002");
    const Bounds name = topUp.Find("productName").Rect().WorldBounds();
    const Bounds pill = topUp.Find("pricePill").Rect().WorldBounds();
    // The canvas's y grows upwards.
    EXPECT_GE(name.Min.Y, pill.Max.Y);
    EXPECT_LE(name.Min.Y - pill.Max.Y, 12);
    // This region's bar: MC alone while the exclusive currency is switched off, and the MC's expiry on its mark.
    EXPECT_EQ(TextOf("first/currencyValue"), "1,250");
    EXPECT_TRUE(IsShown("first/infoMark"));
    EXPECT_FALSE(IsShown("second"));
    const auto& packages = Shop().ShopProducts.Get();
    EXPECT_GE(packages.size(), 60u);
}

// The bar's currencies follow the region, and only those with more to tell carry the mark that tells it.
TEST_F(ShopJourney, TheCurrenciesBarShowsTheRegionsBalancesAndTheDetailsBehindTheirMarks) {
    OpenShop();
    using enum CurrencyItemID;
    const DateTime now = Stores().GetStore<SyncTimeState::Store>().SynchronizedDate();
    // Seven expiries already passed and one still to come: the hint lists the first five passed, in their order.
    std::vector<Ref<Server::MobileCashExpiryHistory>> history;
    for (int entry = 1; entry <= 7; ++entry)
        history.push_back(RefOf(Server::MobileCashExpiryHistory{
            Core::DateTimeUtils::ConvertDateToIsoDate(now.AddDays(-10 + entry)), 100 + entry}));
    history.insert(history.begin() + 2, RefOf(Server::MobileCashExpiryHistory{
                                            Core::DateTimeUtils::ConvertDateToIsoDate(now.AddDays(3)), 900}));
    Stores().Dispatch(MobileCashExpiryHistoryUpdatedAction{history});

    struct Item {
        CurrencyItemID Currency;
        const char* Balance;
        bool HasMark;
    };
    struct Case {
        const char* Region;
        bool ExclusiveCurrencyOn;
        int StarPointExpiryYear;
        std::vector<Item> Items;
    };
    const Case cases[] = {
        {"kr", true, 9999, {{ExclusiveCurrency, "4,321", true}, {MobileCash, "1,250", true}}},
        {"kr", false, 9999, {{MobileCash, "1,250", true}}},
        {"cn", true, 2030, {{Starpoint, "2,500", false}, {MobileCash, "1,250", false}}},
        {"us", false, 9999, {{Starpoint, "2,500", false}, {MobileCash, "1,250", false}}},
        {"us", false, 2030, {{Starpoint, "2,500", true}, {MobileCash, "1,250", false}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.Region) + " " + std::to_string(test.StarPointExpiryYear));
        Config->Region = test.Region;
        Json features = Stores().GetState<StaticDataState>().FeatureSet;
        if (test.ExclusiveCurrencyOn)
            features["shop"]["charge"]["exclusivecurrency"] = Json(true);
        Core::ServiceLocator::Get<FeatureSetHandler>().Initialize(std::move(features));
        const auto account = RefOf(Server::Account{*Stores().GetState<AccountState>().Account.Get()});
        account->Currency = RefOf(Server::RawAccount_Currency{*account->Currency});
        account->Currency->Starpoint = 2500;
        account->Currency->Exclusivecurrency = 4321;
        account->StarpointExpireAt = DateTime::Utc(test.StarPointExpiryYear, 6, 1);
        Stores().Dispatch(AccountUpdatedAction{account});
        Settle();

        const char* slots[] = {"first", "second"};
        EXPECT_EQ(IsShown("second"), test.Items.size() > 1);
        for (std::size_t index = 0; index < test.Items.size(); ++index) {
            const Item& item = test.Items[index];
            const std::string slot = slots[index];
            EXPECT_EQ(Find(slot + "/iconImage").GetComponent<UI::CurrencyIcon>()->SelectedCurrency(), item.Currency)
                << slot;
            EXPECT_EQ(TextOf(slot + "/currencyValue"), item.Balance) << slot;
            EXPECT_EQ(IsShown(slot + "/infoMark"), item.HasMark) << slot;

            Tap(slot);
            Advance(300_ms);
            const bool hinted = !Find("Hints").Children().empty() && Find("Hints").Children().front().IsActive();
            EXPECT_EQ(hinted, item.HasMark) << slot;
            if (item.HasMark && item.Currency == MobileCash) {
                for (int entry = 1; entry <= 7; ++entry)
                    EXPECT_EQ(ShowsText(std::to_string(100 + entry)), entry <= 5) << entry;
                EXPECT_FALSE(ShowsText("900"));
                Screenshot("CurrenciesBarMobileCashHint");
            }
            if (item.HasMark && item.Currency == Starpoint) {
                EXPECT_TRUE(ShowsText("2,500"));
                Screenshot("CurrenciesBarStarPointHint");
            }
            if (item.HasMark && item.Currency == ExclusiveCurrency)
                Screenshot("CurrenciesBarExclusiveCurrencyHint");
            TapAt({10, Stage::CanvasSize().Y - 10});
            Advance(300_ms);
        }
    }
}

TEST_F(ShopJourney, ABannerOpensItsProductAndOneWithoutIsOnlyAPicture) {
    OpenShop();
    OpenTab("hotNewTabButton", "ShopHotNewTabScreen");
    Tap("bannerArea");
    WaitForScreen("ShopPurchasePopup");
    EXPECT_EQ(TextOf("productName"), "Gold Bundle");
    Settle();
    Screenshot("ShopPurchasePopupBundle");
    Tap("closeButton");
    WaitForScreen("ShopHotNewTabScreen");
    ASSERT_TRUE(RunUntil([] { return Shop().ShopScreenState == ScreenState::Unlocked; }));

    Stores().Dispatch(ShopDisplayUpdatedAction{RefOf(Server::ShopDisplay{
        .Banner = {RefOf(Server::ShopDisplayItem{.Productid = 0, .BannerImg = "banner_notice"})}})});
    Settle();
    Tap("bannerArea");
    Settle();
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
    EXPECT_EQ(Shop().ShopScreenState, ScreenState::Unlocked);
}

TEST_F(ShopJourney, TheBannersTakeTurnsByPriorityOnTheirOwnAndBySwipeAndDot) {
    OpenShop();
    OpenTab("hotNewTabButton", "ShopHotNewTabScreen");
    const auto selectedDot = [&] {
        const auto dots = Find("carouselDotsBar/dotsParent").Children();
        const auto lit = std::ranges::find_if(dots, [](const Node& dot) { return dot.Get("selected").ToBool(); });
        return lit == dots.end() ? -1 : static_cast<int>(lit - dots.begin());
    };
    const auto swipe = [&](float by) {
        const Vector2 middle = Find("bannerArea").Rect().WorldBounds().Center();
        Drag(middle, middle + Vector2{by, 0});
        Advance(1_s);
    };
    const auto display = [&](std::vector<std::pair<std::int64_t, const char*>> banners) {
        auto record = MakeRef<Server::ShopDisplay>();
        for (const auto& [priority, picture] : banners)
            record->Banner.push_back(RefOf(Server::ShopDisplayItem{1003, priority, picture}));
        Stores().Dispatch(ShopDisplayUpdatedAction{record});
        Step(3);
    };

    // By priority, the two of priority 1 in the display's order.
    display({{3, "banner_gold_bundle"}, {1, "banner_comeback"}, {2, "banner_gold_three"}, {1, "banner_season"}});
    EXPECT_EQ(ShownBanner(), "banner_comeback.png");
    EXPECT_EQ(Find("carouselDotsBar/dotsParent").Children().size(), 4u);
    EXPECT_EQ(selectedDot(), 0);
    Advance(4_s);
    EXPECT_EQ(ShownBanner(), "banner_comeback.png");
    Advance(1500_ms);
    EXPECT_EQ(ShownBanner(), "banner_season.png");
    EXPECT_EQ(selectedDot(), 1);

    // A change of the shop that leaves the banners as they were starts the five seconds again.
    Advance(3_s);
    Stores().Dispatch(ShopTargetedInfoUpdatedAction{RefOf(Server::ShopTargetedInfo{*Shop().ShopTargetedInfo})});
    Advance(4_s);
    EXPECT_EQ(ShownBanner(), "banner_season.png");
    Advance(1500_ms);
    EXPECT_EQ(ShownBanner(), "banner_gold_three.png");

    // Both ways round, from the last banner to the first and back.
    swipe(-300);
    EXPECT_EQ(ShownBanner(), "banner_gold_bundle.png");
    swipe(-300);
    EXPECT_EQ(ShownBanner(), "banner_comeback.png");
    EXPECT_EQ(selectedDot(), 0);
    swipe(300);
    EXPECT_EQ(ShownBanner(), "banner_gold_bundle.png");
    EXPECT_EQ(selectedDot(), 3);
    // A dot brings its banner, backwards or forwards; the one already shown stays.
    for (const auto& [dot, picture] : {std::pair(1, "banner_season.png"), std::pair(2, "banner_gold_three.png"),
                                       std::pair(2, "banner_gold_three.png")}) {
        Tap(Find("carouselDotsBar/dotsParent").Children().at(dot));
        Advance(1_s);
        EXPECT_EQ(ShownBanner(), picture) << dot;
        EXPECT_EQ(selectedDot(), dot);
    }

    // A new record starts from the first banner, even when it says the same.
    display({{3, "banner_gold_bundle"}, {1, "banner_comeback"}, {2, "banner_gold_three"}, {1, "banner_season"}});
    EXPECT_EQ(ShownBanner(), "banner_comeback.png");
    EXPECT_EQ(selectedDot(), 0);

    // One banner stays, without dots, whatever the finger or the clock does; none leaves nothing to see.
    display({{1, "banner_season"}});
    EXPECT_FALSE(IsShown("carouselDotsBar"));
    swipe(-300);
    Advance(6_s);
    EXPECT_EQ(ShownBanner(), "banner_season.png");
    display({});
    EXPECT_FALSE(IsShown("images"));
    EXPECT_FALSE(IsShown("carouselDotsBar"));
}

// What comes while the banners slide is dropped, so that two slides never overlap; a lone banner still sells its
// product, and with none a tap does nothing.
TEST_F(ShopJourney, TheBannersDropWhatComesMidSlideAndALoneOneStillSells) {
    OpenShop();
    OpenTab("hotNewTabButton", "ShopHotNewTabScreen");
    const auto display = [&](std::vector<const char*> pictures) {
        auto record = MakeRef<Server::ShopDisplay>();
        for (const char* picture : pictures)
            record->Banner.push_back(RefOf(Server::ShopDisplayItem{1003, 1, picture}));
        Stores().Dispatch(ShopDisplayUpdatedAction{record});
        Step(3);
    };
    display({"banner_comeback", "banner_season", "banner_gold_three"});
    const Vector2 middle = Find("bannerArea").Rect().WorldBounds().Center();
    const Node firstDot = Find("carouselDotsBar/dotsParent").Children().at(0);
    const Sequence slide(Node::Canvas().FindAll("nextBannerTransition").front());
    // A quick flick, which leaves the slide that it starts under way.
    const auto flick = [&] {
        Window.PressPointer(middle);
        for (int move = 1; move <= 4; ++move) {
            Step();
            Window.MovePointer(middle - Vector2{75.0f * static_cast<float>(move), 0});
        }
        Window.ReleasePointer(middle - Vector2{300, 0});
        Step();
    };
    // Each starts one slide, and what comes meanwhile adds none: a banner on from where it stood, never two.
    for (const auto& [during, next] :
         {std::pair("swipe", "banner_season.png"), std::pair("dot", "banner_gold_three.png"),
          std::pair("clock", "banner_comeback.png")}) {
        SCOPED_TRACE(during);
        flick();
        ASSERT_TRUE(slide.IsPlaying()) << "the slide has ended already";
        if (std::string(during) == "swipe") {
            flick();
        } else if (std::string(during) == "dot") {
            Window.PressPointer(firstDot.Rect().WorldBounds().Center());
            Step();
            Window.ReleasePointer(firstDot.Rect().WorldBounds().Center());
        } else {
            Skip(6_s);
        }
        Advance(1_s);
        EXPECT_EQ(ShownBanner(), next);
    }

    display({"banner_season"});
    Tap("bannerArea");
    WaitForScreen("ShopPurchasePopup");
    Tap("closeButton");
    WaitForScreen("ShopHotNewTabScreen");
    ASSERT_TRUE(RunUntil([] { return Shop().ShopScreenState == ScreenState::Unlocked; }));

    display({});
    TapAt(middle);
    Settle();
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
    EXPECT_EQ(Shop().ShopScreenState, ScreenState::Unlocked);
}

TEST_F(ShopJourney, ARepeatedConfirmBuysOnceAndAProductWithoutAPriceBuysNothing) {
    OpenShop();
    const auto offer = Shop().GetProductInfo(6001);
    ASSERT_TRUE(offer);
    Tap("grid/product6001");
    WaitForScreen("ShopPurchasePopup");
    const ShopItemProceedPurchaseAction confirm{
        .Quantity = 1, .DataToGoBack = offer, .Source = CashShopSource::TargetShop};
    Stores().Dispatch(confirm);
    Stores().Dispatch(confirm);
    WaitForScreen("ShopPurchaseConfirmationPopup");
    Settle();
    EXPECT_EQ(LocalServer.Requests(BuyRoute).size(), 1u);
    Tap("mainButton");
    Settle();

    const auto unpriced = RefOf(Server::ShopProduct{*offer});
    unpriced->Price.reset();
    Stores().Dispatch(ShopItemProceedPurchaseAction{.Quantity = 1, .DataToGoBack = unpriced});
    WaitForText("Something went wrong.");
    EXPECT_EQ(TakeLogs("has no price or currency"), 1);
    EXPECT_EQ(LocalServer.Requests(BuyRoute).size(), 1u);
    EXPECT_EQ(Shop().ShopScreenState, ScreenState::Unlocked);
}

TEST_F(ShopJourney, APersistentOfferComesBackAfterItsPurchaseAndClosesWhenNothingIsLeft) {
    OpenShop();
    Stores().Dispatch(
        ShopProductSelectedAction{Shop().GetShopProducts({6004, 6001}), CashShopSource::TargetShopPopup, true});
    WaitForScreen("ShopPurchasePopup");
    Settle();
    EXPECT_EQ(TextOf("title"), "Just for you");
    EXPECT_EQ(TextOf("productName"), "Collector's Offer");
    Tap("tab1");
    Settle();
    EXPECT_EQ(TextOf("productName"), "Comeback Offer");
    Screenshot("ShopPurchasePopupOffers");
    Tap("confirmButton");
    WaitForScreen("ShopPurchaseConfirmationPopup");
    EXPECT_EQ(LocalServer.Requests(BuyRoute).size(), 1u);

    // Closing brings the offer back without what was bought.
    Tap("closeButton");
    WaitForScreen("ShopPurchasePopup");
    Settle();
    EXPECT_EQ(Shop().SelectedShopProducts.size(), 2u);
    EXPECT_FALSE(IsShown("tab1"));
    EXPECT_EQ(TextOf("productName"), "Collector's Offer");
    Tap("confirmButton");
    WaitForScreen("ShopPurchaseConfirmationPopup");

    // Nothing is left to offer, and the popup goes all the same.
    Tap("closeButton");
    ASSERT_TRUE(RunUntil([] { return !Screens().IsAnyPopupOpened(); }));
    EXPECT_EQ(Shop().ShopScreenState, ScreenState::Unlocked);
}

// The server makes its targeted offer on the first main screen after a purchase, and only then.
TEST_F(ShopJourney, TheMainScreenAfterAPurchaseOffersTheTargetedProductsOnce) {
    OpenShop();
    Tap("mainTab");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    Settle();
    EXPECT_FALSE(Screens().IsAnyPopupOpened()) << Screens().GetTopScreenName();

    Tap("shopTab");
    WaitForScreen("ShopTargetedTabScreen");
    Settle();
    Tap(RisingClubOffer);
    WaitForScreen("ShopPurchasePopup");
    Tap("confirmButton");
    WaitForScreen("ShopPurchaseConfirmationPopup");
    Tap("mainButton");
    ASSERT_TRUE(RunUntil([] { return !Screens().IsAnyPopupOpened(); }));

    Tap("mainTab");
    WaitForScreen("ShopPurchasePopup");
    Settle();
    EXPECT_EQ(TextOf("title"), "Just for you");
    // What is left of the offers, each on a tab of its own.
    EXPECT_TRUE(IsShown("tab1"));
    EXPECT_TRUE(Shop().PersistentShopPopup);
    Tap("closeButton");
    ASSERT_TRUE(RunUntil([] { return !Screens().IsAnyPopupOpened(); }));
    EXPECT_TRUE(Shop().SelectedShopProducts.empty());
    EXPECT_EQ(Shop().ShopScreenState, ScreenState::Unlocked);

    Tap("shopTab");
    WaitForScreen("ShopTargetedTabScreen");
    Tap("mainTab");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    Settle();
    EXPECT_FALSE(Screens().IsAnyPopupOpened()) << Screens().GetTopScreenName();
}

TEST_F(ShopJourney, AProductWhoseItemsAreUnknownCannotBeConfirmed) {
    OpenShop();
    const auto mystery = RefOf(Server::ShopProduct{*Shop().GetProductInfo(6001)});
    mystery->Items = {RefOf(Server::ShopProductItem{.Id = 199999999, .Count = 1})};
    Stores().Dispatch(ShopProductSelectedAction{{mystery}, CashShopSource::Item, false});
    WaitForScreen("ShopPurchasePopup");
    Settle();
    EXPECT_FALSE(Button(Find("confirmButton")).IsInteractable());
    Tap("closeButton");
    ASSERT_TRUE(RunUntil([] { return Shop().ShopScreenState == ScreenState::Unlocked; }));
    EXPECT_TRUE(LocalServer.Requests(BuyRoute).empty());
}

TEST_F(ShopJourney, AChainIsClimbedStepByStepUntilItIsComplete) {
    constexpr auto Chain = "chain5001";
    OpenShop();
    Tap("chainedPackagesTabButton");
    // The chains come in one after another, the first listed first.
    ASSERT_TRUE(RunUntil([&] { return IsShown("chain5002"); }));
    EXPECT_FALSE(IsShown(Chain));
    WaitForScreen("ShopChainedPackagesTabScreen");
    Find(Chain);
    Settle();
    EXPECT_EQ(TextOf(std::string(Chain) + "/progressLabel"), "Step 1 of 3");
    EXPECT_EQ(TextOf(std::string(Chain) + "/productName"), "Glory I");
    EXPECT_FALSE(IsShown(std::string(Chain) + "/soldOutOverlay"));
    // Each row lists its limits line by line: the completions left, and the time left to a chain that ends.
    EXPECT_EQ(TextOf(std::string(Chain) + "/extraInfo0"), "You can buy 1 more");
    EXPECT_FALSE(IsShown(std::string(Chain) + "/extraInfo1"));
    EXPECT_TRUE(IsShown("chain5002/extraInfo0"));
    EXPECT_NE(TextOf("chain5002/extraInfo0"), "");
    EXPECT_EQ(TextOf("chain5002/extraInfo1"), "You can buy 2 more");
    EXPECT_FALSE(IsShown("chain5002/extraInfo2"));
    // The row grows with its lines: its strip stays inside it, clear of the next row.
    for (const char* row : {"chain5001", "chain5002"}) {
        const Bounds whole = Find(row).Rect().WorldBounds();
        const Bounds strip = Find(std::string(row) + "/packages").Rect().WorldBounds();
        EXPECT_LE(strip.Max.Y, whole.Max.Y) << row;
        EXPECT_GE(strip.Min.Y, whole.Min.Y) << row;
    }
    EXPECT_FALSE(Find("chain5002").Rect().WorldBounds().Overlaps(Find("chain5001").Rect().WorldBounds()));
    Screenshot("ShopChainedPackagesTabScreen");

    struct Step {
        const char* Name;
        std::int64_t Price;
        const char* PriceText;
        /// What the strip's last step, hidden until it is next, shows.
        const char* LastBackground;
    };
    const Step steps[] = {{"Glory I", 300000, "300,000", "unknownBg"},
                          {"Glory II", 1450000, "1,450,000", "unknownBg"},
                          {"Glory III", 7200000, "7,200,000", "unlockBg"}};
    for (std::size_t index = 0; index < std::size(steps); ++index) {
        const Step& step = steps[index];
        SCOPED_TRACE(step.Name);
        const BigInteger before = Bp();
        Tap(Chain);
        WaitForScreen("ShopChainPurchasePopup");
        Settle();
        EXPECT_EQ(TextOf("popupDescription/productName"), step.Name);
        EXPECT_EQ(TextOf("price"), step.PriceText);
        for (std::size_t earlier = 0; earlier < index; ++earlier)
            EXPECT_TRUE(IsShown("packages/step" + std::to_string(earlier) + "/completeBg"));
        EXPECT_TRUE(IsShown("packages/step" + std::to_string(index) + "/unlockBg"));
        EXPECT_TRUE(IsShown("packages/step" + std::to_string(index) + "/price"));
        EXPECT_TRUE(IsShown(std::string("packages/step2/") + step.LastBackground));
        // A step beyond the current one is shut, whether its art shows or not; it is not always the next revealed.
        if (index < 2)
            EXPECT_EQ(TextOf("packages/step2/progressLabel"), "Locked");
        if (index == 1)
            Screenshot("ShopChainSecondStep");
        if (index == 0) {
            // The hidden step tells nothing of itself.
            Tap("packages/step2");
            WaitForText("Buy the earlier steps to reveal this one.");
            EXPECT_FALSE(ShowsText("Glory III"));
            // Once the hint has faded in.
            Advance(500_ms);
            Screenshot("ShopChainHiddenStepHint");
            TapAt(Find("popupDescription/productName").Rect().WorldBounds().Center());
            Settle();
        }

        // A double tap buys the step on show, once, under the chain's number.
        const Vector2 confirm = Find("confirmButton").Rect().WorldBounds().Center();
        TapAt(confirm);
        TapAt(confirm);
        WaitForScreen("ShopPurchaseConfirmationPopup");
        Settle();
        EXPECT_EQ(LocalServer.Requests(BuyRoute).size(), index + 1);
        EXPECT_EQ(Bp(), before - BigInteger(step.Price));
        Tap("mainButton");
        Settle();
    }

    // Complete: the row is sold out, and the chain offers no confirm any more.
    const auto& counters = Shop().CachedShopPurchaseInfos.ValueOr(5001);
    ASSERT_TRUE(counters);
    EXPECT_EQ(counters->Step.value_or(-1), 0);
    EXPECT_EQ(counters->CountPerAccount.value_or(0), 1);
    EXPECT_EQ(TextOf(std::string(Chain) + "/progressLabel"), "All bought");
    EXPECT_TRUE(IsShown(std::string(Chain) + "/soldOutOverlay"));
    EXPECT_EQ(TextOf(std::string(Chain) + "/extraInfo0"), "Not available");
    EXPECT_FALSE(IsShown(std::string(Chain) + "/extraInfo1"));
    Screenshot("ShopChainCompleted");
    Tap(Chain);
    WaitForScreen("ShopChainPurchasePopup");
    Settle();
    EXPECT_TRUE(IsShown("purchaseCompleteContainer"));
    EXPECT_FALSE(IsShown("confirmButton"));
    EXPECT_TRUE(IsShown("packages/step1/completeBg"));
    EXPECT_TRUE(IsShown("packages/step2/unlockBg"));
    EXPECT_FALSE(IsShown("packages/step2/price")) << "a completed chain offers its last step at no price";
    Screenshot("ShopChainPurchasePopupCompleted");
    EXPECT_EQ(LocalServer.Requests(BuyRoute).size(), 3u);

    // Each step waits in the inbox under its name and its place in the chain.
    PressBack();
    WaitForScreen("ShopChainedPackagesTabScreen");
    Tap("itemTab");
    WaitForScreen(ScreenNames::ItemScreen);
    if (Stores().GetState<ItemsState>().ItemsScreenTab != ItemsScreenTab::Inbox)
        Tap("inboxTabButton");
    const auto names = [&] {
        std::set<std::string> shown;
        for (int row = 0; row < 6; ++row)
            if (IsShown("inboxPanel/list/entry" + std::to_string(row)))
                shown.insert(TextOf("inboxPanel/list/entry" + std::to_string(row) + "/itemName"));
        return shown;
    };
    EXPECT_TRUE(WaitFor([&] { return names().contains("Glory III(3/3)"); }))
        << fmt::format("{}", fmt::join(names(), ", "));
    EXPECT_TRUE(names().contains("Glory I(1/3)"));
    Screenshot("ItemScreenInboxPurchases");
}

// The server's refusal is told, and the popup that the purchase was confirmed in goes, a chain's as a product's: it
// would stay behind with its confirm spent. An offer that asks to come back comes back after the message.
TEST_F(ShopJourney, ABuyTheServerRefusesClosesItsPopupAndAPersistentOfferComesBackAfterTheMessage) {
    // The shop opens on the targeted offers.
    OpenShop();
    // The refusal's message is read and closed, and what it uncovers is the shop: the popup went under the message.
    const auto confirmRefused = [this](const std::string& popup) {
        LocalServer.Refuse(BuyRoute, Sandbox::Refusal(Server::ErrorCodeGameServer::NOT_ENOUGH_MONEY), 1);
        Tap("confirmButton");
        ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == "GenericInfoPopup"; }));
        Settle();
        EXPECT_EQ(Screens().GetTopScreenName(), "GenericInfoPopup");
        ConfirmTheNoticeOverClosed(popup);
    };
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {nullptr, nullptr, "grid/product6001", "ShopPurchasePopup"},
        {"chainedPackagesTabButton", "ShopChainedPackagesTabScreen", "chain5002", "ShopChainPurchasePopup"},
    };
    for (const auto& [tabButton, tab, product, popup] : cases) {
        SCOPED_TRACE(popup);
        if (tabButton) {
            Tap(tabButton);
            WaitForScreen(tab);
            Settle();
        }
        Tap(product);
        WaitForScreen(popup);
        Settle();
        const BigInteger before = Bp();
        confirmRefused(popup);
        ASSERT_TRUE(RunUntil([] { return !Screens().IsAnyPopupOpened(); })) << Screens().GetTopScreenName();
        EXPECT_EQ(Shop().ShopScreenState, ScreenState::Unlocked);
        EXPECT_EQ(Bp(), before);
        // The same product may be tried again.
        Tap(product);
        WaitForScreen(popup);
        Settle();
        EXPECT_TRUE(Button(Find("confirmButton")).IsInteractable());
        Tap("closeButton");
        ASSERT_TRUE(RunUntil([] { return !Screens().IsAnyPopupOpened(); }));
    }

    Stores().Dispatch(
        ShopProductSelectedAction{Shop().GetShopProducts({6004, 6001}), CashShopSource::TargetShopPopup, true});
    WaitForScreen("ShopPurchasePopup");
    Settle();
    confirmRefused("ShopPurchasePopup");
    WaitForScreen("ShopPurchasePopup");
    Settle();
    EXPECT_EQ(TextOf("title"), "Just for you");
    EXPECT_TRUE(IsShown("tab1"));
    EXPECT_TRUE(Button(Find("confirmButton")).IsInteractable());
}

TEST_F(ShopJourney, ANewChainWithoutCountersShowsNothingOfTheRowBefore) {
    OpenShop();
    Tap("chainedPackagesTabButton");
    WaitForScreen("ShopChainedPackagesTabScreen");
    ASSERT_EQ(TextOf("chain5002/productName"), "Path I");

    // A catalogue patch brings a chain, first in the list, whose counters have not been asked for.
    ShopProductList products = Shop().ShopProducts;
    const auto added = RefOf(Server::ShopProduct{*Shop().GetProductInfo(5002)});
    added->Productid = 5009;
    added->Productname = "Late Chain";
    products.push_back(added);
    Stores().Dispatch(ShopProductsUpdatedAction{products});
    Settle();
    EXPECT_EQ(TextOf("chain5009/chainName"), "Late Chain");
    for (const char* field : {"productName", "description", "progressLabel"})
        EXPECT_EQ(TextOf(std::string("chain5009/") + field), "") << field;
    for (const char* line : {"extraInfo0", "extraInfo1", "extraInfo2"})
        EXPECT_FALSE(IsShown(std::string("chain5009/") + line)) << line;
    EXPECT_FALSE(IsShown("chain5009/packages"));
    EXPECT_FALSE(IsShown("chain5009/price"));
    EXPECT_EQ(TextOf("chain5002/productName"), "Path I");
}

TEST_F(ShopJourney, AStepWhoseProductIsUnknownShowsNoArtOfTheStepItReplaced) {
    OpenShop();
    Tap("chainedPackagesTabButton");
    WaitForScreen("ShopChainedPackagesTabScreen");
    Settle();
    ASSERT_TRUE(IsShown("chain5001/packages/step1/icon"));

    // A catalogue patch gives the chain a second step that no product of the shop answers to.
    PatchChain(5001, [](Server::ShopProduct& chain) {
        chain.Products.at(1) = RefOf(Server::ShopProductChain{.ProductId = 5999, .Hidden = false});
    });
    Settle();
    EXPECT_TRUE(IsShown("chain5001/packages/step0/icon"));
    EXPECT_FALSE(IsShown("chain5001/packages/step1/icon"));
}

TEST_F(ShopJourney, AChainsStripStartsAtTheCurrentStepAndAShortChainSharesItsWidth) {
    OpenShop();
    Tap("chainedPackagesTabButton");
    WaitForScreen("ShopChainedPackagesTabScreen");
    Settle();
    // Three steps share the strip's width.
    const Bounds shortStrip = Find("chain5002/packages/scroll").Rect().WorldBounds();
    EXPECT_NEAR(Find("chain5002/packages/step0").Rect().WorldBounds().Min.X, shortStrip.Min.X, 1);
    EXPECT_NEAR(Find("chain5002/packages/step2").Rect().WorldBounds().Max.X, shortStrip.Max.X, 1);

    // Six steps overflow it, each at its own width.
    PatchChain(5001, [](Server::ShopProduct& chain) {
        for (const std::int64_t step : {5101, 5102, 5103})
            chain.Products.push_back(RefOf(Server::ShopProductChain{.ProductId = step, .Hidden = false}));
    });
    // The strip goes no further than its end: from the third step on, the last one stands at its right edge.
    const auto stepAt = [&](int index) {
        return Find("chain5001/packages/step" + std::to_string(index)).Rect().WorldBounds();
    };
    for (const std::int64_t current : {1, 4, 0, 1}) {
        SCOPED_TRACE(current);
        Stores().Dispatch(ShopPurchaseInfosUpdatedAction{
            {RefOf(Server::ShopPurchaseInfo{.Productid = 5001, .Step = current, .Count = 0, .CountPerAccount = 0})}});
        Settle();
        const Bounds strip = Find("chain5001/packages/scroll").Rect().WorldBounds();
        EXPECT_LT(stepAt(static_cast<int>(current)).Size().X, strip.Size().X / 3);
        if (current < 2)
            EXPECT_NEAR(stepAt(static_cast<int>(current)).Min.X, strip.Min.X, 1);
        else
            EXPECT_NEAR(stepAt(5).Max.X, strip.Max.X, 1);
    }
}

// A desktop without a browser shows the page in the platform's web view: the odds that the sandbox's draws follow.
TEST_F(ShopJourney, WithoutABrowserTheOddsOpenInThePlatformsWebViewWithTheChancesOfEachDraw) {
    SimulatedDevice.HasBrowser = false;
    OpenShop();
    Tap("probabilityButton");
    WaitForText("Odds of every draw in the shop");
    // A player pack's grades, each as likely as the others, and a card's share of its pool.
    WaitForText("Grade +1: ");
    EXPECT_TRUE(ShowsText(" players rated ")) << TextOf("page");
    Find("PlatformWebView");
    Advance(300_ms);
    Screenshot("PlatformWebViewShopOdds");
    PressBack();
    Step(3);
    EXPECT_FALSE(IsShown("PlatformWebView"));
    EXPECT_EQ(SimulatedDevice.LastOpenedUrl, "");
}

// A purchase's "odds and contents" opens the page that the strings name, whatever the product, a chain's step as well.
TEST_F(ShopJourney, EveryPurchasesOddsOpenThePageThatTheStringsName) {
    OpenShop();
    const auto tapped = [&] {
        SimulatedDevice.LastOpenedUrl.clear();
        Tap("externalLinkButton");
        return SimulatedDevice.LastOpenedUrl;
    };
    constexpr auto Page = "https://vexo.example/help/odds";
    OpenTab("itemsTabButton", "ShopItemsTabScreen");
    Tap("grid/product4007");
    WaitForScreen("ShopPurchasePopup");
    ASSERT_TRUE(RunUntil([&] { return TextOf("productName") == "Elite Card Deal"; }));
    EXPECT_EQ(tapped(), Page);
    PressBack();

    Tap("chainedPackagesTabButton");
    WaitForScreen("ShopChainedPackagesTabScreen");
    ASSERT_TRUE(RunUntil([&] { return IsShown("chain5001"); }));
    Settle();
    Tap("chain5001");
    WaitForScreen("ShopChainPurchasePopup");
    Settle();
    EXPECT_EQ(TextOf("popupDescription/productName"), "Glory I");
    EXPECT_EQ(tapped(), Page);
    PressBack();
}

TEST_F(ShopJourney, ItsLinksOpenTheirPagesAndAServerLinkOfAnotherKindOpensNothing) {
    OpenShop();
    const auto tapped = [&](const std::string& link) {
        SimulatedDevice.LastOpenedUrl.clear();
        Tap(link);
        return SimulatedDevice.LastOpenedUrl;
    };
    EXPECT_EQ(tapped("probabilityButton"), LocalServer.Url() + "/notice/odds/shop");
    Tap(RisingClubOffer);
    WaitForScreen("ShopPurchasePopup");
    // The popup's picture waits for the offer it sells.
    ASSERT_TRUE(RunUntil([&] { return !TextOf("productName").empty(); }));
    Advance(300_ms);
    Screenshot("ShopPurchasePopup");
    EXPECT_EQ(tapped("externalLinkButton"), "https://vexo.example/help/odds");
    PressBack();

    // A price in BP, the balance of billions and the total are told to the unit, so that the one can be checked
    // against the others.
    OpenTab("itemsTabButton", "ShopItemsTabScreen");
    Tap(TimedOffer);
    WaitForScreen("ShopPurchasePopup");
    ASSERT_TRUE(RunUntil([&] { return !TextOf("productName").empty(); }));
    Advance(300_ms);
    for (const char* amount : {"price", "balance", "total"}) {
        const std::string text = Strings::Replace(TextOf(amount), ",", "");
        EXPECT_TRUE(!text.empty() && std::ranges::all_of(text, [](char digit) { return std::isdigit(digit); }))
            << amount << ": " << TextOf(amount);
    }
    EXPECT_EQ(BigInteger::TryParse(Strings::Replace(TextOf("balance"), ",", "")),
              BigInteger::Parse(Stores().GetState<AccountState>().Currency().Money));
    Screenshot("ShopPurchasePopupInBp");
    PressBack();
    OpenTab("currencyTabButton", "ShopCurrencyTabScreen");
    EXPECT_EQ(tapped("salesReturnButton"), LocalServer.Url() + "/cdn/pages/refunds");
    // The page itself, as the platform's web view shows it without a browser.
    SimulatedDevice.HasBrowser = false;
    Tap("salesReturnButton");
    WaitForText("Gems that have not been spent can be refunded within seven days of their purchase.");
    Find("PlatformWebView");
    Advance(300_ms);
    Screenshot("PlatformWebViewRefunds");
    PressBack();
    Step(3);
    SimulatedDevice.HasBrowser = true;

    for (const char* hostile : {"javascript:alert(document.cookie)", "file:///etc/passwd"}) {
        Stores().Dispatch(
            ContentsProbLinkUpdatedAction{RefOf(OrderedMap<std::string, std::string>{{"SHOP", hostile}})});
        Tap("mainTab");
        WaitForScreen(ScreenNames::FantasyTeamMainScreen);
        Tap("shopTab");
        WaitForScreen("ShopTargetedTabScreen");
        EXPECT_EQ(tapped("probabilityButton"), "") << hostile;
    }
}

TEST_F(ShopJourney, ANoticeRaisedAsTheTabChangesStaysOnTopAndTheBackKeyLeavesTheShop) {
    OpenShop();
    const auto& screens = static_cast<const Core::UI::ScreenManager&>(Screens());
    const std::array<std::pair<const char*, const char*>, 2> tabs = {
        {{"itemsTabButton", "ShopItemsTabScreen"}, {"targetedTabButton", "ShopTargetedTabScreen"}}};
    // The notice of a request that the server refused lands in each frame of the change of tab in turn.
    for (int frames = 0; frames < 8; ++frames) {
        SCOPED_TRACE(frames);
        const auto& [button, screen] = tabs[frames % tabs.size()];
        ASSERT_TRUE(IsWhollyInStrip(button));
        const Vector2 at = Find(button).Rect().WorldBounds().Center();
        Window.PressPointer(at);
        Step();
        Window.ReleasePointer(at);
        Step(frames);
        Core::ServiceLocator::Get<IApiErrorHandler>()
            .HandleError({.Type = ApiErrorType::Server, .Message = "Refused"})
            .Forget();
        Settle();
        EXPECT_THAT(screens.HistoryNames(), testing::Not(testing::Contains("GenericInfoPopup")));
        ASSERT_EQ(Screens().GetTopScreenName(), "GenericInfoPopup");
        ASSERT_TRUE(IsShown("GenericInfoPopup"));

        PressBack();
        Settle();
        EXPECT_FALSE(Screens().IsAnyPopupOpened());
        EXPECT_EQ(Screens().GetTopScreenName(), screen);
    }
    PressBack();
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
}

} // namespace
} // namespace VEXO::Tests
