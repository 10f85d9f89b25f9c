#pragma once

#include "Core/Store/BaseStore.h"
#include "Engine/Base/Ref.h"

#include <cstdint>

namespace VEXO::Server {
struct TradeBasePriceHistories;
}

namespace VEXO::Game {

struct PlayerExpanded;

/// A history of one card at one grade; null when the server had none or could not be asked.
using PriceHistory = Ref<Server::TradeBasePriceHistories>;

struct TradeBasePriceHistoryUpdateAction {
    PriceHistory Data;
};

/// The buy popup shows another grade, or has finished opening: its graph follows.
struct TradeBasePriceHistoryUpdateRequestAction {
    Ref<PlayerExpanded> Player;
    std::int64_t Grade = 1;
};

/// The search's results show the history of the row in their details.
struct TransferMarketResultPopupRequestPriceGraphAction {
    std::int64_t Spid = 0;
    std::int64_t Grade = 0;
};

/// Asks for the histories of two cards, each at its own grade, one after the other.
struct TradeBaseComparisonPriceHistoryRequestAction {
    Ref<PlayerExpanded> FirstPlayer;
    std::int64_t FirstPlayerGrade = 0;
    Ref<PlayerExpanded> SecondPlayer;
    std::int64_t SecondPlayerGrade = 0;
};

/// The daily prices that the price graphs show.
struct TransferMarketPriceState : Core::Store::BaseState {
    class Store;

    struct ComparisonTradeHistory {
        PriceHistory TradeHistory;
        PriceHistory TradeHistory2;
    };

    /// The latest single history that was asked for, whichever screen asked. A failed request empties it, so that a
    /// graph never shows the previous card's prices.
    PriceHistory TradeHistory;
    /// The latest comparison; empty until one has been asked for.
    std::optional<ComparisonTradeHistory> ComparisonData;
};

struct TradeBaseComparisonPriceHistoryUpdateAction {
    TransferMarketPriceState::ComparisonTradeHistory ComparisonData;
};

class TransferMarketPriceState::Store final : public Core::Store::BaseStore<TransferMarketPriceState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
