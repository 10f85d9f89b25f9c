#pragma once

#include "Core/UI/IScreenManager.h"
#include "Game/TransferMarket/MarketSummaries.h"

namespace VEXO::Game {

/// The whole list of the most searched players.
struct SearchPopularPlayersPopupConfig {
    static constexpr const char* PopupName = "SearchPopularPlayersPopup";

    std::vector<TradeSearchPopularPlayerExpanded> TradeSearchPopularPlayer;
};

/// The dearest recent deals.
struct TopOrderPopularPlayersPopupConfig {
    static constexpr const char* PopupName = "TopOrderPopularPlayersPopup";

    std::vector<TradeTopOrderPopularPlayerExpanded> TopOrderPopularPlayer;
};

/// The week's risers, by amount and by rate.
struct WeekPopularPlayersPopupConfig {
    static constexpr const char* PopupName = "WeekPopularPlayersPopup";

    std::vector<TradeWeekPopularPlayerExpanded> WeekPopularPlayers;
};

} // namespace VEXO::Game
