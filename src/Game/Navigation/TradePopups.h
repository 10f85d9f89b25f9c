#pragma once

#include "Core/UI/IScreenManager.h"
#include "Engine/Base/BigInteger.h"
#include "Game/Players/PlayerExpanded.h"

namespace VEXO::Game {

/// The reserve cards that may be handed to the selected scouter.
struct TradeMaterialPlayerHalfPopupConfig {
    static constexpr const char* PopupName = "MaterialPlayersTradeSelectionHalfPopup";

    /// The dearest card that the scouter takes.
    BigInteger ScouterMaxValueLimit;
};

/// Asks before valuable cards are traded away.
struct TradePriceAlertPopupConfig {
    static constexpr const char* PopupName = "TradePriceAlertPopup";

    struct Result : Core::UI::PopupResult {
        bool Confirmed = false;
    };

    PlayerList AlertPlayers;
    std::int64_t AlertThreshold = 0;
};

} // namespace VEXO::Game
