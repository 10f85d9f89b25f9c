/*
 * Runs the transfer market flow against the sandbox server, from a dispatched action through
 * popups and requests to the resulting state. Orders are mostly placed on the server directly and
 * reach the client's store with Refresh, which expands them into cards and groups equal ones into
 * rows. A test then dispatches the user's action, answers the popup that opens and checks the
 * requests, toasts and BulkReorderingStatus. Refusals are set up before the action that is to meet
 * them, and time is moved with Skip.
 */
#include "Game/Store/TransferMarket/TransferMarketFlow.h"
#include "Core/Database/DatabaseProvider.h"
#include "Core/UI/LoadingOverlayService.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Store/LivePerformance/LivePerformanceActions.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TransferMarket/MarketCards.h"
#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/World/World.h"
#include "tests/Support/ClubTest.h"

#include <gmock/gmock.h>

namespace VEXO::Game {
namespace {

using testing::ElementsAre;

class TransferMarketFlowTest : public Tests::ClubTest {
protected:
    // The money is added on the server before SignIn, so the client starts with it.
    TransferMarketFlowTest() {
        registry.RegisterStores<TransferMarketState, TransferMarketPriceState>();
        registry.RegisterFlows<TransferMarketFlow>();
        server.Run([&](Sandbox::Backend& host) { Sandbox::AddBp(host.Accounts().At(user.Id), 900'000'000); });
        SignIn();
    }

    const TransferMarketState& Market() const { return StateOf<TransferMarketState>(); }

    // The index is spread over the card list, 0 giving position 5 and 1 giving 102; at() throws if
    // the list is too short.
    static std::int64_t TradedSpid(std::size_t index) { return Sandbox::World::Cards().at(index * 97 + 5).Spid; }
    // The lower price limit of the card at that grade. The tests rely on a buy order at this price
    // staying open.
    static std::int64_t WaitingPrice(std::int64_t spid, std::int64_t grade) {
        return Sandbox::Market::Limits(spid, grade).first;
    }

    // Goes past the client, so its store knows nothing of the order until Refresh. The price
    // travels as text, as it does in the client's own request.
    void PlaceBuy(std::int64_t spid, std::int64_t grade, std::int64_t price) {
        server.Ask("POST /trade/buy", user, {{"spid", spid}, {"grade", grade}, {"price", std::to_string(price)}});
    }

    /// Has the orders that the server holds delivered to the client.
    void Refresh() {
        Do(RequestOrdersRefreshAction{});
        Settle();
    }

    // A row may stand for several equal orders, so one row does not mean one order. Fetch it again
    // after time or orders have changed, as the expiry test does.
    Ref<IExpandedOrder> OnlyBuyRow() const {
        EXPECT_EQ(Market().GroupedExpandedBuyOrders->size(), 1U);
        return Market().GroupedExpandedBuyOrders->front();
    }

    Ref<PlayerExpanded> CardOf(std::int64_t spid) const {
        for (const auto& order : Market().ExpandedBuyOrders)
            if (order->SpId() == spid)
                return order->Player();
        return nullptr;
    }

    /// Opens the buy popup of the first card at this grade, and returns a price at which an order for +3 waits.
    std::int64_t OpenBuyPopup(std::int64_t grade) {
        // The grade only decides what the popup offers. The returned price is for grade 3 in
        // either case, so callers should confirm with grade 3.
        const auto card = Cards().at(0);
        registry.Dispatch(TransferMarketBuyPopUpRequestedAction{card, grade, TransferOrderSource::OwnedPlayer});
        Settle();
        EXPECT_TRUE(screens.OpenedPopup<TransferMarketPopUpBuyConfig>());
        return WaitingPrice(card->SpId(), 3);
    }

