#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/Platform.h"
#include "Engine/Device/Device.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/PlayerCompare/PlayerCompareState.h"
#include "Game/Store/Players/PlayersActions.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/TransferMarket/TransferMarketActions.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/Items/ResultScreenCarousel.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/PlayerManagement/PlayerManagementTab.h"
#include "Server/ErrorCodes.h"
#include "Server/PlayerRecords.h"
#include "Server/TransferMarketRecords.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/LivePerformance.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/World/World.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

#include <gmock/gmock.h>

#include <array>
#include <set>
#include <utility>

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

class MarketSellingJourney : public Journey {
protected:
    static std::int64_t TradedSpid(std::size_t index) { return Sandbox::World::Cards().at(index * 89 + 11).Spid; }

    /// Places `count` buy orders of one player at its upper limit, where the traders' cheapest seller meets them all
    /// at once, and opens the orders tab; answers what they cost.
    BigInteger BuyAtTheUpperLimit(int count) {
        LocalServer.Run([&](Sandbox::Backend& host) { Sandbox::AddBp(host.Accounts().At(user.Id), 900'000'000); });
        const std::int64_t spid = TradedSpid(2);
        const std::int64_t price = Sandbox::Market::Limits(spid, 2).second;
        for (int order = 0; order < count; ++order) {
            const Json reply = LocalServer.Ask("POST /trade/buy", user,
                                               {{"spid", spid}, {"grade", 2}, {"price", std::to_string(price)}});
            EXPECT_NE(reply["result"], Json(false)) << reply.Dump();
        }
        EnterHub();
        OpenOrders();
        EXPECT_TRUE(WaitFor([&] { return std::ssize(Market().ExpandedBuyOrders) == count; }));
        Advance(1_s);
        BigInteger paid = 0;
        for (const auto& order : Market().ExpandedBuyOrders)
            paid = paid + order->Price();
        return paid;
    }
    /// Collects every bought player with the accept-all button, into the receiving popup.
    void AcceptAllPlayers() {
        Tap("ordersTab/acceptAllPlayersButton");
        WaitForScreen("TransferMarketPopupReceivePlayers");
        Advance(1_s);
    }

    /// Gives the reserve `count` copies of one player; answers their ids.
    std::vector<std::string> GiveReserveCards(std::int64_t spid, int count) {
        std::vector<std::string> ids;
        LocalServer.Run([&](Sandbox::Backend& host) {
            auto& account = host.Accounts().At(user.Id);
            for (int index = 0; index < count; ++index)
                ids.push_back(
                    Sandbox::Cards::Grant(host, account, {.Spid = spid, .Grade = 1, .State = Sandbox::Cards::Reserve})
                        ->Id);
        });
        return ids;
    }

    BigInteger ServerBp() {
        BigInteger bp;
        LocalServer.Run([&](Sandbox::Backend& host) { bp = Sandbox::BpOf(host.Accounts().At(user.Id)); });
        return bp;
    }
    static BigInteger ClientBp() { return BigInteger::Parse(Stores().GetState<AccountState>().Currency().Money); }
    /// An amount as a currency display writes it.
    static std::string Shown(const BigInteger& amount) { return CurrencyFormatHandler::FormatCurrency(amount); }
    /// An amount with every digit, as the money of a collection is written: to the unit that the server books.
    static std::string InFull(const BigInteger& amount) { return CurrencyFormatHandler::FormatCurrency(amount, true); }
    static const TransferMarketState& Market() { return Stores().GetState<TransferMarketState>(); }
    static std::int64_t CouponCount() {
        std::int64_t count = 0;
        for (const auto& coupon : Stores().GetState<ItemsState>().Coupons)
            count += coupon->Count();
        return count;
    }

    /// Gives the user transfer coupons that run out after each of `lefts`, in place of those held when `alone`.
    void GiveCoupons(std::initializer_list<TimeSpan> lefts, bool alone) {
        LocalServer.Run([&](Sandbox::Backend& host) {
            auto& items = host.Accounts().At(user.Id).Edit<Sandbox::Items::Inventory>().Items;
            if (alone)
                std::erase_if(items,
                              [](const auto& item) { return item->Itemcode == Sandbox::Items::Codes::TransferCoupon; });
            for (const TimeSpan left : lefts)
                items.push_back(RefOf(Server::Item{.Id = host.NewId(),
                                                   .Accountid = user.Id,
                                                   .Itemcode = Sandbox::Items::Codes::TransferCoupon,
                                                   .Count = 1,
                                                   .CreatedAt = host.Now(),
                                                   .ExpireAt = host.Now() + left}));
        });
    }

    /// From the orders tab of one sale, its collection and the choice of its coupons.
    void OpenTheCouponsOfTheSale() {
        Tap("ordersTab/list/order0/receiveBpButton");
        WaitForScreen("TransferMarketPopUpReceiveBp");
        Advance(500_ms);
        Tap("applyCouponButton");
        WaitForScreen("TransferMarketPopUpSelectCoupon");
        Advance(500_ms);
    }

    /// In the collection of every sale, applies the first coupon offered to the selected one.
    void ApplyTheFirstCouponToTheSelectedSale() {
        Tap("ordersScroll/couponButton");
        WaitForScreen("TransferMarketPopUpSelectCoupon");
        Advance(500_ms);
        Tap("couponsScroll/applyButton");
        WaitForScreen("TransferMarketPopUpReceiveAllBp");
        Advance(500_ms);
    }

    /// Puts the reserve cards `ids` of one player on sale at the lowest price the market takes for them.
    void SellAtTheLowerLimit(std::int64_t spid, const std::vector<std::string>& ids) {
        const std::int64_t price = Sandbox::Market::Limits(spid, 1).first;
        std::vector<Server::TransferMarketSellPlayerInfo> offer;
        for (const auto& id : ids)
            offer.push_back({id, std::to_string(price)});
        const Json reply = LocalServer.Ask("POST /trade/sell", user,
                                           Json(Server::TransferMarketPlayerSellRequest{
                                               .Players = offer, .OrderPlace = 0, .SellType = 1, .PriceType = 2}));
        if (reply["result"] == Json(false))
            Fail("The sale was refused: " + reply.Dump());
    }

    /// Puts the reserve card on sale a step above the traders' best bid, which the market meets a minute later.
    void SellAStepAboveTheBid(std::int64_t spid, const std::string& cardId) {
        const std::int64_t bid = Sandbox::Market::TraderLevels(spid, 1, LocalServer.Now(), false).front().Price;
        const std::int64_t price = Sandbox::Market::RoundDown(bid + bid / 100);
        const Json reply =
            LocalServer.Ask("POST /trade/sell", user,
                            Json(Server::TransferMarketPlayerSellRequest{
                                .Players = {{cardId, std::to_string(price)}}, .SellType = 1, .PriceType = 2}));
        std::int64_t state = -1;
        LocalServer.Run([&](Sandbox::Backend& host) {
            state = Sandbox::Market::SellOrders(host.Accounts().At(user.Id)).back().State;
        });
        ASSERT_EQ(state, 0) << reply.Dump();
    }

    /// Sells one card of the player to the traders, who meet it at once; answers the price that it was met at.
    std::int64_t SellOneAtOnce(std::int64_t spid) {
        SellAtTheLowerLimit(spid, GiveReserveCards(spid, 1));
        std::int64_t contract = 0;
        LocalServer.Run([&](Sandbox::Backend& host) {
            contract = Sandbox::Market::SellOrders(host.Accounts().At(user.Id)).back().ContractPrice.value();
        });
        return contract;
    }

    /// From the start, the orders tab with the one sale that waits to be collected.
    void EnterOrdersOfOneSale() {
        EnterHub();
        OpenOrders();
        EXPECT_TRUE(WaitFor([&] { return Market().ExpandedSellOrders.size() == 1; }));
        Advance(1_s);
    }

    /// Whether the server holds the card.
    bool IsOwned(const std::string& cardId) {
        bool owned = false;
        LocalServer.Run([&](Sandbox::Backend& host) {
            owned = static_cast<bool>(Sandbox::Cards::Find(host.Accounts().At(user.Id), cardId));
        });
        return owned;
    }

    /// From the hub, the market's orders tab.
    void OpenOrders() {
        Tap("transferTab");
        WaitForScreen(ScreenNames::TransferMarketScreen);
        Tap("ordersTabButton");
    }

    void OpenOwnedReserve() {
        Tap("transferTab");
        WaitForScreen(ScreenNames::TransferMarketScreen);
        Tap("ownedPlayersTabButton");
        Advance(500_ms);
        Tap("ownedPlayersTab/reserveTabButton");
        Advance(500_ms);
    }

    void OpenSalePopupFor(const std::string& cardId) {
        Tap(CardRowOf("ownedPlayersTab/reserveTab", cardId));
        Advance(500_ms);
        Tap("ownedPlayersTab/reserveTab/sellButton");
        WaitForScreen("TransferMarketPopUpSale");
        Advance(1_s);
    }

    /// The row of the reserve card among the release list's rows in sight; null when it is not there.
    Node ReleaseRowOf(const std::string& cardId) {
        const std::string name = FindPlayer(*Stores().GetState<PlayersState>().ExpandedPlayers.Get(), cardId)->Name;
        for (const auto& [index, row] :
             Find("PlayerReleasePopup/list").GetComponent<AdaptiveScroll>()->GetCreatedItems()) {
            if (Text(row->GetNode().Find("nameText")).GetText() == name)
                return row->GetNode();
        }
        return {};
    }

    /// From the hub, the sale of a reserve card, once it is on top and takes input while the reserve's books are held.
    void OpenSalePopupWhileTheBooksAreHeld(const std::string& cardId) {
        EnterHub();
        OpenOwnedReserve();
        Tap(CardRowOf("ownedPlayersTab/reserveTab", cardId));
        Advance(500_ms);
        LocalServer.Stall("POST /trade/orders/bulk");
        Tap("ownedPlayersTab/reserveTab/sellButton");
        // Only once the server holds the books is the one call left pending the held one: until then the card's price
        // history may be on its way, and a busy server would let the clock run past it.
        if (!RunUntil([&] { return !LocalServer.Requests("POST /trade/orders/bulk").empty(); }))
            Fail("The reserve's books were never asked for");
        if (!RunWhileStalled(1, 10_s, [&] {
                return Screens().GetTopScreenName() == "TransferMarketPopUpSale" && IsReadyForInput();
            }))
            Fail("The sale popup did not open while the reserve's books were held");
    }

    /// From the hub, the sale of a reserve card on its bulk tab, once its rows are there.
    void OpenBulkSaleWith(const std::string& cardId) {
        EnterHub();
        OpenOwnedReserve();
        OpenSalePopupFor(cardId);
        Tap("bulkTabButton");
        if (!WaitFor([&] { return IsShown("bulkSellTab/scroll"); }))
            Fail("The bulk sale lists no cards");
        Advance(1_s);
    }

