#include "Game/Store/UserInfo/UserInfoState.h"

#include "Core/Store/StoreRegistry.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Team/TeamState.h"
#include "Server/UserProfileRecords.h"

namespace VEXO::Game {

namespace {

template <class State>
const State& StateOf() {
    return Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<State>();
}

/// An icon of 0 stands for the crest of the user's club.
std::int64_t OwnIconId(const Server::Account& account) {
    const auto iconId = account.Profile ? account.Profile->Iconid : std::nullopt;
    const auto& teams = StateOf<TeamState>().Teams();
    return iconId == 0 && !teams.empty() ? teams.front()->TeamId() : iconId.value_or(0);
}

/// The user's own profile shows the icon that the account has chosen; the record as it arrived stays as it is.
Ref<Server::UserProfile> AsShown(const Ref<Server::UserProfile>& profile) {
    const Ref<Server::Account> account = StateOf<AccountState>().Account;
    if (!profile || !profile->AccountSummary || !account || profile->Aid != account->Id)
        return profile;
    auto shown = MakeRef<Server::UserProfile>(*profile);
    shown->AccountSummary = MakeRef<Server::UserProfile_AccountSummary>(*profile->AccountSummary);
    shown->AccountSummary->Iconid = OwnIconId(*account);
    return shown;
}

} // namespace

void UserInfoState::Store::OnActivated() {
    Register(
        [](const UserInfoDataUpdateAction& action, UserInfoState& state) { state.UserProfile = AsShown(action.Data); });
    Register(
        [](const UserInfoOpenRequestedAction& action, UserInfoState& state) { state.OpenMyInfo = action.IsMyInfo; });
    Register<UserInfoOpenWithAccountIdRequestedAction>([](UserInfoState& state) { state.OpenMyInfo = false; });
}

} // namespace VEXO::Game
