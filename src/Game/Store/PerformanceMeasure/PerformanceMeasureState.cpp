#include "Game/Store/PerformanceMeasure/PerformanceMeasureState.h"

#include "Game/Store/ManagerModeMatch/FeEventActions.h"
#include "Game/Store/ManagerModeMatch/RelayLinkActions.h"
#include "Game/Store/Matchup/MatchupActions.h"

namespace VEXO::Game {

namespace {

/// The start times stay: a reconnection's wait begins before its link is opened.
void OnConnecting(PerformanceMeasureState& state) {
    for (auto& [key, entry] : state.ManagerModeData)
        entry.Sent = false;
    state.ManagerModeData.at(PerformanceMeasureConstants::BufferUnderrun).Value = 0;
    state.IsAppResume = false;
    state.IsSendedBufferUnderRunLog = false;
}

void OnChecked(const SendLogAction& action, PerformanceMeasureState& state) {
    auto& entry = state.ManagerModeData.at(action.Key);
    entry.Value = action.IsValue ? entry.Value + 1 : 0;
    entry.Sent |= action.IsSend;
    state.IsSendedBufferUnderRunLog |= action.IsBufferUnderRunLog;
}

} // namespace

void PerformanceMeasureState::Store::OnActivated() {
    Register([](const RelayServerStartTimeAction& action, PerformanceMeasureState& state) {
        state.ManagerModeData.at(action.Key).Value = action.Milliseconds;
    });
    Register<ManagerModeConnectingToRelayServerAction>(&OnConnecting);
    Register(&OnChecked);
    Register([](const AppResumeFlagAction& action, PerformanceMeasureState& state) {
        state.IsAppResume = action.IsAppResume;
    });
    Register<Q7FeEventReadyToPlayReceivedAction>(
        [](PerformanceMeasureState& state) { state.IsSendedBufferUnderRunLog = false; });
    // A start time that came after the relay's answer would otherwise be held against the next match.
    Register<ManagerModeMatchRelayServerDisconnectedAction>([](PerformanceMeasureState& state) { state = {}; });
}

} // namespace VEXO::Game
