#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace VEXO::inline Engine {

/// An IPv4 address, with its first number in the highest byte.
struct IPAddress {
    std::uint32_t Value = 0;

    /// 255.255.255.255, which stands for "no address".
    static constexpr IPAddress None() { return {0xFFFFFFFF}; }
    static constexpr IPAddress Loopback() { return {0x7F000001}; }
    /// Empty unless the text is an IPv4 literal.
    static std::optional<IPAddress> TryParse(std::string_view text);

    std::string ToString() const;
    auto operator<=>(const IPAddress&) const = default;
};

struct IPEndPoint {
    IPAddress Address;
    std::uint16_t Port = 0;

    /// "address:port".
    std::string ToString() const;
    auto operator<=>(const IPEndPoint&) const = default;
};

struct ReceivedDatagram {
    std::size_t Size;
    IPEndPoint Sender;
};

/// A polled IPv4 datagram socket. No call blocks or throws: a datagram that cannot be sent is lost like any other.
class IDatagramSocket {
public:
    virtual ~IDatagramSocket() = default;

    /// Port 0 takes any free port. Returns whether the socket could be bound.
    virtual bool Bind(std::uint16_t port) = 0;
    virtual bool IsBound() const = 0;
    /// Unbinds the socket, which can then be bound again.
    virtual void Close() = 0;

    virtual void SendTo(std::span<const std::uint8_t> datagram, IPEndPoint destination) = 0;
    /// Takes the next waiting datagram, if any. What does not fit into `buffer` is cut off.
    virtual std::optional<ReceivedDatagram> ReceiveFrom(std::span<std::uint8_t> buffer) = 0;
};

using DatagramSocketFactory = std::function<std::unique_ptr<IDatagramSocket>()>;

/// An unbound UDP socket of the device, for use on the calling thread.
std::unique_ptr<IDatagramSocket> CreateUdpSocket();

} // namespace VEXO::inline Engine
