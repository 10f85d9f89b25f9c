/*
 * Plays the transfer market from the player's side against a local sandbox server, and checks that
 * screen, client store and server agree. A test first shapes the account directly on the server
 * with credit, orders or cards, then enters the hub so that the client loads that state. It then
 * taps through the orders tab or the popular tiles, waits for the store to change, lets the screen
 * settle and reads its texts. BP is compared between the client's store and the server's account,
 * which share nothing but the traffic between them.
 */
#include "Engine/Base/Strings.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/TransferMarket/TransferMarketFlow.h"
#include "Server/AccountRecords.h"
#include "Server/TransferOrderRecords.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;

// GoogleTest builds a new fixture for each test, so the seeded club and its BP never carry over
// from one test to the next.
class MarketJourney : public Journey {
protected:
    // WaitFor returns as soon as the store holds the expected state, when the screen may not have
    // drawn it yet. This fixed wait goes between such a change and the reading of texts or the
    // next tap.
    void Settle() { Advance(2_s); }

    // Spreads the picks over the card list: index 0 gives card 5 and index 1 gives card 102. An
    // index past the end of the list throws in at().
    static std::int64_t TradedSpid(std::size_t index) { return Sandbox::World::Cards().at(index * 97 + 5).Spid; }

    /// A price that no trader meets before the order expires.
    static std::int64_t WaitingPrice(std::int64_t spid, std::int64_t grade) {
        return Sandbox::Market::Limits(spid, grade).first;
    }

    // Places the order on the server directly, without the client's buy screens. The tests call it
    // before the hub is entered, so the client meets the orders as existing ones. The price
    // travels as text, while spid and grade are numbers.
    void Buy(std::int64_t spid, std::int64_t grade, std::int64_t price) {
        const Json reply = LocalServer.Ask("POST /trade/buy", user,
                                           {{"spid", spid}, {"grade", grade}, {"price", std::to_string(price)}});
        // A fatal assertion returns from this helper only. The test body runs on, and its later
        // checks then fail for want of the order.
        ASSERT_NE(reply["result"], Json(false)) << reply.Dump();
    }

    // The callback hands its result out through the captured variable, so this relies on Run
    // having finished the callback before it returns.
    BigInteger ServerBp() {
        BigInteger bp;
        LocalServer.Run([&](Sandbox::Backend& host) { bp = Sandbox::BpOf(host.Accounts().At(user.Id)); });
        return bp;
    }

    // Reads what the client believes it has. Account and Currency are dereferenced unchecked, so
    // call this only once the client has signed in and loaded its account.
    static BigInteger ClientBp() {
        return BigInteger::Parse(Stores().GetState<AccountState>().Account->Currency->Money);
    }

    // The polling lambdas call this anew on each try, so they see the current state rather than
    // one read before the wait.
    static const TransferMarketState& Market() { return Stores().GetState<TransferMarketState>(); }

    void OpenOrders() {
        EnterHub();
        Tap("transferMarketButton");
        WaitForScreen(ScreenNames::TransferMarketScreen);
        ASSERT_TRUE(IsShown("ordersTab")) << "the hub's market shortcut opens the orders tab";
    }

    // Seeding runs while the fixture is constructed, before the test body, so every test can use
    // the user's id from its first line.
    Sandbox::TestUser user = SeedClub(LocalServer);
    const std::int64_t first = TradedSpid(0);
    const std::int64_t second = TradedSpid(1);
};

