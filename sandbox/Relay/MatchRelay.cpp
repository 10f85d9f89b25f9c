/*
 * Runs a relay server for simulated matches on a local UDP port. The backend's ticks drive it
 * through a non-blocking socket, so the Asio context is never run. That socket sits inside one
 * that applies link faults; the server owns both, and the relay keeps a plain pointer for changing
 * the faults. A match's result returns to the backend as posted work.
 */
#include "sandbox/Relay/MatchRelay.h"

#include "sandbox/Server/Backend.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

namespace VEXO::Sandbox {

namespace {

namespace asio = boost::asio;
using asio::ip::udp;

/// Reachable from this machine only.
class LoopbackSocket final : public IDatagramSocket {
public:
    IPEndPoint LocalEndPoint() const { return {IPAddress::Loopback(), _socket.local_endpoint().port()}; }

    // Each call runs only if the one before succeeded, and a failure closes the socket, so IsBound
    // does not report a half-made one.
    bool Bind(std::uint16_t port) override {
        boost::system::error_code error;
        _socket.open(udp::v4(), error);
        if (!error)
            _socket.non_blocking(true, error);
        if (!error)
            _socket.bind({asio::ip::address_v4::loopback(), port}, error);
        if (error)
            Close();
        return !error;
    }

    bool IsBound() const override { return _socket.is_open(); }

    void Close() override {
        boost::system::error_code ignored;
        _socket.close(ignored);
    }

    void SendTo(std::span<const std::uint8_t> datagram, IPEndPoint destination) override {
        boost::system::error_code ignored;
        const udp::endpoint endpoint(asio::ip::address_v4(destination.Address.Value), destination.Port);
        _socket.send_to(asio::buffer(datagram.data(), datagram.size()), endpoint, 0, ignored);
    }

    std::optional<ReceivedDatagram> ReceiveFrom(std::span<std::uint8_t> buffer) override {
        boost::system::error_code error;
        udp::endpoint sender;
        // With nothing waiting this fails at once instead of blocking the tick, and gives nullopt
        // like any other error.
        const std::size_t size = _socket.receive_from(asio::buffer(buffer.data(), buffer.size()), sender, 0, error);
        if (error)
            return std::nullopt;
        return ReceivedDatagram{size, {{sender.address().to_v4().to_uint()}, sender.port()}};
    }

private:
    // Declared before the socket, which is built on it and must be destroyed first.
    asio::io_context _context;
    udp::socket _socket{_context};
};

} // namespace

MatchRelay::MatchRelay(Backend& host) : _host(host), _namesHost(host.NamesRelayHost()) {
    auto loopback = std::make_unique<LoopbackSocket>();
    if (!loopback->Bind(0))
        throw std::runtime_error("The relay found no free UDP port.");
    // Port 0 lets the system choose, so the address is read back here, before the socket is moved
    // into its wrapper.
    _address = loopback->LocalEndPoint();

    auto socket = std::make_unique<FaultySocket>(std::move(loopback), host.Dice().Next());
    _socket = socket.get();
    _server = std::make_unique<RelayServer>(std::move(socket));
    _ticks = host.Ticked().Subscribe([this] { _server->Update(); });
}

std::string MatchRelay::Address() const {
    return _namesHost ? _address.ToString() : ":" + std::to_string(_address.Port);
}

std::int64_t MatchRelay::StartMatch(const LineUp& home, const LineUp& away, int maxSubstitutions,
                                    RelayServer::EndHandler onEnd) {
    const MatchSetup setup{.Sides = {home, away},
                           .Seed = _host.Dice().Next(),
                           .MaxSubstitutions = maxSubstitutions,
                           .Length = _host.MatchLength()};
    return _server->StartMatch(setup, [this, onEnd = std::move(onEnd)](std::int64_t matchId, const MatchFacts& facts) {
        // Captures copies of the callback and the facts, so the posted work does not depend on the
        // reference that the server passed.
        _host.Post([=] { onEnd(matchId, facts); });
    });
}

} // namespace VEXO::Sandbox
