#pragma once

#include "Game/Store/Crests/CrestsActions.h"
#include "Game/Store/UserInfo/UserInfoFlowBase.h"
#include "Game/Store/UserInfo/UserInfoState.h"

namespace VEXO::Game {

struct MenuShowTabAction;

/// Opens the profile screen and fetches the profile that it is to show; chooses, saves and refreshes the crest that
/// the user's own profile shows.
class UserInfoFlow final : public UserInfoFlowBase {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;

    void OnOpenRequested(const UserInfoOpenRequestedAction& action);
    /// An empty id opens the screen alone.
    Task<> OpenProfile(std::string accountId);
    Task<> SearchByName(std::string name);
    UserInfoDataReceivedAction OnDataUpdate(const UserInfoDataUpdateAction& action) const;
    Task<CrestsFilterTeamsUpdatedAction> OnProfileImageSelectionOpened();
    Task<ProfileImageSelectionPopupClosedAction> OnConfirmed(ProfileImageSelectionConfirmedAction action);
    Task<AnyAction> OnCrestExpired(CrestExpiredAction action);
};

} // namespace VEXO::Game
