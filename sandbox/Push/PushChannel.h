#pragma once

#include "Engine/Json/Json.h"
#include "sandbox/Server/Http.h"

#include <map>

namespace VEXO::Sandbox {

/// The server's side of Socket.IO over Engine.IO 3, WebSocket only. A client connects, emits "auth" with its token and
/// from then on gets its account's "msg" events. Nothing is kept for a client that is not connected. Only a client
/// that has signed in is admitted (`SocketPeer::Admit`); the listener cuts the others.
class PushChannel {
public:
    /// A client pings this often, and is gone when it has been silent for as long again and the timeout.
    static constexpr std::chrono::milliseconds PingInterval{25'000};
    static constexpr std::chrono::milliseconds PingTimeout{60'000};

    /// Gives the id of the token's account, or the empty text.
    using TokenCheck = std::function<std::string(const std::string& token)>;

    explicit PushChannel(TokenCheck check) : _check(std::move(check)) {}

    static bool Accepts(const HttpRequest& upgrade);
    void OnOpened(SocketPeer& peer);
    void OnText(SocketPeer& peer, const std::string& packet);
    void OnClosed(SocketPeer& peer) { _accountIds.erase(&peer); }

    bool IsConnected(const std::string& accountId) const;
    /// Emits "msg" with this one argument.
    void Send(const std::string& accountId, const Json& message);
    /// Orders the account's clients to disconnect, which signs the user out.
    void Disconnect(const std::string& accountId);

private:
    void Authenticate(SocketPeer& peer, const Json& credentials);

    TokenCheck _check;
    /// Empty until the peer has authenticated.
    std::map<SocketPeer*, std::string> _accountIds;
    int _openedCount = 0;
};

} // namespace VEXO::Sandbox
