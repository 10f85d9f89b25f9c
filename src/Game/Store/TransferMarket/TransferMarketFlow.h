#pragma once

#include <map>
#include <set>

#include "Core/Store/BaseFlow.h"
#include "Game/Rest/Api.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"

namespace VEXO::Game {

struct ShowPlayerInformationPopupAction;
struct PlayerInfoTooltipPopupConfirmedAction;

/// The one flow of the market: turns its server records into actions, expires the user's orders each second, and
/// does every call that the market's screens ask for.
class TransferMarketFlow final : public Core::Store::BaseFlow {
public:
    using AnyAction = Core::Store::AnyAction;

private:
    void OnActivated() override;
    void InitializeRuntimeBehaviour() override;

    // The flow as a whole.
    static void OnTransferMarketFlowError(TransferMarketFlowErrorAction action);
    static void OnRequestQueueProcessApi();
    static Task<> OnRequestOrdersRefresh();
    void OnLivePerformanceUpdateStarted() const;

    // From the server's orders to the groups of the orders tab.
    Task<std::optional<TradeSellOrdersExpandedAction>> OnTradeSellOrdersUpdated();
    Task<std::optional<TradeBuyOrdersExpandedAction>> OnTradeBuyOrdersUpdated();
    ExpandedSellOrdersGroupedAction GroupExpandedSellOrders() const;
    ExpandedBuyOrdersGroupedAction GroupExpandedBuyOrders() const;
    std::optional<GroupExpandedSellOrdersAction> OnHandleSellOrdersExpiration() const;
    std::optional<GroupExpandedBuyOrdersAction> OnHandleBuyOrdersExpiration() const;
    DateTime ServerNow() const;

    // Summaries.
    Task<TradeBasePriceSummaryUpdatedAction> RequestOrderSummary(TransferMarketBuyPopUpDataRequestedAction action);
    Task<TradeBasePriceSummaryUpdatedAction> RequestOrderSummary(TradeBasePriceSummaryUpdateRequestedAction action);
    struct OrderSummaryData {
        std::optional<TradeBasePriceSummaryData> Data;
        Ref<ApiError> Error;
    };
    /// With an interceptor, a failed order-book request ends it with the error.
    static Task<OrderSummaryData> RequestOrderSummaryData(Ref<PlayerExpanded> player, std::int64_t grade,
                                                          std::function<bool(const ApiError&)> interceptor);
    /// The order books and price summaries of the cards that a bulk sale may offer, and nothing of the selected card.
    static Task<TradeBasePriceSummaryData> RequestBulkSummaries(std::vector<Ref<PlayerExpanded>> bulkPlayers);

    // Buying.
    void OpenCraftInfoPopup(TransferMarketCraftInfoPopupRequestedAction action) const;
    static Task<> ShowCraftInfo(TransferMarketCraftInfoPopupRequestedAction action, std::int64_t maxGrade);
    Task<> ShowBuyPopup(TransferMarketBuyPopUpRequestedAction action);
    static Task<> HandleFailureToOpenPlayerBuyPopup(ApiError error);

    // Cancelling and listing again.
    Task<> OnTransferMarketCancelOrderRequested(TransferMarketCancelOrderRequestedAction action);
    Task<AnyAction> OnTransferMarketRestartOrderRequested(TransferMarketRestartOrderRequestedAction action);
    Task<AnyAction>
    OnTransferMarketSellRestartOrderServerDataReceived(TransferMarketSellRestartOrderServerDataReceivedAction action);
    Task<AnyAction> OnTransferMarketBuyRestartOrderRequested(TransferMarketBuyRestartOrderRequestedAction action);
    Task<AnyAction> RestartOrder(Ref<IExpandedOrder> order, std::string price);

    // Changes of the user's own orders whose answer may be lost.
    /// Keeps orders among those whose change is under way for as long as it lives.
    class OrdersHeld {
    public:
        OrdersHeld(std::set<std::string>& held, std::vector<std::string> ids);
        OrdersHeld(OrdersHeld&& other) noexcept;
        OrdersHeld& operator=(OrdersHeld&&) = delete;
        ~OrdersHeld();

    private:
        std::set<std::string>* _held;
        std::vector<std::string> _ids;
    };
    /// Holds the orders while their change is under way and, after a lost answer, until the reloads tell whether the
    /// server carried it out; none when one of them is held already, so that a second tap meanwhile does nothing.
    std::optional<OrdersHeld> Hold(std::vector<std::string> orderIds);
    /// The server's record of each of the user's orders of that kind, by id: its time of expiry, which a listing anew
    /// puts later.
    std::map<std::string, DateTime> HeldOrders(OrderType type) const;
    /// Whether the server no longer holds an order of that kind, by its id: it has been cancelled or collected.
    std::function<bool(const std::string&)> IsGone(OrderType type) const;
    /// Waits, after a change whose answer was lost, for the server's orders to tell; answers how many of `orderIds`
    /// `isChanged` finds changed.
    Task<std::int64_t> FindOutHowManyChanged(std::vector<std::string> orderIds,
                                             std::function<bool(const std::string&)> isChanged);
    /// Until the notice of a lost answer has been answered and no screen is on its way, so that what the server did
    /// is shown over the screen that the change began from.
    Task<> AfterTheNotice();