    /// Types the leading digits of a price over those that the field shows.
    void TypePrice(const std::string& leadingDigits) {
        Tap("priceInputButton");
        WaitForScreen("TransferMarketPriceInputPopup");
        Advance(500_ms);
        // Titled in the sentence case of the popups beside it.
        EXPECT_EQ(TextOf("title"), "Type a price");
        Tap("priceInput");
        // The digits are deleted as a user would, one change of the text at a time.
        const InputField field(Find("priceInput"));
        while (!field.GetText().empty())
            field.SetText(field.GetText().substr(0, field.GetText().size() - 1));
        Step(2);
        EXPECT_EQ(TextOf("priceInput"), "") << "deleting every digit leaves nothing to edit";
        Window.TypeText(leadingDigits);
        Step(2);
        EXPECT_EQ(PriceDigitsApart("priceField"), "");
        Screenshot("TransferMarketPriceInputPopup");
        PressReturn();
        WaitForScreen("TransferMarketPopUpSale");
        Advance(300_ms);
    }

    Sandbox::TestUser user = SeedClub(LocalServer);
};

TEST_F(MarketSellingJourney, ACardSoldAtATypedPriceIsCollectedWithACouponOffItsFee) {
    const std::int64_t spid = TradedSpid(0);
    const std::string cardId = GiveReserveCards(spid, 1).front();
    LocalServer.Run(
        [&](Sandbox::Backend& host) { Sandbox::Cards::Edit(host.Accounts().At(user.Id), cardId).Level = 5; });
    // As many steps over the traders' best bid as the market still meets: a buyer meets it minutes later.
    const std::int64_t bid = Sandbox::Market::TraderLevels(spid, 1, LocalServer.Now(), false).front().Price;
    const std::int64_t unit = static_cast<std::int64_t>(TransferMarketHandler::GetPriceUnit(BigInteger(bid)).ToInt64());
    ASSERT_GT(Sandbox::Market::FarthestMet(bid), 0);
    const std::int64_t price = bid + Sandbox::Market::FarthestMet(bid) * unit;
    EnterHub();
    OpenOwnedReserve();
    Screenshot("TransferMarketOwnedPlayersTab");
    OpenSalePopupFor(cardId);
    Screenshot("TransferMarketPopUpSale");
    EXPECT_TRUE(LiesOnItsPopup("confirmOrderButton"));
    // Yesterday's deals, here in four digits or more, are a plain count, not an amount of money.
    const std::int64_t deals = Sandbox::Market::PreviousDeals(spid, 1, LocalServer.Now());
    ASSERT_GE(deals, 1000);
    EXPECT_EQ(TextOf("priceInfo/tradingVolume"), "Deals: " + std::to_string(deals));
    EXPECT_TRUE(Find("priceInfo/volumeBox")
                    .Rect()
                    .WorldBounds()
                    .Contains(Find("priceInfo/tradingVolume").Rect().WorldBounds().Max));
    // A frameless button's words line up with what stands above them: the link to the card's details starts where
    // the card's name does.
    EXPECT_NEAR(Find("playerInfoButton/icon").Rect().WorldBounds().Min.X, Find("className").Rect().WorldBounds().Min.X,
                2);
    // The help button plays the sale guide over the popup, which stays as it was.
    Tap("helpButton");
    WaitForScreen("TutorialImagePopupScreen");
    Advance(1_s);
    Tap("gotItButton");
    WaitForScreen("TransferMarketPopUpSale");
    EXPECT_EQ(LocalServer.Requests("POST /m/playguide/end/6").size(), 1u);
    // A seller sees the card's prices at every grade too, with no grade offered to buy.
    Tap("playerCraftInfoButton");
    WaitForScreen("TransferMarketCraftInfoPopup");
    EXPECT_TRUE(IsShown("craft1"));
    EXPECT_FALSE(IsShown("craft1/buyButton"));
    Tap("TransferMarketCraftInfoPopup/closeButton");
    WaitForScreen("TransferMarketPopUpSale");

    const std::string digits = std::to_string(price);
    TypePrice(digits.substr(0, 3));
    Tap("confirmOrderButton");
    ASSERT_TRUE(WaitFor([&] { return Market().ExpandedSellOrders.size() == 1; }));
    EXPECT_EQ(Market().ExpandedSellOrders.front()->Price(), price);
    EXPECT_EQ(Market().ExpandedSellOrders.front()->State(), OrderTransferState::Registered);
    EXPECT_EQ(Market().ExpandedSellOrders.front()->Player()->ServerPlayer->Level, 5)
        << "the card on sale keeps its level";

    Tap("ordersTabButton");
    Advance(1_s);
    EXPECT_EQ(TextOf("ordersTab/list/order0/orderStatus"), "Selling");
    Skip(6_min);
    ASSERT_TRUE(WaitFor([&] {
        return !Market().ExpandedSellOrders.empty() &&
               Market().ExpandedSellOrders.front()->State() == OrderTransferState::Completed;
    }));
    Advance(1_s);
    EXPECT_TRUE(IsShown("ordersTab/list/order0/receiveBpButton")) << "a sold card's proceeds wait to be collected";
    EXPECT_EQ(Market().ExpandedSellOrders.front()->Player()->ServerPlayer->Level, 5)
        << "a sold card, no longer the user's, keeps the level it was sold at";

    const BigInteger before = ServerBp();
    ASSERT_EQ(ClientBp(), before);
    const std::int64_t couponsBefore = CouponCount();
    Tap("ordersTab/list/order0/receiveBpButton");
    WaitForScreen("TransferMarketPopUpReceiveBp");
    Advance(500_ms);
    const std::int64_t fee = Sandbox::Market::Fee(price);
    // Every line is written to the unit, so that the sale price less the fee is the total, as the server books it.
    EXPECT_EQ(TextOf("sellPrice"), InFull(price));
    EXPECT_EQ(TextOf("fee"), InFull(-fee));
    EXPECT_EQ(TextOf("total"), InFull(price - fee));
    Tap("applyCouponButton");
    WaitForScreen("TransferMarketPopUpSelectCoupon");
    Advance(500_ms);
    EXPECT_EQ(TextOf("title"), "Choose a coupon");
    // The sheet is as tall as its coupons, with no empty band under them.
    const auto shownRows = std::ranges::count_if(Find("couponsScroll").FindAll("applyButton"),
                                                 [](const Node& row) { return row.IsActive(); });
    const Bounds list = Find("couponsScroll").Rect().WorldBounds();
    EXPECT_LE(list.Max.Y - list.Min.Y, static_cast<float>(shownRows) * 176 + 1) << shownRows << " coupons";
    Screenshot("TransferMarketPopUpSelectCoupon");
    // The coupon's picture tells its terms.
    const std::string terms = Stores().GetState<ItemsState>().Coupons.front()->Description();
    ASSERT_FALSE(terms.empty());
    EXPECT_FALSE(ShowsText(terms));
    Tap("couponsScroll/iconButton");
    Advance(300_ms);
    EXPECT_TRUE(ShowsText(terms));
    EXPECT_TRUE(ShowsText("Adds to other discounts")) << "the coupon tells how its discount counts, not an empty line";
    Screenshot("TransferMarketCouponTooltip");
    Tap("couponsScroll/applyButton");
    WaitForScreen("TransferMarketPopUpReceiveBp");
    Advance(500_ms);
    Screenshot("TransferMarketPopUpReceiveBp");
    const std::int64_t discount = std::min(fee, static_cast<std::int64_t>(static_cast<double>(fee) * 0.3));
    EXPECT_EQ(TextOf("total"), InFull(price - fee + discount));

    Tap("confirmButton");
    Advance(2_s);
    ASSERT_TRUE(WaitFor([&] { return Market().ExpandedSellOrders.empty(); }));
    EXPECT_EQ(ServerBp(), before + BigInteger(price - fee + discount));
    EXPECT_EQ(ClientBp(), ServerBp());
    EXPECT_EQ(CouponCount(), couponsBefore - 1);
}

/// A VIP member's grade takes its cut off the fee of every sale collected: the popup shows the cut beside the fee, and
/// the collection pays the total that it shows.
TEST_F(MarketSellingJourney, AVipMembersSaleIsCollectedWithItsGradesCutOffTheFee) {
    const std::int64_t contract = SellOneAtOnce(TradedSpid(4));
    const DateTime until = LocalServer.Now().AddDays(30);
    LocalServer.Edit(user.Id, [&](Sandbox::Account& account) {
        account.Edit<Sandbox::Profile>().Record.Vip.insert_or_assign("4", until);
    });
    EnterOrdersOfOneSale();

    const std::int64_t fee = Sandbox::Market::Fee(contract);
    // The top grade takes a fifth off the fee.
    const std::int64_t cut = fee / 5;
    ASSERT_GT(cut, 0);
    const BigInteger before = ServerBp();
    Tap("ordersTab/acceptAllBpButton");
    WaitForScreen("TransferMarketPopUpReceiveAllBp");
    Advance(500_ms);
    EXPECT_EQ(TextOf("TransferMarketPopUpReceiveAllBp/total"), InFull(contract - fee + cut));
    Screenshot("TransferMarketPopUpReceiveAllBpMember");
    Tap("TransferMarketPopUpReceiveAllBp/closeButton");
    WaitForScreen(ScreenNames::TransferMarketScreen);

    Tap("ordersTab/list/order0/receiveBpButton");
    WaitForScreen("TransferMarketPopUpReceiveBp");
    Advance(500_ms);
    ASSERT_TRUE(IsShown("TransferMarketPopUpReceiveBp/vipDiscount"));
    EXPECT_THAT(TextOf("TransferMarketPopUpReceiveBp/vipDiscount"), testing::HasSubstr(InFull(cut)));
    EXPECT_EQ(TextOf("TransferMarketPopUpReceiveBp/total"), InFull(contract - fee + cut));
    Screenshot("TransferMarketPopUpReceiveBpMember");
    Tap("confirmButton");
    Advance(2_s);
    ASSERT_TRUE(WaitFor([&] { return Market().ExpandedSellOrders.empty(); }));
    EXPECT_EQ(ServerBp(), before + BigInteger(contract - fee + cut));
    EXPECT_EQ(ClientBp(), ServerBp());
}

/// A mobile grade is no top VIP level, yet its cut is part of the total: the popup shows it even with no coupon to
/// apply, so that what it lists adds up to what it pays.
TEST_F(MarketSellingJourney, AMobileMembersCutShowsBesideTheFeeWithNoCouponToApply) {
    const std::int64_t contract = SellOneAtOnce(TradedSpid(4));
    const DateTime until = LocalServer.Now().AddDays(7);
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        account.Edit<Sandbox::Profile>().Record.Mvip.insert_or_assign("201", until);
        std::vector<std::pair<std::string, std::int64_t>> coupons;
        for (const auto& item : account.Read<Sandbox::Items::Inventory>().Items)
            if (item->Itemcode == Sandbox::Items::Codes::TransferCoupon)
                coupons.emplace_back(item->Id, item->Count);
        for (const auto& [id, count] : coupons)
            Sandbox::Items::Take(account, id, count);
    });
    EnterOrdersOfOneSale();
    ASSERT_EQ(CouponCount(), 0);

    const std::int64_t fee = Sandbox::Market::Fee(contract);
    const std::int64_t cut = fee / 20;
    Tap("ordersTab/list/order0/receiveBpButton");
    WaitForScreen("TransferMarketPopUpReceiveBp");
    Advance(500_ms);
    EXPECT_EQ(TextOf("TransferMarketPopUpReceiveBp/total"), InFull(contract - fee + cut));
    ASSERT_TRUE(IsShown("TransferMarketPopUpReceiveBp/feeDiscount")) << "the total counts a discount that is not shown";
    EXPECT_THAT(TextOf("TransferMarketPopUpReceiveBp/feeDiscount"), testing::HasSubstr(InFull(cut)));
    EXPECT_TRUE(IsShown("TransferMarketPopUpReceiveBp/vipDiscount"));
    Screenshot("TransferMarketPopUpReceiveBpMobileMember");
}

