#pragma once

#include "Engine/Json/Json.h"
#include "tests/Support/TestSandbox.h"

#include <fmt/format.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>

namespace VEXO::Tests {

/// One keep-alive connection to the sandbox, as a client's; a connection that the server closed is opened again. A
/// request may be written on several connections before any answer is read, so that the server meets them at once.
class HttpConnection {
public:
    explicit HttpConnection(int port) : _port(port) {}
    ~HttpConnection() { Close(); }
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    /// The reply's JSON; missing when the connection failed twice.
    Json Send(const std::string& method, const std::string& target, const Sandbox::TestUser& user, const Json& body) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (Write(method, target, user, body)) {
                if (const auto reply = Receive())
                    return *reply;
            }
            Close();
        }
        return {};
    }

    /// Sends the request without waiting for its answer; false when the connection failed.
    bool Write(const std::string& method, const std::string& target, const Sandbox::TestUser& user, const Json& body) {
        const std::string text = body.IsMissing() ? std::string() : body.Dump();
        const std::string request =
            fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\nContent-Type: application/json\r\n"
                        "Content-Length: {}\r\n\r\n{}",
                        method, target, user.Authorization(), text.size(), text);
        if (_socket < 0)
            Open();
        return send(_socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size());
    }

    /// The answer to the request written last, parsed.
    std::optional<Json> Receive() {
        std::size_t headEnd = std::string::npos;
        while ((headEnd = _buffer.find("\r\n\r\n")) == std::string::npos) {
            if (!Fill())
                return std::nullopt;
        }
        std::string head = _buffer.substr(0, headEnd);
        std::ranges::transform(head, head.begin(), [](unsigned char letter) { return std::tolower(letter); });
        const auto length = head.find("content-length:");
        if (length == std::string::npos)
            return std::nullopt;
        const std::size_t size = std::stoul(head.substr(length + 15));
        while (_buffer.size() < headEnd + 4 + size) {
            if (!Fill())
                return std::nullopt;
        }
        std::string body = _buffer.substr(headEnd + 4, size);
        _buffer.erase(0, headEnd + 4 + size);
        return Json::Parse(body);
    }

private:
    void Open() {
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(_port), {htonl(INADDR_LOOPBACK)}};
        const timeval patience{.tv_sec = 60};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        _buffer.clear();
    }

    void Close() {
        if (_socket >= 0)
            close(_socket);
        _socket = -1;
    }

    bool Fill() {
        char chunk[65536];
        const ssize_t read = recv(_socket, chunk, sizeof chunk, 0);
        if (read <= 0)
            return false;
        _buffer.append(chunk, static_cast<std::size_t>(read));
        return true;
    }

    int _port;
    int _socket = -1;
    std::string _buffer;
};

} // namespace VEXO::Tests
