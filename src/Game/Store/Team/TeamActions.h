#pragma once

#include "Game/Teams/TeamModel.h"
#include "Game/Teams/TeamTheme.h"
#include "SQLite/Formation.h"

namespace VEXO::Game {

struct ServerTeamUpdatedAction {
    Ref<ServerTeamList> ServerTeam;
};
struct TeamSquadListsUpdatedAction {
    Ref<ServerSquadList> TeamSquadLists;
};
/// The teams have been joined with the database, but have no squads yet.
struct ExpandedTeamsSqlDataUpdatedAction {
    Ref<TeamList> ExpandedTeams;
};
struct ClubTeamFormationUpdatedAction {
    Ref<SQLite::Formation> Formation;
};
/// The teams are complete.
struct ExpandedTeamsUpdatedAction {
    Ref<TeamList> ExpandedTeams;
};

struct LoadPresetFormationsRequestedAction {};
struct PresetFormationsLoadedAction {
    std::vector<Ref<SQLite::Formation>> Formations;
};

/// Unsaved edits of the preset that is left are saved first, and if that fails, the preset stays.
struct ChangeTeamPresetAction {
    int NewPreset = 0;
    Ref<Game::TeamExpanded> TeamExpanded;
};
/// Asks for another tactic slot of the squad to be used.
struct LatestTacticIdUpdatedAction {
    std::string Tid;
    Ref<TeamSquadData> TeamSquad;
    std::int64_t TacticIndex = 0;
};
/// Copies the layout of another user's tactic into a slot of an own squad.
struct SavePresetAction {
    std::string SrcAccountId;
    Ref<TeamSquadData> SrcTeamSquadData;
    int SrcTacticIndex = 0;
    std::string DstTeamId;
    Ref<TeamSquadData> DstTeamSquadData;
    int DstSquadIndex = 0;
    int DstTacticIndex = 0;
};

/// The team records as a whole. Part of the store's vocabulary; nothing sends or takes it yet.
struct TeamUpdatedAction {
    Ref<ServerTeamList> TeamData;
};
/// Asks for a squad's formation to be replaced. Part of the store's vocabulary; nothing sends or takes it yet.
struct FormationUpdateRequest {
    std::string Tid;
    Ref<TeamSquadData> TeamSquadData;
    Ref<SQLite::Formation> Formation;
};

/// The theme of the user's club was in the cache.
struct TeamInfoColorThemeFoundAction {
    std::int64_t TeamId = 0;
    Game::TeamTheme TeamTheme;
};
struct TeamInfoColorThemeLoadSuccessAction {
    std::int64_t TeamId = 0;
    Game::TeamTheme TeamTheme;
};
struct TeamInfoColorThemeLoadFailureAction {
    std::int64_t TeamId = 0;
};
struct TeamInfoColorThemeNoTeamFoundFailureAction {};

} // namespace VEXO::Game
