/*
 * Reduces the wizard's actions, together with some raised by other features, to changes of one
 * state record; no handler here makes a call or opens a screen. Progress arrives with the roster,
 * while the user's picks come one action at a time and overwrite the pick before. A save request
 * locks the selection until an error, a completed national team or a change of tab unlocks it.
 */
#include "Game/Store/RosterUpdate/RosterUpdateState.h"

#include "Core/UI/ApplicationActions.h"
#include "Game/Store/ClubTeamCreation/ClubTeamCreationActions.h"
#include "Game/Store/Crests/CrestsActions.h"
#include "Game/Store/Jerseys/JerseysActions.h"
#include "Game/Store/ManagerSelection/ManagerSelectionActions.h"

namespace VEXO::Game {

void RosterUpdateState::Store::OnActivated() {
    using Wizard = RosterUpdateState;

    Register([](const RosterUpdateRequestedAction& action, Wizard& state) {
        state.Roster = action.Roster;
        // Without a roster the step keeps its last value. The number is cast as it stands, so
        // reordering the enumerators would change where the wizard resumes: 2 means
        // GroupTeamUpdateComplete.
        if (action.Roster)
            state.CurrentRosterStep = static_cast<RosterUpdateStep>(action.Roster->Step);
    });
    Register(
        [](const RosterUpdateRewardUpdatedAction& action, Wizard& state) { state.RosterUpdateReward = action.Reward; });
    // A count rather than a flag, because a second failure in a row must still change the value:
    // 1, then 2.
    Register<RosterUpdateStepFailedAction>([](Wizard& state) { ++state.FailedStepCount; });
    // The step and the choices stay as they were; only the roster marks the wizard as over.
    Register<RosterUpdateFinishedAction>([](Wizard& state) { state.Roster = nullptr; });

    Register<PlayerUpdateAnimationStartedAction, Core::UI::ApplicationQuitCancelledAction>(
        [](Wizard& state) { state.PlayerAnimationPlaying = true; });
    Register<Core::UI::ApplicationQuitRequested>([](Wizard& state) { state.PlayerAnimationPlaying = false; });

    Register([](const RosterUpdateNationalTeamChangeTabAction& action, Wizard& state) {
        state.ReadyToSelect = true;
        state.CurrentNationalTeamTab = action.Tab;
    });
    Register(
        [](const RosterUpdateNewCrestSelectedAction& action, Wizard& state) { state.NationalCrest = action.CrestId; });
    Register([](const RosterUpdateNewJerseySelectedAction& action, Wizard& state) {
        state.NationalJersey.at(action.SlotNumber) = action.UniformId;
    });
    Register([](const RosterUpdateNewManagerSelectedAction& action, Wizard& state) {
        state.NationalManager = action.NewManagerId;
    });
    Register<RosterUpdateNationalTeamSaveCrestRequestAction, RosterUpdateNationalTeamSaveJerseyRequestAction,
             RosterUpdateNationalTeamSaveManagerRequestAction>([](Wizard& state) { state.ReadyToSelect = false; });
    // The errors have to unlock as well, or a failed save would leave the user unable to choose
    // again.
    Register<CrestSaveErrorAction, JerseysSaveErrorAction, ManagerSaveErrorAction,
             RosterUpdateNationalTeamCompletedAction>([](Wizard& state) { state.ReadyToSelect = true; });

    // Other loads of the nation ids leave the filters as they are, so an unlocked filter stays
    // unlocked.
    Register([](const RequestLoadNationIdsAction& action, Wizard& state) {
        if (action.IsRosterUpdateClubFirstTime)
            state.ClubTeamFiltersUnlocked = false;
    });
    Register<RosterUpdateClubTeamFiltersUnlockedAction>([](Wizard& state) { state.ClubTeamFiltersUnlocked = true; });
    Register([](const NewClubTeamSelectedAction& action, Wizard& state) { state.ClubTeam = action.ClubTeamId; });
    Register([](const RosterUpdateClubTeamCompletedAction& action, Wizard& state) {
        state.ClubManager = action.ClubManagerId;
    });
}

} // namespace VEXO::Game
