/*
 * Answers the packets of each socket, signs it in by its token and pushes events to an account's
 * sockets. The peer map is the state that all of this shares: OnOpened enters a socket without an
 * account, Authenticate gives it one, and Send, Disconnect and IsConnected find sockets by it. A
 * socket that is let go loses its account at once but keeps its entry until OnClosed.
 */
#include "sandbox/Push/PushChannel.h"

#include "Engine/Base/Strings.h"

#include <algorithm>
#include <span>

namespace VEXO::Sandbox {

namespace {

/// A packet begins with its Engine.IO type; a message (4) goes on with its Socket.IO type.
namespace Packet {
constexpr auto Open = "0";
constexpr auto Close = "1";
constexpr auto Ping = "2";
constexpr auto Pong = "3";
constexpr auto Connect = "40";
constexpr auto Disconnect = "41";
constexpr auto Event = "42";
} // namespace Packet

void Emit(SocketPeer& peer, const char* event, const Json& argument) {
    peer.Send(Packet::Event + Json(Json::Array{event, argument}).Dump());
}

} // namespace

bool PushChannel::Accepts(const HttpRequest& upgrade) {
    return upgrade.Path() == "/socket.io/" && Strings::Contains(upgrade.Target, "EIO=3");
}

void PushChannel::OnOpened(SocketPeer& peer) {
    _peers[&peer] = {};
    const Json handshake{{"sid", std::to_string(++_openedCount)},
                         {"upgrades", Json::Array{}},
                         {"pingInterval", PingInterval.count()},
                         {"pingTimeout", PingTimeout.count()}};
    peer.Send(Packet::Open + handshake.Dump());
    peer.Send(Packet::Connect);
}

void PushChannel::OnText(SocketPeer& peer, const std::string& packet) {
    if (packet.starts_with(Packet::Ping)) {
        // The pong returns whatever followed the ping's type: "2probe" is answered with "3probe".
        peer.Send(Packet::Pong + packet.substr(1));
    } else if (packet == Packet::Close || packet == Packet::Disconnect) {
        _peers[&peer] = {};
        peer.Close();
    } else if (packet.starts_with(Packet::Event)) {
        const Json event = Json::TryParse(packet.substr(2)).value_or(Json());
        if (event[0] == Json("auth"))
            Authenticate(peer, event[1]);
    }
}

void PushChannel::Authenticate(SocketPeer& peer, const Json& credentials) {
    const std::string accountId = _check(credentials["token"].ToString());
    // Entered before the limit is applied, so that the new channel is counted. It has the highest
    // sign-in number yet, so it is never the one that is cut.
    _peers[&peer] = {.AccountId = accountId, .SignedIn = ++_signInCount};
    if (!accountId.empty()) {
        peer.Admit();
        LimitChannels(accountId);
    }
    Emit(peer, "auth", {{"result", !accountId.empty()}});
}

void PushChannel::LimitChannels(const std::string& accountId) {
    std::vector<std::pair<std::uint64_t, SocketPeer*>> channels;
    for (const auto& [peer, entry] : _peers) {
        if (entry.AccountId == accountId)
            channels.emplace_back(entry.SignedIn, peer);
    }
    if (channels.size() <= MostChannelsPerAccount)
        return;
    // Sign-in numbers are unique, so this orders by age alone. With a limit of 4 and the sign-ins
    // 3, 8, 9, 12 and 15, one channel is too many and 3 goes.
    std::ranges::sort(channels);
    for (const auto& [signedIn, peer] : std::span(channels).first(channels.size() - MostChannelsPerAccount)) {
        // Forgotten at once: it gets no more pushes while its read ends.
        _peers[peer] = {};
        peer->Cut();
    }
}

bool PushChannel::IsConnected(const std::string& accountId) const {
    return std::ranges::any_of(_peers, [&](const auto& entry) { return entry.second.AccountId == accountId; });
}

void PushChannel::Send(const std::string& accountId, const Json& message) {
    for (const auto& [peer, entry] : _peers) {
        if (entry.AccountId == accountId)
            Emit(*peer, "msg", message);
    }
}

void PushChannel::Disconnect(const std::string& accountId) {
    for (auto& [peer, entry] : _peers) {
        if (entry.AccountId != accountId)
            continue;
        // Emptied, not erased: erasing would invalidate the iterator on which this loop stands.
        entry = {};
        peer->Send(Packet::Disconnect);
    }
}

} // namespace VEXO::Sandbox