    const std::int64_t spid = TradedSpid(0);
};

// The two orders at the same price share a row with count 2, and the one 1000 higher gets its own,
// which makes two rows of three orders.
TEST_F(TransferMarketFlowTest, EqualOrdersGroupAndAnOrderWithoutADatabaseRowIsLeftOutAlone) {
    PlaceBuy(spid, 2, WaitingPrice(spid, 2));
    PlaceBuy(spid, 2, WaitingPrice(spid, 2));
    PlaceBuy(spid, 2, WaitingPrice(spid, 2) + 1000);
    Refresh();
    ASSERT_EQ(Market().GroupedExpandedBuyOrders->size(), 2U);
    EXPECT_EQ(Market().GroupedExpandedBuyOrders->front()->Count(), 2);

    // A record of a player that the client's database lacks: the others still show.
    auto records = Market().ServerBuyOrders;
    auto stranger = RefOf(*records.front());
    stranger->Id = "000000000000000000000abc";
    stranger->Spid = 999'999'999;
    // The unknown player goes in front, so the known orders are expanded after he has been met.
    // The raw list keeps all 4 records while the expanded one has 3.
    records.insert(records.begin(), stranger);
    Do(TradeBuyOrdersUpdatedAction{records});
    EXPECT_EQ(Market().ExpandedBuyOrders.size(), 3U);
    EXPECT_EQ(Market().ServerBuyOrders.size(), 4U);
    EXPECT_EQ(Market().GroupedExpandedBuyOrders->size(), 2U);
}

TEST_F(TransferMarketFlowTest, ALaterOrderListIsNeverReplacedByAnEarlierOneThatFinishesLast) {
    PlaceBuy(spid, 2, WaitingPrice(spid, 2));
    PlaceBuy(TradedSpid(1), 1, WaitingPrice(TradedSpid(1), 1));
    Refresh();
    const auto both = Market().ServerBuyOrders;
    ASSERT_EQ(both.size(), 2U);
    // Both lists are dispatched with no Settle between them, so the work on the first may still be
    // going on when the second arrives. The second has one order, and only that one may remain,
    // whichever finishes last.
    registry.Dispatch(TradeBuyOrdersUpdatedAction{both});
    registry.Dispatch(TradeBuyOrdersUpdatedAction{{both.front()}});
    Settle();
    ASSERT_EQ(Market().ExpandedBuyOrders.size(), 1U);
    EXPECT_EQ(Market().ExpandedBuyOrders.front()->Id(), both.front()->Id);
}

TEST_F(TransferMarketFlowTest, AnOpenOrderExpiresByTheServerClockAndSplitsFromItsGroup) {
    PlaceBuy(spid, 2, WaitingPrice(spid, 2));
    Refresh();
    ASSERT_EQ(OnlyBuyRow()->State(), OrderTransferState::Registered);
    // No Refresh follows, so the row has to turn Expired by the passing of time, without the test
    // asking for a new list.
    Skip(25_h);
    Settle();
    EXPECT_EQ(OnlyBuyRow()->State(), OrderTransferState::Expired);
}

// The popup is opened at grade 2 and confirmed at 3, so a flow that used the offered grade would
// be caught. An amount of 2 means two requests but one toast and one completion popup.
TEST_F(TransferMarketFlowTest, BuyingTwoPlacesTwoOrdersAndReportsThemOnce) {
    const std::int64_t price = OpenBuyPopup(2);
    server.ForgetRequests();
    Answer<TransferMarketPopUpBuyConfig>({.IsConfirmed = true, .Amount = 2, .Grade = 3, .Price = price});
    Settle();
    const auto buys = server.Requests("POST /trade/buy");
    ASSERT_EQ(buys.size(), 2U);
    EXPECT_THAT(buys.front().Body, testing::HasSubstr("\"grade\":3"));
    EXPECT_THAT(buys.front().Body, testing::HasSubstr("\"price\":\"" + std::to_string(price) + "\""));
    EXPECT_THAT(toasts, ElementsAre(Toast{"Buy orders placed", true}));
    const auto complete = screens.OpenedPopup<TransferMarketPopUpBuyCompleteConfig>();
    ASSERT_TRUE(complete);
    EXPECT_EQ(complete->Amount, 2);
    EXPECT_EQ(complete->Grade, 3) << "the grade bought, not the one offered";
}

TEST_F(TransferMarketFlowTest, ABuyOrderOnItsWayHoldsTheUserUntilTheServerAnswers) {
    const std::int64_t price = OpenBuyPopup(3);
    const auto& overlay = Core::ServiceLocator::Get<Core::UI::LoadingOverlayService>().IsOverlayActive();
    server.ForgetRequests();
    // The stall has to be in place before the popup closes, or the order could be answered before
    // the overlay is looked at.
    server.Stall("POST /trade/buy");
    screens.ClosePopup<TransferMarketPopUpBuyConfig>({.IsConfirmed = true, .Amount = 1, .Grade = 3, .Price = price});
    // Waits until the request has reached the server, then lets one more second pass, so the
    // overlay is read in the middle of the wait.
    ASSERT_TRUE(RunWhileStalled(1, 20_s, [&] { return !server.Requests("POST /trade/buy").empty(); }));
    RunWhileStalled(1, 1_s);
    EXPECT_TRUE(overlay.Value()) << "the popup has closed: without the overlay nothing shows the wait, and Buy is free";
    server.Heal();
    Settle();
    EXPECT_FALSE(overlay.Value());
    EXPECT_TRUE(screens.OpenedPopup<TransferMarketPopUpBuyCompleteConfig>());
}

TEST_F(TransferMarketFlowTest, ABlacklistedPlayerGetsOneNoticeAndNoBuyPopup) {
    // The refusal meets the request for the card's orders, which precedes the buy popup. The
    // notice must take the popup's place, not come on top of it.
    server.Refuse("GET /trade/orders/{spid}", Sandbox::Refusal(Server::ErrorCodeGameServer::BLACKLISTED_PLAYER), 1);
    Do(TransferMarketBuyPopUpRequestedAction{Cards().at(0), 1, TransferOrderSource::Search});
    EXPECT_FALSE(screens.OpenedPopup<TransferMarketPopUpBuyConfig>());
    EXPECT_TRUE(screens.OpenedPopup<GenericInfoPopupConfig>());
}

// Only what the server confirms is reported: a toast for what it did, the flow's error popup for the rest, and every
// re-listing ends, so the orders tab never stays frozen.
TEST_F(TransferMarketFlowTest, ReListingReportsOnlyRealSuccessesAndAlwaysEnds) {
    // Two equal orders, so that one row has to re-list more than one order.
    PlaceBuy(spid, 2, WaitingPrice(spid, 2));
    PlaceBuy(spid, 2, WaitingPrice(spid, 2));
    Refresh();
    const auto row = OnlyBuyRow();

    // Withdrawn meanwhile from another device: the server lists nothing again.
    std::vector<Server::TradeBuyOrder> held;
    // The order ids are read on the server and each order is cancelled there. The client is not
    // refreshed, so its row still shows orders that no longer exist.
    server.Run([&](Sandbox::Backend& host) { held = Sandbox::Market::BuyOrders(host.Accounts().At(user.Id)); });
    ASSERT_EQ(held.size(), 2U);
    for (const auto& order : held)
        server.Ask("PUT /trade/cancel", user,
                   {{"order_infos", Json::Array{{{"orderid", order.Id}, {"spid", order.Spid}}}}, {"ordertype", 1}});
    Do(TransferMarketRestartOrderRequestedAction{row});
    // The status is InProgress from the moment the popup is open, so each way out of the popup has
    // to reset it: refusal, success and closing.
    EXPECT_EQ(Market().BulkReorderingStatus.Get(), TransferMarketBulkReordering::InProgress);
    const auto offered = screens.OpenedPopup<TransferMarketPopUpBuyConfig>();
    ASSERT_TRUE(offered);
    EXPECT_TRUE(offered->RestartedOrder == row);
    Answer<TransferMarketPopUpBuyConfig>(
        {.IsConfirmed = true, .Amount = 2, .Grade = 2, .Price = WaitingPrice(spid, 2)});
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(screens.OpenedPopup<GenericInfoPopupConfig>());
    EXPECT_EQ(Market().BulkReorderingStatus.Get(), TransferMarketBulkReordering::NotReordering);
    // Closes the error popup before the second part.
    Answer<GenericInfoPopupConfig>();

    PlaceBuy(spid, 2, WaitingPrice(spid, 2));
    PlaceBuy(spid, 2, WaitingPrice(spid, 2));
    Refresh();
    // Now the orders run out while the server still holds them, so re-listing them succeeds.
    Skip(25_h);
    Settle();
    server.ForgetRequests();
    const auto expired = OnlyBuyRow();
    ASSERT_EQ(expired->State(), OrderTransferState::Expired);
    Do(TransferMarketRestartOrderRequestedAction{expired});
    Answer<TransferMarketPopUpBuyConfig>(
        {.IsConfirmed = true, .Amount = 2, .Grade = 2, .Price = WaitingPrice(spid, 2) + 1000});
    EXPECT_THAT(toasts, ElementsAre(Toast{"Buy orders placed", true}));
    // One request for each order of the row, but a single toast for both.
    EXPECT_EQ(server.Requests("PUT /trade/reorder").size(), 2U);
    EXPECT_EQ(Market().BulkReorderingStatus.Get(), TransferMarketBulkReordering::NotReordering);

    // Closing the popup cancels the re-listing.
    Do(TransferMarketRestartOrderRequestedAction{OnlyBuyRow()});
    // A default answer has no confirmation and stands for closing the popup.
    Answer<TransferMarketPopUpBuyConfig>({});
    EXPECT_EQ(Market().BulkReorderingStatus.Get(), TransferMarketBulkReordering::NotReordering);
}

TEST_F(TransferMarketFlowTest, ASellReListingWithoutAPriceSummaryEndsWithTheFlowError) {
    const auto card = Cards().at(0);
    // Puts the card into the reserve on the server before it is offered for sale.
    server.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        ::VEXO::Sandbox::Cards::SetState(account, card->ServerPlayerId(), ::VEXO::Sandbox::Cards::Reserve);
    });
    // The card is listed at the upper limit, and both limits serve again below to check the prices
    // in the sale popup.
    const auto [lower, upper] = Sandbox::Market::Limits(card->SpId(), card->Grade());
    server.Ask("POST /trade/sell", user,
               {{"players", Json::Array{{{"playerid", card->ServerPlayerId()}, {"price", std::to_string(upper)}}}},
                {"order_place", 0},
                {"sell_type", 0},
                {"price_type", 1},
                {"bundle_id", ""}});
    Refresh();
    ASSERT_EQ(Market().GroupedExpandedSellOrders->size(), 1U);

