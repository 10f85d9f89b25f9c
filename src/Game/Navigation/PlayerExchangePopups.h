#pragma once

#include "Core/UI/IScreenManager.h"
#include "Game/Handlers/AgentSystem/PlayerExchangeData.h"

namespace VEXO::Game {

/// The card to hand in: the reserve cards that some offer takes, or one bought for it.
struct PlayerExchangeSelectHalfPopupConfig {
    static constexpr const char* PopupName = "PlayerExchangeSelectHalfPopup";

    struct Result : Core::UI::PopupResult {
        Ref<PlayerExpanded> SelectedPlayer;
    };

    /// One group for each offer; a card that meets every condition of some group is listed.
    std::vector<std::vector<Ref<Server::RequestPlayerCondition>>> PlayerConditions;
    Ref<Server::RequestPlayerCondition> SelectedPlayerCondition;
};

/// The item for one material slot of the exchange being prepared.
struct PlayerExchangeItemSelectHalfPopupConfig {
    static constexpr const char* PopupName = "PlayerExchangeItemSelectHalfPopup";

    struct Result : Core::UI::PopupResult {
        Ref<ItemExpanded> SelectedItem;
    };

    ExchangeItemData ConditionItemData;
    OrderedMap<int, Ref<ExchangeMaterialSlotData>> MaterialSlotsData;
};

/// Which of the offers that take the picked card to prepare.
struct TargetExchangePlayerPairSelectPopupConfig {
    static constexpr const char* PopupName = "TargetExchangePlayerPairSelectPopup";

    struct Result : Core::UI::PopupResult {
        Ref<PlayerExchangeData> SelectedExchangeData;
    };

    std::vector<Ref<PlayerExchangeData>> ExchangeDatas;
};

/// The grade of the card to hand in, among those that a list row's offers take.
struct TargetSelectCraftPopupConfig {
    static constexpr const char* PopupName = "TargetSelectCraftPopup";

    struct Result : Core::UI::PopupResult {
        std::int64_t SelectedGrade = -1;
    };

    std::int64_t CurrentGrade = 0;
    std::optional<std::vector<std::int64_t>> AvailableGrades;
};

} // namespace VEXO::Game
