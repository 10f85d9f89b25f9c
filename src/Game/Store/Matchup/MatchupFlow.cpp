#include "Game/Store/Matchup/MatchupFlow.h"

#include "Core/UI/PopupManager.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/Matchup/MatchupHandler.h"
#include "Game/Logger/Loggers.h"
#include "Game/ManagerMode/MatchStateFeEvents.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/ClientLogApi.h"
#include "Game/Rest/Match/MatchupApi.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/ManagerModeMatch/FeEventActions.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchActions.h"
#include "Game/Store/ManagerModeMatch/RelayLinkActions.h"
#include "Game/Store/Matchup/MatchInformation.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/SquadManagement/SquadManagementActions.h"
#include "Game/Store/Team/TeamState.h"
#include "Server/ErrorCodes.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {

using namespace MatchStateFeEvents;
using Server::ResourceEnums;

namespace {

constexpr TimeSpan ResumePollPeriod = 1_s;
/// The end screens show only what the server says of the end, so its information is asked for more than once.
constexpr int EndInformationAttempts = 3;
constexpr TimeSpan EndInformationRetryPause = 2_s;

bool IsAccepted(const Core::Rest::ResponseContext& response) {
    try {
        return response.GetResponseAs<Server::BaseResponse>()->Result;
    } catch (const std::exception&) {
        return false;
    }
}

/// The stores hold the squad and tactic chosen for the ranked match as the server's.
bool IsChosenForTheMatch(const TeamState& teams, const std::string& tid,
                         const Server::MatchSquadAndTacticSaveRequest& choice) {
    const std::string matchType = std::to_string(MatchupConstants::ManagerModeMatchType);
    const auto team = teams.FindTeam(tid);
    const auto squad = team ? team->FindSquad(choice.SquadId.value_or(0)) : nullptr;
    return squad && team->GetSelectedSquadForGivenMatchType(matchType) == choice.SquadId &&
           squad->TacticsIdx().ValueOr(matchType, 0) == choice.TacticId;
}

/// The server has the user searching for an opponent, or playing the match that it found.
bool IsEntered(const MatchupState& matchup) {
    const std::string state = matchup.ServerState();
    return state == MatchServerState::InMatchMaking || state == MatchServerState::InMatchPlay || matchup.CurrentMatch;
}

/// The central error handling has told the user of this failure already: in the server's words, or as a connection
/// that was lost.
bool IsTold(const ApiError& error) {
    return !error.IsIntercepted;
}

} // namespace

void MatchupFlow::OnActivated() {
    ConnectToResource<MatchInformationReceivedAction>(ResourceEnums::Match, &MatchupState::CurrentMatch);
    ConnectToResource<MatchStateReceivedAction>(ResourceEnums::MobileManagerMatchState, &MatchupState::MatchState);

    Register(&MatchupFlow::OnNewMatchRequested);
    Register<NewFantasyManagerModeRankedMatchRequestSucceedAction>(&MatchupFlow::OnNewMatchRequestSucceeded);
    Register<NewFantasyManagerModeRankedMatchRequestFailedAction>([this] { LogMatchState(FeMatchStateAbort); });

    Register<TryToCancelMatchupAction>(&MatchupFlow::OnMatchupCancellationRequested);
    Register<MatchupCancellationWasSuccessfulAction>([this] { Show(ScreenNames::PreMatchScreen); });
    Register([](const MatchupCancellationWasRejectedAction& action) {
        return action.AlreadyMatched ? AnyAction() : FantasyManagerModeRankedMatchReRequestAction{};
    });
    Register<FantasyManagerModeRankedMatchReRequestAction>(&MatchupFlow::OnMatchReRequested);
    Register<FantasyManagerModeRankedMatchReRequestFailedAction>(&MatchupFlow::ReturnToPreMatch);

    Register(&MatchupFlow::OnRawMatchInformationReceived);
    Register(&MatchupFlow::OnMatchInformationProcessed);

    Register<PauseWhileManagerModeMatchAction>([this] { _managerMode->DisconnectRelayServer(); });
    Register<ResumeWhileManagerModeMatchAction>(&MatchupFlow::OnResume);
    Register<MatchupScreenTimerUpdateAction>(&MatchupFlow::OnTimerUpdate);
    Register<Q7FeEventReadyToPlayReceivedAction, ManagerModeMatchRelayServerDisconnectedAction>(
        [this] { _timerCancellationTokenSource.Cancel(); });

    Register<MatchStateReceivedAction, Q7FeEventMatchEventEndHalfReceivedAction>(&MatchupFlow::CheckForMatchEnd);
    Register<AbandonMatchConfirmedAction>(&MatchupFlow::OnMatchAbandonmentConfirmed);
    Register<MatchForceEndAction>(&MatchupFlow::OnMatchForceEndAction);
    Register<ManagerModeMatchRelayServerDismissAction>([] { return ManagerModeMatchRelayServerDisconnectedAction{}; });
    Register<GameScreenShownAction, ManagerModeMatchRelayServerDisconnectedAction>(&MatchupFlow::ClearFlags);
}

