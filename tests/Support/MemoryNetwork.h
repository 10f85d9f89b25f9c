/*
 * Carries datagrams between sockets within memory: sending copies the bytes into the queue of the
 * destination port, and receiving takes the oldest from the socket's own. The network holds the
 * queues, and a socket only its port. Nothing here locks, so the sockets of one network belong on
 * one thread.
 */
#pragma once

#include "Engine/Net/DatagramSocket.h"

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

namespace VEXO::Tests {

/// Datagram sockets that reach one another at once and without loss. It must outlive them.
class MemoryNetwork {
public:
    static IPEndPoint At(std::uint16_t port) { return {IPAddress::Loopback(), port}; }

    std::unique_ptr<IDatagramSocket> CreateSocket() { return std::make_unique<Socket>(*this); }

    std::unique_ptr<IDatagramSocket> Listen(std::uint16_t port) {
        auto socket = CreateSocket();
        socket->Bind(port);
        return socket;
    }

    /// The port of the last socket that asked for a free one.
    std::uint16_t LastFreePort() const { return _lastFreePort; }

private:
    struct Datagram {
        std::uint16_t FromPort;
        std::vector<std::uint8_t> Bytes;
    };

    class Socket final : public IDatagramSocket {
    public:
        explicit Socket(MemoryNetwork& network) : _network(network) {}
        ~Socket() override { Close(); }

        bool Bind(std::uint16_t port) override {
            // A refused bind changes nothing, whether the socket already has a port or another
            // holds the one asked for.
            if (IsBound() || _network._inboxes.contains(port))
                return false;
            // Port 0 asks for a free one; the first such socket gets 40001, the next 40002.
            _port = port != 0 ? port : ++_network._lastFreePort;
            _network._inboxes.try_emplace(_port);
            return true;
        }

        bool IsBound() const override { return _port != 0; }

        void Close() override {
            // Unread datagrams go with the inbox. Closing twice is harmless, as no inbox is kept
            // under port 0.
            _network._inboxes.erase(_port);
            _port = 0;
        }

        void SendTo(std::span<const std::uint8_t> datagram, IPEndPoint destination) override {
            // Only the port decides; a datagram to a port without a socket is dropped silently.
            const auto inbox = _network._inboxes.find(destination.Port);
            if (IsBound() && inbox != _network._inboxes.end())
                inbox->second.push_back({_port, {datagram.begin(), datagram.end()}});
        }

        std::optional<ReceivedDatagram> ReceiveFrom(std::span<std::uint8_t> buffer) override {
            if (!IsBound() || _network._inboxes.at(_port).empty())
                return std::nullopt;
            auto& inbox = _network._inboxes.at(_port);
            // A short buffer cuts the datagram: of 10 bytes, a buffer of 4 gets 4, and the rest is
            // lost with the pop.
            const ReceivedDatagram received{std::min(inbox.front().Bytes.size(), buffer.size()),
                                            At(inbox.front().FromPort)};
            std::copy_n(inbox.front().Bytes.begin(), received.Size, buffer.begin());
            inbox.pop_front();
            return received;
        }

    private:
        MemoryNetwork& _network;
        std::uint16_t _port = 0;
    };

    std::map<std::uint16_t, std::deque<Datagram>> _inboxes;
    std::uint16_t _lastFreePort = 40000;
};

} // namespace VEXO::Tests
