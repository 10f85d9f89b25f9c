#pragma once

#include "Core/UI/IScreenManager.h"
#include "Engine/Base/Enum.h"
#include "Game/Handlers/TeamColor/TeamColorBoostHandler.h"
#include "Server/TeamRecords.h"

namespace VEXO::Game {

/// Asks whether to leave the player list although the starters earn more than the cap.
struct SalaryOverCapConfirmationPopupConfig {
    static constexpr const char* PopupName = "SalaryOverCapConfirmationPopup";

    struct Result : Core::UI::PopupResult {
        bool Confirmed = false;
    };
};

/// The same for the squad screen. Confirming asks for the save, and `SquadManagementFlow` then closes it.
struct SalaryOverCapInSquadManagementConfirmationPopupConfig {
    static constexpr const char* PopupName = "SalaryOverCapInSquadManagementConfirmationPopup";

    struct Result : Core::UI::PopupResult {
        bool WasConfirmed = false;
    };
};

/// Says that a match cannot start with this salary.
struct SalaryOverCapMatchStartPopupConfig {
    static constexpr const char* PopupName = "SalaryOverCapMatchStartPopup";

    std::int64_t Salary = 0;
};

/// Lets the user pick a formation for the squad that is being edited.
struct FormationsGridScrollPopupConfig {
    static constexpr const char* PopupName = "FormationsGridScrollPopup";
};

/// Lists the team colours that a starting eleven has reached.
struct TeamColorPopupConfig {
    static constexpr const char* PopupName = "TeamColorPopup";

    std::vector<Ref<PlayerExpanded>> StartingPlayers;
    Ref<SimulatedTeamColorBoostData> TeamColorBoostData;
    /// Of the same team.
    CatchAllAssignment CatchAll;
};

VEXO_ENUM(TeamTacticListType, DefensiveStyle, OffensiveStyle, TeamMentality);

/// Lets the user pick one of the styles that `TeamTacticStylesState` holds. Each list has a name of its own.
struct TeamTacticsListPopupConfig {
    std::string PopupName;
    TeamTacticListType ListType{};
};

/// Shows the work rates and instructions of one position.
struct PersonalTacticalSettingsHalfPopupConfig {
    static constexpr const char* PopupName = "PersonalTacticalSettingsHalfPopup";

    /// Is only shown. Without it, the popup follows the selected position.
    Ref<Server::Position> Position;
    bool IsEditable = false;
};

/// What is copied from another user: the team's tactical values, or the layout of the squad.
VEXO_ENUM(TacticCopyMode, Team, Squad);

/// Asks into which of the user's own slots another user's tactic is to be copied.
struct UserInfoTacticCopyPopupConfig {
    static constexpr const char* PopupName = "TacticCopyPopup";

    struct Result : Core::UI::PopupResult {
        bool Confirmed = false;
        std::optional<std::int64_t> Team;
        std::optional<std::int64_t> SquadIdx;
        std::optional<std::int64_t> TacticIdx;
    };

    Ref<Server::Tactic> TacticToCopy;
    TacticCopyMode Mode{};
};

} // namespace VEXO::Game
