#pragma once

#include "Core/UI/IScreenManager.h"
#include "Engine/Base/BigInteger.h"
#include "Game/Players/PlayerExpanded.h"

#include <string>
#include <vector>

namespace VEXO::Game {

/// One row of a market search: a player at one craft level.
struct SearchResultPlayer {
    /// A card that the search made for the player at that level.
    Ref<PlayerExpanded> Player;
    PlayerPosition Position = PlayerPosition::None;
    /// At that position, the craft level counted in.
    int Ovr = 0;
    /// An inactive row is greyed out and takes no taps.
    bool IsActive = true;
    /// As the server priced the row; 0 until then.
    BigInteger BasePrice;
    /// Someone is selling the player at that level.
    bool IsPlayerInSellOrders = false;

    bool operator==(const SearchResultPlayer&) const = default;

    /// Every field, for logs and test failures.
    std::string ToString() const {
        const auto yesNo = [](bool value) { return value ? "true" : "false"; };
        return std::string("Player: ") + (Player ? Player->ToString() : "none") +
               ", Position: " + std::to_string(static_cast<int>(Position)) + ", Ovr: " + std::to_string(Ovr) +
               ", IsActive: " + yesNo(IsActive) + ", BasePrice: " + BasePrice.ToString() +
               ", IsPlayerInSellOrders: " + yesNo(IsPlayerInSellOrders);
    }
};

/// The players that a market search found; never opened without any.
struct TransferMarketPlayerSearchResultPopupConfig {
    static constexpr const char* PopupName = "TransferMarketPlayerSearchResultsPopup";

    std::vector<SearchResultPlayer> Results;
    /// The search stopped at its limit, so there may be more.
    bool MaxNumberExceeded = false;
};

} // namespace VEXO::Game
