#include "Game/Store/TransferMarket/TransferMarketState.h"

#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/PlayerInfo/PreviewPlayerInfoState.h"
#include "Game/Store/PlayerTooltip/PlayerTooltipState.h"
#include "Game/Store/Players/PlayersActions.h"
#include "Server/ResourceEnums.h"
#include "Server/TransferOrderRecords.h"
#include "Server/TransferPriceRecords.h"

namespace VEXO::Game {

void TransferMarketState::Store::OnActivated() {
    Register([](const TradeSellOrdersUpdatedAction& action, TransferMarketState& state) {
        state.ServerSellOrders = action.Data;
    });
    Register([](const DailyBasePriceInfoUpdatedAction& action, TransferMarketState& state) {
        state.DailyBasePriceInfo = action.Data;
    });
    Register([](const TradeBuyOrdersUpdatedAction& action, TransferMarketState& state) {
        state.ServerBuyOrders = action.Data;
    });

    Register([](const TransferMarketActiveTabIndexAction& action, TransferMarketState& state) {
        if (state._transferMarketActiveTabIndexUpdated && !action.FromTabBar)
            return;
        state.TransferMarketActiveTabIndex = action.ActiveTabIndex;
        state._transferMarketActiveTabIndexUpdated = true;
    });
    Register<ResetTransferMarketActiveTabIndexAction, GameModeChangedAction>([](TransferMarketState& state) {
        state.TransferMarketActiveTabIndex = 0;
        state._transferMarketActiveTabIndexUpdated = false;
    });

    Register<TransferMarketSearchScreenOpenedAction>(
        [](TransferMarketState& state) { state.IsSearchScreenOpen = true; });
    Register<TransferMarketSearchScreenClosedAction, MenuShowTabAction>(
        [](TransferMarketState& state) { state.IsSearchScreenOpen = false; });
}

void TransferMarketFlow::OnActivated() {
    using Server::ResourceEnums;
    ConnectToResource<TradeSellOrdersUpdatedAction>(ResourceEnums::TradeSellOrders,
                                                    &TransferMarketState::ServerSellOrders);
    ConnectToResource<TradeBuyOrdersUpdatedAction>(ResourceEnums::TradeBuyOrders,
                                                   &TransferMarketState::ServerBuyOrders);
    ConnectToResource<DailyBasePriceInfoUpdatedAction>(ResourceEnums::DailyBasePriceInfo,
                                                       &TransferMarketState::DailyBasePriceInfo);
    Register(&TransferMarketFlow::OnShowPlayerInformationPopup);
    Register(&TransferMarketFlow::OnPlayerInfoTooltipPopupConfirmed);
    Register(&TransferMarketFlow::OnComparisonPriceHistoryRequested);
    Register(&TransferMarketFlow::OnTransferMarketResultPopupRequestPriceGraphAction);
    Register<PlayerInfoPopupClosedAction>(&TransferMarketFlow::OnPlayerInfoPopupClosed);
}

} // namespace VEXO::Game
