/*
 * Speaks the client's side of a WebSocket over a Qt TCP or TLS socket. Open prepares the upgrade
 * request and starts connecting, SendRequest writes it once the socket is ready, and Read gathers
 * the arriving bytes, first for ReadAnswer and then for ReadFrames, which passes whole frames on
 * to Receive. Whatever ends the connection goes through End, which keeps the first reason and
 * ignores later ones. Listeners are called through Deliver, from the frame loop, and only while
 * the connection still exists.
 */
#include "Engine/Net/WebSocket.h"

#include "Engine/Tasks/FrameLoop.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTcpSocket>
#include <QUrl>

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

namespace VEXO::inline Engine {
namespace {

// The numbers are those on the wire. From 8 upwards they are control frames, which may arrive
// between the pieces of a message.
enum class Opcode : std::uint8_t { Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

enum class CloseCode : std::uint16_t { Normal = 1000, ProtocolError = 1002, InvalidText = 1007, TooBig = 1009 };

// ReadAnswer hashes the key it sent followed by this text, and the server must answer with the
// same hash.
constexpr std::string_view AcceptSuffix = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
/// The server's answer to the upgrade is a few hundred bytes.
constexpr qsizetype LongestAnswerHead = 16 << 10;
// Bounds a single frame as well as a message put together from many, and keeps a length read from
// the wire within what a qsizetype can hold.
constexpr std::uint64_t LongestPayload = std::numeric_limits<std::int32_t>::max();

// Ping (9) is one and Binary (2) is not. The unassigned opcodes 11 to 15 count as well, and
// Receive refuses them if they pass the checks made here.
bool IsControl(Opcode opcode) {
    return static_cast<std::uint8_t>(opcode) >= 8;
}

/// A client's frames are masked, whole and never compressed.
QByteArray Frame(Opcode opcode, QByteArrayView payload) {
    QByteArray frame;
    // The longest head has 14 bytes: 2 to begin with, 8 of extended length and 4 of mask.
    frame.reserve(payload.size() + 14);
    // The top bit marks the last piece of a message, so a whole text frame begins with 0x81.
    frame.append(static_cast<char>(0x80 | static_cast<std::uint8_t>(opcode)));
    const auto length = static_cast<std::uint64_t>(payload.size());
    // Seven bits hold the length, but 126 and 127 announce that 2 or 8 length bytes follow. A
    // payload of 125 bytes still fits; one of 126 needs the longer form.
    if (length < 126) {
        frame.append(static_cast<char>(0x80 | length));
    } else {
        const int lengthBytes = length <= 0xFFFF ? 2 : 8;
        frame.append(static_cast<char>(0x80 | (lengthBytes == 2 ? 126 : 127)));
        // The highest byte goes first: a length of 300 is written as 0xFE, 0x01, 0x2C.
        for (int byte = lengthBytes - 1; byte >= 0; --byte)
            frame.append(static_cast<char>((length >> (8 * byte)) & 0xFF));
    }
    std::array<char, 4> mask{};
    // Each frame draws a new mask, which travels in front of the payload so that the server can
    // undo it with the same XOR.
    const std::uint32_t random = QRandomGenerator::global()->generate();
    std::memcpy(mask.data(), &random, mask.size());
    frame.append(mask.data(), mask.size());
    const qsizetype start = frame.size();
    frame.resize(start + payload.size());
    char* masked = frame.data() + start;
    for (qsizetype index = 0; index < payload.size(); ++index)
        masked[index] = static_cast<char>(payload[index] ^ mask[index % 4]);
    return frame;
}

QByteArray CloseFrame(CloseCode code) {
    const auto value = static_cast<std::uint16_t>(code);
    // The code goes highest byte first: 1000 becomes 0x03, 0xE8.
    const std::array<char, 2> payload{static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
    return Frame(Opcode::Close, QByteArrayView(payload.data(), payload.size()));
}

/// The value of a header in the head of an HTTP answer, without the spaces around it.
std::optional<QByteArray> HeaderValue(const QByteArray& head, QByteArrayView name) {
    // Splitting at the line feed leaves a carriage return at the end of each line, which trimming
    // the value removes. Lines without a colon, such as the status line, are passed over, and the
    // first header of the name wins.
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return std::nullopt;
}

} // namespace

/// RFC 6455 over Qt's TCP socket, or its TLS socket for wss. A socket for a plain address never touches Qt's TLS
/// settings, which load every TLS backend, and with them OpenSSL, to list them.
struct WebSocket::Connection : std::enable_shared_from_this<Connection> {
    /// Leaves Qt's call stack first, so that the callback is free to destroy the socket.
    void Deliver(std::function<void(const std::string&)> callback, std::string text) {
        FrameLoop::Post([connection = weak_from_this(), callback = std::move(callback), text = std::move(text),
                         pending = FrameLoop::PendingWork()] {
            if (!connection.expired())
                callback(text);
        });
    }