Task<MatchupFlow::AnyAction> MatchupFlow::OnNewMatchRequested(RankedManagerModeMatchRequested action) {
    _lastMatchData = action.MatchData;
    const std::string from = Screens().GetTopScreenName();
    const std::string tid = GetState<CurrentTeamDerivativeState>().Team->Tid();
    const Server::MatchSquadAndTacticSaveRequest choice{.SquadId = action.MatchData->SquadId,
                                                        .TacticId = action.MatchData->TacticId};
    const auto saved = co_await _matchupApi->SaveCustomSquadAndTacticDefaultForRankedManagerMode(
        tid, std::to_string(MatchupConstants::ManagerModeMatchType), choice);
    const auto isChosen = [this, tid, choice] { return IsChosenForTheMatch(GetState<TeamState>(), tid, choice); };
    const auto isEntered = [this] { return IsEntered(GetState<MatchupState>()); };
    if (!saved.IsSuccess) {
        const bool isFound = saved.Error->MayHaveBeenCarriedOut() &&
                             co_await FindOutWhetherCarriedOut(isChosen, FlowCancellationToken());
        // A choice found made after a lost answer leads on to the search only for a player who is still where the tap
        // was, once the notice is answered: one who has gone elsewhere meanwhile did not ask for a match now.
        if (isFound)
            co_await WaitUntil([] { return !Screens().IsAnyPopupOpened(); }, FlowCancellationToken());
        if (!isFound || Screens().GetTopScreenName() != from)
            co_return NewFantasyManagerModeRankedMatchRequestFailedAction{IsTold(*saved.Error)};
    }

    LogMatchState(FeMatchStateRequest);
    const auto registered = co_await _matchupApi->StartManagerModeMatchup(*action.MatchData);
    if (registered.IsSuccess ||
        (registered.Error->MayHaveBeenCarriedOut() &&
         co_await FindOutWhetherCarriedOut(isEntered, [this] { return RereadMatchState(); }, FlowCancellationToken())))
        co_return NewFantasyManagerModeRankedMatchRequestSucceedAction{};
    co_return NewFantasyManagerModeRankedMatchRequestFailedAction{IsTold(*registered.Error)};
}

Task<> MatchupFlow::RereadMatchState() {
    co_await _matchupApi->CheckMatchState().Send();
}

void MatchupFlow::OnNewMatchRequestSucceeded() {
    LogMatchState(FeMatchStateWaitingEnter);
    if (Screens().IsAnyPopupOpened())
        Core::ServiceLocator::Get<Core::UI::PopupManager>().CloseTopPopup();
    Show(ScreenNames::MatchmakingScreen);
}

