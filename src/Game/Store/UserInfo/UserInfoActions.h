#pragma once

namespace VEXO::Game {

/// Opens the user's own profile, or else the one that was shown last.
struct UserInfoOpenRequestedAction {
    bool IsMyInfo = false;
};

} // namespace VEXO::Game
