#pragma once

#include "Game/Store/ManagerModeMatch/FeEventActions.h"
#include "Game/Store/ManagerModeMatch/ManagerModeSwapPlayersData.h"
#include "Game/Store/Matchup/MatchFlowBase.h"

#include <set>

namespace VEXO::Game {

struct FieldAndSubPlayerPositionsSwappedAction;
struct MatchupPlayersState;
class PlayerOvrCalculator;
class TeamColorBoostingCalculator;

/// The bridge between the squad editor and the running match. Edits become commands to the relay; the swaps, ratings
/// and fatigue that the feed reports go into the squads and the pitch's player table.
///
/// Until a link has delivered its configuration, edits are not recorded and nothing is sent. Register it after
/// `SquadManagementFlow`, which must have made a swap before this flow looks at it.
class ManagerModeBeFlow final : public MatchFlowBase {
    void OnActivated() override;
    void InitializeRuntimeState() override { _waitDelayedMentality = false; }
    void RegisterEdits();
    void RegisterFeed();

    // Edits.
    void MarkChanged(const Ref<TeamSquadData>& squad, int flag);
    void OnFieldAndSubPlayerPositionsSwapped(const FieldAndSubPlayerPositionsSwappedAction& action);
    void OnPlayersTactic();
    AnyAction OnTeamMentalityUpdated();

    // Commands.
    AnyAction OnTeamFormationClosed(const RankedTeamFormationPopupManuallyClosedAction& action);
    std::vector<PlayersSwap> DispatchSwapPlayer();
    void DispatchFormationData(const TeamSquadData& squad);
    std::array<SquadPlayerInfoDef, Feed::PlayersPerSide> MakeFormationData(const TeamSquadData& squad) const;
    void OnTeamTacticsSaveRequested(const RankedTeamTacticsSaveRequestedAction& action);
    Task<> SendCommandMentality();
    void OnRelayServerInited();

    // The feed.
    void OnConfigDataReceived();
    AnyAction OnTeamSwapReceived(const Q7FeEventTeamEventSwapPlayerReceivedAction& action);
    AnyAction ConfirmOurSwap(const PlayersSwap& swap);
    AnyAction FollowOpponentSwap(const Q7FeEventTeamEventSwapPlayer& event, const PlayersSwap& swap);
    void OnOpponentSwapped(const NotifySwapPlayerOpponentSideAction& action);
    OverallRatingOverrides OpponentRatingsOnPitch() const;
    bool IsOnOpponentsPitch(const PlayerExpanded& player) const;
    AnyAction OnPlayerSwapSyncRequested(const ManagerModePlayerSwapSyncRequestedAction& action);
    void RefreshPlayer(int side, int playerIndex, const PlayerIndexToIdMap& playerIndexMap,
                       const OverallRatingOverrides* overrideRating = nullptr);
    CompletedSwapLookup CompletedSwapsOf(int side) const;

    bool CanSendCommands() const;
    bool IsEditingLiveSquad() const;
    Ref<TeamSquadData> ModifiedSquad() const;
    const MatchupPlayersState& Players() const;
    int TeamSide() const;

    /// Made anew for every configuration.
    Ref<ManagerModeSwapPlayersData> _swapPlayersData;
    /// The working copy's slots as last seen.
    int _slotsRevision = 0;
    std::set<PlayersSwap> _processedSwaps;
    /// As it was at the kick-off.
    Ref<TeamSquadData> _originalSquadData;
    std::optional<std::int64_t> _previousMentality;
    bool _waitDelayedMentality = false;
    Core::Inject<TeamColorBoostingCalculator> _teamColorBoostingCalculator;
    Core::Inject<PlayerOvrCalculator> _playerOvrCalculator;
};

} // namespace VEXO::Game
