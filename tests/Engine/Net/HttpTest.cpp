#include "Engine/Net/Http.h"
#include "tests/Support/EngineTest.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace VEXO::Tests {
namespace {

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;

/// One connection of a scripted server: reads requests and answers them in plain bytes.
class Connection {
public:
    explicit Connection(Tcp::socket socket) : _socket(std::move(socket)) {}

    /// The request line of the next request, its body read too.
    std::string Read() {
        const std::size_t headEnd = asio::read_until(_socket, _buffer, "\r\n\r\n");
        std::string head(asio::buffers_begin(_buffer.data()), asio::buffers_begin(_buffer.data()) + headEnd);
        _buffer.consume(headEnd);
        std::size_t length = 0;
        if (const auto field = head.find("Content-Length: "); field != std::string::npos)
            length = std::stoul(head.substr(field + 16));
        if (_buffer.size() < length)
            asio::read(_socket, _buffer, asio::transfer_exactly(length - _buffer.size()));
        _buffer.consume(length);
        return head.substr(0, head.find(" HTTP/"));
    }

    void Write(const std::string& bytes) { asio::write(_socket, asio::buffer(bytes)); }
    void Answer(const std::string& body) {
        Write("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    }
    void Close() { _socket.close(); }
    /// From another thread: a read that waits there ends.
    void ShutDown() {
        boost::system::error_code ignored;
        _socket.shutdown(Tcp::socket::shutdown_both, ignored);
    }
    /// Waits until the other end has closed the connection, for at most 15 s.
    bool IsClosedByPeer() {
        _socket.non_blocking(true);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < end) {
            char byte = 0;
            boost::system::error_code error;
            _socket.read_some(asio::buffer(&byte, 1), error);
            if (error == asio::error::eof)
                return true;
            if (error != asio::error::would_block)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    Tcp::socket _socket;
    asio::streambuf _buffer;
};

/// Serves the connections that come, one after another, each by the next script; a connection beyond the scripts is
/// counted and closed.
class ScriptedHttpServer {
public:
    using Script = std::function<void(Connection&)>;

    explicit ScriptedHttpServer(std::vector<Script> scripts)
        : _acceptor(_context, {asio::ip::make_address("127.0.0.1"), 0}) {
        _acceptor.non_blocking(true);
        _thread = std::thread([this, scripts = std::move(scripts)] {
            for (std::size_t next = 0; !_isStopping;) {
                boost::system::error_code error;
                Tcp::socket socket = _acceptor.accept(error);
                if (error) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    continue;
                }
                ++_connections;
                socket.non_blocking(false);
                Connection connection(std::move(socket));
                try {
                    if (next < scripts.size())
                        scripts[next++](connection);
                } catch (const std::exception& failure) {
                    const std::lock_guard lock(_mutex);
                    _failure = failure.what();
                }
            }
        });
    }
    ~ScriptedHttpServer() {
        _isStopping = true;
        _thread.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_acceptor.local_endpoint().port()) + path;
    }
    int Connections() const { return _connections; }
    std::string Failure() {
        const std::lock_guard lock(_mutex);
        return _failure;
    }

private:
    asio::io_context _context;
    Tcp::acceptor _acceptor;
    std::atomic<bool> _isStopping = false;
    std::atomic<int> _connections = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::string _failure;
};

/// Serves each connection on a thread of its own and holds every answer until `Release`, so that the requests that
/// have reached it keep their connections.
class HoldingHttpServer {
public:
    HoldingHttpServer() : _acceptor(_context, {asio::ip::make_address("127.0.0.1"), 0}) {
        _acceptor.non_blocking(true);
        _thread = std::thread([this] {
            while (!_isStopping) {
                boost::system::error_code error;
                Tcp::socket socket = _acceptor.accept(error);
                if (error) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    continue;
                }
                socket.non_blocking(false);
                const auto connection = std::make_shared<Connection>(std::move(socket));
                {
                    const std::lock_guard lock(_mutex);
                    _connections.push_back(connection);
                }
                _served.emplace_back([this, connection] {
                    try {
                        for (;;) {
                            const std::string line = connection->Read();
                            std::unique_lock lock(_mutex);
                            _seen.push_back(line);
                            _changed.notify_all();
                            _changed.wait(lock, [&] { return _isReleased || _isStopping; });
                            lock.unlock();
                            connection->Answer("ok");
                        }
                    } catch (const std::exception&) {
                        // The connection ended.
                    }
                });
            }
        });
    }
    ~HoldingHttpServer() {
        _isStopping = true;
        Release();
        _thread.join();
        {
            const std::lock_guard lock(_mutex);
            for (const auto& connection : _connections)
                connection->ShutDown();
        }
        for (std::thread& served : _served)
            served.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_acceptor.local_endpoint().port()) + path;
    }
    /// How many requests have arrived, their bodies read.
    std::size_t SeenCount() {
        const std::lock_guard lock(_mutex);
        return _seen.size();
    }
    bool HasSeen(const std::string& line) {
        const std::lock_guard lock(_mutex);
        return std::ranges::find(_seen, line) != _seen.end();
    }
    void Release() {
        const std::lock_guard lock(_mutex);
        _isReleased = true;
        _changed.notify_all();
    }

private:
    asio::io_context _context;
    Tcp::acceptor _acceptor;
    std::atomic<bool> _isStopping = false;
    std::thread _thread;
    std::vector<std::thread> _served;
    std::mutex _mutex;
    std::vector<std::shared_ptr<Connection>> _connections;
    std::condition_variable _changed;
    std::vector<std::string> _seen;
    bool _isReleased = false;
};

