#pragma once

#include "Engine/Base/Ref.h"

namespace VEXO::Server {
struct ManagerModeResetTimeResponse;
struct MobileManagerMatchFact;
} // namespace VEXO::Server

// The ranked mode's screens tell the flow what the user did, and the flow decides what comes next.

namespace VEXO::Game {

// Entering the mode.

struct ManagerModeMatchUnavailableAction {};
struct ManagerModeMainScreenOpenedAction {};
struct ManagerModeDivisionIconShowedAction {};
struct ManagerModeRankedMatchPlacementDashboardScreenRequestedAction {};
struct ManagerModePlacementsScreenOpenedAction {};

struct ReceivedResetTimeOnManagerModeMainScreenAction {
    /// Null when the request failed.
    Ref<Server::ManagerModeResetTimeResponse> ResetTimeData;
};
struct ReceivedResetTimeOnManagerModePlacementsScreenAction {
    Ref<Server::ManagerModeResetTimeResponse> ResetTimeData;
};

// After a match.

/// The server has been asked for the result, whatever it answered.
struct ManagerModeMatchEndDataReceivedAction {};
struct ManagerModeMatchFactReceivedAction {
    Ref<Server::MobileManagerMatchFact> MatchFact;
};
/// Asks for the next of the result screens, of which the facts are the last.
struct ManagerModeMatchFactsAndRewardsScreenRequestedAction {};
struct ManagerModeMatchFactsAndRewardsScreenClosedAction {};
struct ManagerModeGradePlacementScreenRequestedAction {};
struct ManagerModeGradePlacementScreenClosedAction {};

// The turn of the season.

struct ManagerModeEndOfSeasonAnimationShownAction {};
struct ManagerModeTierAwardsScreenProceedButtonPressed {};
struct ManagerModeTierAwardsScreenProceedFinalRankAction {};
struct ManagerModeRankAwardsScreenProceedButtonPressed {};
struct ManagerModeStartOfSeasonAnimationShownAction {};

} // namespace VEXO::Game