Task<MatchupFlow::AnyAction> MatchupFlow::OnMatchupCancellationRequested() {
    constexpr auto AlreadyMatched = Server::ErrorCodeGameServer::MATCHMAKING_ERROR_INMATCH;
    const auto result =
        co_await _matchupApi->RequestMatchupCancel().WithInterceptor(InterceptCodes(AlreadyMatched)).Send();
    const auto isCalledOff = [this] { return !IsEntered(GetState<MatchupState>()); };
    if (result.IsSuccess || (result.Error->MayHaveBeenCarriedOut() &&
                             co_await FindOutWhetherCarriedOut(
                                 isCalledOff, [this] { return RereadMatchState(); }, FlowCancellationToken()))) {
        LogMatchState(FeMatchStateCanceled);
        co_return MatchupCancellationWasSuccessfulAction{};
    }
    // A search that the server is seen to go on with is kept as it is, like a match already made: a second
    // registration would only start it again.
    const bool goesOn = result.Error->MayHaveBeenCarriedOut() && !isCalledOff();
    co_return MatchupCancellationWasRejectedAction{result.Error->HasCode(AlreadyMatched) || goesOn};
}

Task<MatchupFlow::AnyAction> MatchupFlow::OnMatchReRequested() {
    if (_lastMatchData && (co_await _matchupApi->StartManagerModeMatchup(*_lastMatchData)).IsSuccess)
        co_return std::nullopt;
    co_return FantasyManagerModeRankedMatchReRequestFailedAction{};
}

Task<MatchupFlow::AnyAction> MatchupFlow::OnRawMatchInformationReceived(MatchInformationReceivedAction action) {
    const Ref<Server::Match> match = action.CurrentMatch;
    const Ref<Server::Account> account = GetState<AccountState>().Account;
    if (!match || !match->Home || !match->Away || !account || account->Id.empty())
        co_return std::nullopt;

    _matchupApi->CheckMatchState().Send().Forget();
    LogMatchState(FeMatchStateMatched);
    try {
        AnyAction processed = co_await MatchInformation::Process(
            match, account->Id, GetState<TeamState>().ClubTeamFormation, FlowCancellationToken());
        // A record that was replaced or dismissed meanwhile must not become the squad under edit.
        co_return GetState<MatchupState>().CurrentMatch == match ? processed : AnyAction();
    } catch (const std::exception& error) {
        Loggers::DefaultLogger.LogError(std::string("The match could not be read: ") + error.what());
    }
    // Whoever waits for the cards, the matchmaking screen or a boot into the match, would otherwise wait for good: the
    // user is told, and they hear that none are coming.
    co_await OpenPopup(GenericErrorPopupConfig{});
    co_return MatchInformationProcessingFailedAction{};
}

ModifiedTeamSquadDataUpdatedAction
MatchupFlow::OnMatchInformationProcessed(const MatchInformationProcessedAction& action) {
    LogMatchState(FeMatchStatePrepareBe);
    const Ref<TeamExpanded> team = GetState<CurrentTeamDerivativeState>().Team;
    const Ref<TeamSquadData> savedSquad = team ? team->FindSquad(action.OurSide->SquadIdx.value_or(0)) : nullptr;
    return {MatchInformation::SquadToPlay(*action.OurSide, savedSquad, GetState<TeamState>().ClubTeamFormation)};
}

Task<> MatchupFlow::OnResume() {
    co_await _matchupApi->CheckMatchState().Send();
    const std::string state = GetState<MatchupState>().ServerState();
    // A match that has just ended is "not_in_match" too, but its result is here or on its way.
    const Ref<Server::Match> match = GetState<MatchupState>().CurrentMatch;
    if (_matchEnding || _abandoningMatch || (match && match->Result))
        co_return;

    if (state == MatchServerState::NotInMatch) {
        // The match is gone while the HUD was away, and the HUD has nothing left to show: the user goes back to ask
        // for another rather than stay before a pitch that never moves.
        _managerMode->DisconnectRelayServer();
        Dispatch(ReturnToPreMatch());
    } else if (state == MatchServerState::InMatchPlay) {
        // One poll at a time: a second resume before the link is ready replaces the first one's, where two would ask
        // the relay twice as often and send the re-entry command twice.
        const CancellationToken polling = _timerCancellationTokenSource.Renew();
        const auto connInfo = co_await GetCurrentMatchConnectionInfo(GetState<MatchupState>().IsReentry);
        if (!connInfo || polling.IsCancellationRequested())
            co_return;
        _managerMode->ConnectRelayServer(*connInfo, MatchupConstants::ManagerModeMatchType);
        Interval(ResumePollPeriod, [] { return MatchupScreenTimerUpdateAction{}; }, polling);
    }
}

