/*
 * Holds the reducers of two stores behind the squad screen: what the user is doing on the pitch,
 * and the editing copy of the squad. Both can react to one action, so a swap with the bench ends
 * the selection mode in the first store and rebuilds the copy in the second. Moves, swaps and
 * formations are applied to the squad that the action brings, while slot edits reach the copy only
 * during a match, through `PlaySlots`, which reads the matchup state. A successful save drops the
 * copy; a failed one only sets a flag and leaves the copy alone.
 */
#include "Game/Store/SquadManagement/SquadManagementState.h"

#include "Core/Store/StoreRegistry.h"
#include "Game/ConstantData/MatchConstants.h"
#include "Game/Handlers/Players/PlayerSwapHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/SquadManagement/SquadManagementHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/PersonalTactics/PersonalTacticsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Server/MatchRecords.h"

namespace VEXO::Game {

namespace {

using Pitch = SquadManagementState;
using Edits = ModifiedTeamSquadDataState;
using Mode = FieldSelectionMode;

/// Only selecting and dragging keep the selected player.
void EnterMode(Pitch& state, Mode mode) {
    // `IsSelectedPlayerFielded` is not reset here, so it says something only while
    // `SelectedPlayer` is set.
    state.FieldSelectionMode = mode;
    if (mode != Mode::Select && mode != Mode::Drag)
        state.SelectedPlayer = nullptr;
}

// Also serves the drag start and first click actions, which convert to this action type.
void SelectPlayer(const SelectedPlayerUpdatedAction& action, Pitch& state) {
    state.SelectedPlayer = action.SelectedPlayer;
    state.IsSelectedPlayerFielded = action.IsSelectedPlayerFielded;
}

// Looks the state up anew at each call and returns a reference to it, so a reducer sees what the
// other store holds at that moment.
template <class State>
const State& StateOf() {
    return Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<State>();
}

PlayerList RegisteredCards() {
    return PlayersHandler::GetRegisteredPlayers(StateOf<PlayersState>().Cards());
}

/// In a match the editing copy is the squad in play, and it plays the working copy of the slots.
void PlaySlots(Edits& state, const std::optional<PositionList>& slots) {
    // Without slots there is no edit to play, and without a copy there is nothing to play it on.
    if (!slots || !state.ModifiedTeamSquadData)
        return;
    const auto& matchup = StateOf<MatchupState>();
    // The test of `MatchState` comes first, so `ServerState()` is not asked when there is no match
    // state. Outside a match the copy keeps its slots.
    if (!matchup.MatchState || matchup.ServerState() == MatchServerState::NotInMatch)
        return;
    const Ref<TeamSquadData> squad = TeamsHandler::CloneTeamSquadData(*state.ModifiedTeamSquadData);
    // The slots are set on the latest tactic of the clone, which then takes the place of the held
    // squad.
    squad->LatestTactic()->Positions = *slots;
    state.ModifiedTeamSquadData = squad;
}

// Sets the mode directly instead of through `EnterMode`, so the selected player stays after a
// swap, whether it succeeded or failed.
void EndSwap(Pitch& state, bool wasSwapped) {
    state.FieldSelectionMode = Mode::None;
    state.HaveFieldAndSubPositionJustBeenSwapped = wasSwapped;
}

} // namespace

void SquadManagementState::Store::OnActivated() {
    Register([](const FieldSelectionModeUpdatedAction& action, Pitch& state) {
        EnterMode(state, action.FieldSelectionMode);
    });
    Register<MatchupAnimationEndedAction>([](Pitch& state) { EnterMode(state, Mode::None); });
    Register<MatchInformationReceivedAction>([](Pitch& state) { EnterMode(state, Mode::PlayerAdditionalInformation); });
    // These also bypass `EnterMode`: the mode ends but the selected player is kept, whereas the
    // end of the matchup animation clears both.
    Register<PlayerPositionChangedAction, FieldPlayerPositionsSwappedAction,
             ManagerModeMatchRelayServerDisconnectedAction>(
        [](Pitch& state) { state.FieldSelectionMode = Mode::None; });

    Register<FieldAndSubPlayerPositionsSwappedAction>([](Pitch& state) { EndSwap(state, true); });
    Register<FieldAndSubPlayerSwapFailedAction>([](Pitch& state) { EndSwap(state, false); });
    // The mark of a finished swap lasts until the grid is refreshed or closed, or a save is
    // requested.
    Register<FieldGridRefreshedAction, FieldGridClosedAction, SaveFormationRequestedAction>(
        [](Pitch& state) { state.HaveFieldAndSubPositionJustBeenSwapped = false; });

    Register(&SelectPlayer);
    // `Drag` is one of the two modes that keep the selection, so the player stored by
    // `SelectPlayer` survives `EnterMode`.
    Register([](const SelectedPlayerDragStartAction& action, Pitch& state) {
        SelectPlayer(action, state);
        EnterMode(state, Mode::Drag);
    });
    Register([](const ClickedFirstPlayerAction& action, Pitch& state) {
        SelectPlayer(action, state);
        EnterMode(state, Mode::Select);
    });
    Register([](const PersonalTacticsSelectedPlayerUpdatedAction& action, Pitch& state) {
        state.PersonalTacticsSelectedPosition = action.Position;
    });
    // `EndSwap` leaves the selection alone, so a default action is passed to `SelectPlayer` to
    // replace it as well.
    Register<ManagerModePreMatchScreenNavigatedBack>([](Pitch& state) {
        SelectPlayer({}, state);
        EndSwap(state, false);
        state.PersonalTacticsSelectedPosition = nullptr;
    });

    // A new save request does not clear this flag; only one of the two successes does. The flag
    // for the tactic name differs, as it is also cleared by `SaveTacticNameAction`.
    Register<SaveFormationFailedAction>([](Pitch& state) { state.IsSaveFailed = true; });
    Register<SaveFormationSuccessfulAction, SaveFormationFromOverCapSalaryPopupSuccessfulAction>(
        [](Pitch& state) { state.IsSaveFailed = false; });
    Register<SaveTacticNameFailedAction>([](Pitch& state) { state.IsTacticNameSaveFailed = true; });
    Register<SaveTacticNameAction, SaveTacticNameSuccessfulAction>(
        [](Pitch& state) { state.IsTacticNameSaveFailed = false; });
}

// Both players are dereferenced, so the action must carry a bench player and a field player.
bool RepeatsAPerson(const FieldAndSubPlayerPositionsSwappedAction& swap, const PlayerList& cards) {
    return PlayerSwapHandler::IsSamePlayerInSquad(*swap.SubPlayer, *swap.FieldPlayer, cards, swap.TeamSquadData);
}

bool ModifiedTeamSquadDataState::HasEditsOf(const Ref<TeamSquadData>& squad) const {
    return TeamsHandler::IsSameSquad(ModifiedTeamSquadData, squad);
}

// Returns the store's own reference rather than a clone, so a change made through it is a change
// to the editing copy.
Ref<TeamSquadData> ModifiedTeamSquadDataState::CopyOfTeam(const std::string& tid) const {
    return TeamsHandler::IsCopyOfTeam(ModifiedTeamSquadData, tid) ? ModifiedTeamSquadData : nullptr;
}

void ModifiedTeamSquadDataState::Store::OnActivated() {
    // The squad in the action becomes the copy as it is, with no clone made here.
    Register<ModifiedTeamSquadDataUpdatedAction, ModifiedTeamTacticsUpdatedAction>(
        [](const auto& action, Edits& state) { state.ModifiedTeamSquadData = action.TeamSquadData; });
    // The move starts from the squad in the action, not from the copy held here. A sender that
    // passes an older squad thereby loses the edits made since; the same goes for the swaps and
    // the formation below.
    Register([](const PlayerPositionChangedAction& action, Edits& state) {
        state.ModifiedTeamSquadData = SquadManagementHandler::MovePlayer(
            *action.TeamSquadData, *action.Player, action.NewPlayerPosition, action.OffsetX, action.OffsetY);
    });
    // The inner braces make one pair and the outer ones the list of pairs, since `SwapPlayers`
    // takes any number of swaps.
    Register([](const FieldPlayerPositionsSwappedAction& action, Edits& state) {
        state.ModifiedTeamSquadData = SquadManagementHandler::SwapPlayers(*action.TeamSquadData, action.PlayerPositions,
                                                                          {{action.PlayerA, action.PlayerB}});
    });
    // A swap with the bench that would repeat a person leaves the copy as it is; the flow tells the user why.
    Register([](const FieldAndSubPlayerPositionsSwappedAction& action, Edits& state) {
        if (RepeatsAPerson(action, RegisteredCards()))
            return;
        state.ModifiedTeamSquadData = SquadManagementHandler::SwapPlayers(*action.TeamSquadData, action.PlayerPositions,
                                                                          {{action.SubPlayer, action.FieldPlayer}});
    });
    // Here the action brings the whole list of swaps, so several are applied in one step and the
    // copy is replaced once.
    Register([](const FieldPlayersPositionsSwappedAction& action, Edits& state) {
        state.ModifiedTeamSquadData =
            SquadManagementHandler::SwapPlayers(*action.TeamSquadData, action.PlayerPositions, action.PlayerSwaps);
    });
    Register([](const SquadFormationSelectedAction& action, Edits& state) {
        state.ModifiedTeamSquadData = SquadManagementHandler::ApplyFormation(*action.TeamSquadData, *action.Formation);
    });
    Register([](const PersonalTacticsUpdatedAction& action, Edits& state) { PlaySlots(state, action.Positions); });
    // This store is registered ahead of the working copy's, so it reads the slots as they stood before the edit, and
    // an edit that changes nothing changes nothing here either.
    Register<ParticipationUpdatedAction, InstructionUpdatedAction>([](const auto& edit, Edits& state) {
        PlaySlots(state, EditedSlots(StateOf<PersonalTacticsState>().Positions, edit));
    });
    // A failed save is deliberately absent from this list, since the user's changes must still be
    // there for another try.
    Register<SaveFormationSuccessfulAction, SaveFormationFromOverCapSalaryPopupSuccessfulAction,
             MatchTacticsFormationResetAction, ManagerModePreMatchScreenNavigatedBack,
             ManagerModeRankedMatchMainScreenRequestedAction, ManagerModeMainScreenClosedAction>(
        [](Edits& state) { state.ModifiedTeamSquadData = nullptr; });
    // `CurrentMatch` may be null, so it is tested before its state is read. A match in any state
    // other than the request leaves the copy in place.
    Register([](const MatchInformationReceivedAction& action, Edits& state) {
        if (action.CurrentMatch && action.CurrentMatch->State == MatchStateConstants::MatchStateRequest)
            state.ModifiedTeamSquadData = nullptr;
    });
}

Observable<Ref<TeamSquadData>>
ModifiedTeamSquadDataState::Store::SelectModifiedTeamSquadData(CancellationToken token) const {
    return SelectReactive(&Edits::ModifiedTeamSquadData, std::move(token));
}

} // namespace VEXO::Game
