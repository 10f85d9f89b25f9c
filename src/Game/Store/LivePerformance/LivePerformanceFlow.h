#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"

namespace VEXO::Game {

class LivePerformanceApi;
class PlayersSqlApi;

/// Keeps the week's form in the local database: at boot, and whenever the server says that the version has changed.
/// An update that falls into a ranked match, or that the server is late with, is tried again every three minutes.
class LivePerformanceFlow final : public Core::Store::BaseFlow {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;

    AnyAction OnVersionReceived();
    AnyAction OnTimerElapsed();
    Task<> OnUpdateStarted();
    Task<LivePerformanceTableReadyAction> OnTableReceived(const StaticLivePerformanceAction& action);
    Task<LivePerformanceTableReadyAction> OnTableWritten(Task<int> writing, CancellationToken signedIn);
    Task<LivePerformanceTableReadyAction> UpdateIfNeeded();
    Task<LivePerformanceTableReadyAction> Update();

    /// Notes that an update is due, or postpones it during a match.
    void RequestUpdate();
    void Postpone();
    void ExpireAt(DateTime date);
    DateTime Now() const;
    LivePerformanceTableReadyAction Readiness() const { return {_expireDate && _lpUpdateCompleted}; }

    bool _lpUpdatePostponed = false;
    bool _needToLpUpdate = false;
    bool _lpUpdateCompleted = false;
    std::optional<DateTime> _expireDate;
    CancellationSource _timerCancellationTokenSource;

    Core::Inject<LivePerformanceApi> _api;
    Core::Inject<PlayersSqlApi> _playersSqlApi;
};

} // namespace VEXO::Game