// Four orders make three groups: two equal ones for the first card, and two for the second card
// that differ in grade and price. Cancelling the pair leaves two groups and two orders.
TEST_F(MarketJourney, TheOrdersTabGroupsEqualOrdersAndCancelsThemForTheirLockedBp) {
    LocalServer.Run([&](Sandbox::Backend& host) { Sandbox::AddBp(host.Accounts().At(user.Id), 900'000'000); });
    Buy(first, 2, WaitingPrice(first, 2));
    Buy(first, 2, WaitingPrice(first, 2));
    Buy(second, 1, WaitingPrice(second, 1));
    // The front trader level names a price at which somebody sells, so this purchase completes
    // while the other three wait. The enabled accept button and the badge of 1 further down both
    // depend on it.
    const auto ask = Sandbox::Market::TraderLevels(second, 3, LocalServer.Now(), true).front().Price;
    Buy(second, 3, ask);

    OpenOrders();
    // This counts groups, so the equal pair counts once. The tab's own counter below counts single
    // orders and shows 4.
    ASSERT_TRUE(WaitFor([&] { return Market().GroupedExpandedBuyOrders->size() == 3; }));
    Settle();
    EXPECT_EQ(TextOf("ordersTab/ordersCount"), "4");
    EXPECT_EQ(TextOf("ordersTab/maxOrdersCount"), "30");
    EXPECT_TRUE(Button(Find("ordersTab/acceptAllPlayersButton")).IsInteractable()) << "one purchase is complete";
    // Nothing has been sold, so there is no BP to collect.
    EXPECT_FALSE(Button(Find("ordersTab/acceptAllBpButton")).IsInteractable());
    EXPECT_EQ(ClientBp(), ServerBp());
    Screenshot("TransferMarketOrdersTab");
    {
        // The count of what may be collected stands beside the tab's name, not over it.
        const Node name = Find("ordersTabButton/label");
        // The label's box can be wider than its text, so the end of the text is the box's centre
        // plus half the text's width. With a centre of 200 and a width of 80, the text ends at
        // 240. This holds only while the text is centred in its box.
        const float nameEnd = name.Rect().WorldBounds().Center().X + name.Get("contentWidth").ToNumber() / 2;
        EXPECT_EQ(TextOf("collectableBadge"), "1");
        EXPECT_LT(nameEnd, Find("collectableBadge").Rect().WorldBounds().Min.X);
        EXPECT_GE(ContrastOnItsFace(Find("collectableBadge/label")), 4.5);
    }

    // The pair of equal orders is one row, "x2"; selecting it offers to cancel both.
    int pair = -1;
    // The pair is looked for in all three rows, so the test doesn't depend on how the list is
    // sorted.
    for (int row = 0; row < 3 && pair < 0; ++row)
        if (TextOf("ordersTab/list/order" + std::to_string(row) + "/ordersCount") == "x2")
            pair = row;
    // Without a match the index stays -1, and the paths built from it would name a row that
    // doesn't exist.
    ASSERT_GE(pair, 0);
    const std::string row = "ordersTab/list/order" + std::to_string(pair);
    EXPECT_EQ(TextOf(row + "/orderStatus"), "Buying");
    Tap(row + "/rowButton");
    Settle();
    Screenshot("TransferMarketOrderSelected");
    // The selected row is tall enough for its buttons.
    EXPECT_GE(Find(row + "/cancelOrderButton").Rect().WorldBounds().Min.Y,
              Find(row + "/rowButton").Rect().WorldBounds().Min.Y);
    // Taken just before the cancel, so that the difference afterwards is the refund alone and not
    // the cost of the purchases.
    const BigInteger before = ServerBp();
    std::string name;
    // The name has to be read now, because the group leaves the store once it is cancelled. Only
    // the pair has a count of 2.
    for (const auto& order : Market().GroupedExpandedBuyOrders.Get())
        if (order->Count() == 2)
            name = order->Player()->Name;
    Tap(row + "/cancelOrderButton");
    ASSERT_TRUE(WaitFor([&] { return Market().GroupedExpandedBuyOrders->size() == 2; }));
    EXPECT_FALSE(IsShown("GenericInfoPopup")) << "the server cancelled both";
    // The cancel is told, with the player's name.
    WaitForText("Cancel order " + name);
    // Both prices come back in full. If each order had locked 1,000, the balance would rise by
    // 2,000.
    EXPECT_EQ(ServerBp(), before + 2 * WaitingPrice(first, 2));
    EXPECT_EQ(ClientBp(), ServerBp());
    Settle();
    EXPECT_EQ(TextOf("ordersTab/ordersCount"), "2");
}