    // Price histories.
    /// Every single history goes through here, inside the loading overlay; a failure yields an empty history.
    Task<TradeBasePriceHistoryUpdateAction> RequestPlayerPriceHistory(std::int64_t spId, std::int64_t grade);
    Task<TradeBasePriceHistoryUpdateAction>
    OnPlayerPriceHistoryRequested(TradeBasePriceHistoryUpdateRequestAction action);
    /// The information popup's graph follows the card and the grade that the popup previews.
    Task<TradeBasePriceHistoryUpdateAction> OnShowPlayerInformationPopup(ShowPlayerInformationPopupAction action);
    Task<TradeBasePriceHistoryUpdateAction>
    OnPlayerInfoTooltipPopupConfirmed(PlayerInfoTooltipPopupConfirmedAction action);
    /// Shows the previewed card again at its own grade, for the screen below; nothing when no card is previewed.
    Task<std::optional<TradeBasePriceHistoryUpdateAction>> OnPlayerInfoPopupClosed();
    Task<TradeBasePriceHistoryUpdateAction>
    OnTransferMarketResultPopupRequestPriceGraphAction(TransferMarketResultPopupRequestPriceGraphAction action);
    Task<TradeBaseComparisonPriceHistoryUpdateAction>
    OnComparisonPriceHistoryRequested(TradeBaseComparisonPriceHistoryRequestAction action);

    // Selling.
    void RegisterSelling();
    Task<AnyAction> OnPlayerScrollItemSellButtonClicked(PlayerScrollItemSellButtonClickedAction action);
    Task<> ShowSalePopup(Ref<PlayerExpanded> player, std::int64_t grade, TransferOrderSellPlace orderSource,
                         Ref<Server::BasePriceSummary> summary, std::vector<Ref<Server::OrderSummary>> orderSummaries);
    Task<AnyAction> OnShowPlayerSellPopup(PlayerSellPopupScreenUpdateFinishedAction action);
    Task<> HandleFailureToOpenPlayerSalePopup(Ref<PlayerExpanded> player, ApiError error);
    /// Asks first when the card is worth a question; then opens the release.
    Task<> OfferRelease(Ref<PlayerExpanded> player, bool awaitRelease);
    Task<AnyAction> OnPlayerSellPopupClosed(PlayerSellPopupClosedAction action);
    Task<AnyAction> OnBulkSaleProgress(BulkSaleProgressAction action);
    static void TryShowPlayersSellSuccessNotification(const Server::TradeSellResult& result);
    /// After a batch whose answer never came: tells of the cards that the reloads find on sale all the same, as the
    /// answer would have. A batch that the server refused leaves nothing to find.
    Task<> ShowWhatWasPutOnSaleAfterAll(std::vector<std::string> cardIds, std::set<std::string> ordersBefore);
    Task<> ShowPlayersSellExceptionPopup(Ref<Server::TradeSellResult> result);

    // Collecting proceeds.
    Task<> OnReceiveBpPopupRequested(TransferMarketReceiveBpPopupRequestedAction action);
    Task<> OnReceiveAllBpPopupRequest();
    int CurrentVipLevel() const;
    Task<> ReceiveSold(std::vector<Server::TransferMarketReceiveBpOrderData> orders, int vipLevel);
    static Task<> ProcessReceiveBpResponse(ApiResult<> reply);
    static Task<> OnChooseCouponPopupRequested(TransferMarketChooseCouponRequestedAction action);

    // Collecting bought players.
    /// The orders that the reply names as transferred; none when the call failed.
    /// None, too, after a lost answer, whose outcome it shows itself (`ShowWhatWasReceivedAfterAll`).
    Task<std::optional<std::vector<Ref<BuyOrderExpanded>>>>
    ReceiveBoughtPlayers(std::vector<Ref<BuyOrderExpanded>> orders);
    /// After a collection whose answer never came: shows the cards of the orders that the reloads find collected, as
    /// cards received; which of them came on loan only the answer tells.
    Task<> ShowWhatWasReceivedAfterAll(std::vector<Ref<BuyOrderExpanded>> orders);
    Task<> OnReceiveAllPlayersRequest();
    Task<> OnReceivePlayerRequest(TransferMarketReceivePlayersPopupRequestedAction action);

public:
    /// The orders of the list that a "Transfers" record of the reply names, in the list's order.
    static std::vector<Ref<BuyOrderExpanded>>
    GetTransferredPlayers(const ApiResult<Server::ExtendedBaseResponse>& reply,
                          const std::vector<Ref<BuyOrderExpanded>>& orders);

private:
    /// The cards whose books and prices the sale popup that is opening asks for once its own card's price history is
    /// in; an answer counts only for the latest asking, as the popup may have closed and another opened meanwhile.
    std::vector<Ref<PlayerExpanded>> _bulkSalePlayersToAsk;
    int _bulkSaleAsking = 0;
    bool _buyPopupOpenedByAgent = false;
    /// Counts the buys confirmed, so that one whose answer was lost knows whether another has begun since.
    int _buys = 0;
    /// The orders whose change is under way or in doubt (`Hold`).
    std::set<std::string> _ordersInChange;
    /// Of two expansions of one kind that overlap, only the later one is kept.
    int _sellExpansion = 0;
    int _buyExpansion = 0;
};

} // namespace VEXO::Game
