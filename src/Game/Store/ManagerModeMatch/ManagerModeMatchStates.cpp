/*
 * Keeps the match facts, the division icon's flag and the user's substitutions up to date from the
 * mode's actions. A substitution shows up as potential while the formation popup is open, as
 * requested once it is dispatched, and as confirmed once a swap on the user's side is reported.
 * The store handlers only change the state they are given.
 */
#include "Game/Store/ManagerModeMatch/ManagerModeMatchStates.h"

#include "Game/Store/ManagerModeMatch/FeEventActions.h"
#include "Game/Store/ManagerModeMatch/InMatchActions.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchActions.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/SquadManagement/SquadManagementActions.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {

namespace {

using SwappedPlayers = ManagerModeSwappedPlayersState;

// The pitch snapshot stays, since each opening of the popup rebuilds it. `HasMatchStarted` is left
// to the callers.
void ClearSubstitutions(SwappedPlayers& state) {
    state.RequestedSubstitutionsOut.clear();
    state.RequestedSubstitutionsIn.clear();
    state.ConfirmedSubstitutionsOut.clear();
    state.PotentionalSubstitutions.clear();
}

// Takes the snapshot by which later swaps are judged, and forgets what an earlier popup left
// undecided.
void OnFormationPopupOpened(const RankedTeamFormationPopupOpenedAction& action, SwappedPlayers& state) {
    state.PotentionalSubstitutions.clear();
    state.FormationScreenFieldPlayers.clear();
    for (const auto& [cardId, position] : action.Positions) {
        if (position != PlayerPosition::None && position != PlayerPosition::SUB)
            state.FormationScreenFieldPlayers.insert(cardId);
    }
}

// Say A is on the pitch when the popup opens. B for A marks A; C for B then adds nothing, as B was
// not in the snapshot; A for C clears A again. The snapshot holds card ids, the other sets player
// ids, so the two must not be mixed.
void OnFieldAndSubPlayerSwapped(const FieldAndSubPlayerPositionsSwappedAction& action, SwappedPlayers& state) {
    state.PotentionalSubstitutions.erase(action.SubPlayer->Id);
    if (state.FormationScreenFieldPlayers.contains(action.FieldPlayer->ServerPlayerId()))
        state.PotentionalSubstitutions.insert(action.FieldPlayer->Id);
}

void OnSwapsDispatched(const ManagerModePlayerSwapsDispatchedAction& action, SwappedPlayers& state) {
    for (const PlayersSwap& swap : action.PlayerSwaps) {
        state.RequestedSubstitutionsOut.insert(swap.OutPlayerId);
        state.RequestedSubstitutionsIn.insert(swap.InPlayerId);
    }
}

} // namespace

void ManagerModeMatchFactState::Store::OnActivated() {
    Register([](const ManagerModeMatchFactReceivedAction& action, ManagerModeMatchFactState& state) {
        state.MatchFact = action.MatchFact;
    });
    // A match that ends without its facts screen, as a dismissed one, must not lend its facts to the next.
    Register<ManagerModeMatchFactsAndRewardsScreenClosedAction, RankedManagerModeMatchRequested>(
        [](ManagerModeMatchFactState& state) { state.MatchFact = nullptr; });
}

void ManagerModeMatchFactState::Flow::OnActivated() {
    // Ties the server resource to the action that the store above handles.
    ConnectToResource<ManagerModeMatchFactReceivedAction>(Server::ResourceEnums::MobileManagerMatchFact,
                                                          &ManagerModeMatchFactState::MatchFact);
}

void ManagerModeRankScreensState::Store::OnActivated() {
    Register<ManagerModeDivisionIconShowedAction>(
        [](ManagerModeRankScreensState& state) { state.WasDivisionIconShowed = true; });
    Register<ManagerModeMainScreenClosedAction>(
        [](ManagerModeRankScreensState& state) { state.WasDivisionIconShowed = false; });
}

void ManagerModeSwappedPlayersState::Store::OnActivated() {
    Register<Q7FeEventReadyToPlayReceivedAction>([](SwappedPlayers& state) {
        // The exchange returns the old value, so a repeated signal leaves the substitutions made
        // during play untouched.
        if (!std::exchange(state.HasMatchStarted, true))
            ClearSubstitutions(state);
    });
    // Resetting the flag lets the next match's first signal clear the sets again.
    Register<ManagerModeMatchRelayServerDisconnectedAction>([](SwappedPlayers& state) {
        ClearSubstitutions(state);
        state.HasMatchStarted = false;
    });
    Register(&OnFormationPopupOpened);
    Register(&OnFieldAndSubPlayerSwapped);
    Register(&OnSwapsDispatched);
    Register<NotifyKnownSwapPlayerOurSideAction, NotifyUnknownSwapPlayerOurSideAction>(
        [](const auto& swap, SwappedPlayers& state) {
            // Erasing an id that is not there does nothing, so a swap nobody requested here is
            // still confirmed.
            state.RequestedSubstitutionsIn.erase(swap.InPlayerId);
            state.RequestedSubstitutionsOut.erase(swap.OutPlayerId);
            state.ConfirmedSubstitutionsOut.insert(swap.OutPlayerId);
        });
}

} // namespace VEXO::Game
