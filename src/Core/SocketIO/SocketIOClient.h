#pragma once

#include "Engine/Json/Json.h"
#include "Engine/Net/WebSocket.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Engine/Tasks/Task.h"

#include <unordered_map>

namespace VEXO::Core {

/// A Socket.IO client for the root namespace: Engine.IO revision 3 over a WebSocket, text events only.
///
/// It pings the server, and connects again after every drop or failed attempt until either side ends the session.
/// Create it with `MakeRef`; its callbacks may close or release it.
class SocketIOClient final : public Lifetime {
public:
    static constexpr std::string_view ServerDisconnect = "io server disconnect";

    /// Receives the event's arguments, as an array.
    using EventHandler = std::function<void(const Json& arguments)>;

    /// `address` is "http://host:port", or likewise with https, ws or wss.
    explicit SocketIOClient(std::string_view address);
    ~SocketIOClient() override;

    /// Completes with the outcome of the first attempt, or as cancelled when the client is closed before that.
    Task<> Connect();
    /// Says goodbye to the server and calls nothing afterwards.
    void Close();

    bool IsConnected() const { return _isConnected; }

    /// Replaces the event's handler.
    void On(const std::string& eventName, EventHandler handler) { _handlers[eventName] = std::move(handler); }
    /// Throws `InvalidOperationError` while not connected.
    void Emit(const std::string& eventName, Json::Array arguments);

    std::function<void()> OnConnected;
    std::function<void(std::string_view reason)> OnDisconnected;

private:
    void Open();
    void Receive(std::string_view packet);
    void ReceiveHandshake(std::string_view payload);
    void ReceiveMessage(std::string_view packet);
    void ReceiveEvent(std::string_view payload);
    void SchedulePing();
    /// Drops the connection unless the deadline is replaced in time.
    void ExpectAnswer(TimeSpan timeout, std::string reason);
    void After(TimeSpan delay, std::function<void()> callback);
    void Drop(const std::string& reason);
    void CloseSocket();

    std::string _url;
    std::unique_ptr<WebSocket> _socket;
    std::unordered_map<std::string, EventHandler> _handlers;
    CompletionSource<> _firstAttempt;
    bool _isConnected = false;
    int _failedAttempts = 0;
    TimeSpan _pingInterval = 25_s;
    TimeSpan _pingTimeout = 20_s;

    /// One timer runs at a time: the next ping, the deadline for an answer, or the next attempt.
    CancellationSource _timer;
    std::optional<FrameLoop::PendingWork> _awaitedAnswer;
};

} // namespace VEXO::Core
