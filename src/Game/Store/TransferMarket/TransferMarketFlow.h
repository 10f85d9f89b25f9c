#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"

namespace VEXO::Game {

struct ShowPlayerInformationPopupAction;
struct PlayerInfoTooltipPopupConfirmedAction;
struct ApiError;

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
                                                          std::vector<Ref<PlayerExpanded>> bulkPlayers,
                                                          std::function<bool(const ApiError&)> interceptor);

    // Buying.
    Task<> ShowBuyPopup(TransferMarketBuyPopUpRequestedAction action);
    static Task<> HandleFailureToOpenPlayerBuyPopup(ApiError error);

    // Cancelling and listing again.
    Task<> OnTransferMarketCancelOrderRequested(TransferMarketCancelOrderRequestedAction action);
    Task<AnyAction> OnTransferMarketRestartOrderRequested(TransferMarketRestartOrderRequestedAction action);
    Task<AnyAction>
    OnTransferMarketSellRestartOrderServerDataReceived(TransferMarketSellRestartOrderServerDataReceivedAction action);
    Task<AnyAction> OnTransferMarketBuyRestartOrderRequested(TransferMarketBuyRestartOrderRequestedAction action);
    Task<AnyAction> RestartOrder(Ref<IExpandedOrder> order, std::string price);

    // Price histories.
    /// Every single history goes through here, inside the loading overlay; a failure yields an empty history.
    Task<TradeBasePriceHistoryUpdateAction> RequestPlayerPriceHistory(std::int64_t spId, std::int64_t grade);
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

    bool _buyPopupOpenedByAgent = false;
    /// Of two expansions of one kind that overlap, only the later one is kept.
    int _sellExpansion = 0;
    int _buyExpansion = 0;
};

} // namespace VEXO::Game
