#pragma once

#include "Game/Navigation/FilterPopupType.h"

namespace VEXO::Game {

/// These two list nations or leagues. A choice goes to the store, whose flow closes the popup.
struct CrestsFilterPopupConfig {
    static constexpr const char* PopupName = "CrestsFilterPopup";
    Game::FilterPopupType FilterPopupType{};
};

struct JerseysFilterPopupConfig {
    static constexpr const char* PopupName = "JerseysFilterPopup";
    Game::FilterPopupType FilterPopupType{};
};

} // namespace VEXO::Game
