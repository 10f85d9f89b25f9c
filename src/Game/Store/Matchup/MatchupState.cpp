/*
 * Holds the progress of the user's ranked match and derives from it the side the user is on.
 * Matchmaking actions move `MatchingState`, while the match, the server's state and the feed's
 * half are stored as they arrive. The derived state combines the current match with the account's
 * name, and it changes only while a match with both teams is present.
 */
#include "Game/Store/Matchup/MatchupState.h"

#include "Core/UI/ApplicationActions.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/ManagerModeMatch/FeEventActions.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchActions.h"
#include "Game/Store/ManagerModeMatch/RelayLinkActions.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Tutorial/TutorialActions.h"

#include <algorithm>

namespace VEXO::Game {

void MatchupState::Store::OnActivated() {
    RegisterMatchmaking();

    Register([](const MatchInformationReceivedAction& action, MatchupState& state) {
        state.CurrentMatch = action.CurrentMatch;
    });
    Register([](const MatchStateReceivedAction& action, MatchupState& state) {
        state.MatchState = action.Data;
        // `ServerState` reads the record stored on the line above, so the order matters. The flag
        // is only ever raised here: a later server state cannot take it back.
        state.MatchEndedByForfeit |= state.ServerState() == MatchServerState::MatchEndGiveUp;
    });
    Register<Q7FeEventMatchEventStartHalfReceivedAction, Q7FeEventMatchEventCurrentHalfReceivedAction,
             Q7FeEventMatchEventEndHalfReceivedAction>(
        [](const auto& action, MatchupState& state) { state.HalfType = MatchHalfType(action.FeEvent.HalfType); });

    // The handler does not look at which way the pause changed, so pausing sets the flag as well
    // as resuming.
    Register<Core::UI::AppPauseStatusChangedAction, BootFinishedReenteringRankedManagerModeAction>(
        [](MatchupState& state) { state.IsReentry = true; });
    Register<MatchupAnimationEndedAction>([](MatchupState& state) {
        state.IsReentry = false;
        state.MatchEndedByForfeit = false;
        state.MatchAbandoned = false;
    });
    Register<AbandonMatchConfirmedAction>([](MatchupState& state) { state.MatchAbandoned = true; });
    // Frees the request and the match but leaves the other fields, such as the flags for forfeit
    // and abandonment.
    Register<ManagerModeMatchRelayServerDismissAction>([](MatchupState& state) {
        state.CurrentMatch = nullptr;
        state.MatchingState = MatchupStates::NotInMatchNotWaiting;
    });
    Register<ManagerModeMatchFactsAndRewardsScreenClosedAction>([](MatchupState& state) { state = {}; });

    Register<PreMatchScreenEnterAction>([](MatchupState& state) { state.CurrentMatch = nullptr; });
    Register<ManagerModePreMatchScreenUpdateFinished>([](MatchupState& state) { state.IsTutorialActive = true; });
    Register<TutorialGuideFinishedAction>([](MatchupState& state) { state.IsTutorialActive = false; });
}

void MatchupState::Store::RegisterMatchmaking() {
    using enum MatchupStates;
    // Builds a handler that moves to one fixed state. `next` is captured by value because the
    // handler outlives the call.
    const auto enter = [](MatchupStates next) { return [next](MatchupState& state) { state.MatchingState = next; }; };

    Register([](const RankedManagerModeMatchRequested&, MatchupState& state) {
        state.MatchingState = NotInMatchWaiting;
        state.IsFailureTold = false;
    });
    Register<NewFantasyManagerModeRankedMatchRequestSucceedAction>(enter(InMatchNotWaiting));
    Register([](const NewFantasyManagerModeRankedMatchRequestFailedAction& action, MatchupState& state) {
        state.MatchingState = NotInMatchNotWaiting;
        state.IsFailureTold = action.IsTold;
    });
    Register<TryToCancelMatchupAction>(enter(InMatchTryingToCancel));
    Register<MatchupCancellationWasSuccessfulAction>(enter(NotInMatchNotWaiting));
    // The registration still stands, so the user may try to cancel again. The match is kept only
    // if an opponent had already been found.
    Register([](const MatchupCancellationWasRejectedAction& action, MatchupState& state) {
        state.MatchingState = InMatchNotWaiting;
        if (!action.AlreadyMatched)
            state.CurrentMatch = nullptr;
    });
}

void MatchDerivativeState::Store::OnActivated() {
    AddDependency<MatchupState, AccountState>();
}

std::string MatchDerivativeState::Store::MyGroupName() const {
    const Ref<Server::Account> account = GetState<AccountState>().Account;
    return account ? account->Name : std::string();
}

// A template, so that it takes any record with a list of `Accounts`. It writes only on a match, so
// the last side that lists the user wins: someone under both home and admin ends as admin.
template <class Side>
void MatchDerivativeState::Store::ProcessSide(const char* sideName, const Ref<Side>& side) {
    const auto isUser = [name = MyGroupName()](const auto& account) { return account && account->Name == name; };
    if (side && std::ranges::any_of(side->Accounts, isUser))
        _state.UserSide = sideName;
}

void MatchDerivativeState::Store::OnRawDataUpdated() {
    const Ref<Server::Match> match = GetState<MatchupState>().CurrentMatch;
    // Both teams are required, whereas observer and admin may be null and are then skipped by
    // `ProcessSide`.
    if (!match || !match->Home || !match->Away)
        return;

    ProcessSide(RankModeConstants::HomeTeam, match->Home);
    ProcessSide(RankModeConstants::AwayTeam, match->Away);
    ProcessSide(RankModeConstants::Observer, match->Observer);
    ProcessSide(RankModeConstants::Admin, match->Admin);
    _state.IsOurTeamAtHome = _state.UserSide == RankModeConstants::HomeTeam;
    // Everyone not listed at home gets the away number, observers and admins included.
    _state.TeamSide = _state.IsOurTeamAtHome ? MatchupConstants::HomeSide : MatchupConstants::AwaySide;
}

} // namespace VEXO::Game
