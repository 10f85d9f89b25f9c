#pragma once

#include <string>

namespace VEXO::Game {

struct LoginSuccessfulAction {
    /// The access token.
    std::string Token;
};

/// The session is over: everything is reset, and the login screen comes back.
struct LogoutSuccessfulAction {};

/// The account has been banned, and must be logged out.
struct KickOutAction {};

} // namespace VEXO::Game
