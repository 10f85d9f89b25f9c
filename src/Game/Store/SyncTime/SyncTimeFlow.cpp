/*
 * Keeps an estimate of the server's time running between the timestamps that arrive. The first
 * timestamp received while signed in starts two timers: one moves the estimate on and pings when
 * the last synchronisation is too old, the other refreshes the pay token. Both share one
 * cancellation source and run until a reset or until a due ping finds nobody signed in.
 */
#include "Game/Store/SyncTime/SyncTimeFlow.h"

#include "Game/Rest/Account/AccountApi.h"
#include "Game/Rest/ServerInfo/ServerInfoApi.h"
#include "Game/Store/Login/LoginState.h"
#include "Game/Store/Publisher/PublisherState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"

#include <algorithm>

namespace VEXO::Game {

namespace {

constexpr TimeSpan SyncInterval = 5_s;
constexpr TimeSpan PingInterval = 1_min;
constexpr TimeSpan PayTokenSyncInterval = 5_min;

} // namespace

void SyncTimeFlow::Reset() {
    BaseFlow::Reset();
    TimerReset();
}

void SyncTimeFlow::OnActivated() {
    Register(&SyncTimeFlow::OnServerTimestampReceived);
    Register<PingTimerElapsedAction>(&SyncTimeFlow::OnPingTimerElapsed);
    Register<PayTokenTimerElapsedAction>(&SyncTimeFlow::OnPayTokenTimerElapsed);
    ConnectToSyncTime([](std::int64_t timestamp) { return ServerTimestampReceivedAction{timestamp}; });
}

SyncTimeUpdatedAction SyncTimeFlow::OnServerTimestampReceived(const ServerTimestampReceivedAction& action) {
    // The source also marks that the timers run; without this check every timestamp would start
    // another pair.
    if (!_cancelTimerSource && IsSignedIn()) {
        const CancellationToken token = _cancelTimerSource.emplace().Token();
        Interval(SyncInterval, [] { return PingTimerElapsedAction{}; }, token);
        Interval(PayTokenSyncInterval, [] { return PayTokenTimerElapsedAction{}; }, token);
    }
    const std::int64_t latest = DateTime::MaxValue().ToUnixMilliseconds();
    // A timestamp of -5 becomes 0, and one past the latest `DateTime` becomes that latest.
    return {std::clamp<std::int64_t>(action.Timestamp, 0, latest), SyncTimeState::LocalTime()};
}

Core::Store::AnyAction SyncTimeFlow::OnPingTimerElapsed() {
    const auto& state = GetState<SyncTimeState>();
    const std::int64_t now = SyncTimeState::LocalTime();
    const std::int64_t estimate = state.EstimateAt(now);

    // Tests the stored time, not the new `estimate`: a difference of 59,999 ms does not ping yet,
    // 60,000 does.
    if (state.ServerTimestamp - state.LastSyncTime >= PingInterval.WholeMilliseconds()) {
        if (IsSignedIn()) {
            _serverInfoApi->Ping().Send().Forget();
            // Counts as a synchronisation at once, without waiting for the ping's answer.
            return SyncTimeUpdatedAction{estimate, now};
        }
        TimerReset();
    }
    return ServerTimestampUpdatedAction{estimate, now};
}

void SyncTimeFlow::OnPayTokenTimerElapsed() {
    _accountApi->DwTokenRefresh(GetState<PublisherState>().AccountInfo.Dorvane).Forget();
}

bool SyncTimeFlow::IsSignedIn() const {
    return !GetState<LoginState>().Token.empty();
}

void SyncTimeFlow::TimerReset() {
    // Emptied before cancelling, so a second call does nothing and a later timestamp can start the
    // timers again.
    if (auto source = std::exchange(_cancelTimerSource, std::nullopt))
        source->Cancel();
}

} // namespace VEXO::Game
