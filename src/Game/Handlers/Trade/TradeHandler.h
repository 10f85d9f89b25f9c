#pragma once

#include "Server/RecycleRecords.h"

namespace VEXO::Game {

/// The server's three switches that gate the trade.
struct TradeFeatureOptions {
    bool IsClubFeatureSetEnabled = false;
    bool IsGroupFeatureSetEnabled = false;
    bool IsFeatureSetBlocked = false;

    bool IsEnabled() const { return IsClubFeatureSetEnabled && IsGroupFeatureSetEnabled && !IsFeatureSetBlocked; }
};

/// The rules of the trade.
class TradeHandler {
public:
    static bool IsTradeFeatureAvailable(const Ref<Server::RecycleStatus>& status, const TradeFeatureOptions& options) {
        return options.IsEnabled() && status && status->Enable;
    }
};

} // namespace VEXO::Game
