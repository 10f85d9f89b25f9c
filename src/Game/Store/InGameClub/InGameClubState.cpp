/*
 * Keeps the club dashboard up to date: an opened hub screen or profile triggers a request, and the
 * dashboard arrives through the connected resource as an action that the store saves.
 */
#include "Game/Store/InGameClub/InGameClubState.h"

#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Rest/Club/ClubApi.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/UserInfo/UserInfoActions.h"
#include "Server/ClubRecords.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {

void InGameClubState::Store::OnActivated() {
    Register([](const ClubDashboardInfoUpdatedAction& action, InGameClubState& state) {
        state.ClubDashboardInfo = action.ClubDashboardInfo;
    });
}

void InGameClubFlow::OnActivated() {
    ConnectToResource<ClubDashboardInfoUpdatedAction>(Server::ResourceEnums::ClubDashboardInfo,
                                                      &InGameClubState::ClubDashboardInfo);
    Register<GameModeSelectionScreenOpenedAction, FantasyTeamMainScreenOpenedAction, ClubTeamMainScreenOpenedAction,
             UserInfoOpenRequestedAction>(&InGameClubFlow::RequestClubSystemInfo);
}

Task<> InGameClubFlow::RequestClubSystemInfo() {
    const Ref<Server::Account> account = GetState<AccountState>().Account;
    // The null test must come first, as the account is dereferenced next. Without an account,
    // without a club id or with the club feature off, no request goes out and the stored dashboard
    // stays as it is.
    if (account && !account->ClubSystemId.empty() && IsFeatureOn(FeatureSetConstants::FeatureSetIdClubSystem))
        co_await Core::ServiceLocator::Get<InGameClubApi>().GetClubInfo(account->ClubSystemId).Send();
}

} // namespace VEXO::Game
