#include "Game/Store/Matchup/MatchLoadingFlow.h"

#include "Core/Database/DatabaseProvider.h"
#include "Core/UI/ApplicationActions.h"
#include "Engine/Base/Platform.h"
#include "Engine/Base/ScopeExit.h"
#include "Game/Handlers/Matchup/MatchupHandler.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/ManagerModeMatch/FeEventActions.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchActions.h"
#include "Game/Store/ManagerModeMatch/RelayLinkActions.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Matchup/MatchupState.h"

namespace VEXO::Game {

namespace {

constexpr TimeSpan TimerUpdatePeriod = 1_s;

} // namespace

void MatchLoadingFlow::OnActivated() {
    Register([this](const Core::UI::AppPauseStatusChangedAction& action) {
        if (action.IsPaused)
            _managerMode->DisconnectRelayServer();
    });
    Register(&MatchLoadingFlow::OnScreenShow);
    Register<MatchLoadingScreenTimerUpdate>(&MatchLoadingFlow::OnTimerUpdate);
    Register<Q7FeEventReadyToPlayReceivedAction>(&MatchLoadingFlow::OnReadyToPlay);
    Register<GameScreenShownAction>([this] { _isWaitingForHud = false; });
    Register<ManagerModeMatchEndDataReceivedAction, ManagerModeMatchRelayServerDismissAction>(
        &MatchLoadingFlow::StopScreenTimer);
}

void MatchLoadingFlow::OnScreenShow(const MatchLoadingScreenShowed& action) {
    // A match found from the menus leaves them behind: the code that their screens ran and what those screens freed
    // are let go here, as the boot does for a match that it rejoins.
    if (!GetState<MatchupState>().IsReentry) {
        Platform::ReleaseIdleCode();
        Platform::ReleaseFreedMemoryNow();
    }
    // A match reads the tables little; what the loading and the menus left in the page caches, about 2 MB, would
    // stay through it and count in its peak, which comes as the match's screen is built beside this one.
    Core::ServiceLocator::Get<Core::Database::IDatabaseProvider>().ReleaseCachedPages();
    _configPoll.Restart();
    _isWaitingForHud = true;
    // One interval however often the screen is shown: a second beside it would poll and reconnect twice a second.
    Interval(
        TimerUpdatePeriod, [] { return MatchLoadingScreenTimerUpdate{}; },
        CancellationToken::Either(_screenTimerCancellationTokenSource.Renew(), action.ScreenCancellationToken));
}

Task<MatchLoadingFlow::AnyAction> MatchLoadingFlow::OnTimerUpdate() {
    if (!GetState<MatchupState>().CurrentMatch || _isFindingRelay)
        co_return std::nullopt;
    if (!_managerMode->IsConnectedToRelayServer())
        co_await Connect();

    const std::string state = GetState<MatchupState>().ServerState();
    if (state == MatchServerState::MatchDismiss || state == MatchServerState::NotInMatch) {
        _managerMode->DisconnectRelayServer();
        Show(ScreenNames::PreMatchScreen);
        co_return ManagerModeMatchRelayServerDismissAction{};
    }
    if (MatchupHandler::IsMatchFinished(state, MatchHalfType::None)) {
        StopScreenTimer();
        co_return MatchForceEndAction{};
    }

    if (!_configPoll.Tick(*_managerMode, GetState<MatchupState>().IsReentry)) {
        ++_configDataCheckResetsCount;
        co_return std::nullopt;
    }
    // After this long, the feed's own announcement must have been missed.
    const bool isOverdue = _configDataCheckResetsCount > MatchupConstants::ConfigDataCheckLimitCount;
    co_return isOverdue && _managerMode->IsReadyToPlay() ? Q7FeEventReadyToPlayReceivedAction{} : AnyAction();
}

Task<> MatchLoadingFlow::Connect() {
    _isFindingRelay = true;
    const ScopeExit found([this] { _isFindingRelay = false; });
    const auto loading =
        CancellationToken::Either(_screenTimerCancellationTokenSource.Token(), FlowCancellationToken());
    const auto connInfo = co_await GetCurrentMatchConnectionInfo(GetState<MatchupState>().IsReentry);
    loading.ThrowIfCancellationRequested();
    if (connInfo && connInfo->CanReachRelay())
        _managerMode->ConnectRelayServer(*connInfo, MatchupConstants::ManagerModeMatchType);
}

void MatchLoadingFlow::OnReadyToPlay() {
    if (!_isWaitingForHud)
        return;
    // The match's peak comes as its screen is built beside this one. The code that this screen and the relay's link
    // ran since the loading let its own go does not run again: let go first, it was about 3 MB of that peak, and the
    // screen is on top as soon.
    Platform::ReleaseIdleCode();
    Show(ScreenNames::RankedManagerHudScreen);
}

void MatchLoadingFlow::StopScreenTimer() {
    _screenTimerCancellationTokenSource.Cancel();
    _isWaitingForHud = false;
}

} // namespace VEXO::Game
