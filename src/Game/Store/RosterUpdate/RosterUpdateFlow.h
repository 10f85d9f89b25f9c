#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Rest/Team/TeamApi.h"
#include "Game/Store/RosterUpdate/RosterUpdateState.h"

namespace VEXO::Game {

/// Opens the wizard's screens in turn, saves the choices and reports each completed step to the server.
/// When a call fails, the wizard stays where it is and the user can try again.
class RosterUpdateFlow final : public Core::Store::BaseFlow {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;

    AnyAction Resume() const;
    Task<> UpdatePlayers();
    Task<AnyAction> SaveCrest();
    Task<AnyAction> SaveJerseys();
    Task<AnyAction> SaveManager();
    Task<AnyAction> AskForConfirmation();
    Task<> CompleteNationalTeam(RosterUpdateNationalTeamCompletedAction action);
    Task<RosterUpdateClubTeamCompletedAction> FindClubManager();
    Task<> CompleteClubTeam();
    Task<> CompleteRoster();

    using RosterUpdateStep = RosterUpdateState::RosterUpdateStep;
    /// Whether the call succeeded, or, for one whose answer was lost, whether the stores show its work all the same:
    /// `isDone` tests them.
    Task<bool> IsSaved(ApiTask<> call, std::function<bool()> isDone);
    /// The same, of a call of the wizard's steps; a failure stops the wizard.
    Task<bool> Report(ApiTask<> call, std::function<bool()> isDone = {});
    /// Of a call that reports a step: whether the server's roster record has reached it.
    std::function<bool()> Reached(RosterUpdateStep step) const;
    const RosterUpdateState& State() const { return GetState<RosterUpdateState>(); }

    Core::Inject<TeamApi> _teamApi;
};

} // namespace VEXO::Game
