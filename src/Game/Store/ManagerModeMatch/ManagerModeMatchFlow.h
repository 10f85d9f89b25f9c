#pragma once

#include "Engine/Base/DateTime.h"
#include "Game/Store/Matchup/MatchFlowBase.h"

#include <deque>

namespace VEXO::Server {
struct ManagerModeResetTimeResponse;
}

namespace VEXO::Game {

class RankModeApi;
struct GroupRankedManagerSeasonInfoExpanded;
struct RankData;

/// Decides which screen of the ranked mode comes next: on entering it, after a match, and at the turn of a season.
/// Every way back into the mode ends in `ManagerModeRankedMatchMainScreenRequestedAction`.
class ManagerModeMatchFlow final : public MatchFlowBase {
    struct InternalState {
        bool AlreadyNavigatedToOwnerLevelUpScreen = false;
        /// The result screens that are still to come.
        std::deque<std::string> EndMatchScreensQueue;
    };

    void OnActivated() override;
    void InitializeRuntimeState() override { _state = {}; }
    void RegisterResults();
    void RegisterSeasonTurnover();

    AnyAction OnManagerRankSeasonDataReceived();
    void NavigateToProperRankedModeMatchScreen();
    template <class Received>
    Task<Received> GetManagerModeResetTime();
    void RequestPlayCount(const Ref<Server::ManagerModeResetTimeResponse>& resetTime);

    Task<AnyAction> OnManagerModeMatchEndDataReceived();
    void BuildMatchEndScreensQueue();
    void ProcessMatchEndScreens();
    bool LeveledUp() const;
    bool GamesConcluded() const;
    Task<AnyAction> OnManagerModeMatchFactsAndRewardsScreenClosed();
    Task<AnyAction> OnManagerModeGradePlacementScreenClosed();

    AnyAction OnManagerModeTierAwardsProceeds();
    bool IsNewSeasonDue() const;

    Ref<RankData> Rank() const;
    Ref<GroupRankedManagerSeasonInfoExpanded> Seasons() const;
    DateTime Now() const;

    Core::Inject<RankModeApi> _rankModeApi;
    InternalState _state;
};

} // namespace VEXO::Game
