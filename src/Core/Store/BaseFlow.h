#pragma once

#include "Core/DataBroker/DataBroker.h"
#include "Core/Store/BaseState.h"
#include "Core/Store/StoreRegistry.h"
#include "Core/UI/IScreenManager.h"
#include "Engine/Base/Console.h"
#include "Engine/Base/TimeSpan.h"
#include "Engine/Tasks/Task.h"

#include <cstdint>

namespace VEXO::Core::Store {

/// The home of side effects: a flow answers actions with server calls, timers and navigation, and reports the
/// outcome as further actions.
///
///     void ShopFlow::OnActivated() {
///         Register(&ShopFlow::Buy);                                   // Task<AnyAction> Buy(BuyRequestedAction
///         action) Register<ShopOpenedAction, VipChangedAction>(&ShopFlow::Refresh);  // void Refresh()
///     }
///
/// What a handler returns decides when it runs. `void`, an action, an optional action, `AnyAction` and `Task<>` run
/// after the reducers, in order; a `Task` of an action starts after all of those. A resulting action is dispatched as
/// soon as it is there. A task's failure never reaches whoever dispatched.
///
/// Logout resets a flow: its timers and `FlowCancellationToken` end, but handlers that are under way run on. The action
/// that such a handler yields afterwards is dropped, since the state that it would change has been cleared.
class BaseFlow : public Lifetime, protected UI::NavigationAccess {
public:
    void Initialize(StoreRegistry& storeRegistry);
    virtual void Reset();
    virtual void Dispose();

protected:
    /// Registers the handlers and connections, once.
    virtual void OnActivated() = 0;
    /// Sets the flow's own members; runs first, and after every reset.
    virtual void InitializeRuntimeState() {}
    /// Starts the standing timers; runs second, and after every reset.
    virtual void InitializeRuntimeBehaviour() {}

    CancellationToken FlowCancellationToken() const { return _flowCancellationTokenSource.Token(); }

    /// Throws before `Initialize`, so a constructor must not use it.
    StoreRegistry& Registry() const;

    template <class Store>
    Store& GetStore() const {
        return Registry().GetStore<Store>();
    }

    template <class State>
    const State& GetState() const {
        return Registry().GetState<State>();
    }

    template <class Action>
    void Dispatch(Action action) const {
        Registry().Dispatch(std::move(action));
    }

    /// The action is the handler's parameter, or each of `Actions`; then the handler takes the action, its
    /// `GetData()`, or nothing.
    template <IStoreAction... Actions, class Handler>
    void Register(Handler handler) {
        if constexpr (sizeof...(Actions) == 0)
            RegisterFor<typename HandlerSignature<Handler>::Action>(handler);
        else
            (RegisterFor<Actions>(handler), ...);
    }

    template <IStoreAction Action>
    void Unregister() {
        Registry().Dispatcher().Unregister(this, typeid(Action));
    }

    /// A callback for a service's event, which dispatches what `actionCreator` makes of the event's arguments.
    /// Once the flow is disposed it does nothing.
    template <class ActionCreator>
    auto CreateDispatchingCallback(ActionCreator actionCreator) const {
        // What the event hands over for good, such as a resource's processed value, is moved into the action.
        return [this, actionCreator, life = DestroyCancellationToken()](auto&&... data) {
            if (!life.IsCancellationRequested())
                this->Dispatch(actionCreator(std::forward<decltype(data)>(data)...));
        };
    }

    /// Ends once no change of screen is being prepared; at once when none is. A reset cancels the wait.
    Task<> WaitForNavigationAvailable(const CancellationToken& token = {}) const;
    /// As that, and also until no notice blocks navigation: for a step that must not be refused, since nothing else
    /// leads the user on from where it leaves them.
    Task<> WaitForNavigationAllowed(const CancellationToken& token = {}) const;
    /// Ends once no popup is open and no change of screen is being prepared: for an outcome found out late, which shows
    /// only once the notice before it has been read.
    Task<> WaitForPopupsClosed(const CancellationToken& token = {}) const;
    /// Navigates once that wait is over: for a screen that the user cannot reach again once the request is refused.
    void NavigateWhenAllowed(std::string screenName, bool cleanHistoryOnOpen = false) const;

    /// Real-time timers that dispatch the created action. They end with `token`, and at a reset.
    void Timer(TimeSpan interval, std::function<AnyAction()> actionCreator, const CancellationToken& token = {});
    void Interval(TimeSpan interval, std::function<AnyAction()> actionCreator, const CancellationToken& token = {});
    /// The creator receives 0, 1, 2...
    void Interval(TimeSpan interval, std::function<AnyAction(std::uint32_t)> actionCreator,
                  const CancellationToken& token = {});

    /// Dispatches the created action for every timestamp of the server. Only one flow can be connected.
    void ConnectToSyncTime(std::function<AnyAction(std::int64_t)> actionCreator) const;

