#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/SquadManagement/SquadManagementActions.h"

namespace VEXO::Game {

class INotificationManager;
class TeamApi;
struct SquadSnapshot;

/// Turns every edit of a squad into a new editing copy, saves that copy on request, and tells the user how it went.
/// It never touches a stored squad: those change when the server's records arrive. A failed save keeps the copy.
class SquadManagementFlow final : public Core::Store::BaseFlow {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;

    std::optional<FieldAndSubPlayerSwapFailedAction>
    OnFieldAndSubPlayerPositionsSwapped(const FieldAndSubPlayerPositionsSwappedAction& action);
    void OnFieldAndSubPlayerSwapFailed();

    /// A save whose answer was lost counts as made once the stores hold the server's squad as it was sent.
    Task<bool> TrySavingFormation(std::string tid);
    bool IsSaved(const SquadSnapshot& sent) const;
    void ShowSaveOutcome(bool isSuccess);
    Task<AnyAction> OnSaveFormationRequested(SaveFormationRequestedAction action);
    Task<> LeaveTheScreen() const;
    SaveFormationRequestedAction OnChangeTeamPreset(const ChangeTeamPresetAction& action);
    Task<AnyAction>
    OnSaveFormationFromOverCapSalaryPopupRequested(SaveFormationFromOverCapSalaryPopupRequestedAction action);
    Task<> OnSaveFormationFromOverCapPopupSuccessful();

    Task<AnyAction> OnSaveFormationAndChangeTacticRequested(SaveFormationAndChangeTacticRequestedAction action);
    void OnLatestTacticIdUpdated(const LatestTacticIdUpdatedAction& action);
    /// Asks the server to use the squad's tactic slot, and finds out what came of a choice whose answer was lost.
    Task<> ChooseTactic(std::string tid, std::int64_t squadIndex, std::int64_t tacticIndex);
    /// A name whose answer was lost counts as saved once the stores hold the server's tactic with it.
    Task<AnyAction> OnSaveTacticName(SaveTacticNameAction action);
    bool IsRenamed(const SaveTacticNameAction& action) const;
    void OnSaveTacticNameFailed(const SaveTacticNameFailedAction& action);
    Task<> OnSaveTeamPreset(SavePresetAction action);

    Core::Inject<TeamApi> _teamRestApi;
    Core::Inject<INotificationManager> _notificationManager;
};

} // namespace VEXO::Game
