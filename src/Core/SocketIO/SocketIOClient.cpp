/*
 * Keeps a Socket.IO connection going over one WebSocket. `Open` starts the socket; the server's
 * handshake brings the ping times, and its connect packet makes the client connected and starts
 * the pings. A lost socket, an error packet or a missed answer ends in `Drop`, which closes the
 * socket and schedules the next `Open`, while `Close` and a disconnect by the server schedule
 * none. The waits share one timer, so starting one ends the one before.
 */
#include "Core/SocketIO/SocketIOClient.h"

#include "Core/Logger/Loggers.h"
#include "Engine/Base/Random.h"
#include "Engine/Tasks/Waits.h"

#include <algorithm>

namespace VEXO::Core {

namespace {

/// The first character of every WebSocket message.
enum class EnginePacket : char { Open = '0', Close = '1', Ping = '2', Pong = '3', Message = '4' };
/// The second character of a `Message`.
enum class SocketPacket : char { Connect = '0', Disconnect = '1', Event = '2', Error = '4' };

constexpr TimeSpan ConnectTimeout = 20_s;
constexpr TimeSpan RetryDelayStep = 1_s;
// The wait grows by one step per failure in a row, up to this many: 1 s, 2 s and so on to 5 s.
// With the jitter that is 0.5 to 1.5 s after the first failure and 2.5 to 7.5 s from the fifth on.
constexpr int MostRetryDelaySteps = 5;

std::string Packet(EnginePacket type) {
    return {static_cast<char>(type)};
}

std::string Packet(SocketPacket type) {
    return Packet(EnginePacket::Message) + static_cast<char>(type);
}

std::string UrlOf(std::string_view address) {
    constexpr std::string_view Http = "http";
    if (address.ends_with('/'))
        address.remove_suffix(1);
    const auto root =
        address.starts_with(Http) ? "ws" + std::string(address.substr(Http.size())) : std::string(address);
    return root + "/socket.io/?EIO=3&transport=websocket";
}

} // namespace

SocketIOClient::SocketIOClient(std::string_view address) : _url(UrlOf(address)) {}

SocketIOClient::~SocketIOClient() {
    Close();
}

Task<> SocketIOClient::Connect() {
    Open();
    // Settled by the first outcome; after a failure the retries go on, though this task stays
    // failed.
    return _firstAttempt.GetTask();
}

void SocketIOClient::Close() {
    if (_isConnected)
        _socket->Send(Packet(SocketPacket::Disconnect));
    CloseSocket();
    _firstAttempt.TrySetCanceled();
}

void SocketIOClient::Emit(const std::string& eventName, Json::Array arguments) {
    if (!_isConnected)
        throw InvalidOperationError("Socket.IO is not connected");
    // The name leads the array: the event "join" with the argument 7 goes out as 42["join",7].
    arguments.insert(arguments.begin(), eventName);
    _socket->Send(Packet(SocketPacket::Event) + Json(std::move(arguments)).Dump());
}

void SocketIOClient::Open() {
    _socket = std::make_unique<WebSocket>(
        _url, WebSocket::Callbacks{.OnMessage = [this](const std::string& text) { Receive(text); },
                                   .OnClosed = [this](const std::string& reason) { Drop(reason); }});
    ExpectAnswer(ConnectTimeout, "connect timeout");
}

void SocketIOClient::Receive(std::string_view packet) {
    if (packet.empty())
        return;
    const auto keepAlive = shared_from_this();
    const auto payload = packet.substr(1);
    switch (static_cast<EnginePacket>(packet.front())) {
    case EnginePacket::Open:
        return ReceiveHandshake(payload);
    case EnginePacket::Close:
        return Drop("transport close");
    case EnginePacket::Ping:
        return _socket->Send(Packet(EnginePacket::Pong).append(payload));
    case EnginePacket::Pong:
        // Before the connect packet a pong is ignored, as scheduling a ping would cancel the
        // connect time-out.
        return _isConnected ? SchedulePing() : void();
    case EnginePacket::Message:
        return ReceiveMessage(payload);
    }
}

void SocketIOClient::ReceiveHandshake(std::string_view payload) {
    try {
        const Json handshake = Json::Parse(payload);
        _pingInterval = TimeSpan::FromMilliseconds(handshake["pingInterval"].AsDouble());
        _pingTimeout = TimeSpan::FromMilliseconds(handshake["pingTimeout"].AsDouble());
    } catch (const JsonError&) {
        Drop("parse error");
    }
}

void SocketIOClient::ReceiveMessage(std::string_view packet) {
    const bool isForAnotherNamespace = packet.size() > 1 && packet[1] == '/';
    if (packet.empty() || isForAnotherNamespace)
        return;

    switch (static_cast<SocketPacket>(packet.front())) {
    case SocketPacket::Connect:
        _isConnected = true;
        _failedAttempts = 0;
        SchedulePing();
        _firstAttempt.TrySetResult();
        // Asked again, because whoever awaits the first attempt may already have closed the
        // client.
        if (_isConnected && OnConnected)
            OnConnected();
        return;
    case SocketPacket::Disconnect:
        // Cleared first, so that `Close` does not answer with a disconnect packet of its own.
        _isConnected = false;
        Close();
        if (OnDisconnected)
            OnDisconnected(ServerDisconnect);
        return;
    case SocketPacket::Event:
        return ReceiveEvent(packet.substr(1));
    case SocketPacket::Error:
        return Drop("refused by the server");
    }
}

void SocketIOClient::ReceiveEvent(std::string_view payload) {
    // Skips an acknowledgement id: in 12["a",1] it is two digits long. With digits alone the
    // search finds no end, and the length becomes that of the whole payload.
    const auto acknowledgementIdLength = std::min(payload.find_first_not_of("0123456789"), payload.size());
    const Json event = Json::TryParse(payload.substr(acknowledgementIdLength)).value_or(Json());
    if (!event[0].IsString()) {
        Loggers::BackendLogger.LogError("[SocketIOClient] A malformed event was dropped");
        return;
    }
    if (const auto found = _handlers.find(event[0].AsString()); found != _handlers.end()) {
        // A copy, because a handler may replace itself.
        const EventHandler handler = found->second;
        handler(Json::Array(event.Items().begin() + 1, event.Items().end()));
    }
}

void SocketIOClient::SchedulePing() {
    _awaitedAnswer.reset();
    After(_pingInterval, [this] {
        _socket->Send(Packet(EnginePacket::Ping));
        ExpectAnswer(_pingTimeout, "ping timeout");
    });
}

void SocketIOClient::ExpectAnswer(TimeSpan timeout, std::string reason) {
    _awaitedAnswer.emplace();
    After(timeout, [this, reason = std::move(reason)] { Drop(reason); });
}

// `Renew` ends the timer set before, so a pong that schedules the next ping also ends the ping
// time-out.
void SocketIOClient::After(TimeSpan delay, std::function<void()> callback) {
    StartTimer(delay, TimeBase::Realtime, std::move(callback), _timer.Renew());
}

void SocketIOClient::Drop(const std::string& reason) {
    // The callbacks below may let go of the last outside reference to this client.
    const auto keepAlive = shared_from_this();
    const bool wasConnected = _isConnected;
    CloseSocket();

    // The jitter keeps the clients of a restarted server from all coming back at once.
    _failedAttempts = std::min(_failedAttempts + 1, MostRetryDelaySteps);
    // Scheduled before the callbacks below, so that a `Close` made in one of them cancels the
    // retry.
    After(RetryDelayStep * _failedAttempts * Random::Shared().Range(0.5, 1.5), [this] { Open(); });

    _firstAttempt.TrySetException(std::make_exception_ptr(std::runtime_error("Socket.IO cannot connect: " + reason)));
    if (wasConnected && OnDisconnected)
        OnDisconnected(reason);
}

void SocketIOClient::CloseSocket() {
    _isConnected = false;
    _timer.Cancel();
    _awaitedAnswer.reset();
    _socket.reset();
}

} // namespace VEXO::Core
