#include "Game/Store/UserInfo/UserInfoFlow.h"

#include "Game/Navigation/ScreenNames.h"
#include "Game/Navigation/UserInfoPopups.h"
#include "Game/Rest/Account/AccountApi.h"
#include "Game/Rest/UserInfo/UserInfoApi.h"
#include "Game/SQL/Team/TeamSqlApi.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Crests/CrestsState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/Team/TeamState.h"
#include "Server/MatchFactRecords.h"
#include "Server/ResourceEnums.h"
#include "Server/UserProfileRecords.h"

#include <algorithm>

namespace VEXO::Game {

namespace {

UserInfoApi& Api() {
    return Core::ServiceLocator::Get<UserInfoApi>();
}

} // namespace

void UserInfoFlow::OnActivated() {
    using Server::ResourceEnums;
    ConnectToResource<UserInfoDataUpdateAction>(ResourceEnums::UserProfile, &UserInfoState::UserProfile);
    ConnectToResource<UserInfoMatchHistoryReceivedAction>(ResourceEnums::MatchHistory, &UserInfoState::MatchHistory);
    ConnectToResource<UserInfoMatchHistoriesReceivedAction>(ResourceEnums::MatchHistories,
                                                            &UserInfoState::MatchHistories);
    ConnectToResource<GroupRankedHistoriesReceivedAction>(ResourceEnums::GroupRankedHistories,
                                                          &UserInfoState::GroupRankedHistories);
    ConnectToResource<GroupRankedManagerHistoriesReceivedAction>(ResourceEnums::GroupRankedManagerHistories,
                                                                 &UserInfoState::GroupRankedManagerHistories);
    ConnectToResource<GroupRanked2VS2HistoriesReceivedAction>(ResourceEnums::GroupRanked2vs2Histories,
                                                              &UserInfoState::GroupRanked2VS2Histories);
    ConnectToResource<SsfGroupRanked4VS4HistoriesReceivedAction>(ResourceEnums::SSFGroupRanked4vs4Histories,
                                                                 &UserInfoState::SsfGroupRanked4VS4Histories);
    ConnectToResource<ClubRankedHistoriesReceivedAction>(ResourceEnums::ClubRankedHistories,
                                                         &UserInfoState::ClubRankedHistories);

    Register(&UserInfoFlow::OnOpenRequested);
    Register([this](const UserInfoSearchByNameAction& action) { SearchByName(action.Name).Forget(); });
    Register<UserInfoCloseRequestedAction>([] { return MenuShowTabAction{MenuTab::Main}; });
    Register<ProfileImageSelectionOpenedAction>(&UserInfoFlow::OnProfileImageSelectionOpened);
    Register(&UserInfoFlow::OnConfirmed);
    Register(
        [](const ProfileImageSelectionPopupClosedAction& action) -> std::optional<ProfileImageSelectionViewedNewIcons> {
            if (std::ranges::any_of(action.CrestInfos, [](const auto& entry) { return entry.second.IsNew; }))
                return ProfileImageSelectionViewedNewIcons{};
            return std::nullopt;
        });
    Register<ProfileImageSelectionViewedNewIcons>([] { Api().SetNewIconsAsViewed(); });
    Register(
        [this](const UserInfoOpenWithAccountIdRequestedAction& action) { OpenProfile(action.AccountId).Forget(); });
    Register(&UserInfoFlow::OnDataUpdate);
    Register<OwnerInfoPanelChangeProfileImageButtonClickedAction>(
        [] { OpenPopup(ProfileImageSelectionPopupConfig{}).Forget(); });
    Register(&UserInfoFlow::OnCrestExpired);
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
    const auto response = co_await Api().GetUserProfile(accountId);
    if (response.Error) {
        co_await WaitForNavigationAvailable();
        co_await OpenErrorPopup(response);
    }
}

Task<> UserInfoFlow::SearchByName(std::string name) {
    const auto response = co_await Api().GetUserProfileByName(name);
    if (response.Error)
        co_await OpenErrorPopup(response);
}

/// The user's own profile shows the icon that the account has chosen, where 0 stands for the crest of the first
/// team. The record as it arrived stays as it is.
UserInfoDataReceivedAction UserInfoFlow::OnDataUpdate(const UserInfoDataUpdateAction& action) const {
    const auto& profile = action.Data;
    const Ref<Server::Account> account = GetState<AccountState>().Account;
    if (!profile || !profile->AccountSummary || !account || profile->Aid != account->Id)
        return {profile};
    std::optional<std::int64_t> iconId = account->Profile ? account->Profile->Iconid : std::nullopt;
    const auto& teams = GetState<TeamState>();
    if (iconId == 0 && teams.ExpandedTeams && !teams.Teams().empty())
        iconId = teams.Teams().front()->TeamId();
    auto shown = MakeRef<Server::UserProfile>(*profile);
    shown->AccountSummary = MakeRef<Server::UserProfile_AccountSummary>(*profile->AccountSummary);
    shown->AccountSummary->Iconid = iconId.value_or(0);
    return {shown};
}

Task<CrestsFilterTeamsUpdatedAction> UserInfoFlow::OnProfileImageSelectionOpened() {
    const auto& filter = GetState<CrestsState>().Filter;
    const auto& database = Core::ServiceLocator::Get<TeamSqlApi>();
    FilterTeamList teams = co_await database.ReadTeamsFromDatabase(filter.NationId, filter.LeagueId);
    co_return CrestsFilterTeamsUpdatedAction{RefOf(std::move(teams))};
}

/// The popup closes whatever the server answers, but the profile takes the chosen crest only when the save
/// succeeded: a refused crest (one the user may not wear) would otherwise show as worn until the next read. A failure
/// is delivered only once its message has been read, so the popup goes as the failure comes: it lies under the
/// message, and closing the message shows the profile instead of the popup once more on its way out.
Task<ProfileImageSelectionPopupClosedAction> UserInfoFlow::OnConfirmed(ProfileImageSelectionConfirmedAction action) {
    bool isClosed = false;
    const auto close = [&isClosed](const ApiError&) {
        isClosed = true;
        ClosePopup<ProfileImageSelectionPopupConfig>();
        return false;
    };
    const std::int64_t chosen = GetState<UserInfoState>().SelectedProfileImage;
    const auto saved = co_await Api().SaveProfileImage(chosen).WithInterceptor(close).Send();
    if (!isClosed)
        ClosePopup<ProfileImageSelectionPopupConfig>();
    // After a lost answer the account's reloads bring the crest that the server has, which tells.
    const auto isWorn = [this, chosen] {
        const Ref<Server::Account> account = GetState<AccountState>().Account;
        return account && account->Profile && account->Profile->Iconid == chosen;
    };
    const bool isSaved = saved.IsSuccess || (saved.Error->MayHaveBeenCarriedOut() &&
                                             co_await FindOutWhetherCarriedOut(isWorn, FlowCancellationToken()));
    co_return ProfileImageSelectionPopupClosedAction{std::move(action.CrestInfos), isSaved};
}

/// Reads the account and the profile again when the crest that the profile shows has expired.
Task<Core::Store::AnyAction> UserInfoFlow::OnCrestExpired(CrestExpiredAction action) {
    const auto& state = GetState<UserInfoState>();
    if (!state.UserProfile || std::ranges::count(action.ExpiredCrests, state.ShownIconId()) == 0)
        co_return std::nullopt;
    const std::string accountId = state.UserProfile->Aid;
    co_await Core::ServiceLocator::Get<AccountApi>().GetAccount();
    co_await Api().GetUserProfile(accountId);
    // The screen may have been left meanwhile, which clears the profile.
    if (!GetState<UserInfoState>().UserProfile)
        co_return std::nullopt;
    co_return NewProfileImageSelectedAction{GetState<UserInfoState>().ShownIconId()};
}

} // namespace VEXO::Game
