/*
 * Drives the shop through dispatched actions and checks what follows: the requests that reach the
 * sandbox server, the popup that opens and the state left behind. The fixture registers the shop
 * and account flows beside a small platform store that notes sales and fills in one price. A test
 * typically loads the catalogue, calls Settle, dispatches with Do, and closes an opened popup with
 * Answer before going on. Requests pile up within a test until ForgetRequests, so expected counts
 * are totals since the last such call.
 */
#include "Game/Store/Shop/ShopFlow.h"
#include "Game/Handlers/Tutorial/TutorialRegistry.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ShopPopups.h"
#include "Game/Rest/Shop/ShopApi.h"
#include "Game/Store/Account/AccountFlow.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/Tutorial/TutorialActions.h"
#include "Game/Store/Tutorial/TutorialState.h"
#include "tests/Support/ClubTest.h"

namespace VEXO::Game {
namespace {

/// The platform's store, which knows the price of one product alone, and notes what it is asked to sell.
class PlatformStore final : public Core::Store::BaseFlow {
public:
    // Static, so the tests can read it without holding the flow. It outlives a test, which is why
    // activation empties it.
    static inline std::vector<std::int64_t> Sold;

private:
    void OnActivated() override {
        Sold.clear();
        Register([](const PubPurchaseRequestAction& action) { Sold.push_back(action.Product->Productid); });
        // Writes the price into the product itself and answers with the same list; a product with
        // another Sku keeps the price it had.
        Register([](const PubPurchaseInfoRequestAction& action) {
            for (const auto& product : action.ShopProducts) {
                if (product->Sku == "gems.small")
                    product->FormatPrice = "$1.99";
            }
            return PubPurchaseInfoCompleteAction{action.ShopProducts};
        });
    }
};

class ShopFlowTest : public Tests::ClubTest {
protected:
    // Stores and flows are registered before SignIn, so they are in place for whatever signing in
    // dispatches.
    ShopFlowTest() {
        Core::ServiceLocator::Emplace<TutorialRegistry>(TutorialRegistry::Load());
        registry.RegisterStores<ShopState, AccountState, TutorialState>();
        registry.RegisterFlows<ShopFlow, AccountFlow, PlatformStore>();
        SignIn();
    }
};

std::vector<std::int64_t> IdsOf(const ShopProductList& products) {
    return ShopHandler::ProductIds(products);
}

// A selection opens the popup that its products call for, having asked for the counters that it needs and no more.
TEST_F(ShopFlowTest, ASelectionOpensThePopupThatItsProductsCallFor) {
    constexpr auto Counters = "POST /m/shop/purchase/info";
    ASSERT_TRUE(Await(Core::ServiceLocator::Get<ShopApi>().GetShop(-1)).IsSuccess);
    Settle();
    enum class Opens { Nothing, Purchase, Chain };
    const struct Case {
        const char* Name;
        std::vector<std::int64_t> Selected;
        bool CountersRefused;
        Opens Popup;
        std::vector<std::int64_t> Offered;
        // Products selected together cost a request each: 1001 with 1005 gives 2, although 1005
        // alone, being unlimited, gives 0. A refusal for the first does not hold back the second.
        std::size_t CounterRequests;
        std::vector<std::int64_t> Sold;
    } cases[] = {
        {"nothing", {}, false, Opens::Nothing, {}, 0, {}},
        {"an unlimited product", {1005}, false, Opens::Purchase, {1005}, 0, {}},
        {"a limited product", {1001}, false, Opens::Purchase, {1001}, 1, {}},
        {"a limited product whose counters are refused", {1001}, true, Opens::Nothing, {}, 1, {}},
        {"a chain", {5001}, false, Opens::Chain, {}, 1, {}},
        {"several, one at a time", {1001, 1005}, false, Opens::Purchase, {1001, 1005}, 2, {}},
        {"several whose counters are refused", {1001, 1005}, true, Opens::Nothing, {}, 2, {}},
        {"a pack of gems, sold by the platform", {9001}, false, Opens::Nothing, {}, 0, {9001}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // Cases share one club, so earlier requests and sales are cleared, and the refusal set for
        // one case is lifted by Heal before the next.
        server.ForgetRequests();
        PlatformStore::Sold.clear();
        if (test.CountersRefused)
            server.Refuse(Counters, Sandbox::Refusal::BadRequest("NOT_NOW"));
        Do(ShopProductSelectedAction{StateOf<ShopState>().GetShopProducts(test.Selected), CashShopSource::Item, false});
        server.Heal();

        EXPECT_EQ(server.Requests(Counters).size(), test.CounterRequests);
        EXPECT_EQ(PlatformStore::Sold, test.Sold);
        const auto purchase = screens.OpenedPopup<ShopPurchasePopupConfig>();
        const bool chain = screens.OpenedPopup<ShopChainPurchasePopupConfig>() != nullptr;
        EXPECT_EQ(purchase != nullptr, test.Popup == Opens::Purchase);
        EXPECT_EQ(chain, test.Popup == Opens::Chain);
        // The two checks above know two popups; this one also rules out any other, such as an
        // error message, where none should open.
        EXPECT_FALSE(screens.IsAnyPopupOpened() && test.Popup == Opens::Nothing);
        if (purchase) {
            EXPECT_EQ(IdsOf(purchase->Products), test.Offered);
            EXPECT_EQ(purchase->Source, CashShopSource::Item);
            // The screen is locked while the popup waits, and answering it unlocks the screen.
            // Cases without a popup have to end unlocked too, the refused ones included.
            EXPECT_EQ(StateOf<ShopState>().ShopScreenState, ScreenState::Locked);
            Answer<ShopPurchasePopupConfig>();
        }
        if (chain)
            Answer<ShopChainPurchasePopupConfig>();
        EXPECT_EQ(StateOf<ShopState>().ShopScreenState, ScreenState::Unlocked);
    }
}

// A confirmed purchase buys the product shown, under the number that it is sold under, and tells what was charged.
TEST_F(ShopFlowTest, AConfirmedPurchaseBuysTheProductShownUnderTheNumberItIsSoldUnder) {
    ASSERT_TRUE(Await(Core::ServiceLocator::Get<ShopApi>().GetShop(-1)).IsSuccess);
    Settle();
    const auto& shop = StateOf<ShopState>();
    // Selected opens the popup, and Shown is the product confirmed in it. SoldUnder, where given,
    // takes the place of Shown's number in the request: step 5201 is bought as 5002, while the
    // popup and the price still go by 5201.
    const struct Case {
        const char* Name;
        std::int64_t Selected;
        std::int64_t Shown;
        int Quantity;
        CashShopSource Source;
        std::optional<std::int64_t> SoldUnder;
        std::string Route;
        // The source is sent for Item, as purchase_source 3, and left out for MobileCash.
        std::string Body;
    } cases[] = {
        {"another tab's product", 1001, 1005, 2, CashShopSource::Item, std::nullopt, "/m/shop/buy/1005",
         R"({"count":2,"starpoint":0,"reason":0,"purchase_source":3})"},
        {"a chain's step", 5002, 5201, 1, CashShopSource::MobileCash, 5002, "/m/shop/buy/5002",
         R"({"count":1,"starpoint":0,"reason":0})"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        server.ForgetRequests();
        Do(ShopProductSelectedAction{shop.GetShopProducts({test.Selected}), test.Source, false});
        const auto shown = shop.GetProductInfo(test.Shown);
        // Money is kept as text, so it is parsed for exact arithmetic. It is read anew for each
        // case, because the case before has already been charged.
        const BigInteger before = BigInteger::Parse(StateOf<AccountState>().Currency().Money);
        Do(ShopItemProceedPurchaseAction{.Quantity = test.Quantity,
                                         .DataToGoBack = shown,
                                         .TypeToGoBack = ShopConstants::PopupTypePurchase,
                                         .Source = test.Source,
                                         .OverrideProductId = test.SoldUnder});
        // The route's {product} stands for any number; which product was bought is checked from
        // the end of the path.
        const auto bought = server.Requests("POST /m/shop/buy/{product}");
        ASSERT_EQ(bought.size(), 1u);
        EXPECT_TRUE(bought[0].Path().ends_with(test.Route)) << bought[0].Target;
        EXPECT_EQ(bought[0].Body, test.Body);
        const auto told = screens.OpenedPopup<ShopPurchaseConfirmationPopupConfig>();
        ASSERT_TRUE(told);
        EXPECT_EQ(told->DataToBuy, shown);
        EXPECT_EQ(told->DataToGoBack, shown);
        EXPECT_TRUE(told->SuccessfulPurchase);
        EXPECT_EQ(told->Quantity, test.Quantity);
        EXPECT_EQ(told->Source, test.Source);
        // The balance falls by price times quantity: at a price of 300, two cost 600.
        EXPECT_EQ(BigInteger::Parse(StateOf<AccountState>().Currency().Money),
                  before - *shown->Price * BigInteger(test.Quantity));
        Answer<ShopPurchaseConfirmationPopupConfig>();
        // The confirmation may lead back to the popup that the purchase started from, so whichever
        // is open is closed before the next case.
        if (screens.OpenedPopup<ShopPurchasePopupConfig>())
            Answer<ShopPurchasePopupConfig>();
        if (screens.OpenedPopup<ShopChainPurchasePopupConfig>())
            Answer<ShopChainPurchasePopupConfig>();
    }
}

// The charge popup lists the packs of gems: when none has come yet, the shop is fetched first, and only then.
TEST_F(ShopFlowTest, TheChargePopupFetchesTheShopOnlyWhileItHasNoPacks) {
    constexpr auto Shop = "GET /m/shop/info";
    // The second opening asks for nothing more.
    for (const std::size_t fetches : {1, 1}) {
        // The catalogue is not loaded beforehand, and requests are not forgotten between the
        // rounds: a second fetch would bring the total to 2.
        Do(OpenCurrencyChargePopupAction{BillingSource::QuickCharge});
        EXPECT_EQ(server.Requests(Shop).size(), fetches);
        const auto popup = screens.OpenedPopup<CurrencyChargePopupConfig>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->Source, BillingSource::QuickCharge);
        EXPECT_FALSE(popup->DataToBuy);
        EXPECT_FALSE(StateOf<ShopState>().CurrencyProducts->empty());
        Answer<CurrencyChargePopupConfig>();
    }
}

// Once the platform has delivered a pack, the gems that it held are told; a pack of nothing tells nothing.
TEST_F(ShopFlowTest, APackThePlatformDeliveredTellsTheGemsItHeld) {
    ASSERT_TRUE(Await(Core::ServiceLocator::Get<ShopApi>().GetShop(-1)).IsSuccess);
    Settle();
    const auto pack = StateOf<ShopState>().GetProductInfo(9002);
    ASSERT_TRUE(pack);
    // PlatformStore notes a sale but does not report it as complete, so the test dispatches the
    // completion itself.
    Do(PubPurchaseCompleteAction{pack});
    const auto told = screens.OpenedPopup<GenericInfoPopupConfig>();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->PopupTitle, "$M_CASHSHOP_CHARGE_MC_SUCCESS_TITLE");
    EXPECT_EQ(told->PopupDescription, "$M_CASHSHOP_CHARGE_MC_SUCCESS_INFO");
    EXPECT_EQ(told->PopupDescriptionParam, "550");
    Answer<GenericInfoPopupConfig>();

    // A copy, so that clearing its items leaves the catalogue's pack as it was.
    const auto empty = RefOf(Server::ShopProduct{*pack});
    empty->Items.clear();
    Do(PubPurchaseCompleteAction{empty});
    EXPECT_FALSE(screens.IsAnyPopupOpened());
}

// A main screen asks for its targeted offer only once its forced guide is done, and opens only what is offered.
TEST_F(ShopFlowTest, AMainScreenAsksForItsOfferOnceItsForcedGuideIsDone) {
    constexpr auto Offer = "GET /shop/targeted/popup";
    // Neither guide is done yet, so neither screen may ask.
    Do(ClubTeamMainScreenOpenedAction{});
    Do(FantasyTeamMainScreenOpenedAction{});
    EXPECT_TRUE(server.Requests(Offer).empty());

    // The club's guide is done, the fantasy team's is not.
    Do(TutorialGuideUpdatedAction{RefOf(Server::MPlayGuide{.Guides = {2}})});
    Do(FantasyTeamMainScreenOpenedAction{});
    EXPECT_TRUE(server.Requests(Offer).empty());
    Do(ClubTeamMainScreenOpenedAction{});
    // Exactly one: the fantasy team's screen is still held back, and the club's asks on the
    // opening after its guide was done, without making up for the earlier one.
    EXPECT_EQ(server.Requests(Offer).size(), 1u);
    // Nothing has been bought, so nothing is offered.
    EXPECT_FALSE(screens.IsAnyPopupOpened());
    EXPECT_TRUE(server.Requests("POST /m/shop/purchase/info").empty());
}

// A catalogue is sorted into the lists of the tabs that show it.
TEST_F(ShopFlowTest, TheCatalogueIsSortedIntoTheListsOfItsTabs) {
    // The id and category given here replace those in fields, so a call fills in just what else
    // matters to it.
    const auto product = [](std::int64_t id, std::string category, Server::ShopProduct fields = {}) {
        fields.Productid = id;
        fields.Category = std::move(category);
        return RefOf(std::move(fields));
    };
    // Counted against a limit, 41 comes first on the items tab.
    Do(ShopPurchaseInfosUpdatedAction{{RefOf(Server::ShopPurchaseInfo{.Productid = 41, .CountPerAccount = 1})}});
    // 41 has a limit of 3 and one purchase counted, from the action before. 11 differs from the
    // chains by its capital letter, 50 has a category that no list checked here shows, and 62 and
    // 63 name another store or none.
    Do(ShopProductsUpdatedAction{{
        product(10, "chain"),
        product(12, "chain"),
        product(11, "Chain"),
        product(20, "targeted"),
        product(21, "targeted"),
        product(31, "vip"),
        product(30, "vip"),
        product(40, "playerpack", {.Productdesc = "<em>New</em> players", .Priority = 5}),
        product(41, "use", {.Limit = RefOf(Server::ShopProduct_Limit{.CountPerAccount = 3})}),
        product(42, "specialoffer"),
        product(50, "package"),
        product(60, "vellcash", {.Priority = 2, .Sku = "gems.small", .Store = "google"}),
        product(61, "vellcash", {.Priority = 1, .Sku = "gems.large", .Store = "google"}),
        product(62, "vellcash", {.Priority = 0, .Sku = "gems.small", .Store = "apple"}),
        product(63, "vellcash", {.Priority = 0, .Sku = "gems.small"}),
        product(64, "vellcash", {.FormatPrice = "$0.99", .Sku = "gems.tiny", .Store = "google"}),
    }});
    // A reference, so the checks after each later action see the new state.
    const auto& shop = StateOf<ShopState>();
    // Category names are matched exactly, so 11 is missing. Chains and targeted offers come out
    // with the higher number first, VIP products with the lower.
    EXPECT_EQ(IdsOf(shop.ChainProducts), (std::vector<std::int64_t>{12, 10}));
    EXPECT_EQ(IdsOf(shop.TargetedProducts), (std::vector<std::int64_t>{21, 20}));
    EXPECT_EQ(IdsOf(shop.VipProducts), (std::vector<std::int64_t>{30, 31}));
    // Behind 41, a product without a priority comes before one that has one: 42 precedes 40 with
    // its 5.
    EXPECT_EQ(IdsOf(shop.FilteredItemsTab), (std::vector<std::int64_t>{41, 42, 40}));
    // The description's em tags are turned into i tags on the way into the state.
    EXPECT_EQ(shop.GetProductInfo(40)->Productdesc, "<i>New</i> players");
    // This build's store alone, without a priority first; a price that the store does not give stays as it was.
    EXPECT_EQ(IdsOf(shop.CurrencyProducts), (std::vector<std::int64_t>{64, 61, 60}));
    EXPECT_EQ(shop.GetProductInfo(60)->FormatPrice, "$1.99");
    EXPECT_EQ(shop.GetProductInfo(64)->FormatPrice, "$0.99");

    Do(StoreItemsTabProductsNewFilterSelectedAction{StoreItemsTabFilters::PlayerPack});
    EXPECT_EQ(IdsOf(shop.FilteredItemsTab), (std::vector<std::int64_t>{40}));
    Do(StoreItemsTabProductsNewFilterSelectedAction{StoreItemsTabFilters::Use});
    EXPECT_EQ(IdsOf(shop.FilteredItemsTab), (std::vector<std::int64_t>{41}));

    // The front tab: its banners, then its popular products, by priority; entries that name nothing known are left out.
    const auto entry = [](std::int64_t id) { return RefOf(Server::ShopDisplayItem{.Productid = id}); };
    Do(ShopDisplayUpdatedAction{RefOf(Server::ShopDisplay{.Banner = {entry(0), entry(40), entry(999)},
                                                          .Popular = {entry(-1), entry(41), entry(40)}})});
    // Banner 40 and popular 41 and 40 join into one list, which is then ordered: 41 has no
    // priority and moves ahead of 40 with its 5. Duplicates stay, so 40 appears twice.
    EXPECT_EQ(IdsOf(shop.HotAndNewProducts), (std::vector<std::int64_t>{41, 40, 40}));

    // A catalogue without them empties the lists, and keeps the filter.
    Do(ShopProductsUpdatedAction{{product(43, "use"), product(44, "playerpack")}});
    EXPECT_TRUE(shop.ChainProducts->empty());
    EXPECT_TRUE(shop.TargetedProducts->empty());
    EXPECT_TRUE(shop.VipProducts->empty());
    EXPECT_TRUE(shop.CurrencyProducts->empty());
    // The filter is still Use from above, so 43 is shown and the player pack 44 is not.
    EXPECT_EQ(IdsOf(shop.FilteredItemsTab), (std::vector<std::int64_t>{43}));
}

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
        // An end equal to the present moment already counts as over.
        std::optional<DateTime> WindowEnd;
        /// The shop's error text, or none when the confirmation popup tells what is missing.
        std::optional<std::string> Told;
        // The amount short, not the price: the product costs 50 more than the balance, so 50 is
        // told.
        std::string Missing;
        // Affordability is judged on the whole quantity. With 1000 BP the price is 1000 / 2 + 1 =
        // 501: one could be paid, three cost 1503.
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
        // Nothing is forgotten between the cases, so an empty list here covers the ones before as
        // well.
        EXPECT_TRUE(server.Requests("POST /m/shop/buy/{product}").empty());
    }
}