    // Only the first price request is refused, so the same row can be re-listed afterwards.
    // Without prices the sale popup must not open, and the status must not stay InProgress.
    server.Refuse("POST /trade/baseprice", Sandbox::Refusal::BadRequest("NO"), 1);
    Do(TransferMarketRestartOrderRequestedAction{Market().GroupedExpandedSellOrders->front()});
    EXPECT_FALSE(screens.OpenedPopup<TransferMarketPopUpSaleConfig>());
    EXPECT_TRUE(screens.OpenedPopup<GenericInfoPopupConfig>());
    EXPECT_EQ(Market().BulkReorderingStatus.Get(), TransferMarketBulkReordering::NotReordering);
    Answer<GenericInfoPopupConfig>();

    // With its summary the sale popup offers the fair price between the limits.
    Do(TransferMarketRestartOrderRequestedAction{Market().GroupedExpandedSellOrders->front()});
    const auto sale = screens.OpenedPopup<TransferMarketPopUpSaleConfig>();
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->PriceData.MinPrice, BigInteger(lower));
    EXPECT_GE(sale->PriceData.FairPrice, BigInteger(lower));
    EXPECT_LE(sale->PriceData.FairPrice, BigInteger(upper));
    // Closing the sale popup unconfirmed ends the re-listing too.
    Answer<TransferMarketPopUpSaleConfig>({});
    EXPECT_EQ(Market().BulkReorderingStatus.Get(), TransferMarketBulkReordering::NotReordering);
}

