#include "Game/Store/UserInfo/UserInfoFlow.h"

#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/UserInfo/UserInfoApi.h"
#include "Game/Store/Account/AccountState.h"
#include "Server/ResourceEnums.h"
#include "Server/UserProfileRecords.h"

namespace VEXO::Game {

void UserInfoFlow::OnActivated() {
    ConnectToResource<UserInfoDataUpdateAction>(Server::ResourceEnums::UserProfile, &UserInfoState::UserProfile);
    Register(&UserInfoFlow::OnOpenRequested);
    Register([this](const UserInfoOpenWithAccountIdRequestedAction& action) { return OpenProfile(action.AccountId); });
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

} // namespace VEXO::Game
