/*
 * Drives the engine's WebSocket client over loopback against a Boost.Beast server, so both ends of
 * the protocol are not written by the same code. Each test gives the server a script that runs on
 * a second thread, opens the client on its URL, and waits until the client's callbacks have filled
 * the fixture's two vectors. What fails in a script is kept as text and checked on the test's
 * thread after joining. Values that a script writes into the test's locals may be read only after
 * that join.
 */
#include "Engine/Net/WebSocket.h"
#include "tests/Support/EngineTest.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <mutex>
#include <thread>

namespace VEXO::Tests {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;

/// One connection, served on a thread of its own by a script, over a WebSocket stack that is not the client's.
class ScriptedServer {
public:
    using Stream = websocket::stream<Tcp::socket>;

    /// The script gets the connection before the upgrade.
    explicit ScriptedServer(std::function<void(Tcp::socket&)> script)
        : _acceptor(_context, {asio::ip::make_address("127.0.0.1"), 0}) {
        // Started in the body rather than the initializer list, because _mutex and _failure are
        // declared after _thread and must exist before the thread can touch them.
        _thread = std::thread([this, script = std::move(script)] {
            try {
                // Blocks until a client connects, so Finish returns only after a connection has
                // come and its script has ended.
                Tcp::socket socket = _acceptor.accept();
                script(socket);
            } catch (const std::exception& error) {
                // An exception that left the thread's function would terminate the whole test
                // program, so it is kept as text for Finish to return.
                const std::lock_guard lock(_mutex);
                _failure = error.what();
            }
        });
    }
    ~ScriptedServer() { Finish(); }

    // Binding to port 0 lets the system choose a free port, which is read back here. The acceptor
    // listens from construction, so a client may connect before the thread reaches accept.
    std::string Url() const { return "ws://127.0.0.1:" + std::to_string(_acceptor.local_endpoint().port()); }

    /// Waits for the script's end, and returns what failed in it.
    std::string Finish() {
        // Tests call this and the destructor calls it again; a thread can be joined only once.
        if (_thread.joinable())
            _thread.join();
        const std::lock_guard lock(_mutex);
        return _failure;
    }

    /// The upgrade as the server answers it.
    static Stream Upgraded(Tcp::socket& socket) {
        // Takes the connection out of the caller's socket, so from here on the script must use the
        // stream, which closes the connection when it goes.
        Stream stream(std::move(socket));
        stream.accept();
        return stream;
    }

    /// The code of the client's close frame, read after the script's last words. The client may end the connection
    /// before the server's echo reaches it.
    static websocket::close_code ClosingCode(Stream& stream) {
        beast::flat_buffer buffer;
        beast::error_code error;
        // Messages still on their way are read and ignored. A close frame also ends the loop, as
        // an error, so the code in reason() decides the outcome and not the error.
        while (!error)
            stream.read(buffer, error);
        if (stream.reason().code == websocket::close_code::none)
            throw std::runtime_error("the connection ended without a close frame: " + error.message());
        return static_cast<websocket::close_code>(stream.reason().code);
    }

private:
    asio::io_context _context;
    Tcp::acceptor _acceptor;
    std::thread _thread;
    std::mutex _mutex;
    std::string _failure;
};

class WebSocketTest : public EngineTest {
protected:
    // The callbacks hold the fixture's address and append without a lock, so they must run on the
    // thread that reads the vectors.
    std::unique_ptr<WebSocket> Open(const std::string& url) {
        return std::make_unique<WebSocket>(
            url, WebSocket::Callbacks{.OnMessage = [this](const std::string& text) { messages.push_back(text); },
                                      .OnClosed = [this](const std::string& why) { reasons.push_back(why); }});
    }

