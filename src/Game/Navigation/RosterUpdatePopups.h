#pragma once

#include "Core/UI/IScreenManager.h"
#include "SQLite/Formation.h"

namespace VEXO::Game {

struct RosterUpdateNationalTeamConfirmationPopupConfig {
    static constexpr const char* PopupName = "RosterUpdateNationalTeamConfirmationPopup";
    struct Result : Core::UI::PopupResult {
        bool Confirmed = false;
    };

    /// The chosen manager's; the first is drawn.
    std::vector<Ref<SQLite::Formation>> Formations;
};

} // namespace VEXO::Game
