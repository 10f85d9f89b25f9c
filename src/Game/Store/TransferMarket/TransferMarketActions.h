#pragma once

#include "Engine/Base/Ref.h"
#include "Game/ConstantData/TransferMarketConstants.h"

#include <vector>

namespace VEXO::Server {
struct DailyBasePriceInfo;
struct TradeBuyOrder;
struct TradeSellOrder;
} // namespace VEXO::Server

namespace VEXO::Game {

struct PlayerExpanded;

/// The version of the daily base prices that the server prices by.
struct DailyBasePriceInfoUpdatedAction {
    Ref<Server::DailyBasePriceInfo> Data;
};
struct TradeSellOrdersUpdatedAction {
    std::vector<Ref<Server::TradeSellOrder>> Data;
};
struct TradeBuyOrdersUpdatedAction {
    std::vector<Ref<Server::TradeBuyOrder>> Data;
};

struct TransferMarketActiveTabIndexAction {
    static constexpr int OrdersTab = 3;

    int ActiveTabIndex = 0;
    /// Once a tab has been chosen, only the tab bar can choose another.
    bool FromTabBar = false;
};
struct ResetTransferMarketActiveTabIndexAction {};

/// Any screen starts buying a card with this.
struct TransferMarketBuyPopUpRequestedAction {
    Ref<PlayerExpanded> Player;
    std::int64_t Grade = 1;
    TransferOrderSource Source = TransferOrderSource::Search;
};
/// Opens the sale of an owned card; a card in intensive training is asked about first.
struct PlayerScrollItemSellButtonClickedAction {
    Ref<PlayerExpanded> Player;
    std::int64_t Grade = 1;
    /// The cards that a bulk sale may offer with it.
    std::vector<Ref<PlayerExpanded>> BulkSalePlayers;
    TransferOrderSellPlace OrderSource = TransferOrderSellPlace::TradeOwn;
};

struct TransferMarketSearchScreenOpenedAction {};
struct TransferMarketSearchScreenClosedAction {};

} // namespace VEXO::Game