// An inbox entry names the product, and the chain, that it came from; their details are asked for once each.
TEST_F(ShopFlowTest, TheProductsThatInboxEntriesNameAreAskedForOnce) {
    constexpr auto Route = "POST /shop/product/info";
    const auto entry = [](std::optional<std::int64_t> product, std::optional<std::int64_t> chain) {
        return RefOf(Server::InboxItem{.Opts = RefOf(Server::InboxItem_Opts{.ProductId = product, .ChainId = chain})});
    };
    // Covers a repeated product, a chain number 0, entries with one number or none, and an item
    // without Opts.
    Do(InboxItemsUpdatedAction{{entry(6001, std::nullopt), entry(6001, 0), entry(5101, 5001), entry(std::nullopt, 5001),
                                entry({}, {}), RefOf(Server::InboxItem{})}});
    const auto asked = server.Requests(Route);
    ASSERT_EQ(asked.size(), 1u);
    // One request for the lot: repeats are merged, the 0 is dropped, and the numbers are sent in
    // ascending order.
    EXPECT_EQ(asked[0].Body, R"({"productids":[5001,5101,6001]})");
    for (const std::int64_t id : {5001, 5101, 6001})
        EXPECT_TRUE(StateOf<ShopState>().CachedShopProductInfos.ValueOr(id)) << id;

    // Entries that name nothing ask for nothing.
    Do(InboxItemsUpdatedAction{{entry({}, 0), RefOf(Server::InboxItem{})}});
    EXPECT_EQ(server.Requests(Route).size(), 1u);
}

