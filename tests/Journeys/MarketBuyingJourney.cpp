#include "Engine/Base/Strings.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Tutorial/TutorialApi.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/PlayerCompare/PlayerCompareState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/TransferMarket/OrderDisplays.h"
#include "Server/TransferPriceRecords.h"
#include "sandbox/Endpoints/Guides.h"
#include "sandbox/Endpoints/Market.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

class MarketBuyingJourney : public Journey {
protected:
    /// From the hub, through the market's popular players, selects the second row of the most searched, whose buttons
    /// then show.
    void SelectAMostSearchedRow() {
        Tap("transferMarketButton");
        WaitForScreen(ScreenNames::TransferMarketScreen);
        Tap("popularPlayersTabButton");
        Advance(2_s);
        Tap("searchTile");
        WaitForScreen("SearchPopularPlayersPopup");
        Tap("player2/rowButton");
        Advance(500_ms);
    }

    /// Opens the player list and selects the first registered card, whose buttons then show.
    void SelectFirstRegisteredCard() {
        Tap("clubTeamButton");
        WaitForScreen(ScreenNames::ClubTeamMainScreen);
        Tap("playersButton");
        WaitForScreen(ScreenNames::PlayerManagementScreen);
        const auto scroll = Find("registeredTab/scroll").GetComponent<AdaptiveScroll>();
        Step(3);
        const auto& created = scroll->GetCreatedItems();
        if (created.find(0) == created.end())
            Fail("The first row was not made.");
        Tap(created.at(0)->GetNode());
        Advance(500_ms);
    }

    Handle<TransferMarketOrderCombinedBuyPriceDisplay> Panel() {
        return Find("combinedBuyPrice").GetComponent<TransferMarketOrderCombinedBuyPriceDisplay>();
    }
    bool BuyEnabled() { return Button(Find("buyButton")).IsInteractable(); }

    static const TransferMarketState& Market() { return Stores().GetState<TransferMarketState>(); }
    static BigInteger Balance() { return BigInteger::Parse(Stores().GetState<AccountState>().Currency().Money); }
    /// What the buy's report says the cards cost.
    BigInteger Spent() { return BigInteger::Parse(Strings::Replace(TextOf("bpUsed/value"), ",", "")); }
};

