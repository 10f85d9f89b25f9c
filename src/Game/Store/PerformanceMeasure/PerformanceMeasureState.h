#pragma once

#include "Core/Store/BaseStore.h"
#include "Engine/Base/OrderedMap.h"
#include "Game/ConstantData/MatchConstants.h"

namespace VEXO::Game {

struct RelayServerStartTimeAction {
    std::string Key;
    double Milliseconds = 0;
};
/// The playback has run dry.
struct KeyFrameDataEmptyAction {};
/// The outcome of one check.
struct SendLogAction {
    /// Of the measurement that was checked.
    std::string Key;
    /// An empty keyframe is to be counted.
    bool IsValue = false;
    /// The under-run report was due.
    bool IsBufferUnderRunLog = false;
    bool IsSend = false;
};

/// How well the link to the relay does. Each kind of trouble is reported at most once per link.
struct PerformanceMeasureState : Core::Store::BaseState {
    class Store;

    struct ManagerModeDataInfo {
        /// The report's name in the log.
        std::string Type;
        /// The threshold's name in the server's log configuration.
        std::string Condition;
        bool Sent = false;
        /// The number of empty keyframes; or when the wait began, in milliseconds since 1970, and 0 outside a wait.
        double Value = 0;
    };

    OrderedMap<std::string, ManagerModeDataInfo> ManagerModeData = {
        {PerformanceMeasureConstants::Connect, {"relay_connect_delay", "connectDelaySec"}},
        {PerformanceMeasureConstants::Reconnect, {"reconnect_delay", "reconnectDelaySec"}},
        {PerformanceMeasureConstants::BufferUnderrun, {"buffer_run", "bufferRunCount"}},
    };
    /// The link is being replaced, so a dry feed is to be expected.
    bool IsAppResume = false;
    bool IsSendedBufferUnderRunLog = false;
};

class PerformanceMeasureState::Store final : public Core::Store::BaseStore<PerformanceMeasureState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
