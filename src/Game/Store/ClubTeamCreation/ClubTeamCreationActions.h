#pragma once

#include "Engine/Base/Ref.h"
#include "Game/Teams/CandidateClub.h"

namespace VEXO::Game {

/// Which list a picker shows.
enum class PopupType { Nations, Leagues, Clubs };

/// Starts the creation of the club team.
struct LoadPrechosenTeamsInformationAction {};
struct ClubTeamCreationScreenOpenedAction {};
/// The suggested club that the carousel holds in its middle, which it shows again when it is opened again.
struct SuggestedClubSelectedAction {
    std::int64_t TeamId = -1;
};
/// Starts the chain over from the first nation.
struct AllTeamsScreenOpened {};
struct ShowClubTeamCreationPopupAction {
    Game::PopupType PopupType{};
};

// The chain nation, league, club. Each request is answered with the list below it, whose first entry is requested next.

struct RequestLoadNationIdsAction {
    /// Starts from every nation and the recommended clubs.
    bool IsRosterUpdateClubFirstTime = false;
};
struct SetNationIdsAction {
    std::vector<std::int64_t> NationIds;
    bool IsRosterUpdateClubFirstTime = false;
};
struct RequestNationChangeAction {
    /// -1 for every nation.
    std::int64_t NationId = -1;
};
struct SetNationAction {
    std::vector<std::int64_t> CurrentNationLeagueIds;
    std::int64_t NationId = -1;
};
struct RequestLeagueChangeAction {
    /// -1 for the recommended clubs.
    std::int64_t LeagueId = -1;
};
struct SetLeagueAction {
    std::vector<std::int64_t> CurrentLeagueClubTeamIds;
};
struct RequestTeamChangeAction {
    std::int64_t TeamId = -1;
};
/// For a club that has to be read from the database.
struct RequestClubAndPlayerInformationAction {
    std::int64_t TeamId = -1;
};
struct SetTeamAction {
    Ref<ClubInformation> NewTeamInformation;
    std::vector<ClubPlayer> NewTeamPlayers;
    ClubTeamColors NewTeamColors;
};
/// Ends a load that a later one has overtaken.
struct DropRequestTeamChangeAction {};

/// Registers the chosen club as the user's club team.
struct SaveTeamOnServerAction {};
struct SaveTeamOnServerSuccessAction {};

} // namespace VEXO::Game