/// A coupon that runs out says how long it is good for, in days or, on its last day, in hours; one that never runs out
/// says nothing of it.
TEST_F(MarketSellingJourney, ACouponThatRunsOutSaysWhenBesideTheFeeItWouldCut) {
    SellOneAtOnce(TradedSpid(4));
    GiveCoupons({TimeSpan::FromHours(3 * 24 + 1), TimeSpan::FromMinutes(5 * 60 + 10)}, false);
    EnterOrdersOfOneSale();
    OpenTheCouponsOfTheSale();
    std::multiset<std::string> ends;
    int rows = 0;
    for (const Node& box : Find("couponsScroll").FindAll("expirationContainer")) {
        if (!box.Parent().IsActive())
            continue;
        ++rows;
        ends.insert(box.IsActive() ? TextOf(box) : "");
    }
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(ends, (std::multiset<std::string>{"", "3 d left", "5 h left"}));
    Screenshot("TransferMarketPopUpSelectCouponRunningOut");
}

/// A coupon that runs out while its collection waits is refused by the server: the collection says why, takes nothing,
/// and the proceeds wait for another try.
TEST_F(MarketSellingJourney, ACouponThatRunsOutBeforeItsCollectionIsToldAndNothingIsCollected) {
    SellOneAtOnce(TradedSpid(4));
    GiveCoupons({2_min}, true);
    EnterOrdersOfOneSale();
    const BigInteger before = ServerBp();
    OpenTheCouponsOfTheSale();
    Tap("couponsScroll/applyButton");
    WaitForScreen("TransferMarketPopUpReceiveBp");

    Skip(3_min);
    Tap("confirmButton");
    WaitForScreen("GenericInfoPopup");
    EXPECT_TRUE(ShowsText("Coupon expired"));
    EXPECT_TRUE(ShowsText("The coupon you chose has expired. Nothing was collected; choose again."));
    Advance(500_ms);
    Screenshot("TransferMarketCouponExpiredPopup");
    Tap("confirmButton");
    Advance(1_s);
    EXPECT_EQ(ServerBp(), before);
    EXPECT_EQ(Market().ExpandedSellOrders.size(), 1U) << "the proceeds still wait";
}

TEST_F(MarketSellingJourney, ABulkSaleOfTwentyFiveCardsListsThemTenAtATimeAndACancelledOneComesBack) {
    const std::int64_t spid = TradedSpid(1);
    // The reserve holds 25 cards that can be sold: the club's own and copies of one player. A locked card is not.
    int sellable = 0;
    LocalServer.Run([&](Sandbox::Backend& host) {
        for (const auto& card : Sandbox::Cards::All(host.Accounts().At(user.Id)))
            sellable += card->State == std::string(Sandbox::Cards::Reserve) && card->Grade >= 1 &&
                        !card->IsTimeLimited && !card->Lockinfo && Sandbox::World::FindCard(card->Spid);
    });
    // The strongest card of the world, locked: it would head the rows, and is left out of them.
    const auto strongest = std::ranges::max_element(Sandbox::World::Cards(), {}, &Sandbox::World::Card::Overall);
    std::string lockedId;
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        const auto locked = Sandbox::Cards::Grant(
            host, account, {.Spid = strongest->Spid, .Grade = 1, .State = Sandbox::Cards::Reserve});
        locked->Lockinfo = RefOf(Server::Lock{.LockedAt = host.Now()});
        lockedId = locked->Id;
    });
    const std::string cardId = GiveReserveCards(spid, 25 - sellable).front();
    OpenBulkSaleWith(cardId);
    const auto locked = FindPlayer(Stores().GetState<PlayersState>().Cards(), lockedId);
    ASSERT_TRUE(locked);
    EXPECT_EQ(TextOf("bulkSellTab/scroll").find(locked->Name), std::string::npos);
    // A row tells its card's salary beside its rating.
    const std::string firstRow = " | " + TextOf("bulkRow0") + " | ";
    const auto& reserve = *Stores().GetState<PlayersState>().ReserveCards;
    const auto shown = std::ranges::find_if(
        reserve, [&](const auto& card) { return firstRow.find(" | " + card->Name + " | ") != std::string::npos; });
    ASSERT_NE(shown, reserve.end()) << firstRow;
    EXPECT_NE(firstRow.find(" | " + std::to_string((*shown)->Salary()) + " | "), std::string::npos) << firstRow;
    Tap("allCheckbox");
    Advance(500_ms);
    ASSERT_EQ(Market().BulkSellSelectedPlayers.size(), 25U);
    EXPECT_EQ(TextOf("selectedPlayers"), "25/30");
    EXPECT_TRUE(Toggle(Find("bulkSellTab/allCheckbox")).IsOn()) << "every card that can be sold is ticked";
    Tap("bulkSaleDropdown/dropdownButton");
    Advance(300_ms);
    Tap("saleType4");
    Advance(500_ms);
    EXPECT_EQ(Market().BulkSalePriceType, TransferOrderSellPriceType::Upper);
    BigInteger total;
    for (const auto& player : Market().BulkSellSelectedPlayers) {
        const auto [low, high] = Sandbox::Market::Limits(player->SpId(), player->Grade());
        total += BigInteger(high);
    }
    EXPECT_EQ(TextOf("totalSellingPriceText"), Shown(total));
    Screenshot("TransferMarketBulkSaleTab");

    std::vector<float> progress;
    const auto watch = Stores()
                           .GetStore<TransferMarketState::Store>()
                           .SelectReactiveDistinct([](const TransferMarketState& state) {
                               return static_cast<float>(state.BulkSellProgress.Get());
                           })
                           .Subscribe([&](float value) { progress.push_back(value); });
    Tap("confirmOrderButton");
    ASSERT_TRUE(WaitFor([&] { return Market().ExpandedSellOrders.size() == 25; }));
    Advance(1_s);
    EXPECT_EQ(progress, (std::vector<float>{TransferMarketState::NoBulkSale, 0, 0.4f, 0.8f, 1}));
    // The indicator stays full once the sale is done, and its words say what the share counts, so they hold then too.
    EXPECT_EQ(TextOf("bulkSaleProgress"), "100% | Players listed for sale");
    Screenshot("TransferMarketBulkSaleDone");
    EXPECT_EQ(LocalServer.Requests("POST /trade/sell").size(), 3U);

    Tap("ordersTabButton");
    Advance(1_s);
    const std::size_t reserveBefore =
        PlayersHandler::GetReservePlayers(Stores().GetState<PlayersState>().Cards()).size();
    Tap("ordersTab/list/order0/rowButton");
    Advance(500_ms);
    const std::string cancelling =
        Core::ServiceLocator::Get<Localization>().GetString("M_TRANSFER_MARKET_SELLLIST_BUTTON_CANCEL", "") + " ";
    Tap("ordersTab/list/order0/cancelOrderButton");
    // A toast names the card that the server took off the market.
    ASSERT_TRUE(WaitFor([&] { return IsShown("message") && TextOf("message").starts_with(cancelling); }));
    ASSERT_TRUE(WaitFor([&] { return Market().ExpandedSellOrders.size() == 24; }));
    Advance(1_s);
    EXPECT_EQ(PlayersHandler::GetReservePlayers(Stores().GetState<PlayersState>().Cards()).size(), reserveBefore + 1);
    EXPECT_EQ(ClientBp(), ServerBp());
}

TEST_F(MarketSellingJourney, TheSalePopupOpensBeforeTheReservesBooksAndItsBulkTabWaitsForThem) {
    const std::string cardId = GiveReserveCards(TradedSpid(1), 3).front();
    // The card's own sale is on top and takes input while the reserve's books are held.
    OpenSalePopupWhileTheBooksAreHeld(cardId);
    // The reserve's books are asked after the card's price history, which the open tab shows.
    const auto requests = LocalServer.Requests();
    const auto history = std::ranges::find_if(requests, [](const Sandbox::HttpRequest& request) {
        return request.Path().starts_with("/trade/daily/price/history/");
    });
    const auto books = std::ranges::find_if(
        requests, [](const Sandbox::HttpRequest& request) { return request.Path() == "/trade/orders/bulk"; });
    ASSERT_NE(history, requests.end());
    EXPECT_LT(history, books);
    EXPECT_TRUE(Market().BulkSaleSummariesAwaited) << "the bulk tab shows its loading state meanwhile";
    // Another card's price taken in meanwhile (as another popup's would be) stays when the reserve's books come.
    constexpr std::int64_t OtherSpid = 1;
    Stores().Dispatch(TradeBasePriceSummaryUpdatedAction{
        {.SelectedPlayerBasePriceSummary = RefOf(Server::BasePriceSummary{.Spid = OtherSpid, .Grade = 1})}});

    LocalServer.Heal();
    Tap("bulkTabButton");
    const auto scroll = Find("bulkSellTab/scroll").GetComponent<AdaptiveScroll>();
    ASSERT_TRUE(RunUntil([&] { return !scroll->GetCreatedItems().empty(); }));
    EXPECT_FALSE(Find("bulkSellTab/scroll").Get("loading").ToBool());
    EXPECT_FALSE(Market().BulkSaleSummariesAwaited);
    ASSERT_TRUE(Market().SelectedPlayerBaseSummary);
    EXPECT_EQ(Market().SelectedPlayerBaseSummary->Spid, OtherSpid);
}

TEST_F(MarketSellingJourney, TheBulkTabsRowsComeInTheOrderChosenWhileTheirBooksWereOnTheirWay) {
    std::string cardId;
    for (std::size_t player = 0; player < 8; ++player)
        cardId = GiveReserveCards(TradedSpid(player), 1).front();
    OpenSalePopupWhileTheBooksAreHeld(cardId);
    // Pressed by hand: a tap would wait for the held answer.
    for (const char* button : {"bulkTabButton", "bulkSellTab/valueSorter"}) {
        const Vector2 at = Find(button).Rect().WorldBounds().Center();
        Window.PressPointer(at);
        Skip(FrameLength);
        Window.ReleasePointer(at);
        Skip(FrameLength);
        Skip(FrameLength);
    }
    ASSERT_TRUE(Market().BulkSaleSummariesAwaited);
    LocalServer.Heal();
    const auto scroll = Find("bulkSellTab/scroll").GetComponent<AdaptiveScroll>();
    ASSERT_TRUE(RunUntil([&] { return !scroll->GetCreatedItems().empty(); }));
    Advance(500_ms);

    // The rows in sight are in the order of the cards' values, the way they would have been sorted had they been there.
    std::map<std::string, BigInteger> valueOf;
    for (const auto& card : *Stores().GetState<PlayersState>().ReserveCards)
        valueOf.emplace(card->Name, card->IsTimeLimited() ? BigInteger() : card->BasePriceValue());
    std::vector<BigInteger> values;
    for (const auto& [index, row] : scroll->GetCreatedItems())
        values.push_back(valueOf.at(Text(row->GetNode().Find("nameText")).GetText()));
    ASSERT_GE(values.size(), 5u);
    EXPECT_TRUE(std::ranges::is_sorted(values) || std::ranges::is_sorted(values, std::greater<>()));
    EXPECT_NE(values.front(), values.back());
}