/// A live-performance update closes an agent's buy popup, whose prices it changes, tells why and goes back; a buy
/// popup of the search stays as it is.
TEST_F(TransferMarketFlowTest, ALivePerformanceUpdateClosesOnlyAnAgentsBuyPopup) {
    // The same card and grade are used in both halves; only the source differs, so it alone
    // decides whether the update closes the popup.
    const auto card = Cards().at(0);
    Do(TransferMarketBuyPopUpRequestedAction{card, card->Grade(), TransferOrderSource::Search});
    ASSERT_TRUE(screens.OpenedPopup<TransferMarketPopUpBuyConfig>());
    Do(LivePerformanceUpdateStartedAction{});
    EXPECT_TRUE(screens.OpenedPopup<TransferMarketPopUpBuyConfig>());
    // The search popup is closed by hand, so that the next one found is the agent's.
    Answer<TransferMarketPopUpBuyConfig>({});

    Do(TransferMarketBuyPopUpRequestedAction{card, card->Grade(), TransferOrderSource::Agent});
    ASSERT_TRUE(screens.OpenedPopup<TransferMarketPopUpBuyConfig>());
    Do(LivePerformanceUpdateStartedAction{});
    EXPECT_FALSE(screens.OpenedPopup<TransferMarketPopUpBuyConfig>());
    const auto notice = screens.OpenedPopup<GenericInfoPopupConfig>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->PopupTitle, "$M_AGENT_PLAYERPOPUP_LPCHANGE_TITLE");
    Answer<GenericInfoPopupConfig>();
    // The step back comes after the notice has been answered.
    EXPECT_EQ(screens.Requests.back(), "<back>");
}

