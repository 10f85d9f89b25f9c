#pragma once

#include "Game/Store/UserInfo/UserInfoFlowBase.h"
#include "Game/Store/UserInfo/UserInfoState.h"

namespace VEXO::Game {

/// Opens the profile screen and fetches the profile that it is to show.
class UserInfoFlow final : public UserInfoFlowBase {
    void OnActivated() override;

    void OnOpenRequested(const UserInfoOpenRequestedAction& action);
    /// An empty id opens the screen alone.
    Task<> OpenProfile(std::string accountId);
};

} // namespace VEXO::Game