    // May be called repeatedly: an error is often followed by a disconnected signal, and
    // disconnecting here can raise that signal too. Taking OnClosed out at the first call means
    // that it hears one reason, and the flags are set before the socket is touched so that a
    // nested call finds the state settled.
    void End(const std::string& reason) {
        if (auto onClosed = std::exchange(Listeners.OnClosed, nullptr))
            Deliver(std::move(onClosed), reason);
        Opening.reset();
        IsOpen = false;
        HasEnded = true;
        // What was written still goes out, the close frame last.
        if (Socket)
            Socket->disconnectFromHost();
    }

    /// Ends the connection for a fault of the server's, telling it why.
    void Fail(CloseCode code, const std::string& reason) {
        // Before the upgrade the server does not expect frames yet, so a close frame is only
        // written once open.
        if (IsOpen) {
            Socket->write(CloseFrame(code));
            Socket->flush();
        }
        End(reason);
    }

    void Open(const QUrl& url) {
        const bool isSecure = url.scheme() == "wss";
        if (!url.isValid() || url.host().isEmpty() || (!isSecure && url.scheme() != "ws")) {
            // No socket exists yet at this point, which is why End checks for one.
            End("not a WebSocket address");
            return;
        }
        std::array<char, 16> nonce{};
        QRandomGenerator::global()->fillRange(reinterpret_cast<std::uint32_t*>(nonce.data()), nonce.size() / 4);
        // Kept in its base64 form, 24 characters for the 16 bytes, because the server hashes that
        // text and not the bytes behind it.
        Key = QByteArray(nonce.data(), nonce.size()).toBase64();
        QByteArray resource = url.path(QUrl::FullyEncoded).toLatin1();
        if (resource.isEmpty())
            resource = "/";
        if (url.hasQuery())
            resource += "?" + url.query(QUrl::FullyEncoded).toLatin1();
        Request = "GET " + resource +
                  " HTTP/1.1\r\nHost: " + url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1() +
                  "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + Key +
                  "\r\nSec-WebSocket-Version: 13\r\n\r\n";

        QTcpSocket* socket = nullptr;
        if (isSecure) {
            auto* secure = new QSslSocket;
            // A TLS socket reports connected before its handshake is done, so the request waits
            // for encrypted instead.
            QObject::connect(secure, &QSslSocket::encrypted, &Context, [this] { SendRequest(); });
            socket = secure;
        } else {
            socket = new QTcpSocket;
            QObject::connect(socket, &QTcpSocket::connected, &Context, [this] { SendRequest(); });
        }
        // Must be set before connecting starts, since the handlers below reach the socket through
        // this member.
        Socket.reset(socket);
        QObject::connect(socket, &QTcpSocket::readyRead, &Context, [this] { Read(); });
        QObject::connect(socket, &QTcpSocket::disconnected, &Context,
                         [this] { End(Socket->errorString().toStdString()); });
        QObject::connect(socket, &QTcpSocket::errorOccurred, &Context,
                         [this] { End(Socket->errorString().toStdString()); });
        const auto port = static_cast<quint16>(url.port(isSecure ? 443 : 80));
        if (isSecure)
            static_cast<QSslSocket*>(socket)->connectToHostEncrypted(url.host(), port);
        else
            socket->connectToHost(url.host(), port);
    }

    void SendRequest() {
        Socket->write(std::exchange(Request, {}));
        Socket->flush();
    }

