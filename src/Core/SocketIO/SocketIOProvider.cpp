/*
 * Keeps at most one socket client and forwards calls to it. Handlers belong to the client, so
 * after each Connect they must be subscribed again. Subscribe and Emit both pass through
 * ValidateConnection, which throws without a client but only logs while the client is
 * disconnected.
 */
#include "Core/SocketIO/SocketIOProvider.h"

#include "Core/Logger/Loggers.h"
#include "Core/SocketIO/SocketIOClient.h"
#include "Core/Utils/ValidationUtils.h"

#include <fmt/core.h>

namespace VEXO::Core {

bool SocketIOProvider::IsConnected() const {
    return _socketIO && _socketIO->IsConnected();
}

Task<> SocketIOProvider::Connect(std::function<void()> onConnect, std::function<void()> onServerDisconnect) {
    // An earlier client is closed, not only dropped: left open, it would go on receiving the same pushes.
    Dispose();
    _socketIO = MakeRef<SocketIOClient>(_connectionUri);
    _socketIO->OnConnected = std::move(onConnect);
    _socketIO->OnDisconnected = [onServerDisconnect](std::string_view reason) {
        // Any other reason ends here unreported, since the client then connects again by itself.
        if (reason == SocketIOClient::ServerDisconnect && onServerDisconnect)
            onServerDisconnect();
    };
    return _socketIO->Connect();
}

Task<> SocketIOProvider::Disconnect() {
    Dispose();
    return CompletedTask();
}

void SocketIOProvider::Dispose() {
    // The member is already null when Close runs, and the local reference keeps the client alive
    // until Close returns. A second call finds null and does nothing.
    if (const auto client = std::exchange(_socketIO, nullptr))
        client->Close();
}

void SocketIOProvider::Subscribe(const std::string& eventName, std::function<void(const Json&)> dataHandler) {
    ValidateConnection();
    _socketIO->On(eventName, std::move(dataHandler));
}

void SocketIOProvider::Emit(const std::string& eventName, Json::Array data) {
    try {
        // With a disconnected client this logs one warning, and the error that the client then
        // throws is logged as a second.
        ValidateConnection();
        _socketIO->Emit(eventName, std::move(data));
    } catch (const std::exception& error) {
        Loggers::BackendLogger.LogWarning(fmt::format(
            "[SocketIOProvider] Error while emitting an event [eventName={}, error={}]", eventName, error.what()));
    }
}

void SocketIOProvider::ValidateConnection() const {
    ValidationUtils::ThrowWhenNull(_socketIO, "_socketIO", "Socket.IO connection is null");
    if (!_socketIO->IsConnected())
        Loggers::BackendLogger.LogWarning("[SocketIOProvider] Socket.IO was disconnected during connection validation");
}

} // namespace VEXO::Core
