#include "sandbox/Push/PushChannel.h"

#include "Engine/Base/Strings.h"

#include <algorithm>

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
    _accountIds[&peer] = {};
    const Json handshake{{"sid", std::to_string(++_openedCount)},
                         {"upgrades", Json::Array{}},
                         {"pingInterval", PingInterval.count()},
                         {"pingTimeout", PingTimeout.count()}};
    peer.Send(Packet::Open + handshake.Dump());
    peer.Send(Packet::Connect);
}

void PushChannel::OnText(SocketPeer& peer, const std::string& packet) {
    if (packet.starts_with(Packet::Ping)) {
        peer.Send(Packet::Pong + packet.substr(1));
    } else if (packet == Packet::Close || packet == Packet::Disconnect) {
        _accountIds[&peer] = {};
        peer.Close();
    } else if (packet.starts_with(Packet::Event)) {
        const Json event = Json::TryParse(packet.substr(2)).value_or(Json());
        if (event[0] == Json("auth"))
            Authenticate(peer, event[1]);
    }
}

void PushChannel::Authenticate(SocketPeer& peer, const Json& credentials) {
    const std::string& accountId = _accountIds[&peer] = _check(credentials["token"].ToString());
    if (!accountId.empty())
        peer.Admit();
    Emit(peer, "auth", {{"result", !accountId.empty()}});
}

bool PushChannel::IsConnected(const std::string& accountId) const {
    return std::ranges::any_of(_accountIds, [&](const auto& entry) { return entry.second == accountId; });
}

void PushChannel::Send(const std::string& accountId, const Json& message) {
    for (const auto& [peer, id] : _accountIds) {
        if (id == accountId)
            Emit(*peer, "msg", message);
    }
}

void PushChannel::Disconnect(const std::string& accountId) {
    for (auto& [peer, id] : _accountIds) {
        if (id != accountId)
            continue;
        id.clear();
        peer->Send(Packet::Disconnect);
    }
}

} // namespace VEXO::Sandbox