TEST_F(MarketJourney, AFailedCancelShowsTheErrorAndAnEmptyListClearsTheBottomBar) {
    LocalServer.Run([&](Sandbox::Backend& host) { Sandbox::AddBp(host.Accounts().At(user.Id), 900'000'000); });
    Buy(first, 1, WaitingPrice(first, 1));
    OpenOrders();
    ASSERT_TRUE(WaitFor([&] { return Market().GroupedExpandedBuyOrders->size() == 1; }));
    Settle();
    EXPECT_EQ(TextOf("ordersTab/ordersCount"), "1");

    // Only one request is refused, so the first cancel fails and the second, further down, goes
    // through.
    LocalServer.Refuse("PUT /trade/cancel", Sandbox::Refusal::BadRequest("busy"), 1);
    Tap("ordersTab/list/order0/rowButton");
    Settle();
    Tap("ordersTab/list/order0/cancelOrderButton");
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    Settle();
    EXPECT_EQ(Market().GroupedExpandedBuyOrders->size(), 1U) << "the server still holds the order";

    // The refusal is used up by now, so the same taps succeed this time.
    Tap("ordersTab/list/order0/rowButton");
    Settle();
    Tap("ordersTab/list/order0/cancelOrderButton");
    ASSERT_TRUE(WaitFor([&] { return Market().GroupedExpandedBuyOrders->empty(); }));
    Settle();
    EXPECT_TRUE(IsShown("ordersTab/noOrdersMessage"));
    EXPECT_EQ(TextOf("ordersTab/ordersCount"), "0");
    EXPECT_FALSE(Button(Find("ordersTab/acceptAllPlayersButton")).IsInteractable());
    Screenshot("TransferMarketOrdersEmpty");

    // A popup's request for the orders tab is served once; the tab bar then chooses freely again.
    Tap("popularPlayersTabButton");
    Settle();
    EXPECT_TRUE(IsShown("popularPlayersTab"));
    // The popular tab was opened first so that the jump to the orders tab can be seen. The action
    // is dispatched directly, in place of the popup that would send it.
    Stores().Dispatch(OrdersTabRequestedAction{});
    Settle();
    EXPECT_TRUE(IsShown("ordersTab"));
    // The request must be cleared once it is served, or it could pull the player back from the tab
    // tapped next.
    EXPECT_FALSE(Market().OrdersTabRequested);
    Tap("favoritesTabButton");
    Settle();
    EXPECT_TRUE(IsShown("favoritesTab") && !IsShown("ordersTab"));
}

/// A sale's cards come back to the reserve when it is cancelled, so a reserve without room for them keeps the sale and
/// says why before anything is asked of the server.
TEST_F(MarketJourney, ASaleIsCancelledOnlyIntoAReserveWithRoomForItsCards) {
    std::string cardId;
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        // The id is kept outside the callback because the sell request below has to name this very
        // card.
        cardId =
            Sandbox::Cards::Grant(host, account, {.Spid = first, .Grade = 1, .State = Sandbox::Cards::Reserve})->Id;
    });
    // The asking price is the upper limit, the opposite end from WaitingPrice, so that the sale
    // stays open for the test to cancel.
    const Json reply =
        LocalServer.Ask("POST /trade/sell", user,
                        Json(Server::TransferMarketPlayerSellRequest{
                            .Players = {{cardId, std::to_string(Sandbox::Market::Limits(first, 1).second)}},
                            .SellType = 1,
                            .PriceType = 2}));
    ASSERT_NE(reply["result"], Json(false)) << reply.Dump();
    // The reserve fills up to its last place meanwhile.
    LocalServer.Run([&](Sandbox::Backend& host) {
        // Filling comes after the sale, when the card on sale no longer takes up a place in the
        // reserve.
        Sandbox::Account& account = host.Accounts().At(user.Id);
        const auto room = Sandbox::Tables::Rows().Staticteammanagement.at("group_res_max_players")->Value;
        const auto reserve = [&] {
            return std::ranges::count_if(Sandbox::Cards::All(account),
                                         [](const auto& card) { return card->State == Sandbox::Cards::Reserve; });
        };
        // The reserve is counted again before each grant. With 40 places and 25 cards it adds 15,
        // and a reserve that is already full gets none.
        while (reserve() < room)
            Sandbox::Cards::Grant(host, account, {.Spid = second, .Grade = 1, .State = Sandbox::Cards::Reserve});
    });

    OpenOrders();
    ASSERT_TRUE(WaitFor([&] { return Market().GroupedExpandedSellOrders->size() == 1; }));
    Settle();
    Tap("ordersTab/list/order0/rowButton");
    Settle();
    Tap("ordersTab/list/order0/cancelOrderButton");
    WaitForScreen("GenericInfoPopup");
    EXPECT_TRUE(ShowsText("Your reserve has no room for these cards. Make room before you cancel the sale."));
    // An empty request log proves that the client itself stopped the cancel. The popup alone could
    // also have followed a refusal by the server.
    EXPECT_TRUE(LocalServer.Requests("PUT /trade/cancel").empty());
    Screenshot("TransferMarketCancelIntoAFullReserve");
    Tap("confirmButton");
    Settle();
    EXPECT_EQ(Market().GroupedExpandedSellOrders->size(), 1U);
}

