#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/SquadManagement/SquadManagementActions.h"

namespace VEXO::Game {

/// What the user is doing on the pitch, and how the last saves went.
struct SquadManagementState : Core::Store::BaseState {
    class Store;

    static constexpr auto FieldSelectionModeGroup = "fieldSelectionMode";

    DataGroup<Game::FieldSelectionMode> FieldSelectionMode{this, FieldSelectionModeGroup};
    /// The card picked first, while selecting or dragging; the pitch knows its own token for it.
    Ref<PlayerExpanded> SelectedPlayer;
    bool IsSelectedPlayerFielded = false;
    bool IsSaveFailed = false;
    bool IsTacticNameSaveFailed = false;
    Ref<Server::Position> PersonalTacticsSelectedPosition;
    /// While it is set, the bench keeps its pages as they are.
    bool HaveFieldAndSubPositionJustBeenSwapped = false;
};

class SquadManagementState::Store final : public Core::Store::BaseStore<SquadManagementState> {
    void OnActivated() override;
};

/// The editing copy: one squad with the user's unsaved changes, or the squad of the match that is being played.
///
/// It outlives a failed save and a change of game mode, so it need not belong to the team on screen. Read it through
/// these members, or through `SquadManagementSelectors`.
struct ModifiedTeamSquadDataState : Core::Store::BaseState {
    class Store;

    Ref<TeamSquadData> ModifiedTeamSquadData;

    /// Whether the copy is one of that squad (`TeamsHandler::IsSameSquad`).
    bool HasEditsOf(const Ref<TeamSquadData>& squad) const;
    /// The copy if it is one of any of this team's presets (`TeamsHandler::IsCopyOfTeam`), or else null.
    Ref<TeamSquadData> CopyOfTeam(const std::string& tid) const;
};

/// Whether the swap with the bench would put the same person in the squad twice, `cards` being those that the squad is
/// read with. The pitch asks it with its own cards before it plays the swap, so that no swap is seen to happen before
/// it is refused; the editing copy's reducer and the flow's notice ask it with the registered cards.
bool RepeatsAPerson(const FieldAndSubPlayerPositionsSwappedAction& swap, const PlayerList& cards);

class ModifiedTeamSquadDataState::Store final : public Core::Store::BaseStore<ModifiedTeamSquadDataState> {
public:
    /// After every reducer, since a match changes the copy in place. Null while there is none.
    Observable<Ref<TeamSquadData>> SelectModifiedTeamSquadData(CancellationToken token = {}) const;

private:
    void OnActivated() override;
};

} // namespace VEXO::Game
