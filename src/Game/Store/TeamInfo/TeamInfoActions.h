#pragma once

#include "Game/Navigation/SquadPopups.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/Teams/TeamModel.h"
#include "SQLite/Formation.h"

namespace VEXO::Game {

/// One of another user's two teams.
VEXO_ENUM(TeamIndex, Club, Fantasy);

struct TeamInfoTeamDetailsOpenRequestedAction {
    std::string AccountId;
    Game::TeamIndex TeamIndex{};
};
/// The team has been loaded, and the user has not moved on meanwhile.
struct TeamInfoTeamDetailsOpenAction {
    Game::TeamIndex TeamIndex{};
};
struct TeamInfoTeamDetailsOpenErrorAction {};
struct TeamInfoTeamDetailsCloseRequestedAction {};

/// Also what loads the first squad.
struct TeamInfoSwitchSquadRequestedAction {
    std::string AccountId;
    Game::TeamIndex TeamIndex{};
    int SquadIndex = 0;
};
struct TeamInfoSwitchTacticRequestedAction {
    int TacticIndex = 0;
};
struct TeamInfoTacticsCopyPopupOpenRequestedAction {
    std::string AccountId;
    Ref<Game::TeamSquadData> TeamSquadData;
    int TacticIndex = 0;
    Ref<Server::Tactic> TacticToCopy;
    TacticCopyMode Mode{};
};

struct TeamInfoTeamProfileReceivedAction {
    Ref<Server::TeamProfile> Data;
};
struct TeamInfoTeamProfileTeamSquadListReceivedAction {
    Ref<Server::TeamSquadList> Data;
};
struct TeamInfoDefaultFormationReceivedAction {
    Ref<SQLite::Formation> Formation;
};
struct TeamInfoTeamProfilePlayersUpdatedAction {
    PlayerList PlayersExpanded;
};
struct TeamInfoTeamProfileTeamExpandedUpdatedAction {
    Ref<Game::TeamExpanded> TeamExpanded;
};
struct TeamInfoTeamProfileTeamSquadDataUpdatedAction {
    std::vector<Ref<Game::TeamSquadData>> TeamSquadData;
};

/// The main menu shows the user's own club, and needs its theme.
struct ClubTeamInfoOpenedAction {};

} // namespace VEXO::Game
