/*
 * Ties a flow's waits and timers to one cancellation source, which Reset renews and Dispose
 * cancels. Initialize must run first, as dispatching and unregistering go through the registry
 * that it stores. Each wait returns a completed task when nothing stands in the way, and otherwise
 * ends early on a reset or on the caller's token.
 */
#include "Core/Store/BaseFlow.h"

#include "Core/ServiceLocator.h"
#include "Engine/Tasks/Waits.h"

namespace VEXO::Core::Store {

void BaseFlow::Initialize(StoreRegistry& storeRegistry) {
    _storeRegistry = &storeRegistry;
    InitializeRuntimeState();
    InitializeRuntimeBehaviour();
    // Reset leaves this step out: registrations outlive a reset, so a second call would add each
    // handler again.
    OnActivated();
}

void BaseFlow::Reset() {
    // Must precede the behaviour hook: timers started there take the new session's token, and
    // renewing afterwards would end them.
    _flowCancellationTokenSource.Renew();
    InitializeRuntimeState();
    InitializeRuntimeBehaviour();
}

void BaseFlow::Dispose() {
    _flowCancellationTokenSource.Cancel();
    EndLifetime();
    Registry().Dispatcher().UnregisterFromAllActions(this);
}

StoreRegistry& BaseFlow::Registry() const {
    if (!_storeRegistry)
        throw InvalidOperationError("Flow is not initialized: store registry is null");
    return *_storeRegistry;
}

Task<> BaseFlow::WaitForNavigationAvailable(const CancellationToken& token) const {
    if (!IsNavigating())
        return CompletedTask();
    return WaitWhile(&IsNavigating, CancellationToken::Either(FlowCancellationToken(), token));
}

Task<> BaseFlow::WaitForNavigationAllowed(const CancellationToken& token) const {
    const auto isRefused = [] { return IsNavigating() || Screens().IsNavigationBlocked(); };
    if (!isRefused())
        return CompletedTask();
    return WaitWhile(isRefused, CancellationToken::Either(FlowCancellationToken(), token));
}

Task<> BaseFlow::WaitForPopupsClosed(const CancellationToken& token) const {
    const auto isBusy = [] { return IsNavigating() || Screens().IsAnyPopupOpened(); };
    if (!isBusy())
        return CompletedTask();
    return WaitWhile(isBusy, CancellationToken::Either(FlowCancellationToken(), token));
}

void BaseFlow::NavigateWhenAllowed(std::string screenName, bool cleanHistoryOnOpen) const {
    NavigateOnceAllowed(std::move(screenName), cleanHistoryOnOpen).Forget();
}

// The name is taken by value because the coroutine can still be waiting when the caller's string
// is gone.
Task<> BaseFlow::NavigateOnceAllowed(std::string screenName, bool cleanHistoryOnOpen) const {
    co_await WaitForNavigationAllowed();
    Navigate(std::move(screenName), cleanHistoryOnOpen);
}

void BaseFlow::Timer(TimeSpan interval, std::function<AnyAction()> actionCreator, const CancellationToken& token) {
    StartTimer(interval, TimeBase::Realtime, CreateDispatchingCallback(std::move(actionCreator)),
               CancellationToken::Either(FlowCancellationToken(), token));
}

void BaseFlow::Interval(TimeSpan interval, std::function<AnyAction()> actionCreator, const CancellationToken& token) {
    StartInterval(interval, TimeBase::Realtime, CreateDispatchingCallback(std::move(actionCreator)),
                  CancellationToken::Either(FlowCancellationToken(), token));
}

void BaseFlow::Interval(TimeSpan interval, std::function<AnyAction(std::uint32_t)> actionCreator,
                        const CancellationToken& token) {
    // The counter lives in the closure, so each call of Interval starts its own: the first tick
    // passes 0 and leaves 1 for the second.
    Interval(
        interval, [actionCreator = std::move(actionCreator), count = 0u]() mutable { return actionCreator(count++); },
        token);
}

void BaseFlow::ConnectToSyncTime(std::function<AnyAction(std::int64_t)> actionCreator) const {
    // No token is passed, so a reset does not end this connection; the callback itself stops
    // dispatching once the flow is disposed.
    Broker().ConnectToSyncTime(CreateDispatchingCallback(std::move(actionCreator)));
}

DataBroker& BaseFlow::Broker() {
    if (!ServiceLocator::IsRegistered<DataBroker>())
        throw InvalidOperationError("Flow is not initialized: data broker is null");
    return ServiceLocator::Get<DataBroker>();
}

} // namespace VEXO::Core::Store