TEST_F(MarketSellingJourney, TheBulkTabOfALargeReserveGetsItsBooksAndPricesInAFewRoundTrips) {
    // 2,400 cards besides the club's: 1,800 players, every third of them twice.
    constexpr std::size_t Cards = 2400;
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        const auto& world = Sandbox::World::Cards();
        for (std::size_t index = 0; index < Cards; ++index) {
            const std::size_t player = index % 4 == 3 ? index - 1 : index;
            Sandbox::Cards::Grant(
                host, account,
                {.Spid = world.at(player * world.size() / Cards).Spid, .Grade = 1, .State = Sandbox::Cards::Reserve});
        }
    });
    EnterHub();
    OpenOwnedReserve();
    const Ref<const PlayerList> reserve = Stores().GetState<PlayersState>().ReserveCards;
    const auto& rows = Find("ownedPlayersTab/reserveTab/scroll").GetComponent<AdaptiveScroll>()->GetCreatedItems();
    ASSERT_FALSE(rows.empty());
    Tap(rows.begin()->second->GetNode());
    Advance(500_ms);

    // A round trip is a wave of requests that the client sends before it hears any of their answers: the server holds
    // each wave until the client owes nothing else, then answers all of it. The card's own price goes before the first
    // order book, unheld; the reserve's prices after the last.
    constexpr std::array Routes{"POST /trade/orders/bulk", "POST /trade/baseprice"};
    bool holdsPrices = false;
    const auto asked = [&] {
        std::size_t count = LocalServer.Requests(Routes[0]).size();
        if (holdsPrices)
            count += LocalServer.Requests(Routes[1]).size();
        return count;
    };
    const auto isReady = [] {
        return Screens().GetTopScreenName() == "TransferMarketPopUpSale" && !Market().BulkSaleSummariesAwaited;
    };
    LocalServer.Stall(Routes[0]);
    // Pressed by hand: a tap would wait for the held answers.
    const Vector2 sell = Find("ownedPlayersTab/reserveTab/sellButton").Rect().WorldBounds().Center();
    Window.PressPointer(sell);
    Skip(FrameLength);
    Window.ReleasePointer(sell);
    int waves = 0;
    std::size_t answered = asked();
    for (const TimeSpan end = Time::RealtimeSinceStartup() + 60_s; !isReady() && Time::RealtimeSinceStartup() < end;) {
        ASSERT_TRUE(WaitFor([&] {
            return isReady() || std::cmp_less_equal(FrameLoop::PendingWorkCount(), asked() - answered);
        })) << "after "
            << waves << " waves";
        if (isReady())
            break;
        if (asked() == answered) {
            // Nothing is owed: the popup is on its way in.
            Skip(FrameLength);
            continue;
        }
        ++waves;
        holdsPrices = true;
        answered = asked();
        LocalServer.Heal();
        for (const char* route : Routes)
            LocalServer.Stall(route);
    }
    LocalServer.Heal();
    ASSERT_TRUE(isReady());
    const std::size_t batches = asked();
    std::set<std::pair<std::int64_t, std::int64_t>> pairs;
    for (const auto& card : *reserve)
        pairs.emplace(card->SpId(), card->Grade());
    ASSERT_LT(pairs.size() + 500, reserve->size());
    EXPECT_EQ(batches, 1 + 2 * ((pairs.size() + 49) / 50)) << "the card's own price, then each batch of 50 pairs once";
    EXPECT_LE(static_cast<std::size_t>(waves), batches / 4) << batches << " requests in " << waves << " round trips";

    // Each card has its book and its price, whatever order the batches were answered in.
    std::set<std::pair<std::int64_t, std::int64_t>> priced;
    for (const auto& summary : Market().BulkSaleBaseSummaries)
        priced.emplace(summary->Spid, summary->Grade);
    for (const auto& card : *reserve) {
        EXPECT_TRUE(priced.contains({card->SpId(), card->Grade()})) << card->SpId();
        EXPECT_TRUE(Market().OrderSummaries.contains(card->SpId())) << card->SpId();
    }
    Tap("bulkTabButton");
    const auto scroll = Find("bulkSellTab/scroll").GetComponent<AdaptiveScroll>();
    EXPECT_TRUE(RunUntil([&] { return !scroll->GetCreatedItems().empty(); }));
}

TEST_F(MarketSellingJourney, TheBulkTabShowsNoEndlessWaitWhenTheReservesBooksAreRefused) {
    const std::string cardId = GiveReserveCards(TradedSpid(1), 3).front();
    EnterHub();
    OpenOwnedReserve();
    Tap(CardRowOf("ownedPlayersTab/reserveTab", cardId));
    Advance(500_ms);
    LocalServer.Refuse("POST /trade/orders/bulk",
                       Sandbox::Refusal(Sandbox::Refusal::InternalErrorCode, "The books are not served now."), 1);
    Tap("ownedPlayersTab/reserveTab/sellButton");
    ASSERT_TRUE(RunUntil([&] { return IsShown("confirmButton"); })); // The refusal's notice, over the popup.
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([&] { return !Market().BulkSaleSummariesAwaited; }));
    WaitForScreen("TransferMarketPopUpSale");
    Tap("bulkTabButton");
    Step(10);
    EXPECT_FALSE(Find("bulkSellTab/scroll").Get("loading").ToBool());
    TakeLogs("The books are not served now");
}

TEST_F(MarketSellingJourney, OnceTheBulkSaleFillsTheTransferListOnlyTheTickedCardsKeepTheirCheckBoxes) {
    // 29 open orders leave room for one more.
    LocalServer.Run(
        [&](Sandbox::Backend& host) { Sandbox::Market::OpenStandingOrders(host, host.Accounts().At(user.Id), 29); });
    const std::string cardId = GiveReserveCards(TradedSpid(2), 3).front();
    OpenBulkSaleWith(cardId);
    EXPECT_EQ(TextOf("selectedPlayers"), "0/1");
    std::vector<std::string> ticking;
    for (int index = 0; IsShown("bulkRow" + std::to_string(index)); ++index) {
        if (IsShown("bulkRow" + std::to_string(index) + "/playerChecked"))
            ticking.push_back("bulkRow" + std::to_string(index));
    }
    ASSERT_GE(ticking.size(), 3U);

    const Button sell(Find("bulkSellTab/confirmOrderButton"));
    EXPECT_FALSE(sell.IsInteractable()) << "nothing is ticked to sell";
    Tap(ticking[1]);
    Advance(500_ms);
    EXPECT_EQ(TextOf("selectedPlayers"), "1/1");
    EXPECT_TRUE(sell.IsInteractable());
    EXPECT_TRUE(IsShown(ticking[1] + "/playerChecked"));
    EXPECT_FALSE(IsShown(ticking[0] + "/playerChecked"));
    EXPECT_FALSE(IsShown(ticking[2] + "/playerChecked"));
    // The ticked card is lit and the others stay dimmed.
    EXPECT_FALSE(IsShown(ticking[1] + "/inactiveOverlay"));
    EXPECT_TRUE(IsShown(ticking[0] + "/inactiveOverlay"));
    // Untick it, and every card can be ticked again.
    Tap(ticking[1]);
    Advance(500_ms);
    EXPECT_EQ(TextOf("selectedPlayers"), "0/1");
    for (const auto& row : ticking)
        EXPECT_TRUE(IsShown(row + "/playerChecked")) << row;
    // The card's own sale takes the last place as well.
    Tap("individualTabButton");
    Advance(500_ms);
    EXPECT_TRUE(Button(Find("individualSellTab/confirmOrderButton")).IsInteractable());
}

TEST_F(MarketSellingJourney, AFullTransferListTicksNothingAndSaysWhyNoCardCanBeSold) {
    LocalServer.Run(
        [&](Sandbox::Backend& host) { Sandbox::Market::OpenStandingOrders(host, host.Accounts().At(user.Id), 30); });
    OpenBulkSaleWith(GiveReserveCards(TradedSpid(2), 2).front());
    EXPECT_EQ(TextOf("selectedPlayers"), "0/0");
    const Toggle all(Find("bulkSellTab/allCheckbox"));
    EXPECT_FALSE(all.IsOn());
    EXPECT_FALSE(all.IsInteractable());
    EXPECT_TRUE(IsShown("bulkSellTab/noOrdersLeftMessage"));
    ASSERT_TRUE(IsShown("bulkRow0"));
    EXPECT_FALSE(Button(Find("bulkRow0")).IsInteractable());
    EXPECT_FALSE(Button(Find("bulkSellTab/confirmOrderButton")).IsInteractable());
    Screenshot("TransferMarketPopUpSale_BulkListFull");
    Tap("individualTabButton");
    Advance(500_ms);
    EXPECT_FALSE(Button(Find("individualSellTab/confirmOrderButton")).IsInteractable())
        << "nor can the card's own sale be placed";
    EXPECT_EQ(TextOf("individualSellTab/refusalMessage"), "Your transfer list is full: collect or cancel an order.")
        << "and it says why, as the bulk sale does";
    Screenshot("TransferMarketPopUpSale_ListFull");
}

TEST_F(MarketSellingJourney, ASaleOfMoreCopiesThanOrdersLeftSaysHowManyFitAndFewerCanBePlaced) {
    LocalServer.Run(
        [&](Sandbox::Backend& host) { Sandbox::Market::OpenStandingOrders(host, host.Accounts().At(user.Id), 28); });
    const auto cards = GiveReserveCards(TradedSpid(2), 3);
    EnterHub();
    OpenOwnedReserve();
    OpenSalePopupFor(cards.front());
    EXPECT_FALSE(IsShown("individualSellTab/refusalMessage"));
    for (const std::string amount : {"2", "3"}) {
        Tap("amountSlider/increaseButton");
        Step(2);
        ASSERT_EQ(TextOf("amountSlider/countText"), amount);
    }
    EXPECT_FALSE(Button(Find("individualSellTab/confirmOrderButton")).IsInteractable());
    EXPECT_EQ(TextOf("individualSellTab/refusalMessage"), "Only 2 more orders fit on your transfer list.");
    Screenshot("TransferMarketPopUpSale_TooFewOrdersLeft");
    Tap("amountSlider/decreaseButton");
    Step(2);
    EXPECT_TRUE(Button(Find("individualSellTab/confirmOrderButton")).IsInteractable());
    EXPECT_FALSE(IsShown("individualSellTab/refusalMessage"));
}