TEST_F(MarketBuyingJourney, TwoCardsOfTheSecondGradeAreBoughtAtAPriceThatOnlyTheUserOrANewSummaryChanges) {
    SeedClub(LocalServer);
    SignIn();
    SelectFirstRegisteredCard();
    Tap("registeredTab/buyButton");
    WaitForScreen("TransferMarketPopUpBuy");
    const BigInteger before = Balance();
    // What the buy leaves is told to the unit, as the price is, so that the one can be checked against the other.
    ASSERT_TRUE(RunUntil([&] { return Panel()->CurrentPrice() > BigInteger(0); }));
    Advance(300_ms);
    EXPECT_EQ(BigInteger::TryParse(Strings::Replace(TextOf("bpDifference/value"), ",", "")),
              before - Panel()->CurrentPrice() * BigInteger(Panel()->Amount()))
        << TextOf("bpDifference/value");

    // The help button plays the buy guide over the popup, which stays as it was.
    Tap("helpButton");
    WaitForScreen("TutorialImagePopupScreen");
    Advance(1_s);
    Tap("gotItButton");
    WaitForScreen("TransferMarketPopUpBuy");
    EXPECT_EQ(LocalServer.Requests("POST /m/playguide/end/5").size(), 1u);

    // The prices of every grade, from which one is chosen for the popup below.
    Tap("playerCraftInfoButton");
    WaitForScreen("TransferMarketCraftInfoPopup");
    EXPECT_TRUE(IsShown("craft1"));
    // However long its price, a grade's row leaves the player's grade and traits their room.
    for (int grade = 1; IsShown("craft" + std::to_string(grade)); ++grade) {
        const std::string row = "craft" + std::to_string(grade);
        EXPECT_LT(Find(row + "/details").Rect().WorldBounds().Max.X,
                  Find(row + "/sellingPrice").Rect().WorldBounds().Min.X - 40)
            << row;
        // Each grade offers to buy, so no row's button is dressed as the popup's one main action.
        EXPECT_NE(Find(row + "/buyButton").GetColor().ToHex(), ThemeColor("accent").ToHex()) << row;
    }
    Tap("craft4/buyButton");
    WaitForScreen("TransferMarketPopUpBuy");
    Advance(1_s);
    EXPECT_EQ(Market().SelectedPlayerBaseSummary->Grade, 4);

    Tap("gradeDropdown/dropdownButton");
    Advance(300_ms);
    Screenshot("TransferMarketPopUpBuy_Grades");
    Tap("grade2");
    Advance(1_s);
    ASSERT_TRUE(Market().SelectedPlayerBaseSummary);
    EXPECT_EQ(Market().SelectedPlayerBaseSummary->Grade, 2);
    Tap("amountSlider/increaseButton");
    Advance(300_ms);
    EXPECT_EQ(TextOf("amountSlider/countText"), "2");
    Screenshot("TransferMarketPopUpBuy");
    // The volume stands in a box beside the limits, as tall as theirs, and its texts inside it.
    const Bounds lower = Find("priceInfo/lowerPrice").Rect().WorldBounds();
    const Bounds volume = Find("priceInfo/volumeBox").Rect().WorldBounds();
    EXPECT_NEAR(volume.Min.Y, lower.Min.Y, 1);
    EXPECT_NEAR(volume.Max.Y, lower.Max.Y, 1);
    EXPECT_GT(volume.Min.X, lower.Max.X);
    EXPECT_TRUE(volume.Contains(Find("priceInfo/tradingVolume").Rect().WorldBounds().Center()));
    const BigInteger defaultPrice = Panel()->CurrentPrice();
    EXPECT_TRUE(BuyEnabled());

    // A price picked from the book stays through any later change of the market.
    Tap("ordersList/buy1");
    Advance(300_ms);
    const BigInteger picked = Panel()->CurrentPrice();
    EXPECT_NE(picked, defaultPrice);
    Stores().Dispatch(OrdersTabOpenedAction{});
    Advance(300_ms);
    EXPECT_EQ(Panel()->CurrentPrice(), picked);

    // After a typed price only the tap that closed the input is lost; a later one picks its row.
    Find("ordersList").GetComponent<TransferMarketOrdersList>()->SetIgnoreClickEvent();
    Advance(300_ms);
    Tap("ordersList/buy0");
    Advance(300_ms);
    EXPECT_NE(Panel()->CurrentPrice(), picked);

    // Without a summary for the grade there are no limits to judge by, so nothing can be bought.
    LocalServer.Refuse("POST /trade/baseprice", Sandbox::Refusal::BadRequest("BUSY"));
    Tap("gradeDropdown/dropdownButton");
    Advance(300_ms);
    Tap("grade3");
    Advance(1_s);
    EXPECT_FALSE(Market().SelectedPlayerBaseSummary);
    EXPECT_FALSE(BuyEnabled());
    LocalServer.Heal();
    Tap("gradeDropdown/dropdownButton");
    Advance(300_ms);
    Tap("grade2");
    Advance(1_s);
    EXPECT_TRUE(BuyEnabled());
    EXPECT_EQ(Panel()->CurrentPrice(), defaultPrice);
    EXPECT_EQ(TextOf("amountSlider/countText"), "2");

    Tap("priceGraphTab");
    Advance(1_s);
    Screenshot("TransferMarketPopUpBuy_Graph");
    // The graph is no taller than the book it stands for.
    EXPECT_TRUE(LiesOnItsPopup("buyButton"));
    Tap("orderListTab");
    Advance(300_ms);

    Tap("buyButton");
    WaitForScreen("TransferMarketBuyCompletePopup");
    Advance(500_ms);
    {
        // The toast of the buy, with its pill around the text, leaves the confirm button free.
        constexpr float Pill = 60;
        const Bounds toast = Find("message").Rect().WorldBounds();
        const Bounds confirm = Find("confirmButton").Rect().WorldBounds();
        EXPECT_TRUE(confirm.Min.Y > toast.Max.Y + Pill || confirm.Max.Y < toast.Min.Y - Pill)
            << "the toast covers the confirm button";
    }
    // Orders left waiting title the popup in one line, as a title and not as a sentence.
    const std::string title = TextOf("title");
    EXPECT_EQ(Find("title").Get("lineCount").ToNumber(), 1) << title;
    EXPECT_FALSE(title.ends_with('.')) << title;
    const auto& buys = Market().ServerBuyOrders;
    ASSERT_EQ(buys.size(), 2u);
    EXPECT_EQ(buys.at(0)->Grade, 2);
    const std::int64_t price = buys.at(0)->Price;
    EXPECT_EQ(buys.at(1)->Price, price);
    EXPECT_EQ(TextOf("playerCount"), "X2");
    EXPECT_EQ(Spent(), BigInteger(price * 2)) << "two open orders hold their price";
    EXPECT_EQ(TextOf("bpUsedLabel"), "BP held by the orders") << "waiting orders have spent nothing yet";
    Screenshot("TransferMarketBuyCompletePopup");
    EXPECT_EQ(Balance(), before - BigInteger(price * 2));
}