class HttpTest : public EngineTest {
protected:
    HttpResponse Post(const ScriptedHttpServer& server, const std::string& path) {
        return Await(
            Http::Send({.Method = "POST", .Url = server.Url(path), .Body = "order", .ContentType = "text/plain"}));
    }
};

// A server closes a connection that it kept open whenever it likes, and a read written on it just then is lost unread:
// that one is sent again, once, on a connection of its own. A change never is: the server may have carried it out
// before it closed, and nothing in the closing tells. Nor is a read whose answer had begun.
TEST_F(HttpTest, OnlyAReadLostUnansweredOnAKeptConnectionIsSentAgainAndOnlyOnce) {
    struct Case {
        std::string Name;
        std::string Method;
        /// The second request's fate on the first connection, which answered the first request and was kept.
        std::function<void(Connection&)> OnKeptConnection;
        bool IsAnswered;
        int Connections;
    };
    const auto closeAsItArrives = [](Connection& kept) { kept.Close(); };
    const auto closeAfterTheAnswerBegan = [](Connection& kept) {
        kept.Write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nbu");
        kept.Close();
    };
    const std::vector<Case> cases{
        {"a read closed as it arrives", "GET", closeAsItArrives, true, 2},
        {"a read closed after its answer began", "GET", closeAfterTheAnswerBegan, false, 1},
        {"a change closed as it arrives", "POST", closeAsItArrives, false, 1},
        {"a change closed after its answer began", "POST", closeAfterTheAnswerBegan, false, 1},
        {"a change with no body closed as it arrives", "DELETE", closeAsItArrives, false, 1},
        {"a change put closed as it arrives", "PUT", closeAsItArrives, false, 1},
    };
    for (const auto& [name, method, onKept, isAnswered, connections] : cases) {
        SCOPED_TRACE(name);
        std::vector<std::string> seen;
        std::mutex seenMutex;
        const auto read = [&](Connection& connection) {
            const std::string line = connection.Read();
            const std::lock_guard lock(seenMutex);
            seen.push_back(line);
        };
        ScriptedHttpServer server({
            [&](Connection& first) {
                read(first);
                first.Answer("listed");
                read(first);
                onKept(first);
            },
            [&](Connection& fresh) {
                read(fresh);
                fresh.Answer("bought");
            },
        });
        ASSERT_TRUE(Post(server, "/list").IsSuccessful());
        HttpRequest request{.Method = method, .Url = server.Url("/buy")};
        if (method != "GET" && method != "DELETE")
            request.Body = "order";
        const HttpResponse second = Await(Http::Send(request));
        EXPECT_EQ(second.IsSuccessful(), isAnswered) << second.Error;
        if (isAnswered)
            EXPECT_EQ(second.Body, "bought");
        else if (name.ends_with("closed as it arrives"))
            EXPECT_EQ(second.Error, "Connection closed before any answer");
        else
            // Qt tells a broken answer apart from one never begun by the moment the closing is seen.
            EXPECT_TRUE(second.Error.starts_with("Connection closed")) << second.Error;
        // A connection that Qt opened to send it again would come after the answer, if at all.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(server.Connections(), connections);
        const std::lock_guard lock(seenMutex);
        EXPECT_EQ(seen.size(), connections + 1u);
        EXPECT_EQ(std::ranges::count(seen, method + " /buy"), connections);
        EXPECT_EQ(server.Failure(), "");
    }

    // The first request to a host has no kept connection to be lost on.
    ScriptedHttpServer fresh({[](Connection& first) {
        first.Read();
        first.Close();
    }});
    const HttpResponse closed = Post(fresh, "/buy");
    EXPECT_FALSE(closed.IsSuccessful());
    EXPECT_FALSE(closed.IsUnsent) << "it reached the server";
    EXPECT_EQ(fresh.Connections(), 1);
}

