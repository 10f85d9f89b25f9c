#pragma once

#include "Engine/Base/Ref.h"

#include <vector>

namespace VEXO::Server {
struct TradeBuyOrder;
struct TradeSellOrder;
} // namespace VEXO::Server

namespace VEXO::Game {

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

struct TransferMarketSearchScreenOpenedAction {};
struct TransferMarketSearchScreenClosedAction {};

} // namespace VEXO::Game