TEST_F(MarketSellingJourney, ASaleWaitingToBeCollectedKeepsItsPlaceOnTheTransferList) {
    // 28 open orders and one sold, not yet collected: the list has room for one more, as the server counts it.
    const std::int64_t spid = TradedSpid(4);
    SellAStepAboveTheBid(spid, GiveReserveCards(spid, 1).front());
    LocalServer.AdvanceClock(10_min);
    LocalServer.Ask("GET /trade/myorders", user);
    LocalServer.Run(
        [&](Sandbox::Backend& host) { Sandbox::Market::OpenStandingOrders(host, host.Accounts().At(user.Id), 28); });
    const std::vector<std::string> ids = GiveReserveCards(TradedSpid(2), 3);
    OpenBulkSaleWith(ids.front());
    EXPECT_EQ(TextOf("selectedPlayers"), "0/1");
    // Select all fills the one place; tapped again it lets the card go, and a third time takes it back.
    for (const char* shown : {"1/1", "0/1", "1/1"}) {
        Tap("bulkSellTab/allCheckbox");
        Advance(500_ms);
        EXPECT_EQ(TextOf("selectedPlayers"), shown);
        EXPECT_EQ(Toggle(Find("bulkSellTab/allCheckbox")).IsOn(), shown == std::string("1/1"));
    }

    const auto sellOrders = [&] {
        std::size_t count = 0;
        LocalServer.Run(
            [&](Sandbox::Backend& host) { count = Sandbox::Market::SellOrders(host.Accounts().At(user.Id)).size(); });
        return count;
    };
    const std::size_t before = sellOrders();
    Tap("bulkSellTab/confirmOrderButton");
    ASSERT_TRUE(WaitFor([&] { return LocalServer.Requests("POST /trade/sell").size() == 1; }));
    Advance(2_s);
    EXPECT_EQ(sellOrders(), before + 1) << "the server takes the one sale that the client offered";
}

/// A sale that has run out is listed again as it was, at a price of the popup's, with no bulk sale beside it.
TEST_F(MarketSellingJourney, AnExpiredSaleListedAgainKeepsItsCardAndOffersNoBulkSale) {
    const std::int64_t spid = TradedSpid(3);
    const std::int64_t upper = Sandbox::Market::Limits(spid, 1).second;
    std::vector<Server::TransferMarketSellPlayerInfo> offer;
    for (const auto& id : GiveReserveCards(spid, 1))
        offer.push_back({id, std::to_string(upper)});
    const Json reply =
        LocalServer.Ask("POST /trade/sell", user,
                        Json(Server::TransferMarketPlayerSellRequest{.Players = offer, .SellType = 1, .PriceType = 2}));
    ASSERT_NE(reply["result"], Json(false)) << reply.Dump();
    EnterHub();
    OpenOrders();
    ASSERT_TRUE(WaitFor([&] { return Market().GroupedExpandedSellOrders->size() == 1; }));
    Skip(25_h);
    Advance(2_s);
    Screenshot("TransferMarketOrdersTabExpired");
    Tap("ordersTab/list/order0/rowButton");
    Advance(500_ms);
    Tap("ordersTab/list/order0/restartOrderButton");
    WaitForScreen("TransferMarketPopUpSale");
    Advance(1_s);
    EXPECT_FALSE(Button(Find("bulkTabButton")).IsInteractable()) << "an order listed again is not a bulk sale";
    // And it looks so: its label is dimmed beside the tab that can be chosen.
    EXPECT_NE(Find("bulkTabButton/label").GetColor().ToHex(), Find("priceGraphTab/label").GetColor().ToHex());
    EXPECT_EQ(TextOf("amountSlider/countText"), "1");
    EXPECT_FALSE(IsShown("releasePlayerButton"));
    ASSERT_TRUE(Button(Find("individualSellTab/confirmOrderButton")).IsInteractable());
    Screenshot("TransferMarketPopUpSale_Relist");
    std::set<std::string> told;
    const Subscription watching = FrameLoop::OnPhase(FramePhase::LateUpdate, [&] {
        for (const char* toast : {"Your card is on the market.", "Your cards are on the market."})
            if (ShowsText(toast))
                told.insert(toast);
    });
    Tap("individualSellTab/confirmOrderButton");
    ASSERT_TRUE(RunUntil([&] { return LocalServer.Requests("PUT /trade/reorder").size() == 1; }));
    Advance(2_s);
    EXPECT_EQ(told, std::set<std::string>{"Your card is on the market."}) << "one card, told of as one";
    std::vector<Server::TradeSellOrder> orders;
    LocalServer.Run([&](Sandbox::Backend& host) { orders = Sandbox::Market::SellOrders(host.Accounts().At(user.Id)); });
    ASSERT_EQ(orders.size(), 1U);
    EXPECT_EQ(orders.front().State, 0) << "on offer again";
}

/// The release that the sale popup offers opens the same list as the card's information does: another valuable card
/// is ticked once its own question is answered, and the list still closes.
TEST_F(MarketSellingJourney, TheReleaseListOfTheSalePopupTicksAnotherValuableCardAndCloses) {
    std::vector<std::string> ids;
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        // The other is rated lowest, so that it leads the list ordered by rating.
        for (const std::int64_t spid : {TradedSpid(2), Sandbox::World::CardsRated(0, 45).front()->Spid}) {
            const auto card =
                Sandbox::Cards::Grant(host, account, {.Spid = spid, .Grade = 1, .State = Sandbox::Cards::Reserve});
            // Each is worth enough that choosing it for release asks first.
            card->BasePrice = "90000000000";
            ids.push_back(card->Id);
        }
    });
    EnterHub();
    OpenOwnedReserve();
    OpenSalePopupFor(ids.front());
    Tap("releasePlayerButton");
    WaitForScreen("PlayerReleaseConfirmationPopup");
    Tap("confirmButton");
    WaitForScreen("PlayerReleasePopup");
    Advance(1_s);
    ASSERT_EQ(TextOf("counter"), "1/10");
    Tap("PlayerReleasePopup/byOvr");
    Advance(500_ms);

    const Node other = ReleaseRowOf(ids.back());
    ASSERT_TRUE(other) << ids.back() << " is not in sight";
    Tap(other);
    WaitForScreen("PlayerReleaseConfirmationPopup");
    Tap("confirmButton");
    WaitForScreen("PlayerReleasePopup");
    EXPECT_TRUE(RunUntil([&] { return TextOf("counter") == "2/10"; }));

    Tap("closeButton");
    WaitForScreen(ScreenNames::TransferMarketScreen);
    EXPECT_TRUE(LocalServer.Requests("POST /players/delete").empty());
}

/// Offered after a failed sale, the release list holds the screen until it closes, and still asks its own questions
/// over it: another valuable card is asked about and a trained one warned of, either answer brings the list back to
/// the finger, and the list closes by its button and by the back key.
TEST_F(MarketSellingJourney, TheReleaseListAfterAFailedSaleAsksItsOwnQuestionsAndCloses) {
    std::vector<std::string> ids;
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        // The card on sale, a valuable one and a trained one, the last two rated lowest so that they lead the list
        // ordered by rating.
        const auto lowest = Sandbox::World::CardsRated(0, 45);
        const auto other = std::ranges::find_if(lowest, [&](const Sandbox::World::Card* card) {
            return Sandbox::World::PersonOf(*card).PersonId != Sandbox::World::PersonOf(*lowest.front()).PersonId;
        });
        for (const std::int64_t spid : {TradedSpid(2), lowest.front()->Spid, (*other)->Spid}) {
            const auto card =
                Sandbox::Cards::Grant(host, account, {.Spid = spid, .Grade = 1, .State = Sandbox::Cards::Reserve});
            card->BasePrice = "90000000000";
            ids.push_back(card->Id);
            if (spid != (*other)->Spid)
                continue;
            card->BasePrice = "1000";
            card->IntensiveTraining = MakeRef<Server::IntensiveTraining>();
            card->IntensiveTraining->Stat["curve"] =
                MakeRef<Server::IntensiveTrainingStat>(Server::IntensiveTrainingStat{.Boost = 3});
        }
    });
    const std::string& valuable = ids.at(1);
    const std::string& trained = ids.at(2);
    const auto counterReads = [&](const std::string& count) {
        return RunUntil(
            [&] { return Screens().GetTopScreenName() == "PlayerReleasePopup" && TextOf("counter") == count; });
    };
    EnterHub();
    OpenOwnedReserve();

    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "closed by the back key" : "closed by its button");
        LocalServer.Refuse("GET /trade/orders/{spid}",
                           Sandbox::Refusal(Server::ErrorCodeGameServer::BLACKLISTED_PLAYER), 1);
        Tap(CardRowOf("ownedPlayersTab/reserveTab", ids.front()));
        Advance(500_ms);
        Tap("ownedPlayersTab/reserveTab/sellButton");
        WaitForScreen("GenericInfoPopup");
        Tap("confirmButton");
        WaitForScreen("PlayerReleaseConfirmationPopup");
        Tap("confirmButton");
        WaitForScreen("PlayerReleasePopup");
        Advance(1_s);
        ASSERT_EQ(TextOf("counter"), "1/10");
        EXPECT_TRUE(Screens().IsNavigationBlocked()) << "the list holds the screen";
        Tap("PlayerReleasePopup/byOvr");
        Advance(500_ms);

        if (!byBackKey) {
            // A question that cannot be asked at all leaves the card out, and the list to the finger.
            Screens().AppendBlockedScreens({"PlayerReleaseConfirmationPopup"});
            const Node row = ReleaseRowOf(valuable);
            ASSERT_TRUE(row) << valuable << " is not in sight";
            Tap(row);
            Advance(500_ms);
            Screens().ResetBlockedScreens();
            EXPECT_TRUE(counterReads("1/10")) << Screens().GetTopScreenName();
        }
        // Turned down and then agreed to.
        for (const bool isConfirmed : {false, true}) {
            const Node row = ReleaseRowOf(valuable);
            ASSERT_TRUE(row) << valuable << " is not in sight";
            Tap(row);
            WaitForScreen("PlayerReleaseConfirmationPopup");
            Tap(isConfirmed ? "confirmButton" : "cancelButton");
            EXPECT_TRUE(counterReads(isConfirmed ? "2/10" : "1/10")) << TextOf("counter");
        }
        // The warning is waved away by the back key, and heeded the second time round, which resets the training:
        // the card is ticked with no question, as it is not valuable.
        const Node row = ReleaseRowOf(trained);
        ASSERT_TRUE(row) << trained << " is not in sight";
        Tap(row);
        WaitForScreen("ClubHouseSaleTrainedPlayerPopup");
        if (byBackKey) {
            Tap("confirmButton");
            EXPECT_TRUE(counterReads("3/10")) << TextOf("counter");
        } else {
            PressBack();
            EXPECT_TRUE(counterReads("2/10")) << TextOf("counter");
        }
        // Nothing else goes over it.
        Screens().Navigate(ScreenNames::ShopScreen);
        Advance(500_ms);
        EXPECT_EQ(Screens().GetTopScreenName(), "PlayerReleasePopup");

        if (byBackKey)
            PressBack();
        else
            Tap("closeButton");
        WaitForScreen(ScreenNames::TransferMarketScreen);
        EXPECT_FALSE(Screens().IsNavigationBlocked());
    }
    EXPECT_TRUE(LocalServer.Requests("POST /players/delete").empty());
}

