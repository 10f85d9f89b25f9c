#pragma once

#include "Core/UI/IScreenManager.h"
#include "Engine/Base/BigInteger.h"
#include "Engine/Base/OrderedMap.h"
#include "Game/AgentSystem/AgentSystemModels.h"
#include "Game/Players/PlayerExpanded.h"
#include "Server/AgentRecords.h"

namespace VEXO::Game {

/// Chooses the card for one player slot of a request: one the user owns, or one bought on the market.
struct AgentPlayerSelectHalfPopupConfig {
    static constexpr const char* PopupName = "AgentPlayerSelectHalfPopup";

    enum class AgentPlayerSelectTabs { Owned, Buy, BulkPurchase };

    struct Result : Core::UI::PopupResult {
        /// Null when the popup closed without a choice.
        Ref<PlayerExpanded> SelectedPlayer;
    };

    Ref<Server::RequestPlayerCondition> PlayerCondition;
    AgentCategoryType CategoryType = AgentCategoryType::Normal;
    /// The cards in the request's player slots when the popup opened.
    std::optional<PlayerList> CurrentMaterialPlayers;
    /// By condition index.
    std::optional<OrderedMap<int, Ref<PlayerExpanded>>> SelectedExpandedPlayers;
    int ConditionIndex = 0;
    /// The key of this slot's card in `SelectedExpandedPlayers`; -1 when the slot is empty.
    int SelectedPlayerSlotIndex = -1;
};

/// Types a lower and an upper OVR bound, each optional, within limits. Every way out answers with what the fields
/// hold.
struct AgentOvrMinMaxIntInputPopupConfig {
    static constexpr const char* PopupName = "AgentOvrMinMaxIntInputPopup";

    struct Result : Core::UI::PopupResult {
        std::optional<std::int64_t> MinValue;
        std::optional<std::int64_t> MaxValue;
    };

    std::optional<std::int64_t> MinValue;
    std::optional<std::int64_t> MaxValue;
    std::int64_t MinLimit = 0;
    std::int64_t MaxLimit = 0;
};

/// Types the highest price per player of a bulk purchase, in units of its trailing block of digits.
struct AgentPriceInputPopupConfig {
    static constexpr const char* PopupName = "AgentPriceInputPopup";

    struct Result : Core::UI::PopupResult {
        std::optional<BigInteger> Price;
    };

    BigInteger Price;
};

/// Asks before a bulk purchase is placed, with its filter and its cost.
struct AgentBulkPurchaseConfirmPopupConfig {
    static constexpr const char* PopupName = "AgentBulkPurchaseConfirmPopup";

    struct Result : Core::UI::PopupResult {
        bool Ok = false;
    };

    std::int64_t MinGrade = 1;
    std::int64_t MaxGrade = 1;
    std::int64_t MinOvr = 0;
    std::int64_t MaxOvr = 0;
    std::optional<std::vector<std::int64_t>> Classes;
    BigInteger PricePerPlayer;
    int Count = 0;
};

} // namespace VEXO::Game
