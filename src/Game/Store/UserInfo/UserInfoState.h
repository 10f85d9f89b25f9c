#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/UserInfo/UserInfoActions.h"

namespace VEXO::Game {

/// The profile that was opened last: the user's own, or another's.
struct UserInfoState : Core::Store::BaseState {
    class Store;

    Ref<Server::UserProfile> UserProfile;
    bool OpenMyInfo = false;
};

class UserInfoState::Store final : public Core::Store::BaseStore<UserInfoState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
