/*
 * Wraps Qt's UDP socket as a polled IPv4 socket, and converts IPv4 addresses to and from text.
 * Until `Bind` succeeds, and again after `Close`, sends are dropped and receives give nothing.
 * Each `ReceiveFrom` takes at most one datagram.
 */
#include "Engine/Net/DatagramSocket.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QUdpSocket>

namespace VEXO::inline Engine {

namespace {

class UdpSocket final : public IDatagramSocket {
public:
    // Qt would otherwise apply the application's default proxy to the socket.
    UdpSocket() { _socket.setProxy(QNetworkProxy::NoProxy); }

    bool Bind(std::uint16_t port) override {
        // With address reuse the system may hand out a "free" port that another socket already has.
        const auto mode = port == 0 ? QUdpSocket::DontShareAddress : QUdpSocket::ShareAddress;
        // A bound socket refuses a second bind and keeps its port; `Close` must come first.
        return !IsBound() && _socket.bind(QHostAddress::AnyIPv4, port, mode);
    }

    bool IsBound() const override { return _socket.state() == QAbstractSocket::BoundState; }

    void Close() override { _socket.close(); }

    void SendTo(std::span<const std::uint8_t> datagram, IPEndPoint destination) override {
        if (!IsBound())
            return;
        _socket.writeDatagram(reinterpret_cast<const char*>(datagram.data()), std::ssize(datagram),
                              QHostAddress(destination.Address.Value), destination.Port);
    }

    std::optional<ReceivedDatagram> ReceiveFrom(std::span<std::uint8_t> buffer) override {
        // An empty datagram still counts: it gives a `Size` of 0, where an empty queue gives
        // nothing.
        if (!IsBound() || !_socket.hasPendingDatagrams())
            return std::nullopt;
        QHostAddress address;
        quint16 port = 0;
        const qint64 size =
            _socket.readDatagram(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer), &address, &port);
        if (size < 0)
            return std::nullopt;
        // The socket is bound to IPv4 alone, so the sender's address converts.
        return ReceivedDatagram{static_cast<std::size_t>(size), {{address.toIPv4Address()}, port}};
    }

private:
    QUdpSocket _socket;
};

} // namespace

std::optional<IPAddress> IPAddress::TryParse(std::string_view text) {
    const QHostAddress address(QString::fromUtf8(text.data(), std::ssize(text)));
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return std::nullopt;
    return IPAddress{address.toIPv4Address()};
}

std::string IPAddress::ToString() const {
    return QHostAddress(Value).toString().toStdString();
}

std::string IPEndPoint::ToString() const {
    return Address.ToString() + ":" + std::to_string(Port);
}

std::unique_ptr<IDatagramSocket> CreateUdpSocket() {
    return std::make_unique<UdpSocket>();
}

} // namespace VEXO::inline Engine
