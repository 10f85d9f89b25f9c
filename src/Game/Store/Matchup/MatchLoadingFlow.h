#pragma once

#include "Game/Store/Matchup/LiveMatch.h"
#include "Game/Store/Matchup/MatchFlowBase.h"

namespace VEXO::Game {

struct MatchLoadingScreenShowed;

/// Works once a second while the loading screen shows: it joins the relay and waits for the feed, and leaves for the
/// live HUD, or for wherever the server's word on the match leads.
class MatchLoadingFlow final : public MatchFlowBase {
    void OnActivated() override;

    void OnScreenShow(const MatchLoadingScreenShowed& action);
    Task<AnyAction> OnTimerUpdate();
    Task<> Connect();
    void OnReadyToPlay();
    void StopScreenTimer();

    CancellationSource _screenTimerCancellationTokenSource;
    ConfigDataPoll _configPoll;
    int _configDataCheckResetsCount = 0;
    bool _isFindingRelay = false;
    /// The feed says "ready to play" again after every stall, and that must not open the HUD anew.
    bool _isWaitingForHud = false;
};

} // namespace VEXO::Game
