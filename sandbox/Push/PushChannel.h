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
    /// The channels that one account may hold at once: the game opens one, and one that lost its network may linger
    /// until it falls silent. Signing in another cuts the account's oldest.
    static constexpr std::size_t MostChannelsPerAccount = 4;

    /// Gives the id of the token's account, or the empty text.
    using TokenCheck = std::function<std::string(const std::string& token)>;

    explicit PushChannel(TokenCheck check) : _check(std::move(check)) {}

    static bool Accepts(const HttpRequest& upgrade);
    void OnOpened(SocketPeer& peer);
    void OnText(SocketPeer& peer, const std::string& packet);
    void OnClosed(SocketPeer& peer) { _peers.erase(&peer); }

    bool IsConnected(const std::string& accountId) const;
    /// Emits "msg" with this one argument.
    void Send(const std::string& accountId, const Json& message);
    /// Orders the account's clients to disconnect, which signs the user out.
    void Disconnect(const std::string& accountId);

private:
    void Authenticate(SocketPeer& peer, const Json& credentials);
    /// Cuts the account's oldest channels beyond `MostChannelsPerAccount`.
    void LimitChannels(const std::string& accountId);

    struct Peer {
        /// Empty until the peer has authenticated.
        std::string AccountId;
        /// When it authenticated, by the count of sign-ins.
        std::uint64_t SignedIn = 0;
    };

    TokenCheck _check;
    std::map<SocketPeer*, Peer> _peers;
    int _openedCount = 0;
    std::uint64_t _signInCount = 0;
};

} // namespace VEXO::Sandbox
