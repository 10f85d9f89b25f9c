#pragma once

#include "Core/UI/IScreenManager.h"
#include "Server/WebMallRecords.h"

namespace VEXO::Game {

/// Asks before a draw is paid for.
struct GachaDrawConfirmationPopupConfig {
    static constexpr const char* PopupName = "GachaDrawConfirmationPopup";

    struct Result : Core::UI::PopupResult {
        bool Confirmed = false;
    };

    bool IsMultiRoll = false;
};

/// A draw that cannot be paid, with the way to what is missing.
struct GachaInsufficientResourcesPopupConfig {
    static constexpr const char* PopupName = "GachaInsufficientResourcesPopup";

    bool IsMultiRoll = false;
    /// The cost is a currency, not an item.
    bool IsCurrency = false;
    Ref<Server::WebmallEventGachaBluemarble> TemplateData;
    /// The shop product that sells the missing item; 0 for none.
    std::int64_t ShortageItemCode = 0;
};

/// Everything that a draw won.
struct GachaRewardPopupConfig {
    static constexpr const char* PopupName = "GachaRewardPopup";

    std::vector<Ref<Server::WebmallEventGachaReward>> Rewards;
    std::string EventId;
};

} // namespace VEXO::Game
