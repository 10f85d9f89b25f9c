/*
 * Keeps what the profile screen shows: the profile and histories that the flow delivers, the crest
 * being chosen, and the lock on the screen's buttons. The handlers only write state, and the flow
 * reads it back, taking the selected crest when the choice is confirmed. A chosen crest reaches
 * the profile when the popup closes after a successful save.
 */
#include "Game/Store/UserInfo/UserInfoState.h"

#include "Game/Store/TeamInfo/TeamInfoActions.h"
#include "Server/MatchFactRecords.h"
#include "Server/UserProfileRecords.h"

namespace VEXO::Game {

namespace {

using ScreenState = UserInfoScreenState::ScreenState;

/// The shown profile is shared with whoever held it before, so a new crest goes into a copy.
void OnPopupClosed(const ProfileImageSelectionPopupClosedAction& action, UserInfoState& state) {
    if (!action.ShouldUpdateProfileImage || !state.UserProfile || !state.UserProfile->AccountSummary)
        return;
    auto profile = MakeRef<Server::UserProfile>(*state.UserProfile);
    // Copying the profile copies only its reference to the summary, so the summary needs its own
    // copy too. Otherwise the new icon would also appear in the record that others hold.
    profile->AccountSummary = MakeRef<Server::UserProfile_AccountSummary>(*profile->AccountSummary);
    profile->AccountSummary->Iconid = state.SelectedProfileImage;
    state.UserProfile = profile;
}

} // namespace

std::int64_t UserInfoState::ShownIconId() const {
    return UserProfile && UserProfile->AccountSummary ? UserProfile->AccountSummary->Iconid : 0;
}

void UserInfoState::Store::OnActivated() {
    Register([](const UserInfoDataReceivedAction& action, UserInfoState& state) { state.UserProfile = action.Data; });
    Register([](const GroupRankedHistoriesReceivedAction& action, UserInfoState& state) {
        state.GroupRankedHistories = action.Data;
    });
    Register([](const GroupRankedManagerHistoriesReceivedAction& action, UserInfoState& state) {
        state.GroupRankedManagerHistories = action.Data;
    });
    Register([](const GroupRanked2VS2HistoriesReceivedAction& action, UserInfoState& state) {
        state.GroupRanked2VS2Histories = action.Data;
    });
    Register([](const SsfGroupRanked4VS4HistoriesReceivedAction& action, UserInfoState& state) {
        state.SsfGroupRanked4VS4Histories = action.Data;
    });
    Register([](const ClubRankedHistoriesReceivedAction& action, UserInfoState& state) {
        state.ClubRankedHistories = action.Data;
    });
    Register([](const UserInfoMatchHistoryReceivedAction& action, UserInfoState& state) {
        state.MatchHistory = action.Data;
    });
    Register([](const UserInfoMatchHistoriesReceivedAction& action, UserInfoState& state) {
        state.MatchHistories = action.Data;
    });
    // Matches gathered for the profile are dropped here, so those loaded for team details do not
    // mix with them.
    Register<TeamInfoTeamDetailsOpenRequestedAction>([](UserInfoState& state) { state.MatchHistories = {}; });
    // Comes from a pick in the popup and also from the flow's reload after a crest expired, which
    // sets the selection to the icon then shown.
    Register([](const NewProfileImageSelectedAction& action, UserInfoState& state) {
        state.SelectedProfileImage = action.ProfileImageId;
    });
    // The selection starts at the crest now shown, so confirming without a pick saves that same
    // crest and not one left from an earlier opening.
    Register<ProfileImageSelectionOpenedAction>(
        [](UserInfoState& state) { state.SelectedProfileImage = state.ShownIconId(); });
    Register(&OnPopupClosed);
    Register(
        [](const UserInfoOpenRequestedAction& action, UserInfoState& state) { state.OpenMyInfo = action.IsMyInfo; });
    Register<UserInfoOpenWithAccountIdRequestedAction>([](UserInfoState& state) { state.OpenMyInfo = false; });
}

void UserInfoScreenState::Store::OnActivated() {
    Register<UserInfoScreenShownAction, TeamInfoTeamDetailsOpenErrorAction>(
        [](UserInfoScreenState& state) { state.State = ScreenState::Unlocked; });
    // Locks as soon as the request is made, before anything has opened. The lock ends when the
    // profile screen is shown again or when opening the team details fails.
    Register<TeamInfoTeamDetailsOpenRequestedAction, OwnerInfoPanelChangeProfileImageButtonClickedAction>(
        [](UserInfoScreenState& state) { state.State = ScreenState::Locked; });
}

} // namespace VEXO::Game
