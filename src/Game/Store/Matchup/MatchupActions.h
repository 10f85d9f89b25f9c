#pragma once

#include "Engine/Tasks/Cancellation.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/Teams/TeamModel.h"

namespace VEXO::Server {
struct Match;
struct MatchRequest;
struct MatchSide;
struct MobileManagerMatchState;
} // namespace VEXO::Server

namespace VEXO::Game {

struct ManagerModeRankedMatchMainScreenRequestedAction {};
struct ManagerModeMainScreenClosedAction {};

/// The pre-match screen shows a preset for the first time, on a copy of its own.
struct PreMatchTemporarySquadCreatedAction {
    int SquadId = 0;
    Ref<TeamSquadData> TemporaryTeamSquadData;
    const Ref<TeamSquadData>& GetData() const { return TemporaryTeamSquadData; }
};
struct PreMatchTemporarySquadUpdatedAction {
    int SquadId = 0;
    Ref<TeamSquadData> TemporaryTeamSquadData;
    const Ref<TeamSquadData>& GetData() const { return TemporaryTeamSquadData; }
};
struct ManagerModePreMatchScreenNavigatedBack {};
struct ManagerModePreMatchScreenUpdateFinished {};
/// True when the pre-match screen starts, false when it sends its request.
struct PreMatchScreenEnterAction {
    bool IsEntered = false;
};

// Matchmaking.

struct RankedManagerModeMatchRequested {
    Ref<Server::MatchRequest> MatchData;
};
struct NewFantasyManagerModeRankedMatchRequestSucceedAction {};
struct NewFantasyManagerModeRankedMatchRequestFailedAction {
    /// The central error handling has told the user of the failure: the server's refusal in its own words, or the lost
    /// connection.
    bool IsTold = false;
};
struct TryToCancelMatchupAction {};
struct MatchupCancellationWasSuccessfulAction {};
struct MatchupCancellationWasRejectedAction {
    bool AlreadyMatched = false;
};
struct FantasyManagerModeRankedMatchReRequestAction {};
struct FantasyManagerModeRankedMatchReRequestFailedAction {};

// The match.

struct MatchStateReceivedAction {
    Ref<Server::MobileManagerMatchState> Data;
};
struct MatchInformationReceivedAction {
    Ref<Server::Match> CurrentMatch;
};
struct MatchInformationProcessedAction {
    PlayerList OpponentPlayers;
    PlayerList OurPlayers;
    Ref<Server::MatchSide> OurSide;
    Ref<Server::MatchSide> OpponentSide;
    Ref<TeamSquadData> OpponentTeam;
    bool IsPlayerHomeTeam = false;
};
/// The match record could not be turned into cards and squads.
struct MatchInformationProcessingFailedAction {};
/// The loading screen has gone.
struct MatchupAnimationEndedAction {};
struct MatchLoadingScreenShowed {
    CancellationToken ScreenCancellationToken;
};
struct MatchLoadingScreenTimerUpdate {};
/// The live HUD has started.
struct GameScreenShownAction {
    CancellationToken ScreenCancellationToken;
};
struct PauseWhileManagerModeMatchAction {};
struct ResumeWhileManagerModeMatchAction {};
struct MatchupScreenTimerUpdateAction {};
struct AbandonMatchConfirmedAction {};
/// The match is over for this client, whichever way it ended.
struct ManagerModeMatchRelayServerDisconnectedAction {};

} // namespace VEXO::Game