/// A bought player whom the reserve has no place for stays on the market: collecting him is refused with the server's
/// reason, told in the market's own notice, and the order waits.
TEST_F(MarketJourney, ABoughtPlayerWaitsOnTheMarketWhileTheReserveIsFull) {
    LocalServer.Run([&](Sandbox::Backend& host) { Sandbox::AddBp(host.Accounts().At(user.Id), 900'000'000); });
    // Bought at a trader's price, so the order is complete and has a player to collect.
    Buy(second, 3, Sandbox::Market::TraderLevels(second, 3, LocalServer.Now(), true).front().Price);
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        const auto room = Sandbox::Tables::Rows().Staticteammanagement.at("group_res_max_players")->Value;
        // The filler cards are of the first player, so they can't be mistaken for the bought one.
        while (std::ranges::count(Sandbox::Cards::All(account), std::string(Sandbox::Cards::Reserve),
                                  [](const auto& card) { return card->State; }) < room)
            Sandbox::Cards::Grant(host, account, {.Spid = first, .Grade = 1, .State = Sandbox::Cards::Reserve});
    });
    OpenOrders();
    ASSERT_TRUE(WaitFor([&] { return Market().GroupedExpandedBuyOrders->size() == 1; }));
    Settle();
    Tap("ordersTab/acceptAllPlayersButton");
    WaitForScreen("GenericInfoPopup");
    EXPECT_TRUE(ShowsText("Your club has no room for more players."));
    Advance(500_ms);
    Screenshot("TransferMarketReceivePlayersIntoAFullReserve");
    Tap("confirmButton");
    Settle();
    EXPECT_EQ(Market().GroupedExpandedBuyOrders->size(), 1U) << "the order waits to be collected";
    // This popup would mean that the player had been handed over after all.
    EXPECT_FALSE(IsShown("TransferMarketPopupReceivePlayers"));
}