void MatchupFlow::OnTimerUpdate() {
    if (_abandoningMatch || !GetState<MatchupState>().MatchState)
        return;

    if (IsPlayedOut())
        _timerCancellationTokenSource.Cancel();
    else
        _configPoll.Tick(*_managerMode, GetState<MatchupState>().IsReentry);
}

Task<MatchupFlow::AnyAction> MatchupFlow::CheckForMatchEnd() {
    const std::string state = GetState<MatchupState>().ServerState();
    if (_abandoningMatch || _matchEnding || !MatchupHandler::IsMatchFinished(state, MatchHalfType::None))
        co_return std::nullopt;

    const std::string screen = Screens().GetTopScreenName();
    const bool isDismissed = state == MatchServerState::MatchDismiss;
    _matchEnding = true;
    if (!isDismissed && !co_await FetchMatchEnd())
        co_return LeaveUnendedMatch();

    if (screen == ScreenNames::DataPreloadingScreen)
        co_return ManagerModeMatchRelayServerDismissAction{};
    // Before the kick-off, a dismissal is the loading flow's to deal with.
    if (isDismissed && (screen == ScreenNames::MatchLoadingScreen || screen == ScreenNames::MatchmakingScreen))
        co_return std::nullopt;
    co_return ManagerModeMatchEndDataReceivedAction{};
}

Task<MatchupFlow::AnyAction> MatchupFlow::OnMatchAbandonmentConfirmed() {
    if (_abandoningMatch || _matchEnding || IsPlayedOut())
        co_return std::nullopt;

    _abandoningMatch = true;
    _managerMode->DisconnectRelayServer();
    if (IsAccepted(co_await _matchupApi->RequestMatchAbandonment()))
        co_return ManagerModeMatchEndDataReceivedAction{};
    // Refused, it ends as every other way out does: the relay is gone already, and the match's states go with it.
    co_return ReturnToPreMatch();
}

Task<MatchupFlow::AnyAction> MatchupFlow::OnMatchForceEndAction() {
    if (std::exchange(_matchEnding, true))
        co_return std::nullopt;
    if (!co_await FetchMatchEnd())
        co_return LeaveUnendedMatch();
    co_return ManagerModeMatchEndDataReceivedAction{};
}

Task<bool> MatchupFlow::FetchMatchEnd() {
    for (int attempt = 1;; ++attempt) {
        if ((co_await _matchupApi->RequestMatchEndInformation()).IsSuccess)
            co_return true;
        if (attempt == EndInformationAttempts)
            co_return false;
        co_await Delay(EndInformationRetryPause, FlowCancellationToken());
    }
}

ManagerModeMatchRelayServerDismissAction MatchupFlow::LeaveUnendedMatch() {
    Loggers::DefaultLogger.LogWarning("The server gave no end for the match, so no result is shown.");
    _managerMode->DisconnectRelayServer();
    return ReturnToPreMatch();
}

ManagerModeMatchRelayServerDismissAction MatchupFlow::ReturnToPreMatch() {
    Show(ScreenNames::PreMatchScreen);
    return {};
}

void MatchupFlow::ClearFlags() {
    _configPoll.Restart();
    _abandoningMatch = false;
    _matchEnding = false;
}

bool MatchupFlow::IsPlayedOut() const {
    const auto& matchup = GetState<MatchupState>();
    return MatchupHandler::IsMatchFinished(matchup.ServerState(), matchup.HalfType);
}

void MatchupFlow::LogMatchState(const char* feMatchState) const {
    const Ref<Server::Account> account = GetState<AccountState>().Account;
    _clientLogApi->SendFeMatchStateLog(account ? account->Owner : std::string(), feMatchState,
                                       GetState<MatchupState>().ServerState());
}

} // namespace VEXO::Game
