#pragma once

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace VEXO::Tests {

/// A plain TCP client, so that these tests see the very bytes.
class Wire {
public:
    explicit Wire(int port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        const timeval patience{.tv_sec = 30};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~Wire() { close(_socket); }

    void Write(const std::string& bytes) { send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Shorter when the connection ends first.
    std::string Read(std::size_t count = 4096) {
        std::string bytes(count, '\0');
        bytes.resize(std::max<ssize_t>(0, recv(_socket, bytes.data(), count, MSG_WAITALL)));
        return bytes;
    }

    /// Whether the server ends the connection within the patience, reading and dropping what comes before.
    bool IsCut() {
        char bytes[4096];
        while (true) {
            const ssize_t count = recv(_socket, bytes, sizeof bytes, 0);
            if (count == 0 || (count < 0 && errno == ECONNRESET))
                return true;
            if (count < 0)
                return false;
        }
    }

    void Get(const std::string& path) { Write("GET " + path + " HTTP/1.1\r\nConnection: close\r\n\r\n"); }

    void Upgrade() {
        Write(
            "GET /socket.io/?EIO=3&transport=websocket HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\n"
            "Connection: Upgrade\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        std::string head;
        while (!head.ends_with("\r\n\r\n"))
            head += Read(1).at(0);
    }

    /// A masked text frame of less than 64 KB; false when the connection is gone.
    bool WriteFrame(const std::string& text) {
        std::string head = text.size() < 126
                               ? std::string{'\x81', static_cast<char>(0x80 | text.size())}
                               : std::string{'\x81', static_cast<char>(0x80 | 126), static_cast<char>(text.size() >> 8),
                                             static_cast<char>(text.size() & 0xff)};
        const std::string frame = head + std::string(4, '\0') + text;
        return send(_socket, frame.data(), frame.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(frame.size());
    }
    std::string ReadFrame() { return Read(Read(2).at(1)); }

private:
    int _socket;
};

} // namespace VEXO::Tests