// A request to a port that nothing listens on never reached a server, and says so: its outcome is known.
TEST_F(HttpTest, ARefusedConnectionIsToldUnsent) {
    asio::io_context io;
    Tcp::acceptor acceptor(io, Tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    const std::string url = "http://127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()) + "/buy";
    acceptor.close();
    const HttpResponse refused =
        Await(Http::Send({.Method = "POST", .Url = url, .Body = "order", .ContentType = "text/plain"}));
    EXPECT_EQ(refused.Result, HttpResponse::Outcome::Failed);
    EXPECT_TRUE(refused.IsUnsent) << refused.Error;
}

// The client closes a connection that has idled for a few seconds, long before a server's deadline of 20 s: the server
// sees it end, and the next request goes on a new one.
TEST_F(HttpTest, AnIdleConnectionIsClosedLongBeforeAServerWould) {
    std::promise<bool> closedByClient;
    ScriptedHttpServer server({
        [&](Connection& first) {
            first.Read();
            first.Answer("listed");
            closedByClient.set_value(first.IsClosedByPeer());
        },
        [](Connection& second) {
            second.Read();
            second.Answer("bought");
        },
    });
    ASSERT_TRUE(Post(server, "/list").IsSuccessful());
    auto verdict = closedByClient.get_future();
    ASSERT_EQ(verdict.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_TRUE(verdict.get());
    EXPECT_EQ(Post(server, "/buy").Body, "bought");
    EXPECT_EQ(server.Connections(), 2);
}

// Requests aside (pictures, names, logs) may fill all but one of a host's connections: a request that the user waits
// for then goes at once, and the last request aside waits for a connection.
TEST_F(HttpTest, RequestsAsideNeverTakeTheLastConnectionToAHost) {
    HoldingHttpServer server;
    std::vector<Task<HttpResponse>> sent;
    for (int index = 0; index < 6; ++index)
        sent.push_back(Http::Send({.Url = server.Url("/aside/" + std::to_string(index)), .IsAside = true}));
    sent.push_back(Http::Send({.Url = server.Url("/wanted")}));

    // Each goes on a connection of its own, so they may arrive in any order.
    EXPECT_TRUE(WaitFor([&] { return server.HasSeen("GET /wanted") && server.SeenCount() >= 6; }));
    EXPECT_EQ(server.SeenCount(), 6u);
    EXPECT_FALSE(server.HasSeen("GET /aside/5"));

    server.Release();
    for (Task<HttpResponse>& each : sent)
        EXPECT_TRUE(Await(std::move(each)).IsSuccessful());
    EXPECT_TRUE(server.HasSeen("GET /aside/5"));
}

} // namespace
} // namespace VEXO::Tests