/// The refusal of a sale can come while the user is on his way back, once another request's failure has taken the
/// loading overlay down: its question and then the release list still come up, in place of the change of screen, and
/// once the list has closed the menu leads on again.
TEST_F(MarketSellingJourney, ARefusedSaleAnsweredDuringAChangeOfScreenStillOffersTheReleaseAndLetsTheUserOn) {
    constexpr auto Route = "GET /trade/orders/{spid}";
    const std::string cardId = GiveReserveCards(TradedSpid(2), 1).front();
    LocalServer.Run([&](Sandbox::Backend& host) {
        // Cheap enough that the release asks nothing more.
        Sandbox::Cards::Edit(host.Accounts().At(user.Id), cardId).BasePrice = "1000";
    });
    EnterHub();
    OpenOwnedReserve();
    LocalServer.Stall(Route, 1);
    // As the sell button asks; a tap would wait for the stalled answer.
    const auto card = FindPlayer(Stores().GetState<PlayersState>().Cards(), cardId);
    Stores().Dispatch(PlayerScrollItemSellButtonClickedAction{.Player = card, .Grade = card->Grade()});
    ASSERT_TRUE(WaitFor([&] { return !LocalServer.Requests(Route).empty(); }));
    Core::ServiceLocator::Get<Core::UI::LoadingOverlayService>().ForceRemoveAllOverlays();
    Window.PressKey(Stage::Key::Back);
    ASSERT_TRUE(RunWhileStalled(1, 5_s, [] { return Screens().IsNavigating(); }));
    LocalServer.Heal(Sandbox::Refusal(Server::ErrorCodeGameServer::BLACKLISTED_PLAYER));
    // The refusal is taken in between two frames of the change of screen.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((FrameLoop::HasPendingWork() || !FrameLoop::NothingPosted()) && std::chrono::steady_clock::now() < end) {
        Platform::PumpEvents(5_ms);
        FrameLoop::RunPosted();
    }
    ASSERT_FALSE(FrameLoop::HasPendingWork());

    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    WaitForScreen("PlayerReleasePopup");
    EXPECT_TRUE(Screens().IsNavigationBlocked()) << "the list holds the screen";
    Tap("closeButton");
    ASSERT_TRUE(RunUntil([&] { return !Screens().IsAnyPopupOpened() && !Screens().IsNavigating(); }));
    EXPECT_FALSE(Screens().IsNavigationBlocked());
    Tap("shopTab");
    WaitForScreen(ScreenNames::ShopScreen);
    EXPECT_TRUE(IsOwned(cardId));
}

/// The bulk tab hides the help beside the tabs: the tabs stay where they were, under the finger that switches them.
// A change of the menu changes nothing that the reserve's rows show, so they stay in view with their card selected; a
// new price, written into the card's own record, is shown at once.
TEST_F(MarketSellingJourney, TheReserveStaysInViewOverAChangeOfTheMenuAndShowsANewPrice) {
    const std::string cardId = GiveReserveCards(TradedSpid(2), 1).front();
    EnterHub();
    OpenOwnedReserve();
    const std::string path = "ownedPlayersTab/reserveTab";
    const auto reserve = Find(path).GetComponent<PlayerManagementTab>();
    Tap(CardRowOf(path, cardId));
    Advance(500_ms);
    ASSERT_EQ(reserve->SelectedPlayerId(), cardId);

    Stores().Dispatch(ManagementScreenLeftAction{GameMode::FantasyTeam, 40});
    Advance(500_ms);
    EXPECT_EQ(reserve->SelectedPlayerId(), cardId);

    const auto card = FindPlayer(Stores().GetState<PlayersState>().Cards(), cardId);
    ASSERT_TRUE(card);
    const std::string before = TextOf(CardRowOf(path, cardId));
    ASSERT_EQ(before.find("777,000,000"), std::string::npos) << before;
    Stores().Dispatch(UpdatedPlayerBasePriceAction{{MakeRef<Server::BasePriceSummary>(
        Server::BasePriceSummary{.Spid = card->SpId(), .Grade = card->Grade(), .Price = "777000000"})}});
    Advance(500_ms);
    const std::string after = TextOf(CardRowOf(path, cardId));
    EXPECT_NE(after.find("777,000,000"), std::string::npos) << after;
}

// The reserve's tab holds the rows that the market keeps: a comparison filters them and its cancel shows them again.
TEST_F(MarketSellingJourney, AComparisonFromTheReserveOffersTheOtherCardsAndItsCancelShowsTheReserveAgain) {
    const std::vector<std::string> cards = GiveReserveCards(TradedSpid(2), 3);
    EnterHub();
    OpenOwnedReserve();
    const std::string path = "ownedPlayersTab/reserveTab";
    const auto reserve = Find(path).GetComponent<PlayerManagementTab>();
    const auto idsShown = [&] {
        std::set<std::string> ids;
        for (const auto& row : reserve->FilteredPlayersData())
            ids.insert(row.Player->ServerPlayerId());
        return ids;
    };
    const std::set<std::string> before = idsShown();
    ASSERT_TRUE(before.contains(cards[0]) && before.contains(cards[2]));
    Tap(CardRowOf(path, cards[0]));
    Advance(500_ms);
    Tap(path + "/compareButton");
    ASSERT_TRUE(
        RunUntil([] { return Stores().GetState<PlayerCompareState>().FirstPlayerDisplayData.Get().has_value(); }));
    Advance(300_ms);
    EXPECT_TRUE(reserve->IsFocused());
    EXPECT_EQ(idsShown(), before);
    for (const auto& row : reserve->FilteredPlayersData())
        EXPECT_EQ(row.IsActive, row.Player->ServerPlayerId() != cards[0]) << row.Player->ServerPlayerId();

    Tap(path + "/focusedPlayerCancelButton");
    ASSERT_TRUE(RunUntil([] { return !Stores().GetState<PlayerCompareState>().FirstPlayerDisplayData.Get(); }));
    Advance(300_ms);
    EXPECT_FALSE(reserve->IsFocused());
    EXPECT_EQ(idsShown(), before);
    EXPECT_TRUE(std::ranges::all_of(reserve->FilteredPlayersData(), [](const auto& row) { return row.IsActive; }));
    EXPECT_EQ(reserve->SelectedPlayerId(), cards[0]) << "the focused card is selected again";
}

TEST_F(MarketSellingJourney, SwitchingBetweenTheSaleTabsLeavesBothTabsInPlace) {
    const std::string cardId = GiveReserveCards(TradedSpid(2), 1).front();
    EnterHub();
    OpenOwnedReserve();
    OpenSalePopupFor(cardId);
    const auto boundsOf = [&](const char* tab) { return Find(tab).Rect().WorldBounds(); };
    const auto individual = boundsOf("individualTabButton");
    const auto bulk = boundsOf("bulkTabButton");
    Tap("bulkTabButton");
    Advance(500_ms);
    ASSERT_FALSE(IsShown("helpButton"));
    for (const auto& [tab, before] : {std::pair{"individualTabButton", individual}, std::pair{"bulkTabButton", bulk}}) {
        EXPECT_NEAR(boundsOf(tab).Min.X, before.Min.X, 1) << tab;
        EXPECT_NEAR(boundsOf(tab).Max.X, before.Max.X, 1) << tab;
    }
}

TEST_F(MarketSellingJourney, ASaleTheServerRefusesNamesTheCardAndPlacesNoOrder) {
    // A player whose form has changed this week, which his refused row shows as every row of him does.
    std::int64_t spid = 0;
    std::int64_t form = 0;
    LocalServer.Run([&](Sandbox::Backend& host) {
        for (const auto& card : Sandbox::World::Cards()) {
            spid = card.Spid;
            form = Sandbox::LivePerformance::FormChangeThisWeek(host, card);
            if (form != 0)
                break;
        }
    });
    ASSERT_NE(form, 0);
    const std::string cardId = GiveReserveCards(spid, 1).front();
    EnterHub();
    OpenOwnedReserve();
    OpenSalePopupFor(cardId);
    // The card has changed on the server since the client last read it: it can no longer be sold.
    LocalServer.Run(
        [&](Sandbox::Backend& host) { Sandbox::Cards::Edit(host.Accounts().At(user.Id), cardId).Grade = 0; });
    // Nothing went on the market, and no toast says that something did.
    bool toldOnSale = false;
    const Subscription watching =
        FrameLoop::OnPhase(FramePhase::LateUpdate, [&] { toldOnSale = toldOnSale || ShowsText("on the market."); });
    Tap("confirmOrderButton");
    ASSERT_TRUE(WaitFor([&] { return LocalServer.Requests("POST /trade/sell").size() == 1; }));
    Advance(1_s);
    WaitForScreen("TransferMarketPopupException");
    EXPECT_FALSE(toldOnSale);
    Advance(500_ms);
    EXPECT_EQ(TextOf("playersFailedCount"), "1");
    EXPECT_GE(ContrastOnItsFace(Find("playersFailedCount/label")), 4.5);
    // Each refused card says why it was refused.
    EXPECT_TRUE(ShowsText("The card cannot be sold."));
    EXPECT_EQ(IsShown("playersScroll/livePerformanceIcon/upIconImage"), form > 0);
    EXPECT_EQ(IsShown("playersScroll/livePerformanceIcon/downIconImage"), form < 0);
    Screenshot("TransferMarketPopupException");
    Tap("confirmButton");
    Advance(1_s);
    EXPECT_TRUE(Market().ExpandedSellOrders.empty());
    EXPECT_EQ(ClientBp(), ServerBp());
}

/// A sale that waits is met by whatever next asks the market: the refresh of the orders tab, or the account's load at
/// the next start. Either way the card leaves the client with that reply.
TEST_F(MarketSellingJourney, ACardWhoseSaleIsMetLaterLeavesTheClientWithTheReplyThatMetIt) {
    const std::int64_t spid = TradedSpid(4);
    const std::vector<std::string> ids = GiveReserveCards(spid, 2);
    const auto list = [&](const std::string& id) { SellAStepAboveTheBid(spid, id); };
    const auto isOwned = [&](const std::string& id) { return IsOwned(id); };
    const auto agree = [&] {
        const std::string differences = HoldingsApartAfter(user.Id, 30_s);
        EXPECT_TRUE(differences.empty()) << differences;
    };

    list(ids[0]);
    EnterHub();
    LocalServer.AdvanceClock(10_min);
    OpenOrders();
    ASSERT_TRUE(WaitFor([&] { return !isOwned(ids[0]); }));
    agree();

    list(ids[1]);
    LocalServer.AdvanceClock(10_min);
    Quit();
    Launch();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    ASSERT_FALSE(isOwned(ids[1]));
    agree();

    // Both sales wait in the orders tab of the new start to be collected, the one met while the game was closed too.
    Tap("fantasyTeamButton");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    OpenOrders();
    ASSERT_TRUE(WaitFor([&] {
        return Market().ExpandedSellOrders.size() == 2 &&
               std::ranges::all_of(Market().ExpandedSellOrders, [](const Ref<SellOrderExpanded>& order) {
                   return order->State() == OrderTransferState::Completed;
               });
    }));
    Advance(1_s);
    EXPECT_TRUE(IsShown("ordersTab/list/order0/receiveBpButton"));
    EXPECT_TRUE(IsShown("ordersTab/list/order1/receiveBpButton"));
    Screenshot("TransferMarketOrdersTabSoldWhileClosed");
}

