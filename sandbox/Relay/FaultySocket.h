#pragma once

#include "Engine/Base/Random.h"
#include "Engine/Base/TimeSpan.h"
#include "Engine/Net/DatagramSocket.h"

#include <map>
#include <vector>

namespace VEXO::Sandbox {

/// What happens to each datagram, in either direction.
struct LinkFaults {
    /// The chance that it is lost: 1 is an outage.
    double Loss = 0;
    double Duplication = 0;
    TimeSpan Delay;
    /// Up to this much more delay, drawn for each datagram, which puts them out of order.
    TimeSpan Jitter;
};

/// A socket behind a bad network. Delayed datagrams move on only while it is polled.
class FaultySocket final : public IDatagramSocket {
public:
    FaultySocket(std::unique_ptr<IDatagramSocket> socket, std::uint64_t seed)
        : _socket(std::move(socket)), _dice(seed) {}

    LinkFaults Faults;

    bool Bind(std::uint16_t port) override { return _socket->Bind(port); }
    bool IsBound() const override { return _socket->IsBound(); }
    void Close() override { _socket->Close(); }
    void SendTo(std::span<const std::uint8_t> datagram, IPEndPoint destination) override;
    std::optional<ReceivedDatagram> ReceiveFrom(std::span<std::uint8_t> buffer) override;

private:
    struct Datagram {
        IPEndPoint Peer;
        std::vector<std::uint8_t> Bytes;
    };
    /// By the time at which they are due.
    using Queue = std::multimap<TimeSpan, Datagram>;

    void Admit(Queue& queue, IPEndPoint peer, std::span<const std::uint8_t> bytes);
    static std::optional<Datagram> TakeDue(Queue& queue);
    void SendDue();

    std::unique_ptr<IDatagramSocket> _socket;
    Random _dice;
    Queue _outgoing;
    Queue _incoming;
};

} // namespace VEXO::Sandbox