TEST_F(MarketBuyingJourney, ABuyThatASellerMeetsBelowItsPriceReportsWhatTheDealCost) {
    SeedClub(LocalServer);
    SignIn();
    SelectFirstRegisteredCard();
    Tap("registeredTab/buyButton");
    WaitForScreen("TransferMarketPopUpBuy");
    Advance(1_s);
    ASSERT_TRUE(Market().SelectedPlayerBaseSummary);
    const auto& summary = *Market().SelectedPlayerBaseSummary;
    const std::int64_t ask = Sandbox::Market::BestAsk(summary.Spid, summary.Grade, LocalServer.Now());
    const std::int64_t highest = Sandbox::Market::Limits(summary.Spid, summary.Grade).second;
    ASSERT_LT(ask, highest);
    Panel()->SetPrice(BigInteger(highest));
    Advance(300_ms);
    const BigInteger before = Balance();

    Tap("buyButton");
    WaitForScreen("TransferMarketBuyCompletePopup");
    Advance(500_ms);
    EXPECT_EQ(TextOf("title"), "Bought at once!");
    EXPECT_EQ(TextOf("bpUsedLabel"), "BP spent");
    EXPECT_EQ(Spent(), BigInteger(ask));
    EXPECT_EQ(Balance(), before - BigInteger(ask)) << "what the order held above the deal came back";
}

// The searched and the rising lists give a player's base price, and his sellers ask above it: a row that showed the
// price bare beside its buy button offered a deal that a buy at that price does not get.
TEST_F(MarketBuyingJourney, APopularRowsPriceBesideItsBuyButtonIsCalledTheBasePrice) {
    EnterHub();
    Tap("transferMarketButton");
    WaitForScreen(ScreenNames::TransferMarketScreen);
    Tap("popularPlayersTabButton");
    Advance(2_s);
    const auto& popular = Market().TradePopularPlayersExpanded.Get();
    ASSERT_TRUE(popular);
    for (const char* tile : {"searchTile", "weekTile"}) {
        SCOPED_TRACE(tile);
        Tap(tile);
        WaitForScreen(tile == std::string("searchTile") ? "SearchPopularPlayersPopup" : "WeekPopularPlayersPopup");
        Tap("player1/rowButton");
        Advance(500_ms);
        ASSERT_TRUE(IsShown("player1/buyButton"));
        EXPECT_TRUE(IsShown("player1/priceKind"));
        EXPECT_EQ(TextOf("player1/priceKind"), "Base price");
        PressBack();
        Advance(500_ms);
    }
    const Ref<PlayerExpanded> first = popular->SearchPopularPlayers.at(0).Player;
    EXPECT_GT(Sandbox::Market::BestAsk(first->SpId(), 1, LocalServer.Now()),
              popular->SearchPopularPlayers.at(0).Price.ToInt64())
        << "the cheapest seller asks above the listed price";
}