/// A market card whose price the market failed to give is left as unpriced as one made without asking, not priced at
/// the placeholder of the failed request.
TEST_F(TransferMarketFlowTest, AMarketCardWhosePriceFailedStaysUnpriced) {
    const auto make = [&](bool priced) {
        const auto cards = std::make_shared<MarketCardMap>();
        // The lambda captures nothing and takes all it needs as parameters. A coroutine's frame
        // holds its parameters but not the captures, which belong to a closure that is gone after
        // this statement. The shared pointer likewise keeps the map alive until the result is
        // written.
        [](std::shared_ptr<MarketCardMap> out, std::int64_t spid, bool priced) -> Task<> {
            *out = co_await CreateExpandedDummyPlayersFromSpIds({{spid, 1}}, priced);
        }(cards, spid, priced)
                                                                                      .Forget();
        Settle();
        EXPECT_EQ(cards->size(), 1u);
        return cards->begin()->second->ServerPlayer->BasePrice;
    };
    // The base price of a card made without asking is measured, not assumed, and serves as the
    // mark for an unpriced card below.
    const auto unasked = make(false);
    EXPECT_NE(make(true), unasked) << "a price that comes is taken";
    // Refused once: the price requested by the next call fails, and later ones work again.
    server.Refuse("POST /trade/baseprice", Sandbox::Refusal::BadRequest("NO"), 1);
    EXPECT_EQ(make(true), unasked);

    // So is a card of the search, made from its database row.
    const auto row =
        Await(Core::ServiceLocator::Get<Core::Database::IDatabaseProvider>().GetObjectsByQuery<SQLite::PlayerLp>(
                  {"SELECT * FROM players WHERE spid = ?", {spid}}))
            .First();
    ASSERT_TRUE(row);
    const auto searched = [&] { return Await(DatabasePlayerToExpandedPlayer(row, 1))->ServerPlayer->BasePrice; };
    EXPECT_NE(searched(), unasked);
    server.Refuse("POST /trade/baseprice", Sandbox::Refusal::BadRequest("NO"), 1);
    EXPECT_EQ(searched(), unasked);
    // One log entry for each of the two refused price requests, so the failures are recorded
    // although the cards are still made.
    EXPECT_EQ(TakeLogs("Server API call failure"), 2);
}

TEST_F(TransferMarketFlowTest, CancellingToastsOnlyWhatTheServerCancelled) {
    PlaceBuy(spid, 2, WaitingPrice(spid, 2));
    Refresh();
    const auto row = OnlyBuyRow();
    // The refusal covers the first attempt only. The same row is then cancelled for real, which
    // shows that the failed attempt left the order in place.
    server.Refuse("PUT /trade/cancel", Sandbox::Refusal::BadRequest("NO"), 1);
    Do(TransferMarketCancelOrderRequestedAction{row});
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(screens.OpenedPopup<GenericInfoPopupConfig>());
    Answer<GenericInfoPopupConfig>();

    Do(TransferMarketCancelOrderRequestedAction{row});
    EXPECT_THAT(toasts, ElementsAre(Toast{"Cancel order " + row->Player()->Name, true}));
    EXPECT_TRUE(Market().GroupedExpandedBuyOrders->empty());

    // Cancelled already: the server's refusal of it is shown in its own words, and no toast.
    toasts.clear();
    // The old row is used again although the store has dropped it, so the server is asked about an
    // order already cancelled.
    Do(TransferMarketCancelOrderRequestedAction{row});
    EXPECT_TRUE(toasts.empty());
    const auto refusal = screens.OpenedPopup<GenericInfoPopupConfig>();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->PopupDescription, "The order cannot be cancelled.");
}

TEST_F(TransferMarketFlowTest, AnEnqueueRecordAsksTheQueueOnceAndItsAnswerAsksNoMore) {
    // The prepared answer is given once. If the flow asked for the orders again after the queue, a
    // second request would show in the count below.
    server.Answer("GET /trade/myorders", {.Body = R"({"result":true,"resources":[{"resource":"Enqueue","body":{}}]})"},
                  1);
    server.ForgetRequests();
    Refresh();
    // The refresh asks the queue, then the orders; their "Enqueue" asks the queue once more, and that answer has none.
    EXPECT_EQ(server.Requests("POST /queue/process").size(), 2U);
    EXPECT_EQ(server.Requests("GET /trade/myorders").size(), 1U);
}

} // namespace
} // namespace VEXO::Game
