#include "Game/Store/LivePerformance/LivePerformanceFlow.h"

#include "Engine/Tasks/FreedOnWorker.h"
#include "Game/Rest/Player/PlayerApi.h"
#include "Game/SQL/Players/PlayersSqlApi.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {

using Core::Store::AnyAction;

namespace {

/// Added to every expiry, so that the server's clock has passed it too.
constexpr TimeSpan SyncTimerInterval = 5_s;
constexpr TimeSpan LpUpdateDelay = 3_min;
constexpr auto LpUserAgent = "LivePerformanceVersion";

} // namespace

void LivePerformanceFlow::OnActivated() {
    using Server::ResourceEnums;
    ConnectToResource<LivePerformanceVersionClientAction>(ResourceEnums::LivePerformanceVersionClient,
                                                          &LivePerformanceState::LpData);
    ConnectToResource<CheckLpVersionAction>(ResourceEnums::CheckLPVersion, &LivePerformanceState::LpVersionData);
    // The table names every player of the world: the store shares it instead of copying it, and a week's table is let
    // go of on a worker.
    ConnectToResource(
        ResourceEnums::StaticLIVE_PERFORMANCE,
        [this] {
            const auto& table = GetState<LivePerformanceState>().LpStaticData;
            return table ? *table : LivePerformanceTable();
        },
        [](LivePerformanceTable table) { return StaticLivePerformanceAction{RefFreedOnWorker(std::move(table))}; });

    Register<LivePerformanceVersionClientAction>(&LivePerformanceFlow::OnVersionReceived);
    Register([](const CheckLpVersionAction& action) {
        return action.Data ? AnyAction(LivePerformanceUpdateStartedAction{}) : AnyAction();
    });
    Register<LivePerformanceUpdateStartedAction>(&LivePerformanceFlow::OnUpdateStarted);
    Register(&LivePerformanceFlow::OnTableReceived);
    Register<ServerDataLoadingRequestedAction>(&LivePerformanceFlow::Update);
    Register<NeedUpdateLivePerformanceAction>(&LivePerformanceFlow::OnTimerElapsed);
    Register<CheckLpUpdateConditionAction>(&LivePerformanceFlow::UpdateIfNeeded);
}

AnyAction LivePerformanceFlow::OnVersionReceived() {
    const auto& state = GetState<LivePerformanceState>();
    if (!state.LpData)
        return {};

    const DateTime weekEnd = state.LpData->EndAt.ToUniversalTime();
    if (!state.IsSameVersionWithLocal) {
        ExpireAt(weekEnd);
        _api->SetUserAgent(LpUserAgent, state.LpData->CurrVer);
        return {};
    }

    _lpUpdateCompleted = true;
    if (Now() < weekEnd) {
        ExpireAt(weekEnd);
        return {};
    }
    Postpone();
    return LivePerformanceUpdatePostponedAction{};
}

AnyAction LivePerformanceFlow::OnTimerElapsed() {
    RequestUpdate();
    // No second notice will come for an update that was put off.
    if (_lpUpdatePostponed && !GetState<LivePerformanceState>().IsLock)
        return CheckLpUpdateConditionAction{};
    return {};
}

Task<> LivePerformanceFlow::OnUpdateStarted() {
    RequestUpdate();
    co_await UpdateIfNeeded();
}

Task<LivePerformanceTableReadyAction> LivePerformanceFlow::OnTableReceived(const StaticLivePerformanceAction& action) {
    // The rows to write are taken from the table before this returns, so the table of the whole world is not copied
    // for the wait.
    return OnTableWritten(_playersSqlApi->UpdateDB(*action.Data), FlowCancellationToken());
}

Task<LivePerformanceTableReadyAction> LivePerformanceFlow::OnTableWritten(Task<int> writing,
                                                                          CancellationToken signedIn) {
    const int written = co_await std::move(writing);
    signedIn.ThrowIfCancellationRequested();
    _lpUpdateCompleted = written != 0;
    co_return Readiness();
}

Task<LivePerformanceTableReadyAction> LivePerformanceFlow::UpdateIfNeeded() {
    // A ranked match being loaded or played keeps the week it began with: the timer puts the update off again.
    if (_needToLpUpdate && !GetState<LivePerformanceState>().IsLock)
        return Update();
    return TaskFromResult(Readiness());
}

Task<LivePerformanceTableReadyAction> LivePerformanceFlow::Update() {
    _lpUpdatePostponed = _needToLpUpdate = _lpUpdateCompleted = false;
    _timerCancellationTokenSource.Cancel();

    // Both answers are handled as resources, before their calls return. A logout meanwhile ends the update: the
    // version it held is gone, and nothing goes out for the session that ended.
    const CancellationToken signedIn = FlowCancellationToken();
    const auto version = co_await _api->UpdateLivePerformanceVersion();
    signedIn.ThrowIfCancellationRequested();
    if (version.IsSuccess && !_lpUpdatePostponed) {
        const auto week = GetState<LivePerformanceState>().LpData;
        co_await _api->UpdateStaticLivePerformance(week ? week->CurrVer : "");
    }
    co_return Readiness();
}

void LivePerformanceFlow::RequestUpdate() {
    if (GetState<LivePerformanceState>().IsLock)
        Postpone();
    else if (_lpUpdateCompleted)
        _needToLpUpdate = true;
}

void LivePerformanceFlow::Postpone() {
    _lpUpdatePostponed = true;
    ExpireAt(Now() + LpUpdateDelay);
}

void LivePerformanceFlow::ExpireAt(DateTime date) {
    const DateTime now = Now();
    _expireDate = std::max(date, now);
    Timer(
        *_expireDate - now + SyncTimerInterval, [] { return NeedUpdateLivePerformanceAction{}; },
        _timerCancellationTokenSource.Renew());
}

DateTime LivePerformanceFlow::Now() const {
    return GetStore<SyncTimeState::Store>().SynchronizedDate();
}

} // namespace VEXO::Game
