#pragma once

#include <cstdint>

// Server times are milliseconds since 1970, local times milliseconds since start-up.
namespace VEXO::Game {

struct ServerTimestampReceivedAction {
    std::int64_t Timestamp;
};

/// A synchronisation: a server time, and the local time that belongs to it.
struct SyncTimeUpdatedAction {
    std::int64_t ServerTimestamp;
    std::int64_t LastTimestampUpdateTime;
};

/// The estimate has moved on.
struct ServerTimestampUpdatedAction {
    std::int64_t ServerTimestamp;
    std::int64_t LastTimestampUpdateTime;
};

struct PingTimerElapsedAction {};
struct PayTokenTimerElapsedAction {};

} // namespace VEXO::Game