/// The buy popup says why it cannot buy: a balance short of the price times the amount, and more orders than the
/// market lets a user have open; a price outside the limits only keeps the buy button from being pressed.
TEST_F(MarketBuyingJourney, TheBuyPopupTellsWhyItCannotBuy) {
    const auto user = SeedClub(LocalServer);
    // One order short of the most that may be open: one more card can be asked for, two cannot.
    const std::int64_t waiting = Sandbox::World::Cards().at(5).Spid;
    const std::int64_t openMost = 30;
    for (std::int64_t order = 1; order < openMost; ++order) {
        const Json reply = LocalServer.Ask(
            "POST /trade/buy", user,
            {{"spid", waiting}, {"grade", 1}, {"price", std::to_string(Sandbox::Market::Limits(waiting, 1).first)}});
        ASSERT_NE(reply["result"], Json(false)) << reply.Dump();
    }
    EnterHub();
    SelectAMostSearchedRow();
    Tap("player2/buyButton");
    WaitForScreen("TransferMarketPopUpBuy");
    Advance(1_s);
    ASSERT_TRUE(BuyEnabled());
    EXPECT_FALSE(IsShown("warning"));
    Tap("amountSlider/increaseButton");
    Advance(300_ms);
    EXPECT_FALSE(BuyEnabled());
    EXPECT_EQ(TextOf("warning"), "You would have more open orders than the market allows.");
    Screenshot("TransferMarketPopUpBuy-tooManyOrders");
    Tap("amountSlider/decreaseButton");
    Advance(300_ms);
    EXPECT_TRUE(BuyEnabled());
    EXPECT_FALSE(IsShown("warning"));

    // Below the lower limit (set as a row of the book below it would): no warning, and no buying.
    Panel()->SetPrice(BigInteger::Parse(Market().SelectedPlayerBaseSummary->LowerLimit.value()) - 1);
    Advance(300_ms);
    EXPECT_FALSE(BuyEnabled());
    EXPECT_FALSE(IsShown("warning"));
    Screenshot("TransferMarketPopUpBuy-belowLimit");

    // More than the balance: the balance is read again at the next change of price or amount.
    const BigInteger price = BigInteger::Parse(Market().SelectedPlayerBaseSummary->LowerLimit.value());
    LocalServer.Edit(user.Id, [&](Sandbox::Account& account) {
        account.Edit<Sandbox::Profile>().Record.Currency->Money = (price - 1).ToString();
    });
    LocalServer.Push(user.Id, Sandbox::ResourceList().SendAt(Server::ResourceEnums::Account, "currency.money",
                                                             (price - 1).ToString()));
    ASSERT_TRUE(WaitFor([&] { return Balance() == price - 1; }));
    Tap("priceInfo/lowerPrice");
    Advance(300_ms);
    EXPECT_EQ(Panel()->CurrentPrice(), price);
    EXPECT_FALSE(BuyEnabled());
    EXPECT_EQ(TextOf("warning"), "You do not have enough BP for this many cards at this price.");
    Screenshot("TransferMarketPopUpBuy-short");
}

/// Comparing from a popular list: the selected row's compare button puts its player above the list, where all rows are
/// plain again and his own is dimmed and takes no tap; a tap on another row compares the two, and the reset, like
/// closing the list, ends the comparison.
TEST_F(MarketBuyingJourney, APopularListComparesItsSelectedPlayerWithAnother) {
    EnterHub();
    SelectAMostSearchedRow();
    const auto& compared = Stores().GetState<PlayerCompareState>().FirstPlayerDisplayData;
    const auto& popular = Market().TradePopularPlayersExpanded.Get();
    ASSERT_TRUE(popular);
    Tap("player2/compareButton");
    Advance(500_ms);
    ASSERT_TRUE(compared.Get().has_value());
    EXPECT_TRUE(compared.Get()->Player == popular->SearchPopularPlayers.at(1).Player);
    EXPECT_TRUE(IsShown("focusedItem"));
    EXPECT_FALSE(IsShown("player2/selectedButtons"));
    EXPECT_TRUE(IsShown("player2/inactiveOverlay"));
    EXPECT_FALSE(IsShown("player1/inactiveOverlay"));
    EXPECT_FALSE(Button(Find("player2/rowButton")).IsInteractable());
    Screenshot("SearchPopularPlayersPopup-comparing");

    Tap("player1/rowButton");
    WaitForScreen("PlayerComparePopup");
    PressBack();
    WaitForScreen("SearchPopularPlayersPopup");
    Tap("resetFocusButton");
    Advance(500_ms);
    EXPECT_FALSE(compared.Get().has_value());
    EXPECT_FALSE(IsShown("focusedItem"));
    EXPECT_TRUE(IsShown("player2/selectedButtons"));

    Tap("player2/compareButton");
    Advance(500_ms);
    ASSERT_TRUE(compared.Get().has_value());
    Tap("closeButton");
    Advance(500_ms);
    EXPECT_FALSE(compared.Get().has_value());
}

