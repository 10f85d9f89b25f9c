#pragma once

#include "Server/LoginRecords.h"

#include <string>

namespace VEXO::Game {

/// Both texts are empty after a sign-in with the publisher's platform.
struct LoginCheckRequestedAction {
    std::string Username;
    std::string Password;
};

struct LoginCheckSuccessfulAction {
    Server::SecondPassStatus StatusType = Server::SecondPassStatus::Disabled;
    std::string Owner;
    int SecondPassFailCount = 0;
};

struct LoginRequestedAction {};

struct LoginWaitingQueueEnteredAction {
    std::string RefreshToken;
};

struct LoginWaitingDetailsReceivedAction {
    /// The number of users ahead in the queue.
    int RemainingWaitTime = 0;
    std::string RefreshToken;
};

/// The user would rather not take the account over from another device.
struct LoginCancelledAction {};
struct LoginFailedAction {};

struct LoginSuccessfulAction {
    /// The access token.
    std::string Token;
};

/// Asks the user first.
struct LogoutRequestedAction {};
struct LogoutCanceledAction {};
struct LogoutConfirmedAction {};
struct LogoutFailedAction {};

/// The session is over: everything is reset, and the login screen comes back.
struct LogoutSuccessfulAction {};

/// Follows `LogoutSuccessfulAction`, once every store is fresh again.
struct SessionResetAction {};

/// The account has been banned, and must be logged out.
struct KickOutAction {};

} // namespace VEXO::Game