    void Read() {
        // The socket may go on receiving while it closes; those bytes are thrown away so that they
        // do not pile up.
        if (HasEnded) {
            Socket->readAll();
            return;
        }
        Received += Socket->readAll();
        // Once the answer is accepted, reading goes straight on: the first frames may have come
        // along with it, and no further signal need follow for them.
        if (!IsOpen && !ReadAnswer())
            return;
        ReadFrames();
    }

    /// Whether the upgrade was agreed to. Until its whole head has come it waits.
    bool ReadAnswer() {
        const qsizetype end = Received.indexOf("\r\n\r\n");
        if (end < 0) {
            // Only a head whose end has not been found is measured, so a long run of frames behind
            // a complete head does not count.
            if (Received.size() > LongestAnswerHead)
                End("the server's answer to the upgrade is too long");
            return false;
        }
        const QByteArray head = Received.first(end);
        // What remains behind the blank line already belongs to the frames.
        Received.remove(0, end + 4);
        const QByteArray expected = QCryptographicHash::hash(Key + QByteArray(AcceptSuffix.data(), AcceptSuffix.size()),
                                                             QCryptographicHash::Sha1)
                                        .toBase64();
        const QByteArray statusLine = head.left(head.indexOf('\r'));
        const QList<QByteArray> status = statusLine.split(' ');
        // "HTTP/1.1 101 Switching Protocols" splits so that the second part is the status.
        // Anything but 101 is a refusal, redirects included.
        if (status.size() < 2 || !status[0].startsWith("HTTP/1.") || status[1] != "101") {
            End("the server refused the upgrade: " + statusLine.toStdString());
            return false;
        }
        // The protocol's name may be in any case, but the hash is base64 and must match exactly. A
        // missing header fails either test.
        if (HeaderValue(head, "Upgrade").value_or("").compare("websocket", Qt::CaseInsensitive) != 0 ||
            HeaderValue(head, "Sec-WebSocket-Accept") != expected) {
            End("the server's answer to the upgrade is not a WebSocket's");
            return false;
        }
        IsOpen = true;
        Opening.reset();
        return true;
    }

    void ReadFrames() {
        qsizetype offset = 0;
        // Receive may end the connection, which clears IsOpen and leaves the frames behind it
        // unread.
        while (IsOpen) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(Received.constData()) + offset;
            const qsizetype available = Received.size() - offset;
            if (available < 2)
                break;
            std::uint64_t length = bytes[1] & 0x7F;
            // A server's frame carries no mask, so its head is 2, 4 or 10 bytes. With fewer than
            // that at hand, the loop stops and the next read begins again at the same frame.
            const qsizetype headSize = length == 126 ? 4 : length == 127 ? 10 : 2;
            if (available < headSize)
                break;
            if (headSize > 2) {
                length = 0;
                for (qsizetype byte = 2; byte < headSize; ++byte)
                    length = (length << 8) | bytes[byte];
            }
            const bool isFinal = (bytes[0] & 0x80) != 0;
            const auto opcode = static_cast<Opcode>(bytes[0] & 0x0F);
            // No extension was asked for in the upgrade, so the three reserved bits must be clear,
            // and only a client may mask.
            if ((bytes[0] & 0x70) != 0 || (bytes[1] & 0x80) != 0)
                return Fail(CloseCode::ProtocolError, "the server sent a frame that a client may not receive");
            if (IsControl(opcode) && (!isFinal || length > 125))
                return Fail(CloseCode::ProtocolError, "the server sent a control frame in pieces");
            // Judged from the head alone, before waiting for a payload of that size.
            if (length > LongestPayload)
                return Fail(CloseCode::TooBig, "the server sent a frame too large");
            if (static_cast<std::uint64_t>(available - headSize) < length)
                break;
            // A view into Received, which is cut only after the loop; Receive copies what it
            // keeps.
            const QByteArrayView payload(bytes + headSize, static_cast<qsizetype>(length));
            offset += headSize + static_cast<qsizetype>(length);
            Receive(opcode, isFinal, payload);
        }
        // Removed once for all the frames read, as each removal may move the bytes that remain. An
        // incomplete frame stays for the next read.
        Received.remove(0, std::min(offset, Received.size()));
    }

