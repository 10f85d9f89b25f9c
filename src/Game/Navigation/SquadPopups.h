#pragma once

#include "Core/UI/IScreenManager.h"
#include "Engine/Base/Enum.h"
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
