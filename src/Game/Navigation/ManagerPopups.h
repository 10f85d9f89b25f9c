#pragma once

#include "Engine/Base/Ref.h"
#include "Game/Navigation/FilterPopupType.h"

#include <cstdint>
#include <vector>

namespace VEXO::SQLite {
struct Formation;
}
namespace VEXO::Server {
struct Team;
}

namespace VEXO::Game {

/// Sets the nation, league or ability filter of the managers.
struct ManagerSelectionCustomizableListPopupConfig {
    static constexpr const char* PopupName = "ManagerSelectionCustomizableListPopup";

    Game::FilterPopupType FilterPopupType = FilterPopupType::Nations;
};

/// Sets their formation filter.
struct ManagerSelectionGridPopupConfig {
    static constexpr const char* PopupName = "ManagerSelectionGridPopup";
};

/// One manager in detail. An id that the catalogue lacks shows a vacant post.
struct ManagerInformationPopupConfig {
    static constexpr const char* PopupName = "ManagerInformationPopup";

    std::int64_t ManagerId = -1;
    /// From `ManagersHandler::GetManagerFormations`.
    std::vector<Ref<SQLite::Formation>> Formations{};
    /// Says when one of the user's own teams appointed him.
    bool ShowAppointedDate = false;
    /// Draws the formations in this team's kit instead of his club's.
    Ref<Server::Team> TeamOverride{};
};

} // namespace VEXO::Game
