#pragma once

#include "Game/Store/Matchup/LiveMatch.h"
#include "Game/Store/Matchup/MatchFlowBase.h"
#include "Game/Store/Matchup/MatchupActions.h"

namespace VEXO::Game {

class ClientLogApi;
class MatchupApi;
struct ManagerModeMatchRelayServerDismissAction;
struct ModifiedTeamSquadDataUpdatedAction;

/// A ranked match's dealings with the game server: it registers and cancels, turns the pushed match into cards and
/// squads, rejoins after a pause, and asks for the result or abandons.
///
/// Every way out of a match ends in `ManagerModeMatchEndDataReceivedAction`, which starts the result screens, or in
/// `ManagerModeMatchRelayServerDismissAction`, which frees the user to ask for another.
class MatchupFlow final : public MatchFlowBase {
    void OnActivated() override;
    void InitializeRuntimeState() override { ClearFlags(); }

    Task<AnyAction> OnNewMatchRequested(RankedManagerModeMatchRequested action);
    void OnNewMatchRequestSucceeded();
    Task<AnyAction> OnMatchupCancellationRequested();
    Task<AnyAction> OnMatchReRequested();
    /// For a registration or cancellation whose answer was lost: the server's state of the search.
    Task<> RereadMatchState();

    Task<AnyAction> OnRawMatchInformationReceived(MatchInformationReceivedAction action);
    ModifiedTeamSquadDataUpdatedAction OnMatchInformationProcessed(const MatchInformationProcessedAction& action);

    Task<> OnResume();
    void OnTimerUpdate();

    Task<AnyAction> CheckForMatchEnd();
    Task<AnyAction> OnMatchAbandonmentConfirmed();
    Task<AnyAction> OnMatchForceEndAction();
    ManagerModeMatchRelayServerDismissAction ReturnToPreMatch();
    /// Whether the server has given the information of the match's end, which is asked for again when it fails.
    Task<bool> FetchMatchEnd();
    /// For a match whose end the server does not confirm: no end screen opens for it.
    ManagerModeMatchRelayServerDismissAction LeaveUnendedMatch();
    void ClearFlags();

    bool IsPlayedOut() const;
    void LogMatchState(const char* feMatchState) const;

    Core::Inject<MatchupApi> _matchupApi;
    Core::Inject<ClientLogApi> _clientLogApi;

    /// For registering again after a failed cancellation.
    Ref<Server::MatchRequest> _lastMatchData;
    /// Ends the polling that follows a resume.
    CancellationSource _timerCancellationTokenSource;
    ConfigDataPoll _configPoll;
    bool _abandoningMatch = false;
    bool _matchEnding = false;
};

} // namespace VEXO::Game
