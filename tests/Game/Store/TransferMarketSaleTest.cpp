#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Store/Account/AccountFlow.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Items/ItemsFlow.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/PlayerInfo/PreviewPlayerInfoState.h"
#include "Game/Store/PlayerTooltip/PlayerTooltipState.h"
#include "Game/Store/TransferMarket/TransferMarketFlow.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Server/ErrorCodes.h"
#include "Server/Static/StaticValues.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"
#include "tests/Support/ClubTest.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace VEXO::Game {
namespace {

constexpr auto SellRoute = "POST /trade/sell";

// The rules first: which copies an individual sale takes, the bulk sale's prices, the coupons and the proceeds.

Ref<PlayerExpanded> CopyOf(const std::string& id, std::int64_t level, std::int64_t exp = 0) {
    return RefOf(PlayerExpanded{
        .ServerPlayer = RefOf(Server::Player{.Id = id, .Spid = 101000001, .Grade = 1, .Level = level, .Exp = exp})});
}

TEST(TransferMarketSaleRules, AnIndividualSaleTakesTheLowestCopiesAndKeepsAPlaceForTheShownCard) {
    const auto five = CopyOf("five", 5);
    const auto one = CopyOf("one", 1);
    const auto three = CopyOf("three", 3);
    const auto stranger = CopyOf("locked", 2);
    const struct {
        const char* Case;
        PlayerList Sellable;
        Ref<PlayerExpanded> Shown;
        int Count;
        std::vector<std::string> Sold;
    } cases[] = {
        {"two of three", {five, one, three}, five, 2, {"one", "five"}},
        {"only the shown card", {five, one, three}, five, 1, {"five"}},
        {"all three", {five, one, three}, five, 3, {"one", "three", "five"}},
        // Its own place stays empty, so it sells one copy fewer than asked.
        {"the shown card cannot be sold", {one, three}, stranger, 2, {"one"}},
        {"the shown card cannot be sold, three asked", {one, three, five}, stranger, 3, {"one", "three"}},
        {"the shown card cannot be sold, one asked", {one, three}, stranger, 1, {}},
        {"nothing to sell", {}, five, 1, {}},
    };
    for (const auto& each : cases) {
        std::vector<std::string> sold;
        for (const auto& entry : TransferMarketHandler::GetPlayersToSell(each.Sellable, *each.Shown, each.Count, 1200))
            sold.push_back(entry.PlayerId);
        EXPECT_EQ(sold, each.Sold) << each.Case;
    }
}

TEST(TransferMarketSaleRules, TheBulkSaleAsksItsFairPriceAndNothingForAFailedPrice) {
    using Level = Server::OrderSummaryElement;
    const Server::BasePriceSummary summary{.Price = "30000", .LowerLimit = "10000", .UpperLimit = "50000"};
    const struct {
        const char* Case;
        std::vector<std::int64_t> Sells;
        BigInteger Fair;
    } cases[] = {
        {"no seller", {}, 50000},
        {"under the cheapest seller", {12345, 20000}, 12245},
        {"raised to the lower limit", {10000}, 10000},
        {"capped at the upper limit", {90000}, 50000},
    };
    for (const auto& each : cases) {
        TransferMarketHandler::PriceLevels sells;
        for (const auto price : each.Sells)
            sells.push_back(RefOf(Level{.Price = price, .Count = 1}));
        EXPECT_EQ(TransferMarketHandler::GetBulkFairPrice(summary, sells), each.Fair) << each.Case;
    }

    using enum TransferOrderSellPriceType;
    EXPECT_EQ(TransferMarketHandler::GetBulkSellingPrice(summary, 12245, Upper), 50000);
    EXPECT_EQ(TransferMarketHandler::GetBulkSellingPrice(summary, 12245, Lower), 10000);
    EXPECT_EQ(TransferMarketHandler::GetBulkSellingPrice(summary, 12245, Base), 30000);
    EXPECT_EQ(TransferMarketHandler::GetBulkSellingPrice(summary, 12245, Fair), 12245);

    // The placeholder of a failed request is no price to offer a card at.
    const Server::BasePriceSummary failed{.Price = "0", .LowerLimit = "10000", .UpperLimit = "50000"};
    EXPECT_EQ(TransferMarketHandler::GetBulkSellingPrice(failed, 12245, Upper), 0);
    EXPECT_TRUE(TransferMarketHandler::IsBulkSalePriced(&summary));
    EXPECT_FALSE(TransferMarketHandler::IsBulkSalePriced(&failed));
    EXPECT_FALSE(TransferMarketHandler::IsBulkSalePriced(nullptr));
}

TEST(TransferMarketSaleRules, ASellPriceReadsAsTheFirstWayOfChoosingItThatItMatches) {
    using enum TransferOrderSellPriceType;
    const TransferMarketHandler::PriceLevels buys{RefOf(Server::OrderSummaryElement{.Price = 2000, .Count = 1})};
    const TransferMarketHandler::PriceLevels sells{RefOf(Server::OrderSummaryElement{.Price = 3000, .Count = 2})};
    const struct {
        std::int64_t Price, Base, Fair;
        TransferOrderSellPriceType Type;
    } cases[] = {
        {1000, 2500, 2990, Lower},  {9000, 2500, 2990, Upper},  {2500, 2500, 2990, Base}, {3000, 3000, 3000, Base},
        {3000, 2500, 3000, Select}, {2000, 2500, 2990, Select}, {2990, 2500, 2990, Fair}, {2770, 2500, 2990, Other},
    };
    for (const auto& each : cases)
        EXPECT_EQ(TransferMarketHandler::GetSellPriceType(each.Price, 1000, 9000, each.Base, each.Fair, buys, sells),
                  each.Type)
            << each.Price;
}

Ref<ItemExpanded> Coupon(Ref<Server::Constraints> constraints) {
    auto row = RefOf(Server::StaticITEM{.ItemId = 102000001, .Group = 20, .Constraints = std::move(constraints)});
    return MakeRef<ItemExpanded>(RefOf(Server::Item{.Id = "coupon", .Itemcode = 102000001, .Count = 1}), row);
}

TEST(TransferMarketSaleRules, ACouponAdmitsTheCardsOfItsRangesAndClasses) {
    using Server::Constraint;
    using Server::ConstraintClass;
    using Server::Constraints;
    using List = std::optional<std::vector<std::int64_t>>;
    const auto range = [](std::optional<std::int64_t> min, std::optional<std::int64_t> max) {
        return RefOf(Constraint{min, max});
    };
    const auto classes = [](List white, List black) { return RefOf(ConstraintClass{white, black}); };
    constexpr std::int64_t class215 = 215'000'123;
    const struct {
        const char* Case;
        Ref<Constraints> Rules;
        std::int64_t Spid, Grade, Ovr;
        bool Valid;
    } cases[] = {
        {"no constraints", nullptr, class215, 1, 90, false},
        {"empty constraints", RefOf(Constraints{}), class215, 1, 90, true},
        {"neither list", RefOf(Constraints{.Class = classes({}, {})}), class215, 1, 90, true},
        {"empty whitelist", RefOf(Constraints{.Class = classes(std::vector<std::int64_t>{}, {})}), class215, 1, 90,
         false},
        {"whitelisted", RefOf(Constraints{.Class = classes(std::vector<std::int64_t>{215}, {})}), class215, 1, 90,
         true},
        {"blacklist wins",
         RefOf(Constraints{.Class = classes(std::vector<std::int64_t>{215}, std::vector<std::int64_t>{215})}), class215,
         1, 90, false},
        {"lowest grade", RefOf(Constraints{.Grade = range(1, 5)}), class215, 1, 90, true},
        {"highest grade", RefOf(Constraints{.Grade = range(1, 5)}), class215, 5, 90, true},
        {"over the grades", RefOf(Constraints{.Grade = range(1, 5)}), class215, 6, 90, false},
        {"an OVR of the minimum", RefOf(Constraints{.Ovr = range(100, {})}), class215, 1, 100, true},
        {"an OVR below it", RefOf(Constraints{.Ovr = range(100, {})}), class215, 1, 99, false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(TransferMarketHandler::IsValidCoupon(*Coupon(each.Rules), each.Spid, each.Grade, each.Ovr),
                  each.Valid)
            << each.Case;
}

TEST(TransferMarketSaleRules, TheProceedsAreThePriceLessTheFeePlusEveryDiscount) {
    const auto coupon = [](std::int64_t value) {
        return RefOf(Server::TradePreviewCoupon{.Itemcode = 1, .Value = value});
    };
    const auto preview = [](std::vector<Ref<Server::TradePreviewCoupon>> coupons) {
        return Server::TradePreviewOrder{
            .Id = "a",
            .Fee = 100,
            .ContractPrice = 1000,
            .Discount = RefOf(Server::TradePreviewDiscount{.Vip = 10, .Coupons = std::move(coupons)})};
    };
    // Only the first of the server's coupons counts, beside the one chosen on the popup.
    const struct {
        const char* Name;
        Server::TradePreviewOrder Preview;
        std::int64_t Chosen;
        std::int64_t FeeDiscount;
        std::int64_t Total;
    } cases[] = {
        {"the membership alone", preview({}), 0, 10, 910},
        {"and a chosen coupon", preview({}), 30, 40, 940},
        {"and the server's first coupon", preview({coupon(25), coupon(7)}), 0, 35, 935},
        {"and both coupons", preview({coupon(25), coupon(7)}), 30, 65, 965},
        {"a coupon left out of the reply", preview({nullptr, coupon(7)}), 0, 10, 910},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto proceeds = TransferMarketHandler::GetProceeds(c.Preview, c.Chosen);
        EXPECT_EQ(proceeds.Vip, 10);
        EXPECT_EQ(proceeds.FeeDiscount, c.FeeDiscount);
        EXPECT_EQ(proceeds.Total, c.Total);
    }
    // A preview without its discounts still pays the price less the fee.
    EXPECT_EQ(TransferMarketHandler::GetProceeds({.Id = "b", .Fee = 50, .ContractPrice = 1000}).Total, 950);
}

// The flows, against the sandbox's market.

class TransferMarketSaleTest : public Tests::ClubTest {
protected:
    TransferMarketSaleTest() {
        registry.RegisterStores<TransferMarketState, TransferMarketPriceState, PreviewPlayerInfoState,
                                PlayerTooltipState, ItemsState, AccountState, VipSystemState>();
        registry.RegisterFlows<TransferMarketFlow, ItemsFlow, AccountFlow>();
        server.Run([&](Sandbox::Backend& host) { Sandbox::AddBp(Me(host), 50'000'000); });
    }

    Sandbox::Account& Me(Sandbox::Backend& host) const { return *host.Accounts().Find(user.Id); }

    /// Gives the reserve `count` sellable cards of one player.
    void GiveReserveCards(int count, std::int64_t spid) {
        server.Run([&](Sandbox::Backend& host) {
            for (int index = 0; index < count; ++index)
                Sandbox::Cards::Grant(host, Me(host), {.Spid = spid, .Grade = 1, .State = Sandbox::Cards::Reserve});
        });
    }

    BigInteger ServerBp() {
        BigInteger bp;
        server.Run([&](Sandbox::Backend& host) { bp = Sandbox::BpOf(Me(host)); });
        return bp;
    }

    BigInteger ClientBp() const { return *BigInteger::TryParse(StateOf<AccountState>().Currency().Money); }

    std::vector<Server::TransferMarketSellPlayerInfo> Offer(const std::vector<std::string>& cardIds,
                                                            std::int64_t price) const {
        std::vector<Server::TransferMarketSellPlayerInfo> offer;
        for (const auto& id : cardIds)
            offer.push_back({id, std::to_string(price)});
        return offer;
    }

    std::vector<std::string> ReserveCardIds(std::int64_t spid) const {
        std::vector<std::string> ids;
        for (const auto& card : Cards())
            if (card->SpId() == spid && card->ServerPlayer->State == Sandbox::Cards::Reserve)
                ids.push_back(card->ServerPlayerId());
        return ids;
    }

    void Sell(const std::vector<std::string>& cardIds, std::int64_t price) {
        TransferMarketPopUpSaleConfig::Result result;
        result.Outcome = TransferMarketPopUpSaleConfig::Outcome::Confirmed;
        result.IsConfirmed = true;
        result.PopupWasShown = true;
        result.PriceType = TransferOrderSellPriceType::Select;
        result.OrderSellType = TransferOrderSellType::Bulk;
        result.PlayersToSell = Offer(cardIds, price);
        Do(PlayerSellPopupClosedAction{result, Cards().at(0), TransferOrderSellPlace::TradeOwn});
    }

    std::vector<std::size_t> SellBatchSizes() const {
        std::vector<std::size_t> sizes;
        for (const auto& request : server.Requests(SellRoute))
            sizes.push_back(ParseJson<Server::TransferMarketPlayerSellRequest>(request.Body).Players.size());
        return sizes;
    }

    std::int64_t TradedSpid() const { return Sandbox::World::Cards().at(101).Spid; }
};

TEST_F(TransferMarketSaleTest, ABulkSaleOffersItsCardsTenAtATimeAndFollowsItsProgress) {
    const std::int64_t spid = TradedSpid();
    GiveReserveCards(25, spid);
    SignIn();
    const auto ids = ReserveCardIds(spid);
    ASSERT_EQ(ids.size(), 25u);

    std::vector<float> progress;
    const auto watch = registry.GetStore<TransferMarketState::Store>()
                           .SelectReactiveDistinct([](const TransferMarketState& state) {
                               return static_cast<float>(state.BulkSellProgress.Get());
                           })
                           .Subscribe([&](float value) { progress.push_back(value); });
    const auto [lower, upper] = Sandbox::Market::Limits(spid, 1);
    Sell(ids, upper);
    EXPECT_EQ(SellBatchSizes(), (std::vector<std::size_t>{10, 10, 5}));
    EXPECT_EQ(progress, (std::vector<float>{TransferMarketState::NoBulkSale, 0, 0.4f, 0.8f, 1}));
    EXPECT_EQ(StateOf<TransferMarketState>().ServerSellOrders.size(), 25u);
    EXPECT_TRUE(ReserveCardIds(spid).empty());
}

/// The fair price that the sale popup offers comes from the book of the card's own grade, not from the first book the
/// market lists for the player.
TEST_F(TransferMarketSaleTest, TheSalePopupPricesACardByTheBookOfItsOwnGrade) {
    const std::int64_t spid = TradedSpid();
    constexpr std::int64_t Grade = 3;
    server.Run([&](Sandbox::Backend& host) {
        Sandbox::Cards::Grant(host, Me(host), {.Spid = spid, .Grade = Grade, .State = Sandbox::Cards::Reserve});
    });
    SignIn();
    const auto card = std::ranges::find_if(Cards(), [&](const auto& each) { return each->SpId() == spid; });
    ASSERT_NE(card, Cards().end());
    Do(PlayerScrollItemSellButtonClickedAction{.Player = *card, .Grade = Grade});
    const auto popup = screens.OpenedPopup<TransferMarketPopUpSaleConfig>();
    ASSERT_TRUE(popup);

    const auto& market = StateOf<TransferMarketState>();
    const auto* books = market.OrderSummaries.TryGet(spid);
    ASSERT_TRUE(books && books->TryGet(Grade) && !books->empty());
    const auto& prices = popup->PriceData;
    const auto fairBy = [&](const Server::OrderSummary& book) {
        return TransferMarketHandler::GetFairPrice(prices.BasePrice, book.Buy, book.Sell, prices.MinPrice,
                                                   prices.MaxPrice);
    };
    const auto [lower, upper] = Sandbox::Market::Limits(spid, Grade);
    EXPECT_EQ(prices.MinPrice, BigInteger(lower));
    EXPECT_EQ(prices.MaxPrice, BigInteger(upper));
    EXPECT_EQ(prices.FairPrice, fairBy(**books->TryGet(Grade)));
    ASSERT_NE(books->begin()->first, Grade) << "the first book is another grade's";
    EXPECT_NE(fairBy(*books->begin()->second), prices.FairPrice) << "which would price the card otherwise";
}

/// A sale is called off while its card fits back into the reserve, up to the reserve's last place, and refused past it.
TEST_F(TransferMarketSaleTest, ASaleIsCalledOffOnlyWhileItsCardFitsBackIntoTheReserve) {
    const std::int64_t spid = TradedSpid();
    const std::int64_t maximum = Sandbox::Tables::Rows().Staticteammanagement.at("group_res_max_players")->Value;
    std::vector<std::string> onSale;
    server.Run([&](Sandbox::Backend& host) {
        for (int index = 0; index < 2; ++index)
            onSale.push_back(
                Sandbox::Cards::Grant(host, Me(host), {.Spid = spid, .Grade = 1, .State = Sandbox::Cards::Reserve})
                    ->Id);
    });
    const auto [lower, upper] = Sandbox::Market::Limits(spid, 1);
    server.Ask("POST /trade/sell", user,
               Json(Server::TransferMarketPlayerSellRequest{
                   .Players = Offer(onSale, upper), .OrderPlace = 0, .SellType = 1, .PriceType = 2}));
    // The reserve one short of full: the first card comes back into its last place, the second finds none.
    server.Run([&](Sandbox::Backend& host) {
        const auto reserve = std::ranges::count_if(Sandbox::Cards::All(Me(host)), [](const auto& card) {
            return card->State == std::string(Sandbox::Cards::Reserve);
        });
        for (auto index = reserve; index < maximum - 1; ++index)
            Sandbox::Cards::Grant(host, Me(host), {.Spid = spid, .Grade = 1, .State = Sandbox::Cards::Reserve});
    });
    SignIn();
    Do(RequestOrdersRefreshAction{});
    ASSERT_EQ(StateOf<TransferMarketState>().GroupedExpandedSellOrders->size(), 2u);
    const auto reserveSize = [&] { return std::ssize(PlayersHandler::GetReservePlayers(Cards())); };
    ASSERT_EQ(reserveSize(), maximum - 1);

    Do(TransferMarketCancelOrderRequestedAction{StateOf<TransferMarketState>().GroupedExpandedSellOrders->front()});
    EXPECT_FALSE(screens.OpenedPopup<GenericInfoPopupConfig>());
    EXPECT_EQ(reserveSize(), maximum);
    ASSERT_EQ(StateOf<TransferMarketState>().GroupedExpandedSellOrders->size(), 1u);

    const std::size_t cancels = server.Requests("PUT /trade/cancel").size();
    Do(TransferMarketCancelOrderRequestedAction{StateOf<TransferMarketState>().GroupedExpandedSellOrders->front()});
    const auto refusal = screens.OpenedPopup<GenericInfoPopupConfig>();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->PopupDescription, "$M_TRANSFER_MARKET_SELLLIST_POPUP_CANCEL_ERRORINFO");
    EXPECT_EQ(server.Requests("PUT /trade/cancel").size(), cancels) << "the server is not asked";
}

TEST_F(TransferMarketSaleTest, EachCardOnSaleShowsTheLevelOfTheOwnedCardThatItIs) {
    // Cards of one player at several levels, among the rest of the club: each sale is matched to its own card.
    const std::int64_t spid = TradedSpid();
    std::map<std::string, std::int64_t> levelOf;
    server.Run([&](Sandbox::Backend& host) {
        for (const int level : {4, 2, 5, 3})
            Sandbox::Cards::Grant(host, Me(host),
                                  {.Spid = spid, .Grade = 1, .Level = level, .State = Sandbox::Cards::Reserve});
        // Every other order sells a reserve card: enough of them to put every reserve card on sale.
        const auto reserve = std::ranges::count_if(Sandbox::Cards::All(Me(host)), [](const auto& card) {
            return card->State == std::string(Sandbox::Cards::Reserve);
        });
        Sandbox::Market::OpenStandingOrders(host, Me(host), 2 * static_cast<std::size_t>(reserve));
        for (const auto& order : Sandbox::Market::SellOrders(Me(host)))
            levelOf[order.Pid] = Sandbox::Cards::Find(Me(host), order.Pid)->Level;
    });
    SignIn();

    const auto& sells = StateOf<TransferMarketState>().ExpandedSellOrders;
    ASSERT_EQ(sells.size(), levelOf.size());
    std::set<std::int64_t> shown;
    for (const auto& sell : sells) {
        const std::int64_t level = sell->Player()->ServerPlayer->Level;
        EXPECT_EQ(level, levelOf.at(sell->Pid())) << sell->Pid();
        shown.insert(level);
    }
    EXPECT_TRUE(shown.contains(4) && shown.contains(5) && shown.contains(3));
}

TEST_F(TransferMarketSaleTest, AnEmptySaleSendsNothingAndCompletesWithoutAnUndefinedShare) {
    SignIn();
    std::vector<float> progress;
    const auto watch = registry.GetStore<TransferMarketState::Store>()
                           .SelectReactiveDistinct([](const TransferMarketState& state) {
                               return static_cast<float>(state.BulkSellProgress.Get());
                           })
                           .Subscribe([&](float value) { progress.push_back(value); });
    Sell({}, 1000);
    EXPECT_TRUE(server.Requests(SellRoute).empty());
    EXPECT_EQ(progress, (std::vector<float>{TransferMarketState::NoBulkSale, 1}));
}

TEST_F(TransferMarketSaleTest, ABatchThatFailsIsPassedOverButTheSaleEndsAsFailed) {
    const std::int64_t spid = TradedSpid();
    GiveReserveCards(15, spid);
    SignIn();
    const auto [lower, upper] = Sandbox::Market::Limits(spid, 1);
    server.Refuse(SellRoute, Sandbox::Refusal::BadRequest("NO"), 1);
    Sell(ReserveCardIds(spid), upper);
    EXPECT_EQ(SellBatchSizes(), (std::vector<std::size_t>{10, 5}));
    EXPECT_EQ(StateOf<TransferMarketState>().ServerSellOrders.size(), 5u);
    EXPECT_EQ(StateOf<TransferMarketState>().BulkSellProgress.Get(), TransferMarketState::NoBulkSale);
}

TEST_F(TransferMarketSaleTest, RefusedCardsAreListedAndTheRestOfTheSaleIsNotOffered) {
    const std::int64_t spid = TradedSpid();
    GiveReserveCards(12, spid);
    SignIn();
    auto ids = ReserveCardIds(spid);
    const auto [lower, upper] = Sandbox::Market::Limits(spid, 1);
    auto offer = Offer(ids, upper);
    offer.at(1).Price = std::to_string(upper * 10); // outside the limits
    offer.at(3).PlayerId = "not-a-card";
    TransferMarketPopUpSaleConfig::Result result;
    result.Outcome = TransferMarketPopUpSaleConfig::Outcome::Confirmed;
    result.IsConfirmed = true;
    result.PopupWasShown = true;
    result.PriceType = TransferOrderSellPriceType::Select;
    result.OrderSellType = TransferOrderSellType::Individual;
    result.PlayersToSell = offer;
    Do(PlayerSellPopupClosedAction{result, Cards().at(0), TransferOrderSellPlace::TradeOwn});

    EXPECT_EQ(toasts, (std::vector<Toast>{{LocalizeKey("M_TRANSFER_MARKET_REGISTER_PL_SELL_INFO_SUCCESS"), true}}));
    // The card that is not the user's is left out of the list rather than shown as another.
    const auto failures = screens.OpenedPopup<TransferMarketPopUpExceptionConfig>();
    ASSERT_TRUE(failures);
    ASSERT_EQ(failures->DummyPlayersDict.size(), 1u);
    const auto& [shown, failure] = failures->DummyPlayersDict.at(0);
    EXPECT_EQ(failure->Playerid, ids.at(1));
    // The refused card is shown as the market has it: nobody's card of that player, at the card's grade, with the
    // market's base price.
    const auto owned = Card(ids.at(1));
    ASSERT_TRUE(owned);
    EXPECT_NE(shown, owned);
    EXPECT_EQ(shown->ServerPlayerId(), "dummy_" + std::to_string(spid) + "_" + std::to_string(owned->Grade()));
    EXPECT_EQ(shown->SpId(), spid);
    EXPECT_EQ(shown->ServerPlayer->BasePrice,
              std::to_string(Sandbox::World::PriceOf(Sandbox::World::GetCard(spid), owned->Grade())));
    Answer<TransferMarketPopUpExceptionConfig>();
    EXPECT_EQ(SellBatchSizes(), (std::vector<std::size_t>{10}));
    EXPECT_EQ(StateOf<TransferMarketState>().BulkSellProgress.Get(), TransferMarketState::NoBulkSale);
}

TEST_F(TransferMarketSaleTest, CollectingASaleWithACouponPaysThePriceLessTheFeePlusTheDiscount) {
    const std::int64_t spid = TradedSpid();
    GiveReserveCards(1, spid);
    SignIn();
    const auto [lower, upper] = Sandbox::Market::Limits(spid, 1);
    Sell(ReserveCardIds(spid), lower); // the traders' best bid meets it at once
    const auto& sells = StateOf<TransferMarketState>().ExpandedSellOrders;
    ASSERT_EQ(sells.size(), 1u);
    ASSERT_EQ(sells.front()->State(), OrderTransferState::Completed);
    const Ref<IExpandedOrder> sold = sells.front();
    const BigInteger before = ServerBp();
    ASSERT_EQ(ClientBp(), before);

    Do(TransferMarketReceiveBpPopupRequestedAction{sold});
    const auto popup = screens.OpenedPopup<TransferMarketPopUpReceiveBpConfig>();
    ASSERT_TRUE(popup);
    const auto preview = popup->OrderPreview;
    ASSERT_TRUE(preview->Discount);
    EXPECT_TRUE(preview->Discount->Coupons.empty());

    // The coupon's discount is what the server previews for it, once per code asked.
    const auto coupons = StateOf<ItemsState>().Coupons;
    ASSERT_EQ(coupons.size(), 1u);
    std::vector<Ref<TransferMarketSelectCouponItemData>> applied;
    Do(TransferMarketChooseCouponRequestedAction{
        .OrderId = sold->Id(),
        .Price = sold->Price(),
        .Coupons = coupons,
        .Spid = spid,
        .CouponApplyHandler = [&](Ref<TransferMarketSelectCouponItemData> row) { applied.push_back(row); },
        .CouponCounter = [](const ItemExpanded& item) { return item.Count(); }});
    const auto choice = screens.OpenedPopup<TransferMarketSelectCouponHalfPopupConfig>();
    ASSERT_TRUE(choice);
    ASSERT_EQ(choice->Coupons.size(), 1u);
    const BigInteger discount = choice->Coupons.front()->Discount;
    EXPECT_GT(discount, 0);
    EXPECT_LE(discount, preview->Fee);

    const std::int64_t couponsBefore = coupons.front()->Count();
    choice->ApplyCouponHandler(choice->Coupons.front());
    Answer<TransferMarketSelectCouponHalfPopupConfig>();
    ASSERT_EQ(applied.size(), 1u);
    Answer<TransferMarketPopUpReceiveBpConfig>(
        {.IsConfirmed = true, .OrderId = preview->Id, .CouponId = coupons.front()->Id()});
    EXPECT_EQ(ServerBp(), before + preview->ContractPrice - preview->Fee + discount);
    EXPECT_EQ(ClientBp(), ServerBp());
    const auto left = StateOf<ItemsState>().Coupons;
    EXPECT_EQ(left.empty() ? 0 : left.front()->Count(), couponsBefore - 1);
    EXPECT_TRUE(StateOf<TransferMarketState>().ServerSellOrders.empty());
}

TEST_F(TransferMarketSaleTest, ACouponPreviewThatLeavesOutACodeOffersNothingForIt) {
    SignIn();
    const auto coupons = StateOf<ItemsState>().Coupons;
    ASSERT_FALSE(coupons.empty());
    const std::string body = R"({"result": true, "resources": [{"resource": "TradePreviewOrders", "body": {"orders": [
        {"id": "o", "fee": 100, "contract_price": 1000,
         "discount": {"igr": 0, "vip": 0, "coupons": [{"itemcode": 1, "value": 30}, {"itemcode": 2, "value": 50}]}}]}}]})";
    server.Answer("POST /trade/sold/preview/coupon", Sandbox::HttpReply{.Body = body}, 1);
    Do(TransferMarketChooseCouponRequestedAction{
        .OrderId = "o", .Price = 1000, .Coupons = {coupons.front(), coupons.front()}});
    const auto choice = screens.OpenedPopup<TransferMarketSelectCouponHalfPopupConfig>();
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->Coupons.empty());

    // A reply with another number of discounts than asked is said so, and nothing is offered.
    server.Answer("POST /trade/sold/preview/coupon", Sandbox::HttpReply{.Body = body}, 1);
    Do(TransferMarketChooseCouponRequestedAction{.OrderId = "o", .Price = 1000, .Coupons = {coupons.front()}});
    const auto notice = screens.OpenedPopup<GenericInfoPopupConfig>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->PopupDescription, "Requested 1 coupons, but received 2");
}

