#include "Engine/Net/WebSocket.h"

#include "Engine/Tasks/FrameLoop.h"

#include <QWebSocket>

#include <optional>

namespace VEXO::inline Engine {

struct WebSocket::Connection : std::enable_shared_from_this<Connection> {
    /// Leaves Qt's call stack first, so that the callback is free to destroy the socket.
    void Deliver(std::function<void(const std::string&)> callback, const QString& text) {
        FrameLoop::Post([connection = weak_from_this(), callback = std::move(callback), text = text.toStdString(),
                         pending = FrameLoop::PendingWork()] {
            if (!connection.expired())
                callback(text);
        });
    }

    void End() {
        if (auto onClosed = std::exchange(Listeners.OnClosed, nullptr))
            Deliver(std::move(onClosed), Socket.errorString());
        Opening.reset();
    }

    Callbacks Listeners;
    std::optional<FrameLoop::PendingWork> Opening{std::in_place};
    QWebSocket Socket;
};

WebSocket::WebSocket(const std::string& url, Callbacks callbacks) : _connection(std::make_shared<Connection>()) {
    Connection& connection = *_connection;
    connection.Listeners = std::move(callbacks);

    QWebSocket* socket = &connection.Socket;
    QObject::connect(socket, &QWebSocket::connected, [&connection] { connection.Opening.reset(); });
    QObject::connect(socket, &QWebSocket::textMessageReceived,
                     [&connection](const QString& text) { connection.Deliver(connection.Listeners.OnMessage, text); });
    QObject::connect(socket, &QWebSocket::disconnected, [&connection] { connection.End(); });
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                     [&connection] { connection.End(); });
    socket->open(QUrl::fromEncoded(QByteArray::fromStdString(url)));
}

WebSocket::~WebSocket() {
    _connection->Listeners.OnClosed = nullptr;
    _connection->Socket.close();
}

void WebSocket::Send(const std::string& text) {
    _connection->Socket.sendTextMessage(QString::fromStdString(text));
    _connection->Socket.flush();
}

} // namespace VEXO::inline Engine
