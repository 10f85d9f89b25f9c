#pragma once

#include "sandbox/Relay/FaultySocket.h"
#include "sandbox/Relay/RelayServer.h"

namespace VEXO::Sandbox {

class Backend;

/// The sandbox's relay, on a free loopback UDP port: `host.Service<MatchRelay>()`, inside a transaction.
/// Matches are not saved, so after a restart `IsLive` is false for one that an account still remembers.
class MatchRelay {
public:
    explicit MatchRelay(Backend& host);

    /// "127.0.0.1:port" for the match record, or ":port" while the host goes unnamed.
    std::string Address() const;
    void SetNamesHost(bool namesHost) { _namesHost = namesHost; }

    /// Starts a match of the sandbox's length, with luck from its dice, and returns the match id.
    /// `onEnd` runs in a transaction of its own once the client has had time to show the final whistle.
    std::int64_t StartMatch(const LineUp& home, const LineUp& away, int maxSubstitutions,
                            RelayServer::EndHandler onEnd);
    /// Returns how the match stood; its `onEnd` is never called. Empty when it is not live.
    std::optional<MatchFacts> Abandon(std::int64_t matchId) { return _server->Abandon(matchId); }
    bool IsLive(std::int64_t matchId) const { return _server->FindMatch(matchId) != nullptr; }

    /// Applies to every datagram from now on. `SetFaults({})` mends the network.
    void SetFaults(const LinkFaults& faults) { _socket->Faults = faults; }
    const RelayServer& Server() const { return *_server; }

private:
    Backend& _host;
    IPEndPoint _address;
    bool _namesHost;
    /// Owned by the server.
    FaultySocket* _socket = nullptr;
    std::unique_ptr<RelayServer> _server;
    Subscription _ticks;
};

} // namespace VEXO::Sandbox
