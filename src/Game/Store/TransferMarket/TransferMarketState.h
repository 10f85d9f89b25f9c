#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Game/Store/TransferMarket/TransferMarketActions.h"
#include "Game/Store/TransferMarket/TransferMarketPriceState.h"

namespace VEXO::Game {

struct ShowPlayerInformationPopupAction;
struct PlayerInfoTooltipPopupConfirmedAction;

struct TransferMarketState : Core::Store::BaseState {
    class Store;

    static constexpr auto DataGroupSearchScreenVisibility = "DataGroupSearchScreenVisibility";
    static constexpr auto BulkSellGroup = "BulkSellGroup";
    static constexpr float NoBulkSale = -1;

    /// The user's orders, as the server last sent them.
    std::vector<Ref<Server::TradeSellOrder>> ServerSellOrders;
    std::vector<Ref<Server::TradeBuyOrder>> ServerBuyOrders;
    /// None until the server has named one.
    Ref<Server::DailyBasePriceInfo> DailyBasePriceInfo;

    DataGroup<bool> IsSearchScreenOpen{this, DataGroupSearchScreenVisibility};
    /// The share of a running bulk sale that is done; 1 when it has completed, and `NoBulkSale` when none runs.
    DataGroup<float> BulkSellProgress{this, BulkSellGroup, NoBulkSale};
    int TransferMarketActiveTabIndex = 0;

private:
    bool _transferMarketActiveTabIndexUpdated = false;
};

class TransferMarketState::Store final : public Core::Store::BaseStore<TransferMarketState> {
    void OnActivated() override;
};

class TransferMarketFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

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
};

} // namespace VEXO::Game