TEST_F(MarketSellingJourney, TheOrdersTabBringsItsRowsInOneByOneAndRatesEachCardInStars) {
    for (const std::size_t player : {1, 2})
        SellAtTheLowerLimit(TradedSpid(player), GiveReserveCards(TradedSpid(player), 1));
    EnterHub();
    Tap("transferTab");
    WaitForScreen(ScreenNames::TransferMarketScreen);
    Tap("ordersTabButton");
    ASSERT_TRUE(RunUntil([this] { return IsShown("ordersTab/list"); }));
    const auto scroll = Find("ordersTab/list").GetComponent<AdaptiveScroll>();
    ASSERT_TRUE(scroll);
    const auto shownRows = [&] {
        return std::ranges::count_if(scroll->GetCreatedItems(),
                                     [](const auto& entry) { return entry.second->GetNode().IsActive(); });
    };
    // On its first showing, and on every regrouping after, the rows come in one after the other.
    for (const std::size_t rows : {2, 3}) {
        ASSERT_TRUE(RunUntil([&] { return scroll->GetCreatedItems().size() == rows; })) << rows;
        EXPECT_LT(shownRows(), std::ssize(scroll->GetCreatedItems())) << rows << " rows come in one by one";
        Advance(1_s);
        EXPECT_EQ(shownRows(), std::ssize(scroll->GetCreatedItems())) << rows;
        if (rows == 3)
            break;
        SellAtTheLowerLimit(TradedSpid(3), GiveReserveCards(TradedSpid(3), 1));
        Stores().Dispatch(RequestOrdersRefreshAction{});
    }
    Screenshot("TransferMarketScreen_OrdersRated");

    // Each row rates its card at the card's grade: a star for each skill move, and the first for none.
    const std::string gold = Find("ordersTab/list/order0/starRating").Get("filledColor").ToColor().ToHex();
    std::multiset<std::int64_t> expected;
    for (const auto& order : Market().GroupedOrders())
        expected.insert(std::clamp<std::int64_t>(order->Player()->SkillMoves(), 1, 5));
    std::multiset<std::int64_t> shown;
    for (const auto& [index, row] : scroll->GetCreatedItems()) {
        const auto stars = row->GetNode().Find("starRating").Children();
        shown.insert(std::ranges::count_if(stars, [&](const Node& star) { return star.GetColor().ToHex() == gold; }));
    }
    EXPECT_EQ(shown, expected);
}

TEST_F(MarketSellingJourney, EveryOrderRowKeepsWhatItShowsOnItsCard) {
    // A sale still open, a sale met and a purchase met: a status, a collect button and a receive button.
    SellAStepAboveTheBid(TradedSpid(1), GiveReserveCards(TradedSpid(1), 1).at(0));
    SellAtTheLowerLimit(TradedSpid(3), GiveReserveCards(TradedSpid(3), 1));
    BuyAtTheUpperLimit(1);
    ASSERT_TRUE(WaitFor([&] { return Market().GroupedOrders().size() == 3; }));
    Advance(1_s);
    const auto scroll = Find("ordersTab/list").GetComponent<AdaptiveScroll>();
    const auto expectAllOnTheCard = [&](const std::string& when) {
        ASSERT_EQ(scroll->GetCreatedItems().size(), 3U) << when;
        for (const auto& [index, item] : scroll->GetCreatedItems()) {
            const Node row = item->GetNode();
            const Bounds card = row.Find("face").Rect().WorldBounds();
            for (const char* part : {"orderStatus", "orderPrice", "starRating", "receiveBpButton",
                                     "receivePlayerButton", "cancelOrderButton", "restartOrderButton"}) {
                const Node shown = row.Find(part);
                if (!shown.IsActive())
                    continue;
                const Bounds bounds = shown.Rect().WorldBounds();
                EXPECT_TRUE(bounds.Min.Y > card.Min.Y && bounds.Max.Y < card.Max.Y && bounds.Min.X > card.Min.X &&
                            bounds.Max.X < card.Max.X)
                    << when << ": the " << part << " of row " << index << " runs off its card";
            }
        }
    };
    expectAllOnTheCard("listed");
    Screenshot("TransferMarketOrdersTabEveryState");
    for (int index = 0; index < 3; ++index) {
        Tap(scroll->GetCreatedItems().at(index)->GetNode());
        Advance(500_ms);
        expectAllOnTheCard("row " + std::to_string(index) + " selected");
    }
}

TEST_F(MarketSellingJourney, EverySoldCardIsCollectedAtOnceWithACouponOnOneOfThem) {
    const std::int64_t spid = TradedSpid(3);
    const std::vector<std::string> ids = GiveReserveCards(spid, 2);
    // At the lower limit the traders' best bid meets both at once.
    SellAtTheLowerLimit(spid, ids);
    EnterHub();
    OpenOrders();
    ASSERT_TRUE(WaitFor([&] { return Market().ExpandedSellOrders.size() == 2; }));
    Advance(1_s);

    // What each sale brought in, as the server booked it; the dearest is listed first and gets the coupon.
    std::int64_t proceeds = 0;
    std::int64_t dearestFee = 0;
    LocalServer.Run([&](Sandbox::Backend& host) {
        for (const auto& order : Sandbox::Market::SellOrders(host.Accounts().At(user.Id))) {
            const std::int64_t contract = order.ContractPrice.value_or(order.Price);
            proceeds += contract - Sandbox::Market::Fee(contract);
            dearestFee = std::max(dearestFee, Sandbox::Market::Fee(contract));
        }
    });
    const BigInteger before = ServerBp();
    const std::int64_t couponsBefore = CouponCount();
    Tap("ordersTab/acceptAllBpButton");
    WaitForScreen("TransferMarketPopUpReceiveAllBp");
    Advance(500_ms);
    EXPECT_EQ(TextOf("TransferMarketPopUpReceiveAllBp/total"), InFull(BigInteger(proceeds)));
    // Each row is as tall as what it shows, selected with its fees or not, with no room left empty under it.
    const auto expectRowsFitTheirContent = [this](const std::string& state) {
        int shown = 0;
        for (const Node& button : Find("ordersScroll").FindAll("rowButton")) {
            if (!button.IsActive())
                continue;
            ++shown;
            const Node row = button.Parent();
            const float below = row.Find("column").Rect().WorldBounds().Min.Y - row.Rect().WorldBounds().Min.Y;
            EXPECT_LT(below, 40) << state << ", row " << shown;
        }
        EXPECT_EQ(shown, 2) << state;
    };
    expectRowsFitTheirContent("none selected");
    // The box that is tapped ticks or unticks before the user's eyes; the others stand still.
    for (const bool ticked : {false, true}) {
        Tap("ordersScroll/toggleButton");
        Step();
        int animated = 0;
        for (const Node& box : Find("ordersScroll").FindAll("toggle")) {
            if (box.IsActive() && box.Get("animated").ToBool()) {
                ++animated;
                EXPECT_EQ(Toggle(box).IsOn(), ticked);
            }
        }
        EXPECT_EQ(animated, 1) << ticked;
        Advance(500_ms);
    }
    EXPECT_EQ(TextOf("TransferMarketPopUpReceiveAllBp/total"), InFull(BigInteger(proceeds)));
    Tap("ordersScroll/rowButton");
    Advance(500_ms);
    expectRowsFitTheirContent("the dearest selected");
    ApplyTheFirstCouponToTheSelectedSale();
    const auto discount = static_cast<std::int64_t>(static_cast<double>(dearestFee) * 0.3);
    EXPECT_EQ(TextOf("TransferMarketPopUpReceiveAllBp/total"), InFull(BigInteger(proceeds + discount)));
    expectRowsFitTheirContent("a coupon applied");
    Screenshot("TransferMarketPopUpReceiveAllBp");
    // The sale's own coupon, the last of its kind, is still offered to it when it is changed, marked as the one
    // applied, as the collection of one sale offers it.
    ASSERT_EQ(couponsBefore, 1);
    Tap("ordersScroll/changeCouponButton");
    WaitForScreen("TransferMarketPopUpSelectCoupon");
    Advance(500_ms);
    EXPECT_TRUE(IsShown("couponsScroll/appliedMark"));
    EXPECT_EQ(TextOf("couponsScroll/itemCount"), "1");
    Screenshot("TransferMarketPopUpSelectCouponApplied");
    Tap("TransferMarketPopUpSelectCoupon/closeButton");
    WaitForScreen("TransferMarketPopUpReceiveAllBp");
    Advance(500_ms);
    EXPECT_EQ(TextOf("TransferMarketPopUpReceiveAllBp/total"), InFull(BigInteger(proceeds + discount)));
    Tap("confirmButton");
    Advance(2_s);
    ASSERT_TRUE(WaitFor([&] { return Market().ExpandedSellOrders.empty(); }));
    EXPECT_EQ(ServerBp(), before + BigInteger(proceeds + discount));
    EXPECT_EQ(ClientBp(), ServerBp());
    EXPECT_EQ(CouponCount(), couponsBefore - 1);
}

/// The coupons' order sorts by what the rows offer: a sale that could still take a coupon counts as one with coupons,
/// and of those the one with a coupon applied comes first.
TEST_F(MarketSellingJourney, TheCouponsOrderOfTheCollectionCountsTheCouponsThatARowOffers) {
    for (const std::size_t card : {3U, 5U, 6U}) {
        const std::int64_t spid = TradedSpid(card);
        SellAtTheLowerLimit(spid, GiveReserveCards(spid, 1));
    }
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Items::Give(host, host.Accounts().At(user.Id), Sandbox::Items::Codes::TransferCoupon, 1);
    });
    EnterHub();
    OpenOrders();
    ASSERT_TRUE(WaitFor([&] { return Market().ExpandedSellOrders.size() == 3; }));
    ASSERT_EQ(CouponCount(), 2);
    Advance(1_s);
    Tap("ordersTab/acceptAllBpButton");
    WaitForScreen("TransferMarketPopUpReceiveAllBp");
    Advance(500_ms);
    Tap("ordersScroll/rowButton");
    Advance(500_ms);
    ApplyTheFirstCouponToTheSelectedSale();

    // Which of the rows, from the top, has its coupon applied; the others still offer the one left.
    const auto applied = [this] {
        std::vector<bool> rows;
        const auto& created = Find("ordersScroll").GetComponent<AdaptiveScroll>()->GetCreatedItems();
        for (int index = 0; index < 3; ++index) {
            const auto row = created.find(index);
            if (row == created.end())
                return std::vector<bool>{};
            const Node node = row->second->GetNode();
            EXPECT_NE(node.Find("changeCouponButton").IsActiveSelf(), node.Find("couponButton").IsActiveSelf())
                << "row " << index << " neither offers nor shows a coupon";
            rows.push_back(node.Find("changeCouponButton").IsActiveSelf());
        }
        return rows;
    };
    Tap("couponsSorter");
    Advance(500_ms);
    EXPECT_EQ(applied(), (std::vector<bool>{true, false, false}));
    Screenshot("TransferMarketPopUpReceiveAllBpByCoupons");
    Tap("couponsSorter");
    Advance(500_ms);
    EXPECT_EQ(applied(), (std::vector<bool>{false, false, true}));
}