/// The coupons on offer come with the greatest discount first, whatever the order of the items or of the reply.
TEST_F(TransferMarketSaleTest, TheCouponsOnOfferPutTheGreatestDiscountFirst) {
    SignIn();
    const auto coupons = StateOf<ItemsState>().Coupons;
    ASSERT_FALSE(coupons.empty());
    const Ref<ItemExpanded> held = coupons.front();
    auto other = *held->ServerItem;
    other.Id = "other";
    other.Itemcode = held->ItemCode() + 1;
    const auto second = MakeRef<ItemExpanded>(RefOf(std::move(other)), held->StaticItem);
    const std::string body = fmt::format(
        R"({{"result": true, "resources": [{{"resource": "TradePreviewOrders", "body": {{"orders": [
        {{"id": "o", "fee": 100, "contract_price": 1000,
         "discount": {{"igr": 0, "vip": 0, "coupons": [{{"itemcode": {}, "value": 20}}, {{"itemcode": {}, "value": 50}}]}}}}]}}}}]}})",
        held->ItemCode(), second->ItemCode());
    server.Answer("POST /trade/sold/preview/coupon", Sandbox::HttpReply{.Body = body}, 1);
    Do(TransferMarketChooseCouponRequestedAction{.OrderId = "o", .Price = 1000, .Coupons = {held, second}});
    const auto choice = screens.OpenedPopup<TransferMarketSelectCouponHalfPopupConfig>();
    ASSERT_TRUE(choice);
    std::vector<std::int64_t> order;
    for (const auto& row : choice->Coupons)
        order.push_back(row->CouponItem->ItemCode());
    EXPECT_EQ(order, (std::vector<std::int64_t>{second->ItemCode(), held->ItemCode()}));
}

