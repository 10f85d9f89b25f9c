/*
 * Passes datagrams through two time-ordered queues, one for each direction, where they may be
 * lost, doubled or held back. No timer drives it: what is due moves on inside SendTo and
 * ReceiveFrom.
 */
#include "sandbox/Relay/FaultySocket.h"

#include "Engine/Base/Time.h"

#include <algorithm>

namespace VEXO::Sandbox {

namespace {

/// As a router's buffer would, a full queue drops what comes.
constexpr std::size_t MaxQueuedDatagrams = 4096;

} // namespace

void FaultySocket::SendTo(std::span<const std::uint8_t> datagram, IPEndPoint destination) {
    Admit(_outgoing, destination, datagram);
    SendDue();
}

std::optional<ReceivedDatagram> FaultySocket::ReceiveFrom(std::span<std::uint8_t> buffer) {
    SendDue();
    while (true) {
        if (const auto due = TakeDue(_incoming)) {
            const std::size_t size = std::min(due->Bytes.size(), buffer.size());
            std::copy_n(due->Bytes.begin(), size, buffer.begin());
            return ReceivedDatagram{size, due->Peer};
        }
        const auto arrived = _socket->ReceiveFrom(buffer);
        if (!arrived)
            return std::nullopt;
        // The caller's buffer is only scratch space here. The bytes are queued, and the loop goes
        // round until something is due or the socket runs dry.
        Admit(_incoming, arrived->Sender, buffer.first(arrived->Size));
    }
}

void FaultySocket::Admit(Queue& queue, IPEndPoint peer, std::span<const std::uint8_t> bytes) {
    if (_dice.Chance(Faults.Loss) || queue.size() >= MaxQueuedDatagrams)
        return;
    for (int copies = _dice.Chance(Faults.Duplication) ? 2 : 1; copies > 0; --copies) {
        // Each copy draws its own jitter: with a delay of 50 ms and a jitter of 20 ms it may fall
        // due anywhere between 50 and 70 ms from now.
        const TimeSpan due = Time::RealtimeSinceStartup() + Faults.Delay + Faults.Jitter * _dice.Value();
        queue.emplace(due, Datagram{peer, {bytes.begin(), bytes.end()}});
    }
}

std::optional<FaultySocket::Datagram> FaultySocket::TakeDue(Queue& queue) {
    if (queue.empty() || queue.begin()->first > Time::RealtimeSinceStartup())
        return std::nullopt;
    return std::move(queue.extract(queue.begin()).mapped());
}

void FaultySocket::SendDue() {
    while (const auto due = TakeDue(_outgoing))
        _socket->SendTo(due->Bytes, due->Peer);
}

} // namespace VEXO::Sandbox