    std::vector<std::string> messages;
    std::vector<std::string> reasons;
};

TEST_F(WebSocketTest, ReadsMessagesOfEveryLengthAndInPiecesAnswersPingsAndTheServersClose) {
    // More than 65,535 bytes, the most that a frame's two-byte length can state, so it takes the
    // eight-byte length or several frames.
    const std::string longest(70'000, 'x');
    std::string pong;
    ScriptedServer server([&](Tcp::socket& socket) {
        auto stream = ScriptedServer::Upgraded(socket);
        // Beast calls this only from within a read, so the pong is noticed during the stream.read
        // below, not when the ping is sent.
        stream.control_callback([&](websocket::frame_type kind, beast::string_view payload) {
            if (kind == websocket::frame_type::pong)
                pong = std::string(payload.data(), payload.size());
        });
        stream.ping("are you there");
        stream.write(asio::buffer(std::string("한글 \"t\"")));
        // False leaves the message open: "Hel", an empty piece and "lo" must arrive as the one
        // message "Hello".
        stream.write_some(false, asio::buffer(std::string("Hel")));
        stream.write_some(false, asio::buffer(std::string("")));
        stream.write_some(true, asio::buffer(std::string("lo")));
        // The binary message must be passed over without ending the connection: five messages are
        // sent, and the client reports four. The setting lasts until it is changed back.
        stream.binary(true);
        stream.write(asio::buffer(std::string("\x01\xff", 2)));
        stream.binary(false);
        stream.write(asio::buffer(std::string(300, 'm')));
        stream.write(asio::buffer(longest));

        beast::flat_buffer buffer;
        stream.read(buffer);
        if (beast::buffers_to_string(buffer.data()) != longest + "!")
            throw std::runtime_error("the client's message came otherwise");
        // Sends code 1001 and waits for the client's own close frame; if none came, this would
        // throw and Finish would return the error.
        stream.close(websocket::close_code::going_away);
    });
    const auto socket = Open(server.Url());

    ASSERT_TRUE(WaitFor([&] { return messages.size() == 4; }));
    EXPECT_EQ(messages[0], "한글 \"t\"");
    EXPECT_EQ(messages[1], "Hello");
    EXPECT_EQ(messages[2], std::string(300, 'm'));
    EXPECT_EQ(messages[3], longest);
    socket->Send(longest + "!");

    ASSERT_TRUE(WaitFor([&] { return !reasons.empty(); }));
    EXPECT_EQ(server.Finish(), "");
    EXPECT_EQ(pong, "are you there");
    EXPECT_EQ(reasons, std::vector<std::string>{"the server closed the connection (1001)"});
    // Gives a late or repeated callback the chance to show itself before the count is checked.
    Step(5);
    EXPECT_EQ(messages.size(), 4);
}

TEST_F(WebSocketTest, ClosesWhenDestroyed) {
    websocket::close_code code{};
    ScriptedServer server([&](Tcp::socket& socket) {
        auto stream = ScriptedServer::Upgraded(socket);
        stream.write(asio::buffer(std::string("hello")));
        code = ScriptedServer::ClosingCode(stream);
    });
    // Declared after the server, and so destroyed first when an assertion returns early: the
    // client's end releases the script's read before the server joins its thread.
    auto socket = Open(server.Url());
    // The first message proves that the upgrade is complete, without which there would be no close
    // frame to send.
    ASSERT_TRUE(WaitFor([&] { return !messages.empty(); }));
    socket.reset();
    EXPECT_EQ(server.Finish(), "");
    EXPECT_EQ(code, websocket::close_code::normal);
    Step(5);
    // OnClosed tells of endings that the owner did not ask for; destroying the socket must not
    // call it.
    EXPECT_TRUE(reasons.empty());
}

TEST_F(WebSocketTest, EndsOnAnAnswerOrFrameThatNoWebSocketServerSends) {
    /// Reads the client's upgrade and answers it with `head`.
    const auto answering = [](std::string head) {
        return [head](Tcp::socket& socket) {
            std::string request;
            asio::read_until(socket, asio::dynamic_buffer(request), "\r\n\r\n");
            asio::write(socket, asio::buffer(head));
        };
    };
    /// Upgrades, sends one good message and then `bytes`, and expects the client to close with `expected`.
    const auto sending = [](std::string bytes, websocket::close_code expected) {
        return [bytes, expected](Tcp::socket& socket) {
            auto stream = ScriptedServer::Upgraded(socket);
            stream.write(asio::buffer(std::string("before")));
            // Writes beneath Beast's framing, which would not produce such frames itself.
            asio::write(stream.next_layer(), asio::buffer(bytes));
            if (ScriptedServer::ClosingCode(stream) != expected)
                throw std::runtime_error("the client closed with another code");
        };
    };
    // Stops short of the blank line that ends a head, so that a case can add an accept header or
    // leave it out.
    const std::string switching = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n";
    // Reason is a part of the text expected from OnClosed. Byte strings that contain zeros need
    // their explicit length, as the literal would otherwise end at the first zero.
    const struct {
        std::string Name;
        std::function<void(Tcp::socket&)> Script;
        std::string Reason;
    } cases[] = {
        {"refused", answering("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"), "refused the upgrade"},
        {"accepted for another key",
         answering(switching + "Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n\r\n"), "not a WebSocket's"},
        {"never accepted", answering(switching + "\r\n"), "not a WebSocket's"},
        {"a masked frame", sending(std::string("\x81\x81\0\0\0\0x", 7), websocket::close_code::protocol_error),
         "may not receive"},
        {"a ping in pieces", sending(std::string("\x09\x00", 2), websocket::close_code::protocol_error), "in pieces"},
        {"a piece of nothing", sending(std::string("\x80\x01x", 3), websocket::close_code::protocol_error),
         "continued no message"},
        {"a message within another",
         sending(std::string("\x01\x01x\x81\x01y", 6), websocket::close_code::protocol_error), "within another"},
        {"a frame of 2^63 bytes",
         sending(std::string("\x81\x7f\x80\0\0\0\0\0\0\0", 10), websocket::close_code::too_big), "too large"},
        {"text that is not UTF-8", sending(std::string("\x81\x02\xc3\x28", 4), websocket::close_code::bad_payload),
         "not UTF-8"},
        {"an unknown kind of frame", sending(std::string("\x83\x00", 2), websocket::close_code::protocol_error),
         "unknown frame"},
    };
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.Name);
        messages.clear();
        reasons.clear();
        ScriptedServer server(fault.Script);
        const auto socket = Open(server.Url());
        ASSERT_TRUE(WaitFor([&] { return !reasons.empty(); }));
        EXPECT_EQ(server.Finish(), "");
        EXPECT_NE(reasons.front().find(fault.Reason), std::string::npos) << reasons.front();
        // Derived from the wording: "refused the upgrade" and "not a WebSocket's" mean that no
        // message could come, while "unknown frame" means that "before" came first. A new case's
        // Reason must keep to this.
        const bool upgraded =
            fault.Reason.find("upgrade") == std::string::npos && fault.Reason.find("WebSocket's") == std::string::npos;
        EXPECT_EQ(messages, upgraded ? std::vector<std::string>{"before"} : std::vector<std::string>{});
        Step(5);
        EXPECT_EQ(reasons.size(), 1);
    }
}

TEST_F(WebSocketTest, EndsWhenNoServerListensOrTheAddressIsNoWebSocketsOne) {
    // In turn: a port where nothing is expected to listen, a scheme that is not a WebSocket's, and
    // an address without a host.
    for (const std::string url : {"ws://127.0.0.1:1/", "http://127.0.0.1:1/", "ws:///nowhere"}) {
        SCOPED_TRACE(url);
        reasons.clear();
        const auto socket = Open(url);
        // Sending on a connection that never opens must neither throw nor add a second reason.
        socket->Send("lost");
        ASSERT_TRUE(WaitFor([&] { return !reasons.empty(); }));
        Step(5);
        EXPECT_EQ(reasons.size(), 1);
    }
    EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace VEXO::Tests
