#pragma once

#include "Core/Store/BaseStore.h"
#include "Engine/Base/DateTime.h"

namespace VEXO::Game {

/// What the client knows of the server's clock. While the user is signed in it changes at least every five seconds,
/// which keeps the countdowns of its subscribers moving.
struct SyncTimeState : Core::Store::BaseState {
    class Store;

    /// Milliseconds since 1970: the last timestamp received, or the last estimate.
    std::int64_t ServerTimestamp = 0;
    /// The server time of the last timestamp received or ping sent.
    std::int64_t LastSyncTime = 0;
    /// The `LocalTime` at which `ServerTimestamp` was set.
    std::int64_t LastTimestampUpdateTime = 0;

    /// Real milliseconds since start-up.
    static std::int64_t LocalTime();
    std::int64_t EstimateAt(std::int64_t localTime) const;
};

class SyncTimeState::Store final : public Core::Store::BaseStore<SyncTimeState> {
public:
    /// False before the first timestamp, and again after logout.
    bool IsReady() const { return State().ServerTimestamp > 0; }
    /// The server's time now, in UTC. Throws `InvalidOperationError` unless `IsReady`.
    DateTime SynchronizedDate() const;

private:
    void OnActivated() override;
};

} // namespace VEXO::Game