// Each tab reports its data loaded, having asked for what it lacks and nothing more.
TEST_F(ShopFlowTest, ATabIsLoadedOnceItsCountersAndDetailsHaveBeenAskedFor) {
    constexpr auto Counters = "POST /m/shop/purchase/info";
    constexpr auto Details = "POST /shop/product/info";
    const auto loaded = [&](ShopScreenTab tab) { return StateOf<ShopState>().IsTabDataLoaded(tab); };
    const struct Case {
        const char* Name;
        std::function<void()> Open;
        ShopScreenTab Tab;
        std::vector<std::string> Bodies;
        std::size_t DetailRequests;
    } cases[] = {
        {"a chain tab before the catalogue",
         [&] { Do(ShopChainProductsTabOpenedAction{}); },
         ShopScreenTab::ChainPackageTab,
         {},
         0},
        {"products without details",
         [&] { Do(ShopItemsProductsTabOpenedAction{{6001, 6002}}); },
         ShopScreenTab::ItemTab,
         {R"({"productids":[6001,6002]})"},
         0},
        {"an empty tab", [&] { Do(ShopTargetedProductsTabOpenedAction{}); }, ShopScreenTab::TargetShopTab, {}, 0},
        {"the VIP tab, which has no counters",
         [&] { Do(ShopVipProductsTabOpenedAction{{7001}}); },
         ShopScreenTab::VipTab,
         {},
         0},
        {"the chain tab with the catalogue",
         [&] {
             // ASSERT_TRUE returns from this lambda alone, so after a failed loading the case's
             // own checks still run.
             ASSERT_TRUE(Await(Core::ServiceLocator::Get<ShopApi>().GetShop(-1)).IsSuccess);
             Settle();
             Do(ShopChainProductsTabOpenedAction{});
         },
         ShopScreenTab::ChainPackageTab,
         {R"({"productids":[5002,5001]})"},
         1},
    };
    // The order of the cases matters: they share one club, and the catalogue loaded by the last
    // would change what the first is about, a tab opened before it.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        server.ForgetRequests();
        test.Open();
        // Loaded has to be reported even where nothing was asked for.
        EXPECT_TRUE(loaded(test.Tab));
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests(Counters))
            bodies.push_back(request.Body);
        // Bodies are compared, not just counted: a tab asks for its products' counters in a single
        // request, unlike a selection, which asks one by one.
        EXPECT_EQ(bodies, test.Bodies);
        EXPECT_EQ(server.Requests(Details).size(), test.DetailRequests);
    }
}

} // namespace
} // namespace VEXO::Game