    // Puts messages together. "Hel" in an unfinished Text frame and "lo" in a final Continuation
    // give "Hello"; a Ping between them is answered without touching Message or Continued.
    void Receive(Opcode opcode, bool isFinal, QByteArrayView payload) {
        switch (opcode) {
        case Opcode::Text:
        case Opcode::Binary:
            if (Continued)
                return Fail(CloseCode::ProtocolError, "the server began a message within another");
            Continued = opcode;
            Message.clear();
            break;
        case Opcode::Continuation:
            if (!Continued)
                return Fail(CloseCode::ProtocolError, "the server continued no message");
            break;
        case Opcode::Ping:
            Socket->write(Frame(Opcode::Pong, payload));
            Socket->flush();
            return;
        case Opcode::Pong:
            return;
        case Opcode::Close: {
            // A close frame may come without a code, and is then reported as 1000.
            const std::uint16_t code = payload.size() >= 2
                                           ? static_cast<std::uint16_t>((static_cast<std::uint8_t>(payload[0]) << 8) |
                                                                        static_cast<std::uint8_t>(payload[1]))
                                           : static_cast<std::uint16_t>(CloseCode::Normal);
            // Only the code is sent back, without the server's reason text.
            Socket->write(Frame(Opcode::Close, payload.first(std::min<qsizetype>(2, payload.size()))));
            Socket->flush();
            return End("the server closed the connection (" + std::to_string(code) + ")");
        }
        default:
            return Fail(CloseCode::ProtocolError, "the server sent an unknown frame");
        }
        // Checked before appending, so that many small pieces cannot grow beyond the limit for one
        // frame.
        if (static_cast<std::uint64_t>(Message.size()) + payload.size() > LongestPayload)
            return Fail(CloseCode::TooBig, "the server sent a message too large");
        Message.append(payload.data(), payload.size());
        if (!isFinal)
            return;
        // The game speaks text alone; a binary message is read and let go of.
        if (std::exchange(Continued, std::nullopt) != Opcode::Text)
            return;
        // Checked on the whole message, since a character of several bytes may be split between
        // two frames.
        if (!QByteArrayView(Message.data(), static_cast<qsizetype>(Message.size())).isValidUtf8())
            return Fail(CloseCode::InvalidText, "the server sent text that is not UTF-8");
        Deliver(Listeners.OnMessage, std::exchange(Message, {}));
    }

    // Text sent while the connection is still opening, or after it has ended, is dropped and not
    // queued.
    void Send(const std::string& text) {
        if (!IsOpen)
            return;
        Socket->write(Frame(Opcode::Text, QByteArrayView(text.data(), static_cast<qsizetype>(text.size()))));
        Socket->flush();
    }

    void Close() {
        // Whoever closes the socket is not told about it, so the listener goes before End could
        // call it.
        Listeners.OnClosed = nullptr;
        if (IsOpen) {
            Socket->write(CloseFrame(CloseCode::Normal));
            Socket->flush();
        }
        End({});
    }

    Callbacks Listeners;
    // Held from the start until the upgrade is agreed to or the connection ends.
    std::optional<FrameLoop::PendingWork> Opening{std::in_place};
    std::unique_ptr<QTcpSocket> Socket;
    /// Owns the connections to the socket's signals; destroyed before the socket, so that none reaches a connection
    /// being destroyed.
    QObject Context;
    QByteArray Key;
    QByteArray Request;
    QByteArray Received;
    /// Whether the upgrade has been agreed to and no close frame has gone either way.
    bool IsOpen = false;
    // Tells an ended connection from one still opening, as IsOpen is false in both.
    bool HasEnded = false;
    /// The kind of the message whose pieces are arriving.
    std::optional<Opcode> Continued;
    std::string Message;
};

// The connection has to be in its shared pointer, and the listeners in place, before Open: a bad
// address ends it at once, and Deliver then needs weak_from_this and OnClosed.
WebSocket::WebSocket(const std::string& url, Callbacks callbacks) : _connection(std::make_shared<Connection>()) {
    _connection->Listeners = std::move(callbacks);
    _connection->Open(QUrl::fromEncoded(QByteArray::fromStdString(url)));
}

WebSocket::~WebSocket() {
    _connection->Close();
}

void WebSocket::Send(const std::string& text) {
    _connection->Send(text);
}

} // namespace VEXO::inline Engine
