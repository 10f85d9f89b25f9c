/*
 * Turns the last known server timestamp into the present time by adding the real time that has
 * passed since it was stored. Both reducers write the timestamp together with its local reading,
 * and the estimate holds only while the two belong to the same moment.
 */
#include "Game/Store/SyncTime/SyncTimeState.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/CrashNote.h"
#include "Engine/Base/Time.h"
#include "Game/Store/SyncTime/SyncTimeActions.h"

namespace VEXO::Game {

std::int64_t SyncTimeState::LocalTime() {
    return Time::RealtimeSinceStartup().WholeMilliseconds();
}

std::int64_t SyncTimeState::EstimateAt(std::int64_t localTime) const {
    // With `ServerTimestamp` 10000 stored at local time 400, a call for local time 1000 gives
    // 10000 + 600 = 10600.
    return ServerTimestamp + (localTime - LastTimestampUpdateTime);
}

DateTime SyncTimeState::Store::SynchronizedDate() const {
    if (!IsReady()) {
#ifndef NDEBUG
        // The failure reaches the error popup far from its reader; the test builds' log names it.
        Console::Write(LogType::Log, "The server's clock was read before it was known, by:" + CrashNote::StackHere());
#endif
        throw InvalidOperationError(
            "Time stamp was not received from the server, synchronized date is not initialized");
    }
    return DateTime::FromUnixMilliseconds(State().EstimateAt(LocalTime()));
}

void SyncTimeState::Store::OnActivated() {
    Register([](const SyncTimeUpdatedAction& action, SyncTimeState& state) {
        state.ServerTimestamp = action.ServerTimestamp;
        state.LastSyncTime = action.ServerTimestamp;
        state.LastTimestampUpdateTime = action.LastTimestampUpdateTime;
    });
    // `LastSyncTime` is left alone here, so this action moves the estimate on without counting as
    // a sync.
    Register([](const ServerTimestampUpdatedAction& action, SyncTimeState& state) {
        state.ServerTimestamp = action.ServerTimestamp;
        state.LastTimestampUpdateTime = action.LastTimestampUpdateTime;
    });
}

} // namespace VEXO::Game
