#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Json/Json.h"
#include "Engine/Tasks/Task.h"

namespace VEXO::Core {

class SocketIOClient;

/// Owns the connection to the game server's push endpoint, and knows nothing of what travels over it.
/// Every callback runs on the main thread.
class SocketIOProvider {
public:
    ~SocketIOProvider() { Dispose(); }

    /// "protocol://host:port", for the next `Connect`.
    void SetConnectionUri(std::string uri) { _connectionUri = std::move(uri); }
    bool IsConnected() const;

    /// Closes the current connection and opens a new one. The task fails when the first attempt does; the attempts go
    /// on all the same. `onConnect` also runs after each reconnection, and `onServerDisconnect` only when the server
    /// has ordered the end.
    Task<> Connect(std::function<void()> onConnect, std::function<void()> onServerDisconnect);
    Task<> Disconnect();
    void Dispose();

    /// Replaces the event's handler, which receives the event's arguments as an array. Throws before `Connect`.
    void Subscribe(const std::string& eventName, std::function<void(const Json&)> dataHandler);
    /// Only logs a failure.
    void Emit(const std::string& eventName, Json::Array data);

private:
    void ValidateConnection() const;

    Ref<SocketIOClient> _socketIO;
    std::string _connectionUri;
};

} // namespace VEXO::Core
