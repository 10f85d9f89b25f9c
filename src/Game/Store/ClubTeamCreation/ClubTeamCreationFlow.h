#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Handlers/ClubTeamCreation/ClubTeamCreationHandlers.h"
#include "Game/Store/ClubTeamCreation/ClubTeamCreationActions.h"

namespace VEXO::Game {

/// Reads the nations, leagues and clubs on offer from the local database, and registers the chosen club.
class ClubTeamCreationFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;
    void InitializeRuntimeState() override { _waitingForServerResponse = false; }

    Task<> OnLoadPrechosenTeamsInformation();
    Task<SetNationIdsAction> OnRequestLoadNationIds(RequestLoadNationIdsAction action);
    Task<SetNationAction> OnRequestNationChange(RequestNationChangeAction action);
    Task<SetLeagueAction> OnRequestLeagueChange(RequestLeagueChangeAction action);
    Core::Store::AnyAction OnRequestTeamChange(const RequestTeamChangeAction& action) const;
    Task<Core::Store::AnyAction> OnRequestClubAndPlayerInformation(RequestClubAndPlayerInformationAction action);
    Task<Core::Store::AnyAction> OnSaveTeamOnServer();

    Task<SetTeamAction> GetClubAndPlayerInformation(std::int64_t teamId);

    /// The clubs of the carousel, so that a swipe reads nothing.
    std::map<std::int64_t, SetTeamAction> _prechosenTeamsInformation;
    BackgroundColorHandler _backgroundColorHandler;
    bool _waitingForServerResponse = false;
};

} // namespace VEXO::Game
