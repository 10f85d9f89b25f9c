#pragma once

#include "Server/AccountRecords.h"

namespace VEXO::Game {

/// The tabs on which the national team, as the wizard calls the fantasy team, is put together.
enum class NationalTeamTab { Crest, Jersey, Manager };

/// The account's roster is of an earlier season. The boot waits for `RosterUpdateFinishedAction`.
struct RosterUpdateRequestedAction {
    Ref<Server::RawAccount_Roster> Roster;
};
struct RosterUpdateRewardUpdatedAction {
    Ref<Server::RosterUpdateReward> Reward;
};
struct RosterUpdateIntroCompletedAction {};
/// The server did not take the report of a step. The user has been told why.
struct RosterUpdateStepFailedAction {};

// Step 1: the players.
struct RosterUpdatePlayerUpdateRequestedAction {};
struct PlayerUpdateAnimationStartedAction {};

// Step 2: the national team.
struct RosterUpdateNationalTeamRequestedAction {};
struct RosterUpdateNationalTeamSelectionRequestedAction {};
struct RosterUpdateNationalTeamChangeTabAction {
    NationalTeamTab Tab{};
};
struct RosterUpdateNewCrestSelectedAction {
    std::int64_t CrestId = 0;
};
struct RosterUpdateNewJerseySelectedAction {
    int SlotNumber = 0;
    std::int64_t UniformId = 0;
};
struct RosterUpdateNewManagerSelectedAction {
    std::int64_t NewManagerId = 0;
};
struct RosterUpdateNationalTeamSaveCrestRequestAction {};
struct RosterUpdateNationalTeamSaveJerseyRequestAction {};
struct RosterUpdateNationalTeamSaveManagerRequestAction {};
struct RosterUpdateNationalTeamConfirmRequestedAction {};
struct RosterUpdateNationalTeamCompletedAction {
    bool IsConfirmed = false;
};

// Step 3: the club team.
struct RosterUpdateClubTeamRequestedAction {};
struct RosterUpdateClubTeamSelectionRequestedAction {};
/// A nation has been picked, so the grid no longer shows the recommended clubs.
struct RosterUpdateClubTeamFiltersUnlockedAction {};
struct NewClubTeamSelectedAction {
    std::int64_t ClubTeamId = 0;
};
struct RosterUpdateClubTeamSelectedAction {};
struct RosterUpdateClubTeamCompletedAction {
    std::int64_t ClubManagerId = 0;
};

struct RosterUpdateFinalRequestedAction {};
struct RosterUpdateFinalCompletedAction {};
struct RosterUpdateFinishedAction {};

} // namespace VEXO::Game
