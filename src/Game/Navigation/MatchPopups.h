#pragma once

// The popups behind the live HUD's four tabs. They work on the match's stores, and so need no settings.

namespace VEXO::Game {

struct RankedHudTeamTacticsPopupConfig {
    static constexpr const char* PopupName = "RankedManagerHudTeamTacticsPopup";
};

struct ManagerModeMatchPersonalTacticsConfig {
    static constexpr const char* PopupName = "RankedManagerHudPersonalTacticsPopup";
};

struct ManagerModeMatchFormationConfig {
    static constexpr const char* PopupName = "RankedManagerHudFormationSettingsPopup";
};

struct ManagerModeMatchFactsConfig {
    static constexpr const char* PopupName = "RankedManagerHudGameRecordPopup";
};

} // namespace VEXO::Game