// A row left out of collecting everything leaves the total and waits: the total is what the balance gains.
TEST_F(MarketSellingJourney, ARowLeftOutOfCollectingEverythingLeavesTheTotalAndWaits) {
    const std::int64_t spid = TradedSpid(3);
    SellAtTheLowerLimit(spid, GiveReserveCards(spid, 2));
    EnterHub();
    OpenOrders();
    ASSERT_TRUE(WaitFor([&] { return Market().ExpandedSellOrders.size() == 2; }));
    Advance(1_s);
    const BigInteger before = ServerBp();
    Tap("ordersTab/acceptAllBpButton");
    WaitForScreen("TransferMarketPopUpReceiveAllBp");
    Advance(500_ms);
    const std::string both = TextOf("TransferMarketPopUpReceiveAllBp/total");
    Tap("ordersScroll/toggleButton");
    Advance(500_ms);
    const std::string one = TextOf("TransferMarketPopUpReceiveAllBp/total");
    EXPECT_NE(one, both);
    Tap("confirmButton");
    Advance(2_s);
    ASSERT_TRUE(WaitFor([&] { return Market().ExpandedSellOrders.size() == 1; }));
    EXPECT_EQ(Shown(ServerBp() - before), one);
}

TEST_F(MarketSellingJourney, TwoBoughtCardsAreReceivedIntoTheReserveWithWhatTheyCost) {
    const BigInteger paid = BuyAtTheUpperLimit(2);
    const auto reserveOf = [] {
        return std::ranges::count_if(Stores().GetState<PlayersState>().Cards(),
                                     [](const auto& card) { return card->IsReserve(); });
    };
    const auto reserveBefore = reserveOf();
    AcceptAllPlayers();
    EXPECT_EQ(Find("playersScroll").GetComponent<AdaptiveScroll>()->GetCreatedItems().size(), 2U);
    EXPECT_EQ(TextOf("TransferMarketPopupReceivePlayers/buyPrice"), InFull(paid));
    {
        // The selected card's row is edged in gold, as in every list under a result carousel.
        const auto& rows = Find("playersScroll").GetComponent<AdaptiveScroll>()->GetCreatedItems();
        const auto selected = std::ranges::find_if(
            rows, [](const auto& row) { return row.second->GetNode().Get("highlighted").ToBool(); });
        ASSERT_NE(selected, rows.end());
        const Node face = selected->second->GetNode().Find("face");
        EXPECT_EQ(face.Get("border")["color"].ToColor().ToHex(), ThemeColor("gold").ToHex());
        EXPECT_GT(face.Get("border")["width"].ToNumber(), 0);
    }
    // Each of the two cards shows once, side by side, and both lie on the popup.
    EXPECT_EQ(CardsInTheCarousel(), (std::vector{0, 1}));
    const Bounds panel = PanelOf(Find("carousel")).Rect().WorldBounds();
    for (const auto& card : CarouselCards()) {
        const Bounds bounds = card->Rect().WorldBounds();
        EXPECT_GE(bounds.Min.X, panel.Min.X - 1) << card->Index;
        EXPECT_LE(bounds.Max.X, panel.Max.X + 1) << card->Index;
    }
    Screenshot("TransferMarketPopupReceivePlayers");
    // A tap on the second row selects the second card where it stands: it grows, and the first one comes down.
    const auto widthOf = [&](int index) { return CarouselCards().at(index)->Rect().WorldBounds().Size().X; };
    EXPECT_GT(widthOf(0), widthOf(1));
    Tap(Find("playersScroll").GetComponent<AdaptiveScroll>()->GetCreatedItems().at(1)->GetNode());
    Advance(500_ms);
    EXPECT_EQ(CardsInTheCarousel(), (std::vector{0, 1}));
    EXPECT_GT(widthOf(1), widthOf(0));
    EXPECT_EQ(reserveOf(), reserveBefore + 2);
    EXPECT_TRUE(Market().ExpandedBuyOrders.empty());
    EXPECT_EQ(ClientBp(), ServerBp());
    Tap("confirmButton");
    WaitForScreen(ScreenNames::TransferMarketScreen);
}

TEST_F(MarketSellingJourney, SeveralBoughtCardsTurnInTheReceivingCarousel) {
    BuyAtTheUpperLimit(3);
    AcceptAllPlayers();
    EXPECT_EQ(Find("playersScroll").GetComponent<AdaptiveScroll>()->GetCreatedItems().size(), 3U);
    // The popup's row is narrower than a screen's, yet the cards beside the middle one show as much of themselves as
    // a pack's do.
    EXPECT_EQ(CardsInTheCarousel(), (std::vector{2, 0, 1}));
    const auto cards = CarouselCards();
    ASSERT_EQ(cards.size(), 3U);
    const Bounds left = cards[0]->Rect().WorldBounds();
    const Bounds middle = cards[1]->Rect().WorldBounds();
    const Bounds right = cards[2]->Rect().WorldBounds();
    EXPECT_GE((middle.Min.X - left.Min.X) / left.Size().X, 0.69F);
    EXPECT_GE((right.Max.X - middle.Max.X) / right.Size().X, 0.69F);
    Screenshot("TransferMarketPopupReceivePlayers-several");
    // Turning the carousel on lights the next row; a tap on the last row turns the carousel to its card.
    const auto highlightedRows = [&] {
        std::vector<int> lit;
        for (const auto& [index, row] : Find("playersScroll").GetComponent<AdaptiveScroll>()->GetCreatedItems())
            if (row->GetNode().Get("highlighted").ToBool())
                lit.push_back(index);
        return lit;
    };
    EXPECT_EQ(highlightedRows(), (std::vector{0}));
    Tap("carouselRightButton");
    Advance(500_ms);
    EXPECT_EQ(CardsInTheCarousel(), (std::vector{0, 1, 2}));
    EXPECT_EQ(highlightedRows(), (std::vector{1}));
    Tap(Find("playersScroll").GetComponent<AdaptiveScroll>()->GetCreatedItems().at(2)->GetNode());
    Advance(500_ms);
    EXPECT_EQ(CardsInTheCarousel(), (std::vector{1, 2, 0}));
    EXPECT_EQ(highlightedRows(), (std::vector{2}));
}

} // namespace
TEST_F(MarketSellingJourney, APartnerEditionOffersItsVipBesideTheProceedsAndTheMakersOwnDoesNot) {
    const std::int64_t spid = TradedSpid(3);
    const std::string id = GiveReserveCards(spid, 1).front();
    SellAtTheLowerLimit(spid, {id});
    LocalServer.Edit(user.Id,
                     [](Sandbox::Account& account) { account.Edit<Sandbox::Profile>().Record.VipDisplay = true; });
    EnterHub();
    OpenOrders();
    ASSERT_TRUE(WaitFor([&] { return Market().ExpandedSellOrders.size() == 1; }));
    Advance(1_s);
    const SDK makers = Config->SDK;
    for (const std::string popup : {"TransferMarketPopUpReceiveAllBp", "TransferMarketPopUpReceiveBp"}) {
        SCOPED_TRACE(popup);
        const auto open = [&] {
            Tap(popup == "TransferMarketPopUpReceiveBp" ? "ordersTab/list/order0/receiveBpButton"
                                                        : "ordersTab/acceptAllBpButton");
            WaitForScreen(popup);
            Advance(500_ms);
        };
        Config->SDK = makers;
        open();
        EXPECT_FALSE(IsShown(popup + "/vipButton")) << "the maker's own edition sells no VIP";
        Tap(popup + "/closeButton");
        WaitForScreen(ScreenNames::TransferMarketScreen);

        Config->SDK = SDK::Selmir;
        open();
        ASSERT_TRUE(IsShown(popup + "/vipButton"));
        Screenshot(popup + "Vip");
        EXPECT_EQ(TextOf(popup + "/vipButton"), "Get VIP") << "no sale of this account carries a VIP discount";
        Tap(popup + "/vipButton");
        WaitForScreen("ShopVipTabScreen");
        EXPECT_EQ(Stores().GetState<ShopState>().CustomVipBuySource, CashShopSource::VipTransferMarket);
        // The market opens again on the tab it was left on.
        Tap("transferTab");
        WaitForScreen(ScreenNames::TransferMarketScreen);
        Advance(1_s);
    }
}

namespace {

/// How the news that the market met a sale fails to reach the client: the push that tells it to ask for the queue's
/// changes, and the answers to what it asks then, or when it comes back to the front on the orders tab, where it asks
/// for the queue's changes first and for its orders after that.
struct LostNews {
    const char* Name;
    bool IsPushLost;
    void (*Lose)(Sandbox::TestSandbox& server);
};

class MarketSaleNewsLost : public MarketSellingJourney, public testing::WithParamInterface<LostNews> {
protected:
    /// The player switches to another app and back, which has the orders tab ask again.
    void LookAgain() {
        Device::FocusChanged().Invoke(false);
        Device::FocusChanged().Invoke(true);
        ConfirmNotices();
    }
};

/// The reply that meets a sale takes its card off the client. When it is lost, the client still shows the card until
/// it learns again what it holds; the next look at the orders, where the sale shows as met, leaves it without the card.
TEST_P(MarketSaleNewsLost, TheCardOfAMetSaleIsGoneByTheNextLookAtTheOrders) {
    const std::int64_t spid = TradedSpid(5);
    const std::string cardId = GiveReserveCards(spid, 1).front();
    SellAStepAboveTheBid(spid, cardId);
    EnterHub();
    ASSERT_TRUE(WaitFor([&] { return LocalServer.IsConnected(user.Id); }));

    if (GetParam().IsPushLost)
        LocalServer.DropPushes();
    GetParam().Lose(LocalServer);
    LocalServer.AdvanceClock(10_min);
    LocalServer.DropPushes(0);
    ConfirmNotices();
    OpenOrders();
    Advance(1_s);
    LookAgain();
    LookAgain();
    ASSERT_TRUE(WaitFor([&] { return !IsOwned(cardId); }));
    ASSERT_TRUE(WaitFor([&] {
        return Market().ExpandedSellOrders.size() == 1 &&
               Market().ExpandedSellOrders.front()->State() == OrderTransferState::Completed;
    }));
    const std::string differences = HoldingsApartAfter(user.Id, 30_s);
    EXPECT_TRUE(differences.empty()) << differences;
    EXPECT_TRUE(std::ranges::none_of(Stores().GetState<PlayersState>().Cards(),
                                     [&](const auto& card) { return card->ServerPlayerId() == cardId; }));
    TakeLogs("Connection closed");
    TakeLogs("The queue is not served now");
}

const Sandbox::Refusal ServerTrouble(Sandbox::Refusal::InternalErrorCode, "The queue is not served now.");

INSTANTIATE_TEST_SUITE_P(
    Losses, MarketSaleNewsLost,
    testing::Values(LostNews{"TheAnswerToWhatThePushAsks", false,
                             [](Sandbox::TestSandbox& server) { server.DropAnswer("POST /queue/process", 1); }},
                    LostNews{"ThePushAndTheAnswerToTheOrdersTabsQueue", true,
                             [](Sandbox::TestSandbox& server) { server.DropAnswer("POST /queue/process", 1); }},
                    LostNews{"ThePushAndTheAnswerWithTheOrders", true,
                             [](Sandbox::TestSandbox& server) {
                                 server.Refuse("POST /queue/process", ServerTrouble, 1);
                                 server.DropAnswer("GET /trade/myorders", 1);
                             }}),
    [](const testing::TestParamInfo<LostNews>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace VEXO::Tests
