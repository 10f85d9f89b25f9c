#pragma once

#include "Game/Store/TeamInfo/TeamInfoActions.h"
#include "Game/Store/UserInfo/UserInfoFlowBase.h"

namespace VEXO::Game {

class TeamInfoApi;
class TeamSqlApi;
class UserInfoApi;

/// Builds another user's team from the records of their profile, and loads its squads as they are shown. What was
/// built for a profile that has been replaced meanwhile is dropped. It also looks up the theme of the user's own club.
class TeamInfoFlow final : public UserInfoFlowBase {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;

    Task<AnyAction> OnTeamInfoTeamProfilePlayersUpdated(TeamInfoTeamProfileReceivedAction action);
    Task<AnyAction> OnTeamInfoTeamProfileTeamExpandedUpdated(TeamInfoTeamProfileReceivedAction action);
    Task<TeamInfoDefaultFormationReceivedAction>
    OnTeamInfoSwitchSquadRequested(TeamInfoSwitchSquadRequestedAction action);
    Task<AnyAction> OnTeamInfoTeamProfileTeamSquadDataUpdated(TeamInfoDefaultFormationReceivedAction action);
    Task<AnyAction> LoadTeamThemeOnClubTeamInfoOpened();
    AnyAction IfStillShown(const Ref<Server::TeamProfile>& profile, AnyAction result) const;

    Core::Inject<TeamInfoApi> _teamInfoApi;
    Core::Inject<TeamSqlApi> _teamSqlApi;
};

/// Opens and closes the details of another user's team, and copies its tactics into the user's own squads.
class TeamDetailsMenuFlow final : public UserInfoFlowBase {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;

    Task<AnyAction> OnTeamInfoTeamDetailsOpenRequested(TeamInfoTeamDetailsOpenRequestedAction action);
    Task<> RequestProfileInfo(std::string accountId);
    Task<AnyAction> OnTeamInfoTacticsCopyPopupOpenRequested(TeamInfoTacticsCopyPopupOpenRequestedAction action);

    Core::Inject<TeamInfoApi> _teamInfoApi;
    Core::Inject<UserInfoApi> _userInfoApi;
};

} // namespace VEXO::Game
