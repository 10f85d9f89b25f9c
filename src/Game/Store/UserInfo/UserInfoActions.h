#pragma once

#include "Engine/Base/Ref.h"

#include <string>

namespace VEXO::Server {
struct UserProfile;
}

namespace VEXO::Game {

/// Opens the user's own profile, or else the one that was shown last.
struct UserInfoOpenRequestedAction {
    bool IsMyInfo = false;
};
struct UserInfoOpenWithAccountIdRequestedAction {
    std::string AccountId;
};

/// A profile as it arrives. The state keeps a copy of it, as it is to be shown.
struct UserInfoDataUpdateAction {
    Ref<Server::UserProfile> Data;
};

} // namespace VEXO::Game
