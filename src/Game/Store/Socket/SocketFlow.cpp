/*
 * Turns socket callbacks into dispatched actions and handles those actions one step at a time. A
 * login opens the connection, the connected action subscribes to the server's events and sends the
 * token, and the answer and later messages come back as actions of their own. A message is parsed
 * first, then its time is used, and then its command picks the handler.
 */
#include "Game/Store/Socket/SocketFlow.h"

#include "Core/SocketIO/SocketIOProvider.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/GenericPopups.h"
#include "Server/SocketRecords.h"

namespace VEXO::Game {

namespace {

void LogError(const std::string& message) {
    Loggers::DefaultLogger.LogError("[SocketFlow] " + message);
}

void OnSocketAuthenticated(const SocketAuthenticatedAction& action) {
    try {
        // A positive result ends here; a negative one falls through to the same log line as an
        // unreadable answer.
        if (FromJson<Server::SocketAuth>(action.Data[0]).Result)
            return;
    } catch (const JsonError&) {
        // An answer that cannot be read is a refusal.
    }
    LogError("Socket.IO authentication failed");
}

/// The first argument of the event, which is the only one that counts; or nothing, with the reason logged.
Ref<Server::SocketMessage> ReadMessage(const Json& arguments) {
    try {
        // A null result is logged as empty, while malformed JSON throws and is logged as
        // unreadable; the caller gets null for both.
        if (const auto message = FromJson<Ref<Server::SocketMessage>>(arguments[0]))
            return message;
        LogError("Socket message received, but it is empty");
    } catch (const JsonError&) {
        LogError("Socket message received, but it cannot be deserialized");
    }
    return nullptr;
}

} // namespace

void SocketFlow::OnActivated() {
    Register(&SocketFlow::OnLoginSuccessful);
    Register(&OnSocketAuthenticated);
    Register(&SocketFlow::OnSocketConnected);
    Register(&SocketFlow::OnSocketMessageReceived);
}

Task<> SocketFlow::OnLoginSuccessful(LoginSuccessfulAction action) {
    try {
        // The callback keeps its own copy of the token because it can run again on a reconnect,
        // long after this action is gone.
        co_await _socketProvider->Connect(
            CreateDispatchingCallback([token = action.Token] { return SocketConnectedAction{token}; }),
            CreateDispatchingCallback([] { return SocketDisconnectedAction{}; }));
    } catch (const std::exception& error) {
        Loggers::DefaultLogger.LogWarning(std::string("[SocketFlow] ") + error.what() + " - retrying");
    }
}

void SocketFlow::OnSocketConnected(const SocketConnectedAction& action) {
    // The action is handled after it was dispatched, so the connection may have dropped in
    // between.
    if (!_socketProvider->IsConnected()) {
        Loggers::DefaultLogger.LogWarning("[SocketFlow] Received SocketConnectedAction, but we are no longer connected "
                                          "to the Socket.IO server - discarding");
        return;
    }
    // Both subscriptions come before the emit, so the server's answer cannot arrive while nobody
    // listens for it.
    _socketProvider->Subscribe(
        "auth", CreateDispatchingCallback([](const Json& data) { return SocketAuthenticatedAction{data}; }));
    _socketProvider->Subscribe(
        "msg", CreateDispatchingCallback([](const Json& data) { return SocketMessageReceivedAction{data}; }));
    _socketProvider->Emit("auth", {Json{{"token", action.Token}}});
}

Task<SocketFlow::AnyAction> SocketFlow::OnSocketMessageReceived(SocketMessageReceivedAction action) {
    const auto message = ReadMessage(action.Message);
    if (!message)
        co_return AnyAction();
    // A missing timestamp and a timestamp of 0 both leave the clock alone. This runs before the
    // command is looked at, so a message with an unknown command still synchronizes the time.
    if (message->Timestamp.value_or(0) != 0)
        _dataBroker->SynchronizeTime(*message->Timestamp);

    if (message->Cmd == "account.banned")
        co_return co_await OnAccountBanned();
    if (message->Cmd == "push_all")
        co_await OnPushAll(message);
    else if (message->Cmd.empty())
        LogError("A message received, but it has no \"cmd\"");
    else
        LogError("No message handler registered for this cmd - " + message->Cmd);
    co_return AnyAction();
}

// Not a coroutine: it hands the broker's own task to the caller, or an already completed one when
// there is nothing to forward.
Task<> SocketFlow::OnPushAll(Ref<Server::SocketMessage> message) {
    if (message->Resources)
        return _dataBroker->ForwardData(*message->Resources, FlowCancellationToken());
    LogError("\"push_all\" message received, but it does not contain any resources");
    return CompletedTask();
}

Task<KickOutAction> SocketFlow::OnAccountBanned() {
    co_await Core::ServiceLocator::Get<Core::UI::IScreenManager>().OpenPopup(
        GenericInfoPopupConfig{
            .PopupDescription = "$M_LOGIN_TB_RESTRICTED", .IsErrorPopup = true, .EnabledButtons = InfoButtons::Confirm},
        Core::UI::PreviousPopupHandlingStrategy::HideAndRemoveFromHistory, /*blocksNavigation=*/true, /*force=*/true);
    // Returned only once the popup's task has finished, so the kick-out cannot overtake the
    // notice.
    co_return KickOutAction{};
}

} // namespace VEXO::Game
