#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/TeamColor/TeamColorBoostingState.h"

namespace VEXO::Game {

struct MatchInformationProcessedAction;

/// Base of the flows that find the colours towards which a team's cards can count.
class TeamColorBoostingFlowCommonBase : public Core::Store::BaseFlow {
protected:
    /// Counts the colours that are active by the server's clock; without a squad or cards the result is empty.
    /// It ends cancelled with the token, and at a reset. With `remembered`, it tests only the cards that may have
    /// changed since the last filtering that it remembers.
    Task<UnlockableTeamColors> FilterTeamColorsForTeam(Ref<TeamSquadData> squad, PlayerList players,
                                                       CancellationToken token = {},
                                                       Ref<TeamColorBoosting::Remembered> remembered = nullptr);

    Core::Inject<TeamColorBoosting> _teamColorBoosting;
};

/// Has the colours parsed, filters them for the user's cards, a viewed team and a match's opponent, and takes an ended
/// colour from the user's cards. For each of the three, a newer filtering cancels the older one.
class TeamColorBoostingFlow final : public TeamColorBoostingFlowCommonBase {
public:
    /// Also empties the two colour services, so that the next sign-in parses anew.
    void Reset() override;

private:
    void OnActivated() override;

    Task<HandMadeCatchAllConditionsFilteredAction> OnStaticDataReceived();
    Task<TeamColorsParsedAction> OnTeamPlayersInformationChanged();
    Task<TeamInfoTeamColorsParsedAction> OnTeamInfoPlayersChanged();
    Task<ManagerModeOpponentTeamColorsParsedAction> OnMatchInformationProcessed(MatchInformationProcessedAction action);
    ExpiredTeamColorDeletedAction OnTeamColorExpiration(const TeamColorHasExpiredAction& action);
    void IfNeededStartTimerForExpiringTeamColor(const UnlockableTeamColors& unlockable);

    Core::Inject<TeamColorBoostingCalculator> _teamColorBoostingCalculator;
    /// Every change of the cards filters the user's cards again, the week's form among them, which rebuilds only
    /// some; the others keep what they had.
    Ref<TeamColorBoosting::Remembered> _ownColors = MakeRef<TeamColorBoosting::Remembered>();
    CancellationSource _ownFiltering;
    CancellationSource _teamInfoFiltering;
    CancellationSource _opponentFiltering;
    CancellationSource _expiryTimer;
};

} // namespace VEXO::Game
