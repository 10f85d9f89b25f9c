#pragma once

#include "Engine/Scene/Node.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Store/Team/TeamActions.h"

namespace VEXO::Game {

/// What a tap or a drag does on the pitch and the bench.
VEXO_ENUM(FieldSelectionMode, None, Select, Drag, PlayerInformation, PlayerComparison, PlayerAdditionalInformation);

// Edits. Each names the squad on screen, which stays as it is: the outcome is a new editing copy.

struct PlayerPositionChangedAction {
    Ref<Game::TeamSquadData> TeamSquadData;
    Ref<PlayerExpanded> Player;
    PlayerPosition NewPlayerPosition{};
    float OffsetX = 0;
    float OffsetY = 0;
};
struct FieldPlayerPositionsSwappedAction {
    Ref<Game::TeamSquadData> TeamSquadData;
    Game::PlayerPositions PlayerPositions;
    Ref<PlayerExpanded> PlayerA;
    Ref<PlayerExpanded> PlayerB;
};
/// Replays the swaps of a match, in order.
struct FieldPlayersPositionsSwappedAction {
    Ref<Game::TeamSquadData> TeamSquadData;
    Game::PlayerPositions PlayerPositions;
    std::vector<std::pair<Ref<PlayerExpanded>, Ref<PlayerExpanded>>> PlayerSwaps;
};
struct FieldAndSubPlayerPositionsSwappedAction {
    Ref<Game::TeamSquadData> TeamSquadData;
    Game::PlayerPositions PlayerPositions;
    Ref<PlayerExpanded> SubPlayer;
    Ref<PlayerExpanded> FieldPlayer;
};
/// The squad would have had the same person twice.
struct FieldAndSubPlayerSwapFailedAction {};
struct SquadFormationSelectedAction {
    Ref<Game::TeamSquadData> TeamSquadData;
    Ref<SQLite::Formation> Formation;
};

struct ModifiedTeamSquadDataUpdatedAction {
    Ref<Game::TeamSquadData> TeamSquadData;
};
/// As above, during a match, when the team's tactics were changed.
struct ModifiedTeamTacticsUpdatedAction {
    Ref<Game::TeamSquadData> TeamSquadData;
};
/// Discards the edits.
struct MatchTacticsFormationResetAction {};
struct ManagerModeMatchMentalityBarUpdatedAction {};

// Saving. What is sent is the editing copy of the squad that the action names; without one, the save is redundant.

struct SaveFormationRequestedAction {
    Ref<TeamSquadData> NewTeamSquadData;
    std::string Tid;
    /// The screen is left after a failure, too; the edits are kept.
    bool NavigateBackOnSuccess = false;
    /// Dispatched once the edits have been saved.
    std::optional<ChangeTeamPresetAction> PendingPresetChange;
};
struct SaveFormationSuccessfulAction {};
struct SaveFormationFailedAction {};
struct SaveFormationRedundantAction {};

struct SaveFormationFromOverCapSalaryPopupRequestedAction {
    Ref<TeamSquadData> NewTeamSquadData;
    std::string Tid;
};
struct SaveFormationFromOverCapSalaryPopupSuccessfulAction {};

struct SaveFormationAndChangeTacticRequestedAction {
    std::string Tid;
    Ref<TeamSquadData> TeamSquad;
    std::int64_t TacticIndex = 0;
};
struct SaveFormationAndChangeTacticSuccessfulAction {
    std::string Tid;
    Ref<TeamSquadData> TeamSquad;
    std::int64_t TacticIndex = 0;
};
struct SaveFormationAndChangeTacticFailedAction {};

struct SaveTacticNameAction {
    std::string Tid;
    std::int64_t SquadIndex = 0;
    std::string SquadId;
    std::int64_t TacticId = 0;
    std::string Name;
};
struct SaveTacticNameSuccessfulAction : SaveTacticNameAction {};
struct SaveTacticNameFailedAction {
    /// The server refused the name; otherwise the connection failed, which the central error handling has told.
    bool IsRefused = false;
};

// The pitch.

struct FieldSelectionModeUpdatedAction {
    Game::FieldSelectionMode FieldSelectionMode{};
};
struct SelectedPlayerUpdatedAction {
    Ref<PlayerExpanded> SelectedPlayer;
    bool IsSelectedPlayerFielded = false;
};
/// A tap while nobody was selected.
struct ClickedFirstPlayerAction : SelectedPlayerUpdatedAction {};
struct SelectedPlayerDragStartAction : SelectedPlayerUpdatedAction {};
struct PersonalTacticsSelectedPlayerUpdatedAction {
    Ref<Server::Position> Position;
};
struct FieldGridRefreshedAction {};
struct FieldGridClosedAction {};

} // namespace VEXO::Game
