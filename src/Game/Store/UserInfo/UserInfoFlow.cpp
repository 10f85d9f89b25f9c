#include "Game/Store/UserInfo/UserInfoFlow.h"

#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/UserInfo/UserInfoApi.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Team/TeamState.h"
#include "Server/ResourceEnums.h"
#include "Server/UserProfileRecords.h"

namespace VEXO::Game {

void UserInfoFlow::OnActivated() {
    ConnectToResource<UserInfoDataUpdateAction>(Server::ResourceEnums::UserProfile, &UserInfoState::UserProfile);
    Register(&UserInfoFlow::OnOpenRequested);
    Register([this](const UserInfoOpenWithAccountIdRequestedAction& action) { return OpenProfile(action.AccountId); });
    Register(&UserInfoFlow::OnProfileArrived);
}

void UserInfoFlow::OnOpenRequested(const UserInfoOpenRequestedAction& action) {
    const Ref<Server::Account> account = GetState<AccountState>().Account;
    const auto shown = GetState<UserInfoState>().UserProfile;
    std::string accountId;
    if (account)
        accountId = shown && !action.IsMyInfo ? shown->Aid : account->Id;
    OpenProfile(accountId).Forget();
}

Task<> UserInfoFlow::OpenProfile(std::string accountId) {
    Navigate(ScreenNames::UserInfoScreen);
    if (accountId.empty())
        co_return;
    const auto response = co_await Core::ServiceLocator::Get<UserInfoApi>().GetUserProfile(accountId);
    if (response.Error) {
        co_await WaitForNavigationAvailable();
        co_await OpenErrorPopup(response);
    }
}

UserInfoDataReceivedAction UserInfoFlow::OnProfileArrived(const UserInfoDataUpdateAction& action) const {
    const Ref<Server::Account> account = GetState<AccountState>().Account;
    if (action.Data && action.Data->AccountSummary && account && action.Data->Aid == account->Id)
        action.Data->AccountSummary->Iconid = OwnIconId();
    return {action.Data};
}

/// An icon of 0 stands for the crest of the user's club.
std::int64_t UserInfoFlow::OwnIconId() const {
    const auto profile = GetState<AccountState>().Account->Profile;
    const auto iconId = profile ? profile->Iconid : std::nullopt;
    const auto& teams = GetState<TeamState>().Teams();
    return iconId == 0 && !teams.empty() ? teams.front()->TeamId() : iconId.value_or(0);
}

} // namespace VEXO::Game
