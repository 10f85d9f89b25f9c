#pragma once

#include "Core/UI/IScreenManager.h"
#include "Game/Handlers/PlayerRole/PlayerRoleHandler.h"
#include "Game/Handlers/TeamColor/TeamColorBoostHandler.h"

namespace VEXO::Game {

struct PlayerExpanded;
struct SimulatedTeamColorBoostData;
enum class IntensiveMarketResetReason;

/// Shows what `PreviewPlayerInfoState` holds.
struct PlayerInfoPopupConfig {
    static constexpr const char* PopupName = "PlayerInfoPopup";
};

/// Shows what `PlayerTooltipState` holds.
struct PlayerInfoTooltipPopupConfig {
    static constexpr const char* PopupName = "PlayerInfoTooltipPopup";
};

/// Explains a card's loan, its binding and the team colours that it carries.
struct PlayerAdditionalInfoPopupConfig {
    static constexpr const char* PopupName = "PlayerAdditionalInfoPopup";

    Ref<PlayerExpanded> Player;
    /// May be null.
    Ref<SimulatedTeamColorBoostData> TeamColorBoostData;
    /// Of the team whose colours these are.
    CatchAllAssignment CatchAll;
};

/// Shows what `PlayerCompareState` holds.
struct PlayerComparePopupConfig {
    static constexpr const char* PopupName = "PlayerComparePopup";
};

/// Shows the lock state's `PlayerLockInfoConfig`.
struct PlayerLockInfoPopupConfig {
    static constexpr const char* PopupName = "PlayerLockInfoPopup";
};

/// The PIN pad.
struct PlayerLockCertificationPopupConfig {
    static constexpr const char* PopupName = "PlayerLockCertificationPopup";
};

struct PlayerReleasePopupConfig {
    static constexpr const char* PopupName = "PlayerReleasePopup";

    /// Chosen from the start.
    Ref<PlayerExpanded> PlayerSelected;
};

/// Asks again before a valuable card is chosen for release.
struct PlayerReleaseConfirmationPopupConfig {
    static constexpr const char* PopupName = "PlayerReleaseConfirmationPopup";

    struct Result : Core::UI::PopupResult {
        bool Confirmed = false;
    };

    Ref<PlayerExpanded> Player;
};

/// Warns that a card is about to lose its intensive training.
struct ClubHouseSaleTrainedPlayerPopupConfig {
    static constexpr const char* PopupName = "ClubHouseSaleTrainedPlayerPopup";

    struct Result : Core::UI::PopupResult {
        bool Confirm = false;
    };

    Ref<PlayerExpanded> Player;
    IntensiveMarketResetReason Reason{};
};

/// Lists the field players who may take one of a squad's roles. A pick saves the whole role map at once, so the popup
/// answers nothing.
struct PlayerRolePopupConfig {
    static constexpr const char* PopupName = "PlayerRolePopup";

    /// One of `PlayerRoleNames`.
    std::string Role;
    PlayerRoles PlayerRoleToDataMap;
    /// By card id: every card's rating at its place in the squad.
    PlayerOvrs OvrMap;
    int Preset = 0;
    std::string TeamId;
};

} // namespace VEXO::Game