TEST_F(TransferMarketSaleTest, BoughtPlayersComeIntoTheReserveAndAFullReserveSaysWhy) {
    SignIn();
    const std::int64_t spid = TradedSpid();
    const auto [lower, upper] = Sandbox::Market::Limits(spid, 1);
    const Ref<PlayerExpanded> card = Cards().at(0);
    for (int index = 0; index < 2; ++index)
        server.Ask("POST /trade/buy", user,
                   Json::Object{{"spid", spid}, {"grade", 1}, {"price", std::to_string(upper)}, {"source", 1}});
    server.Ask("GET /trade/myorders", user);
    ReloadAccount();
    Settle();
    const auto& buys = StateOf<TransferMarketState>().ExpandedBuyOrders;
    ASSERT_EQ(buys.size(), 2u);
    ASSERT_EQ(buys.front()->State(), OrderTransferState::Completed);
    const BigInteger bought = buys.at(0)->Price() + buys.at(1)->Price();

    server.Refuse("PUT /trade/bought", Sandbox::Refusal(Server::ErrorCodeGameServer::OVER_PLAYER_COUNT_LIMIT), 1);
    Do(TransferMarketReceiveAllPlayersPopupRequestedAction{});
    EXPECT_TRUE(screens.OpenedPopup<GenericInfoPopupConfig>());
    EXPECT_TRUE(apiErrors.empty());
    Answer<GenericInfoPopupConfig>();

    const auto reserveBefore = ReserveCardIds(spid).size();
    Do(TransferMarketReceiveAllPlayersPopupRequestedAction{});
    const auto received = screens.OpenedPopup<TransferMarketPopUpReceivePlayersConfig>();
    ASSERT_TRUE(received);
    ASSERT_EQ(received->CompletedBoughtOrders.size(), 2u);
    EXPECT_EQ(received->CompletedBoughtOrders.at(0)->Price() + received->CompletedBoughtOrders.at(1)->Price(), bought);
    EXPECT_EQ(ReserveCardIds(spid).size(), reserveBefore + 2);
    EXPECT_TRUE(StateOf<TransferMarketState>().ServerBuyOrders.empty());
    EXPECT_EQ(ClientBp(), ServerBp());
    (void)card;
}

} // namespace
} // namespace VEXO::Game