// The buy guide's start report refused at once, and its resend too: once the notice is confirmed, the popup and the
// market let the player go.
TEST_F(MarketBuyingJourney, ABuyGuideReportResetAtOnceLeavesTheMarketUsable) {
    const auto user = SeedClub(LocalServer);
    EnterHub();
    LocalServer.Run([&](Sandbox::Backend& host) { Sandbox::Guides::Forget(host.Accounts().At(user.Id), 5); });
    Await(Core::ServiceLocator::Get<TutorialApi>().RequestTutorialStateRefresh());
    SelectAMostSearchedRow();
    LocalServer.ResetEverySending("POST /m/playguide/start/5");
    Tap("player2/buyButton");
    ExpectAWayHomeAfterTheResetOf("POST /m/playguide/start/5", "TransferMarketPopUpBuy");
}

TEST_F(MarketBuyingJourney, APopularPlayerBoughtTwiceIsOneRowOfOrdersThatIsListedAgainAsItWas) {
    SeedClub(LocalServer);
    EnterHub();
    SelectAMostSearchedRow();
    // The selected row's buttons show their whole labels.
    for (const char* button : {"player2/infoButton/label", "player2/compareButton/label", "player2/buyButton/label"})
        EXPECT_FALSE(Find(button).Get("truncated").ToBool()) << button;
    // Its buttons are all of a kind, as the search results' are.
    EXPECT_EQ(Find("player2/buyButton").GetColor().ToHex(), Find("player2/infoButton").GetColor().ToHex());
    Tap("player2/buyButton");
    WaitForScreen("TransferMarketPopUpBuy");

    Tap("gradeDropdown/dropdownButton");
    Advance(300_ms);
    Tap("grade2");
    Advance(1_s);
    Tap("amountSlider/increaseButton");
    // At the lower limit no trader sells, so the orders wait in the book.
    Tap("priceInfo/lowerPrice");
    Advance(300_ms);
    const BigInteger price = Panel()->CurrentPrice();
    EXPECT_EQ(price, BigInteger::Parse(Market().SelectedPlayerBaseSummary->LowerLimit.value()));
    Tap("buyButton");
    WaitForScreen("TransferMarketBuyCompletePopup");
    EXPECT_EQ(TextOf("playerCount"), "X2");

    // The orders asked for show at once: the popular list that the buy began from makes way for them.
    Tap("infoButton");
    WaitForScreen(ScreenNames::TransferMarketScreen);
    Advance(1_s);
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
    ASSERT_TRUE(IsShown("ordersTab/list/order0"));
    EXPECT_FALSE(IsShown("ordersTab/list/order1"));
    EXPECT_EQ(TextOf("ordersTab/list/order0/ordersCount"), "x2");
    Screenshot("TransferMarketScreen_OrdersAfterBuy");

    // Expired, the row is bought again as it was: the same count and price, at its own grade.
    Skip(25_h);
    Advance(2_s);
    Tap("ordersTab/list/order0/rowButton");
    Advance(500_ms);
    // One label serves sell and buy rows, so it speaks of ordering again, not of listing a card.
    EXPECT_EQ(TextOf("ordersTab/list/order0/restartOrderButton"), "Re-order");
    Tap("ordersTab/list/order0/restartOrderButton");
    WaitForScreen("TransferMarketPopUpBuy");
    Advance(1_s);
    EXPECT_EQ(TextOf("amountSlider/countText"), "2");
    EXPECT_FALSE(Button(Find("amountSlider/increaseButton")).IsInteractable());
    EXPECT_FALSE(Button(Find("gradeDropdown/dropdownButton")).IsInteractable());
    EXPECT_EQ(Panel()->CurrentPrice(), price);
    EXPECT_TRUE(BuyEnabled());
    // The expired orders still hold their price, which pays for them again: what the popup says is left is the
    // balance that the server leaves.
    const auto left = BigInteger::TryParse(Strings::Replace(TextOf("bpDifference/value"), ",", ""));
    EXPECT_EQ(left, Balance()) << TextOf("bpDifference/value");
    Screenshot("TransferMarketPopUpBuy_Relist");
    Tap("buyButton");
    Advance(2_s);
    EXPECT_EQ(std::optional(Balance()), left);
    const auto& buys = Market().ServerBuyOrders;
    ASSERT_EQ(buys.size(), 2u);
    for (const auto& order : buys) {
        EXPECT_EQ(order->Grade, 2);
        EXPECT_EQ(BigInteger(order->Price), price);
    }
}

} // namespace
} // namespace VEXO::Tests
