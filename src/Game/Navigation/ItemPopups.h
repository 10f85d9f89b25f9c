#pragma once

#include "Core/UI/IScreenManager.h"
#include "Game/Handlers/Items/ItemsHandler.h"

namespace VEXO::Game {

/// Shows what an inbox entry holds and asks to receive it.
struct InboxReceivePopupConfig {
    static constexpr const char* PopupName = "InboxReceivePopup";

    struct Result : Core::UI::PopupResult {
        bool Confirmed = false;
    };

    Ref<InboxItemExpanded> Item;
    Ref<ItemInfo> ItemInfo;
    /// Only for an entry that delivers a shop product.
    Ref<Game::ProductInfo> ProductInfo;
};

} // namespace VEXO::Game