    /// Applies the server's records of this name to what `stateGetter` returns, and dispatches what `actionCreator`
    /// makes of the new value: an action, or a `Task` of one. The server call that brought the records waits for it.
    /// Both run on the main thread, and the state's own value is never changed.
    template <class StateGetter, class ActionCreator>
    void ConnectToResource(const ResourceName& resourceName, StateGetter stateGetter, ActionCreator actionCreator) {
        using Resource = std::remove_cvref_t<std::invoke_result_t<StateGetter>>;
        using Result = std::invoke_result_t<ActionCreator, Resource>;
        if constexpr (IsTask<Result>) {
            using Action = typename Result::Result;
            Broker().ConnectToResource<Resource, Action>(resourceName, stateGetter, actionCreator,
                                                         CreateDispatchingCallback(std::identity()));
        } else {
            Broker().ConnectToResource<Resource>(resourceName, stateGetter, CreateDispatchingCallback(actionCreator));
        }
    }

    /// As that, with `ahead`, which a whole new value that waits for its release starts meanwhile (see `DataBroker`):
    /// `actionCreator` takes the value and what `ahead` gave for it, if it ran, and makes a `Task` of an action.
    template <class StateGetter, class AheadStarter, class ActionCreator>
    void ConnectToResource(const ResourceName& resourceName, StateGetter stateGetter, AheadStarter ahead,
                           ActionCreator actionCreator) {
        using Resource = std::remove_cvref_t<std::invoke_result_t<StateGetter>>;
        using Ahead = std::invoke_result_t<AheadStarter, const Resource&>;
        using Action = typename std::invoke_result_t<ActionCreator, Resource, std::optional<Ahead>>::Result;
        Broker().ConnectToResource<Resource, Ahead, Action>(resourceName, stateGetter, ahead, actionCreator,
                                                            CreateDispatchingCallback(std::identity()));
    }

    /// The usual case: `ConnectToResource<CrestsUpdatedAction>(ResourceEnums::Crests, &CrestState::Crests)`. The new
    /// value is the broker's own, so it is moved into the action rather than copied: a week's form table or a long
    /// inventory is copied once, by the reducer, instead of twice.
    template <class Action, class State, class Resource>
    void ConnectToResource(const ResourceName& resourceName, Resource State::* member) {
        ConnectToResource(
            resourceName, [this, member] { return GetState<State>().*member; },
            [](Resource value) { return Action{std::move(value)}; });
    }

    template <class Action, class State, class Resource>
    void ConnectToResource(const ResourceName& resourceName, BaseState::DataGroup<Resource> State::* member) {
        ConnectToResource(
            resourceName, [this, member] { return (GetState<State>().*member).Get(); },
            [](Resource value) { return Action{std::move(value)}; });
    }

private:
    static DataBroker& Broker();
    Task<> NavigateOnceAllowed(std::string screenName, bool cleanHistoryOnOpen) const;

    template <class Action, class Handler>
    auto Call(const Handler& handler, [[maybe_unused]] const Action& action) {
        if constexpr (requires { CallOn(*this, handler); })
            return CallOn(*this, handler);
        else if constexpr (requires { CallOn(*this, handler, action); })
            return CallOn(*this, handler, action);
        else
            return CallOn(*this, handler, action.GetData());
    }

    template <class Action, class Handler>
    void RegisterFor(const Handler& handler) {
        using Result = decltype(Call(handler, std::declval<Action>()));
        constexpr bool yieldsLater = IsTask<Result> && !std::is_same_v<Result, Task<>>;
        Registry().Dispatcher().Register(this, typeid(Action),
                                         yieldsLater ? ActionDispatcher::Tier::AsyncFlow : ActionDispatcher::Tier::Flow,
                                         [this, handler](const void* received) {
                                             const auto& action = *static_cast<const Action*>(received);
                                             if constexpr (std::is_void_v<Result>)
                                                 this->Call(handler, action);
                                             else if constexpr (!IsTask<Result>)
                                                 Dispatch(Call(handler, action));
                                             else
                                                 Console::Guarded([&] {
                                                     const CancellationToken session = FlowCancellationToken();
                                                     DispatchResult(Call(handler, action), session);
                                                 });
                                         });
    }

    void DispatchResult(const Task<>&, const CancellationToken&) {}

    /// The session is the one in which the handler started: the action that it yields belongs to that session.
    template <class Action>
    Task<> DispatchResult(Task<Action> result, CancellationToken session) {
        Action next = co_await std::move(result);
        if (!session.IsCancellationRequested())
            Dispatch(std::move(next));
    }

    CancellationSource _flowCancellationTokenSource;
    StoreRegistry* _storeRegistry = nullptr;
};

} // namespace VEXO::Core::Store
