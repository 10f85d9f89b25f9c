#pragma once

#include <string>

// What the live-match loop tells the stores and flows about its link to the relay.

namespace VEXO::Game {

struct ManagerModeConnectingToRelayServerAction {};

/// Starts the measurement of how long the relay takes to answer.
struct StartRelayServerAction {
    /// "connect" or "reconnect".
    std::string Key;
};

/// The relay has accepted the join.
struct RelayServerInitAction {
    bool IsReentry = false;
};

struct AppResumeFlagAction {
    bool IsAppResume = false;
};

/// A new link has no listeners. The loop raises these two, and the HUD and its notices lower them once they listen.
struct RankedManagerHudReRegisterFeEventAction {
    bool IsReRegister = false;
};

struct MatchNotificationsReRegisterFeEventAction {
    bool IsReRegister = false;
};

/// The game server has called the match off, or knows of none.
struct ManagerModeMatchRelayServerDismissAction {};

/// The match is over as far as can be told, though the feed has not said so.
struct MatchForceEndAction {};

} // namespace VEXO::Game