/// Until the popular lists come, each tile shows a spinner and takes no tap. A refused fetch is told, and then the
/// tiles say that their players could not be had, and a tap on one fetches again. A list that comes empty says so on
/// its tile, which takes no tap, while the others lead on to theirs.
TEST_F(MarketJourney, ThePopularTilesWaitForTheirListsAndTellOfAFailureAndOfAnEmptyList) {
    // Takes the tile names as one text separated by spaces. The checks don't stop at a failure, so
    // one run reports every tile that is wrong.
    const auto expectTiles = [this](const char* shown, bool tappable, const std::string& tiles) {
        for (const std::string& tile : Strings::Split(tiles, " ")) {
            EXPECT_TRUE(IsShown(tile + "/" + shown)) << tile << " shows no " << shown;
            EXPECT_EQ(Button(Find(tile)).IsInteractable(), tappable) << tile;
        }
    };
    EnterHub();
    // The route has to be stalled before the tab is shown, since showing it sends the request.
    LocalServer.Stall("GET /trade/popular");
    Stores().Dispatch(MenuShowTabAction{MenuTab::Transfer});
    // The wait includes the request itself. Without that, the spinners could be checked before
    // anything had been asked for.
    ASSERT_TRUE(RunWhileStalled(1, 10_s, [&] {
        return Screens().GetTopScreenName() == ScreenNames::TransferMarketScreen && IsReadyForInput() &&
               !LocalServer.Requests("GET /trade/popular").empty();
    }));
    RunWhileStalled(1, 1_s);
    expectTiles("loading", false, "searchTile weekTile topOrderTile");
    Screenshot("TransferMarketScreen_Popular-loading");

    // The held request is now answered with a refusal, which takes the tiles from loading to
    // failed.
    LocalServer.Heal(Sandbox::Refusal::BadRequest("busy"));
    ConfirmNotices();
    Settle();
    expectTiles("failed", true, "searchTile weekTile topOrderTile");
    EXPECT_FALSE(IsShown("searchTile/loading"));
    Screenshot("TransferMarketScreen_Popular-failed");

    // Asked again, the server has searches to tell of and nothing else.
    const std::int64_t searched = first;
    // The new route must be in place before the tap that fetches again. The handler runs later, so
    // it holds its own copy of the spid.
    LocalServer.AddRoutes([searched](Sandbox::Routes& routes) {
        routes.Get("/trade/popular", [searched](Sandbox::Call& call) {
            // Week is present but holds no players, and only the search list is filled below. The
            // other two tiles must therefore show their empty texts.
            Server::TradePopularPlayers record{.Search = MakeRef<Server::TradePopularPlayers_Search>(),
                                               .Week = MakeRef<Server::TradePopularPlayers_Week>()};
            record.Search->Fw = {RefOf(Server::TradeSearchPopularPlayer{
                .Spid = searched, .Count = 1234, .Price = Sandbox::Market::BasePrice(searched, 1)})};
            call.Send(Server::ResourceEnums::TradePopularPlayers, record);
        });
    });
    Tap("weekTile");
    ASSERT_TRUE(RunUntil([&] { return Market().TradePopularPlayersExpanded.Get() != nullptr; }));
    Settle();
    // One request was refused and one followed the tap, so a tap on a single tile fetches once for
    // all three.
    EXPECT_EQ(LocalServer.Requests("GET /trade/popular").size(), 2u);
    expectTiles("content", true, "searchTile");
    expectTiles("noData", false, "weekTile topOrderTile");
    EXPECT_EQ(TextOf("weekTile/noData"), "No player's price has risen this week.");
    EXPECT_EQ(TextOf("topOrderTile/noData"), "Nobody has traded here yet.");
    EXPECT_EQ(TextOf("searchTile/searchCounter"), "1,234 searches");
    // The most searched tile names no price: its list gives each player's base price for what it is.
    EXPECT_FALSE(IsShown("searchTile/priceDisplay"));
    Screenshot("TransferMarketScreen_Popular-empty");
    Tap("searchTile");
    WaitForScreen("SearchPopularPlayersPopup");
}

TEST_F(MarketJourney, AnOrderThatExpiresTurnsExpiredAndOrdersSurviveARestart) {
    LocalServer.Run([&](Sandbox::Backend& host) { Sandbox::AddBp(host.Accounts().At(user.Id), 900'000'000); });
    Buy(first, 1, WaitingPrice(first, 1));
    OpenOrders();
    ASSERT_TRUE(WaitFor([&] { return Market().GroupedExpandedBuyOrders->size() == 1; }));

    Skip(25_h);
    // front() is valid because the wait above has already seen exactly one group. Expiry changes
    // the order's state and keeps it in the list.
    ASSERT_TRUE(
        WaitFor([&] { return Market().GroupedExpandedBuyOrders->front()->State() == OrderTransferState::Expired; }));
    Settle();
    EXPECT_EQ(TextOf("ordersTab/list/order0/orderStatus"), "Expired");

    // The client quits before the server restarts, so the order seen after signing in must come
    // from what the server kept.
    Quit();
    LocalServer.Restart();
    Launch();
    SignIn();
    // The market isn't opened after this launch, so the plain server list is checked instead of
    // the groups shown in the orders tab.
    ASSERT_TRUE(WaitFor([&] { return Market().ServerBuyOrders.size() == 1; }));
    EXPECT_EQ(ClientBp(), ServerBp());
}

} // namespace
} // namespace VEXO::Tests
