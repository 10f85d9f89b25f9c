#pragma once

#include "Engine/Tasks/Cancellation.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/Store/Team/TeamModel.h"

namespace VEXO::Server {
struct Match;
struct MatchSide;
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
struct MatchupAnimationEndedAction {};
struct MatchLoadingScreenShowed {
    CancellationToken ScreenCancellationToken;
};
struct ManagerModeMatchRelayServerDisconnectedAction {};

} // namespace VEXO::Game
