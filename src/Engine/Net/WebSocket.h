#pragma once

#include <functional>
#include <memory>
#include <string>

namespace VEXO::inline Engine {

/// One WebSocket connection for text messages. It starts opening when it is made, and closes when it is destroyed.
///
/// The callbacks run on the main thread, in order, never inside a call to the socket and never after its destruction.
/// Each of them may destroy it.
class WebSocket {
public:
    struct Callbacks {
        std::function<void(const std::string& text)> OnMessage;
        /// Called once, when opening fails or the connection ends.
        std::function<void(const std::string& reason)> OnClosed;
    };

    /// `url` is a ws or wss address, already percent-encoded. Certificates are checked.
    WebSocket(const std::string& url, Callbacks callbacks);
    ~WebSocket();

    void Send(const std::string& text);

private:
    struct Connection;
    std::shared_ptr<Connection> _connection;
};

} // namespace VEXO::inline Engine
