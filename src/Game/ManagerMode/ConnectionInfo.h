#pragma once

#include "Engine/Net/DatagramSocket.h"

#include <vector>

namespace VEXO::Game {

/// What one attempt to reach a match's relay needs.
struct ConnectionInfo {
    /// With none, the link opens but sends nothing.
    Engine::IPAddress IPAddress = Engine::IPAddress::None();
    std::uint16_t Port = 6316;
    /// Where to look for the relay, on `Port`, when the match names no host: the first that answers is the relay.
    std::vector<Engine::IPAddress> LocalIpList;
    int RecvBufferSize = 1400;
    std::int64_t MatchID = -1;
    /// Seconds of feed to gather before play starts.
    std::uint32_t BufferingTime = 5;
    std::uint8_t PlayersCount = 2;
    /// The match is already in play.
    bool IsReEntry = false;
    bool IsHome = false;

    /// There is an address to send to, or some to look for the relay at.
    bool CanReachRelay() const { return IPAddress != Engine::IPAddress::None() || !LocalIpList.empty(); }
    std::uint8_t MySlot() const { return IsHome ? 0 : 1; }
    std::uint8_t PeerSlot() const { return IsHome ? 1 : 0; }
};

} // namespace VEXO::Game
